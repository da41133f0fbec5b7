/*
 * Carries out what the lobby's windows ask of the main window. Joining, the busy state and showing
 * the tables window go to the frame, tournament and team requests to their controllers, which are
 * skipped while absent. Serving a table and entering a carousel follow one path: check the user's
 * permission, run a modal dialog, then send the outcome through the command sender.
 */
#include "mainwindow/clientframelobby.h"
#include "app/dip.h"
#include "mainwindow/desktopplacement.h"

#include "mainwindow/clientframe.h"
#include "mainwindow/clientframeroutes.h"
#include "mainwindow/chathandler.h"
#include "tournaments/teamscontroller.h"
#include "user/identitycontroller.h"
#include "table/serverlogcontroller.h"
#include "table/tablecontroller.h"
#include "table/tablepanel.h"
#include "tournaments/tournamentcontroller.h"
#include "app/config.h"
#include "lobby/servetabledialog.h"
#include "lobby/tablesframe.h"
#include "tournaments/carouselsetupdialog.h"
#include "model/carousel.h"
#include "model/clientuser.h"
#include "protocol/coreservices.h"
#include "protocol/servercommand.h"
#include "protocol/serverrequest.h"

int ClientFrameLobby::GetOwnTableNumber() const
{
    TableController* table = parts.tableController;
    // 0 stands for having no table controller.
    return table ? table->GetTable().number : 0;
}

bool ClientFrameLobby::JoinTable(int tableId)
{
    return frame.GetRoutes()->activities.JoinTable(tableId);
}

bool ClientFrameLobby::ShowServeTable()
{
    if (ClientUser* user = parts.GetUser()) {
        // Checked before the dialog opens, so a refused user gets the explanation instead of a
        // form to fill in. With no user object the check is skipped.
        const UserPermission permission = user->GetPermission(PERMISSION_SIT);
        if (!permission.allowed) {
            frame.HandlePermissionDenied(permission, nullptr);
            return false;
        }
    }
    ServeTableDialog dialog(placement::ActiveFrame(&frame), 10141, "Serve table", wxDefaultPosition, DipSize(400, 300),
                            wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    // Only result 4 goes on to serve; any other way of closing the dialog counts as a cancel.
    if (dialog.ShowModal() != 4)
        return false;
    const Table table = dialog.GetTable();
    if (serverCommand)
        serverCommand->ServeTable(table);
    // True says that the dialog was confirmed, not that the server has accepted the table.
    return true;
}

void ClientFrameLobby::ShowTables()
{
    TablesFrame* tables = parts.tablesFrame;
    if (!tables)
        return;
    // Must be asked before ShowFrame, while the window's hidden state can still be seen; a window
    // already on screen skips this step.
    if (!tables->IsShown())
        frame.KeepClearOfChatInput(tables);
    frame.ShowFrame(tables, true, true);
    // Requested even when the window was already open, so asking for it again also renews its
    // list.
    tables->RequestRefresh();
}

void ClientFrameLobby::SetBusy(bool on)
{
    frame.SetBusy(on);
}

bool ClientFrameLobby::IsBusy() const
{
    return frame.IsBusy();
}

void ClientFrameLobby::ShowCarouselSetup(bool withPartner)
{
    if (ClientUser* user = parts.GetUser()) {
        // Entering with a partner and entering alone are separate rights; holding one does not
        // open the other form.
        const UserPermission permission =
            user->GetPermission(withPartner ? PERMISSION_CAROUSEL_PARTNER : PERMISSION_CAROUSEL_ALONE);
        if (!permission.allowed) {
            frame.HandlePermissionDenied(permission, nullptr);
            return;
        }
    }
    Carousel* carousel = parts.serverRequest ? parts.serverRequest->GetCarousel() : nullptr;
    CarouselSetupDialog dialog(&frame, 10242, "CarouselSetupDialog", wxDefaultPosition, DipSize(400, 300),
                               wxCAPTION | wxTAB_TRAVERSAL);
    // The form starts from the choices saved last time, or from an empty name and false without a
    // configuration.
    dialog.SetCarousel(carousel, withPartner, -1, config ? config->tarveloPartner : wxString(),
                       config && config->tarveloKeepTable);
    // A cancel leaves both the saved choices and the carousel untouched.
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString partner = dialog.GetPartnerName();
    const int scoring = dialog.GetScoringMethod();
    const bool keepTable = dialog.GetKeepTable();
    if (config) {
        // An empty name does not overwrite the saved one. With "Anna" saved and the field left
        // empty, "Anna" stays for the next form, while keepPartner becomes false and the command
        // carries an empty name.
        if (!partner.empty())
            config->tarveloPartner = partner;
        config->tarveloScoringMethod = scoring;
        config->tarveloKeepTable = keepTable;
    }
    if (carousel)
        carousel->keepPartner = !partner.empty();
    if (serverCommand)
        serverCommand->CarouselParticipate(scoring, partner.utf8_string(), keepTable ? 1 : 0);
}

void ClientFrameLobby::ShowTournamentInfo(int tournamentId)
{
    if (TournamentController* tournaments = parts.tournamentController)
        tournaments->showInfo(tournamentId);
}

void ClientFrameLobby::EditParticipant(const wxString& memberName, wxWindow* parent)
{
    if (TournamentController* tournaments = parts.tournamentController)
        tournaments->showParticipantInfoWithMember(memberName.utf8_string(), parent);
}

void ClientFrameLobby::ShowNewTeamsMatch()
{
    if (TeamsController* teams = parts.teamsController)
        teams->Show(nullptr);
}

