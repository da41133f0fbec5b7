#pragma once
// ClientFrameLobby: the main window as the lobby's windows see it
// (LobbyServices): joining, serving, the tables window and the status lines
// go to the main window's commands, other requests to the controllers of
// their features.
#include "mainwindow/clientframeroles.h"
#include "lobby/lobbyservices.h"

class ClientFrame;
struct MainWindowParts;

class ClientFrameLobby : public LobbyServices, public ClientFrameRoles {
public:
    ClientFrameLobby(ClientFrame& frame, const MainWindowParts& parts) : ClientFrameRoles(frame), frame(frame), parts(parts) {}
    int GetOwnTableNumber() const override;

    bool JoinTable(int tableId) override;
    bool ShowServeTable() override;
    void ShowTables() override;
    void SetBusy(bool on) override;
    bool IsBusy() const override;

    void ShowNewTeamsMatch() override;
    void ShowTournamentInfo(int tournamentId) override;
    void ShowCarouselSetup(bool withPartner) override;
    void EditParticipant(const wxString& memberName, wxWindow* parent) override;

private:
    ClientFrame& frame;
    const MainWindowParts& parts;
};
