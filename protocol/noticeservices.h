#pragma once
// Messages to the user from the protocol: status lines, message boxes and
// web pages. The main window implements it for the message handlers; the
// system messages reach it through their host (systemmessagehost.h), which
// is one too. Tests use a recording fake.
#include <string>

#include "protocol/usermessages.h"

class NoticeServices : public virtual UserMessages {
public:
    virtual ~NoticeServices() = default;

    // Status lines: UserMessages.
    // Modal box, OK only, empty caption, over the main window.
    virtual void SystemMessageBox(const std::string& text) = 0;
    // Modal box over the main window with the given button and default-button
    // flags and an empty caption; returns the pressed button (Yes 2, OK 4,
    // No 8, Cancel 16, also 16 when closed without a button). The default is
    // the plainest safe one: the text in an OK box, answered as cancelled.
    virtual int ShowMessageBox(const std::string& text, int buttons, int defaultButtons)
    {
        SystemMessageBox(text);
        return 16;
    }
    // Modal box, OK only, over the open information window of that tournament
    // (no parent when none is open).
    virtual void ShowTournamentMessageBox(int tournamentId, const std::string& text) { SystemMessageBox(text); }
    // A link the user followed (our own pages in the web window).
    virtual void FollowHyperlink(const std::string& address) = 0;
    // A page the server asks to show.
    virtual void ShowBrowser(const std::string& address) = 0;
};
