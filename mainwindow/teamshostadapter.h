/*
 * Declares an adapter that joins the TeamsHost interface with the ClientFrameRoles base. It stores
 * references to the frame and its parts, so both must outlive it.
 */
#pragma once
// The main window as the teams controller sees it.
#include "mainwindow/clientframeroles.h"
#include "tournaments/teamscontroller.h"

class ClientFrame;
struct MainWindowParts;

class ClientFrameTeamsHost : public TeamsHost, public ClientFrameRoles {
public:
    ClientFrameTeamsHost(ClientFrame& frame, const MainWindowParts& parts) : ClientFrameRoles(frame), frame(frame), parts(parts) {}
    wxWindow* GetActiveFrame() override;
    void SendTeamsMatchSetup(const Teams& teams) override;
    NameQuery GetNameQuery() override;
    Clock& GetClock() override;

private:
    ClientFrame& frame;
    const MainWindowParts& parts;
};
