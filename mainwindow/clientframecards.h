#pragma once
// The main window as the convention-card feature sees it: the application's
// card store, the one command sender, the logged-in user, status lines, the
// identity windows and the debug printer.
#include "conventioncards/conventioncardservices.h"

class ClientFrame;
struct MainWindowParts;

class ClientFrameCards : public ConventionCardServices {
public:
    ClientFrameCards(ClientFrame& frame, const MainWindowParts& parts) : frame(frame), parts(parts) {}

    ConventionCardDefaults* GetConventionCards() override;
    ServerCommand* GetServerCommand() override;
    std::string GetUserName() const override;
    void SystemMessage(const std::string& text) override;
    void UpdateIdentityCards() override;
    void Print(const std::string& line) override;

private:
    ClientFrame& frame;
    const MainWindowParts& parts;
};
