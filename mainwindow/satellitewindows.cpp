/*
 * Builds the main window's secondary windows and stores their pointers in the ClientFrame. Create
 * makes four windows and the server-log controller in one go, while BoardResults and DirectorTools
 * make theirs on the first call and return the stored one afterwards. Every window is a wxWidgets
 * child of the main window, which destroys it with itself; this class owns just the contacts host.
 */
#include "mainwindow/satellitewindows.h"

#include "app/dip.h"
#include "lobby/tablesframe.h"
#include "mainwindow/boardresulthostadapter.h"
#include "mainwindow/clientframe.h"
#include "mainwindow/clientframecontacts.h"
#include "mainwindow/competitionresulthostadapter.h"
#include "mainwindow/serverloghostadapter.h"
#include "mainwindow/vugraphhostadapter.h"
#include "model/clientuser.h"
#include "table/serverlogcontroller.h"
#include "tournaments/boardresultframe.h"
#include "tournaments/competitionresultframe.h"
#include "tournaments/tournamentdirectorframe.h"
#include "tournaments/vugraphoperatorframe.h"
#include "user/contactsframe.h"

namespace {

// Tool windows with a title bar: GTK drops every decoration of a window with
// a "simple border", so none is asked for.
constexpr long TOOL_STYLE = wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxRESIZE_BORDER |
                            wxFRAME_TOOL_WINDOW | wxFRAME_NO_TASKBAR;

}  // namespace

SatelliteWindows::SatelliteWindows(ClientFrame& owner) : frame(owner) {}

// Defined here, where ContactsHost is a complete type: the unique_ptr in the header sees only a
// forward declaration, which is not enough to delete it.
SatelliteWindows::~SatelliteWindows() = default;

void SatelliteWindows::Create()
{
    frame.serverLogController =
        new ServerLogController(std::make_shared<ClientFrameServerLogHost>(frame, frame.Parts()));
    frame.tablesFrame = new TablesFrame(&frame, ClientFrame::ID_TABLES_FRAME, "Tables", wxDefaultPosition,
                                        DipSize(740, 400), wxDEFAULT_FRAME_STYLE);
    frame.competitionResultFrame =
        new CompetitionResultFrame(&frame, ClientFrame::ID_COMPETITION_RESULT_FRAME, "CompetitionResultFrame",
                                   wxDefaultPosition, DipSize(340, 500), TOOL_STYLE);
    frame.competitionResultFrame->SetHost(std::make_unique<ClientFrameCompetitionResultHost>(frame, frame.Parts()));
    frame.vugraphOperatorFrame = new VugraphOperatorFrame(
        &frame, ClientFrame::ID_VUGRAPH_OPERATOR_FRAME, "VugraphOperatorFrame", wxDefaultPosition, wxDefaultSize,
        wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxFRAME_FLOAT_ON_PARENT);
    frame.vugraphOperatorFrame->SetServices(MakeVugraphOperatorServices(frame, frame.Parts()));
    // ContactsFrame gets a bare pointer, so the host must live as long as the window uses it. One
    // already made is kept.
    if (!contactsHost)
        contactsHost = std::make_unique<ClientFrameContacts>(frame, frame.Parts());
    frame.contactsFrame = new ContactsFrame(
        &frame, ClientFrame::ID_CONTACTS_FRAME, "Contacts", wxDefaultPosition, DipSize(160, 210),
        wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxRESIZE_BORDER | wxFRAME_TOOL_WINDOW | wxFRAME_NO_TASKBAR,
        contactsHost.get());
    // Without a user, or without the right, the console is left unshown like the other windows
    // made here.
    ClientUser* user = frame.GetUser();
    if (user && user->actForOthersRight)
        frame.vugraphOperatorFrame->Show();
}

BoardResultFrame* SatelliteWindows::BoardResults()
{
    // The closing flag only stops a new window from being made; one that exists is still returned.
    // Callers must test for null.
    if (!frame.boardResultFrame && !frame.closing) {
        frame.boardResultFrame = new BoardResultFrame(&frame, ClientFrame::ID_BOARD_RESULT_FRAME, "BoardResultFrame",
                                                      wxDefaultPosition, DipSize(450, 550), TOOL_STYLE);
        frame.boardResultFrame->SetHost(std::make_unique<ClientFrameBoardResultHost>(frame, frame.Parts()));
        // What a window made at the start would show by now: the boards of
        // the current activity.
        frame.boardResultFrame->FollowCurrentActivity();
    }
    return frame.boardResultFrame;
}

TournamentDirectorFrame* SatelliteWindows::DirectorTools()
{
    if (!frame.tournamentDirectorFrame && !frame.closing) {
        frame.tournamentDirectorFrame = new TournamentDirectorFrame(
            &frame, ClientFrame::ID_TOURNAMENT_DIRECTOR_FRAME, "TournamentDirector", wxDefaultPosition,
            DipSize(-1, 640), wxCAPTION | wxCLIP_CHILDREN | wxCLOSE_BOX | wxMINIMIZE_BOX | wxRESIZE_BORDER);
        // The controller is set before the first update, so that the update can already use it.
        // Later calls skip both steps and return the window as it stands.
        frame.tournamentDirectorFrame->SetController(frame.tournamentController);
        frame.tournamentDirectorFrame->UpdateTournament();
    }
    return frame.tournamentDirectorFrame;
}
