// The director console on a small screen (1280 x 720) under a window
// manager (openbox on the test's own display): it does not take the whole
// height of the screen, and its "Calls to TD" list keeps room for a few rows,
// on the screen, after every window the console opens, with the calls that
// arrived listed in it. With TOLVENMARK_SCREENSHOT_DIR set it saves a picture
// of the console.
#include "mainwindow/support/managedesktop.h"
#include "tournaments/support/tournamentfixture.h"

#include "controls/inputframe.h"
#include "model/tournamentdirectorcall.h"
#include "tournaments/callsheetpanel.h"
#include "tournaments/participantaddframe.h"
#include "tournaments/tournamentdirectorframe.h"

// The recording fakes of the protocol tests.
#include "protocol/support/fakes.cpp"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/display.h>

#include <cstdlib>
#include <functional>
#include <string>

using namespace std::chrono_literals;

namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ManagedDesktop);

class ConsoleOnTheScreen : public TournamentTest {
protected:
    void SetUp() override
    {
        TournamentTest::SetUp();
        MakeTournament(7, 2);
        host->activityId = 7;
        host->tableNumber = 12;
        sent.command.SetServerVersion(60600, "", false);
        main->Show();
        console = new TournamentDirectorFrame(main, 10017, "TournamentDirector");
        console->SetController(controller.get());
    }
    void TearDown() override
    {
        PumpEvents();
        TournamentTest::TearDown();
    }
    void Settle()
    {
        for (int i = 0; i < 10; ++i) {
            PumpEvents(2);
            wxMilliSleep(30);
        }
    }
    void Click(int id)
    {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(wxWindow::FindWindowById(id, console));
        console->GetEventHandler()->ProcessEvent(event);
    }
    // The call list: shown, at least three rows high and within the console
    // as the screen shows it.
    void ExpectRoomForRows(const std::string& after)
    {
        wxCheckListBox* list = console->GetCallSheet()->GetList();
        const wxRect rect = list->GetScreenRect();
        const int row = list->GetCharHeight() + 4;
        EXPECT_TRUE(list->IsShownOnScreen()) << after;
        EXPECT_GE(rect.height, 3 * row) << after;
        const wxRect client(console->ClientToScreen(wxPoint(0, 0)), console->GetClientSize());
        EXPECT_TRUE(client.Contains(rect)) << after;
        const wxRect screen = wxDisplay(0u).GetGeometry();
        EXPECT_LE(rect.GetBottom(), screen.GetBottom()) << after;
    }

    TournamentDirectorFrame* console = nullptr;
};

TEST_F(ConsoleOnTheScreen, TheCallListKeepsItsRowsAfterEveryWindowOfTheConsole)
{
    REQUIRE_DESKTOP();
    console->Show();
    const Desktop::Window window = Managed(console->GetTitle().utf8_string());
    ASSERT_NE(0u, window);
    Settle();
    const Desktop::Rect screen = desktop->Screen();
    const Desktop::Rect frame = desktop->FrameRect(window);
    EXPECT_LT(frame.height, screen.height) << frame.Describe() << " on " << screen.Describe();
    EXPECT_TRUE(frame.Inside(screen)) << frame.Describe() << " on " << screen.Describe();
    ExpectRoomForRows("at first");

    // Each window the console opens, shown and closed again.
    const struct {
        const char* what;
        int button;
        std::function<wxTopLevelWindow*()> opened;
    } windows[] = {
        {"edit participant", TournamentDirectorFrame::ID_EDIT_PLAYER, [&] { return console->GetEditInput(); }},
        {"broadcast", TournamentDirectorFrame::ID_BROADCAST, [&] { return console->GetBroadcastInput(); }},
        {"broadcast to spectators", TournamentDirectorFrame::ID_BROADCAST_SPECTATORS,
         [&] { return console->GetSpectatorInput(); }},
        {"break", TournamentDirectorFrame::ID_SET_PAUSE, [&] { return console->GetBreakInput(); }},
        {"participant add", TournamentDirectorFrame::ID_ADD,
         [&]() -> wxTopLevelWindow* { return controller->getParticipantAddFrame(); }},
        {"skip board", TournamentDirectorFrame::ID_SKIP_BOARD, [] { return nullptr; }},
    };
    for (const auto& w : windows) {
        host->answers = {wxNO};
        Click(w.button);
        Settle();
        if (wxTopLevelWindow* opened = w.opened()) {
            EXPECT_TRUE(opened->IsShown()) << w.what;
            ExpectRoomForRows(std::string("while showing ") + w.what);
            opened->Close();
            Settle();
        }
        ExpectRoomForRows(std::string("after ") + w.what);
    }

    // Three calls arrive: all three are rows of the list.
    for (const char* caller : {"amy", "bob", "cy"}) {
        DirectorCall call;
        call.caller = caller;
        call.table = "T3";
        call.text = std::string(caller) + " has called the tournament director.";
        console->UpdateCall(call);
    }
    Settle();
    EXPECT_EQ(3u, console->GetCallSheet()->GetList()->GetCount());
    ExpectRoomForRows("with three calls");

    if (const char* dir = std::getenv("TOLVENMARK_SCREENSHOT_DIR")) {
        const std::string command = "import -window root -crop " + std::to_string(frame.width) + "x" +
                                    std::to_string(frame.height) + "+" + std::to_string(frame.x) + "+" +
                                    std::to_string(frame.y) + " " + dir + "/director-console-1280x720.png";
        EXPECT_EQ(0, std::system(command.c_str()));
    }
}

}  // namespace
