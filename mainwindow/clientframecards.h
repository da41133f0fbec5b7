#pragma once
// The main window as the convention-card feature sees it: the application's
// card store, the one command sender, the logged-in user, status lines, the
// identity windows and the debug printer.
#include "conventioncards/conventioncardservices.h"
#include "mainwindow/clientframeroles.h"

class ClientFrame;

class ClientFrameCards : public ConventionCardServices, public ClientFrameRoles {
public:
    explicit ClientFrameCards(ClientFrame& frame) : ClientFrameRoles(frame), frame(frame) {}

    ConventionCardDefaults* GetConventionCards() override;
    std::string GetUserName() const override;
    void UpdateIdentityCards() override;
    void Print(const std::string& line) override;

private:
    ClientFrame& frame;
};
