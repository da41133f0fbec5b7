#pragma once
// ClientFrameRoles: the main window in the shared roles every feature host
// composes (the server link, the logged-on user, messages to the user and
// window placement), written once. An adapter of a feature host derives from
// its interface and from this class; the roles are virtual bases of both, so
// these methods are the adapter's.
#include "controls/windowplacement.h"
#include "protocol/loggedonuser.h"
#include "protocol/serverlink.h"
#include "protocol/usermessages.h"

class ClientFrame;

class ClientFrameRoles : public virtual ServerLink,
                         public virtual LoggedOnUser,
                         public virtual UserMessages,
                         public virtual WindowPlacement {
public:
    explicit ClientFrameRoles(ClientFrame& frame) : frame(frame) {}

    // The program's one sender (tests may put a recording one in its place).
    ServerCommand* GetServerCommand() override;
    ClientUser* GetUser() const override;
    void DisplayMessage(const std::string& text, int style) override;
    void SystemMessage(const std::string& text) override;
    void FloatOnParent(wxWindow* window, bool on) override;
    bool IsMainWindowMinimised() const override;

private:
    ClientFrame& frame;
};
