#include "mainwindow/clientframelobby.h"

#include "mainwindow/clientframe.h"
#include "mainwindow/chathandler.h"
#include "tournaments/teamscontroller.h"
#include "user/identitycontroller.h"
#include "table/serverlogcontroller.h"
#include "table/tablecontroller.h"
#include "table/tablepanel.h"
#include "tournaments/tournamentcontroller.h"
#include "model/clientuser.h"
#include "protocol/coreservices.h"
#include "protocol/servercommand.h"

ClientUser* ClientFrameLobby::GetUser()
{
    return frame.GetUser();
}

Collection<ActivityProcess>* ClientFrameLobby::GetActivities()
{
    return frame.GetServices().GetActivities();
}

ServerCommand* ClientFrameLobby::GetServerCommand()
{
    return frame.GetServerCommand();
}

int ClientFrameLobby::GetOwnTableNumber() const
{
    TableController* table = frame.GetTableController();
    return table ? table->GetTable().number : 0;
}

Tournament* ClientFrameLobby::GetCurrentTournament()
{
    return frame.GetServices().GetCurrentTournament();
}

bool ClientFrameLobby::JoinActivity(int activityId, int tableId)
{
    return frame.JoinActivity(activityId, tableId);
}

bool ClientFrameLobby::JoinTable(int tableId)
{
    return frame.JoinTable(tableId);
}

bool ClientFrameLobby::ShowServeTable()
{
    return frame.ShowServeTable();
}

void ClientFrameLobby::ShowTables()
{
    frame.ShowTables();
}

void ClientFrameLobby::HandlePermissionDenied(const UserPermission& permission, wxWindow* parent)
{
    frame.HandlePermissionDenied(permission, parent);
}

void ClientFrameLobby::DisplayMessage(int kind, const wxString& text)
{
    frame.DisplayMessage(kind, text);
}

void ClientFrameLobby::SetBusy(bool on)
{
    frame.SetBusy(on);
}

bool ClientFrameLobby::IsBusy() const
{
    return frame.IsBusy();
}

void ClientFrameLobby::FloatOnParent(wxWindow* window, bool on)
{
    ClientFrame::FloatOnParent(window, on);
}

bool ClientFrameLobby::IsMainWindowMinimised() const
{
    return frame.IsIconized();
}

void ClientFrameLobby::ShowCarouselSetup(bool withPartner)
{
    frame.ShowCarouselSetup(withPartner);
}

void ClientFrameLobby::ShowIdentity(const wxString& name)
{
    if (IdentityController* identity = frame.GetIdentityController())
        identity->ShowIdentity(name.utf8_string());
}

void ClientFrameLobby::ShowTournamentInfo(int tournamentId)
{
    if (TournamentController* tournaments = frame.GetTournamentController())
        tournaments->showInfo(tournamentId);
}

void ClientFrameLobby::EditParticipant(const wxString& memberName, wxWindow* parent)
{
    if (TournamentController* tournaments = frame.GetTournamentController())
        tournaments->showParticipantInfoWithMember(memberName.utf8_string(), parent);
}

void ClientFrameLobby::ShowNewTeamsMatch()
{
    if (TeamsController* teams = frame.GetTeamsController())
        teams->Show(nullptr);
}

void ClientFrameLobby::OpenPrivateChat(const wxString& name)
{
    if (ChatHandler* chat = frame.GetChatHandler())
        chat->OpenPrivate(name.utf8_string(), 1);
}

void ClientFrameLobby::AddContact(const wxString& name, wxWindow* parent)
{
    frame.AddContact(name, true, parent);
}
