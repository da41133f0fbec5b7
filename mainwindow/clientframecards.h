#pragma once
// The main window as the convention-card feature sees it: the application's
// card store, the one command sender, the logged-in user, status lines, the
// identity windows and the debug printer.
#include "conventioncards/conventioncardservices.h"
#include "mainwindow/clientframeroles.h"

class ClientFrame;
struct MainWindowParts;

class ClientFrameCards : public ConventionCardServices, public ClientFrameRoles {
public:
    ClientFrameCards(ClientFrame& frame, const MainWindowParts& parts) : ClientFrameRoles(frame), frame(frame), parts(parts) {}

    void UpdateIdentityCards() override;

private:
    ClientFrame& frame;
    const MainWindowParts& parts;
};
