/*
 * Declares the adapter that lets the teams controller reach the user, the windows and the server
 * through the TeamsHost interface. It keeps references only, so the frame and the parts must
 * outlive it.
 */
#pragma once
// The main window as the teams controller sees it.
#include "tournaments/teamscontroller.h"

class ClientFrame;
struct MainWindowParts;

class ClientFrameTeamsHost : public TeamsHost {
public:
    ClientFrameTeamsHost(ClientFrame& frame, const MainWindowParts& parts) : frame(frame), parts(parts) {}
    const ClientUser* GetUser() const override;
    void HandlePermissionDenied(const UserPermission& permission) override;
    wxWindow* GetActiveFrame() override;
    void ShowFrame(wxFrame* window, bool show, bool activate) override;
    void SendTeamsMatchSetup(const Teams& teams) override;
    NameQuery GetNameQuery() override;
    Clock& GetClock() override;

private:
    ClientFrame& frame;
    const MainWindowParts& parts;
};
