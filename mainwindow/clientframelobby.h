#pragma once
// ClientFrameLobby: the main window as the lobby's windows see it
// (LobbyServices): joining, serving, the tables window and the status lines
// go to the main window's commands, other requests to the controllers of
// their features.
#include "lobby/lobbyservices.h"

class ClientFrame;
struct MainWindowParts;

class ClientFrameLobby : public LobbyServices {
public:
    ClientFrameLobby(ClientFrame& frame, const MainWindowParts& parts) : frame(frame), parts(parts) {}

    ClientUser* GetUser() override;
    Collection<ActivityProcess>* GetActivities() override;
    ServerCommand* GetServerCommand() override;
    int GetOwnTableNumber() const override;
    Tournament* GetCurrentTournament() override;

    bool JoinActivity(int activityId, int tableId) override;
    bool JoinTable(int tableId) override;
    bool ShowServeTable() override;
    void ShowTables() override;
    void HandlePermissionDenied(const UserPermission& permission, wxWindow* parent) override;

    void DisplayMessage(int kind, const wxString& text) override;
    void SetBusy(bool on) override;
    bool IsBusy() const override;
    void FloatOnParent(wxWindow* window, bool on) override;

    void ShowNewTeamsMatch() override;
    void ShowTournamentInfo(int tournamentId) override;
    void ShowIdentity(const wxString& name) override;
    void ShowCarouselSetup(bool withPartner) override;
    void OpenPrivateChat(const wxString& name) override;
    void AddContact(const wxString& name, wxWindow* parent) override;
    void EditParticipant(const wxString& memberName, wxWindow* parent) override;

private:
    ClientFrame& frame;
    const MainWindowParts& parts;
};
