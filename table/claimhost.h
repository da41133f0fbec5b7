#pragma once
// What a claim needs of the program around it: the main window that parents
// its windows, the game and the user, the round's countdown, the two claim
// commands, the status line, the user's attention and focus, and where the
// hands and the chat's entry line are on the screen. The main window
// implements it; tests record the calls.
#include <string>

#include "model/chair.h"
#include "controls/mainwindowaccess.h"
#include "protocol/loggedonuser.h"
#include "protocol/usermessages.h"

#include <wx/gdicmn.h>

class Game;
class wxWindow;

class ClaimHost : public virtual LoggedOnUser, public virtual UserMessages, public virtual MainWindowAccess {
public:
    virtual ~ClaimHost() = default;

    virtual Game* GetGame() = 0;

    // The type of the current activity and its round countdown: whether one
    // runs, and its seconds left (never below 0).
    virtual int GetActivityType() = 0;
    virtual bool RoundCountdownRuns() = 0;
    virtual int GetSecondsLeft() = 0;

    virtual bool SendClaim(const std::string& explanation, int tricks) = 0;
    virtual bool SendClaimResponse(int claim, int answer) = 0;

    // A claim asks this user to answer: the claim sound when it is on, and
    // the taskbar's attention when the program is not the active one.
    virtual void ClaimAlert() = 0;
    // Where the table shows the hand of a chair on the screen (empty when
    // there is no table view).
    virtual wxRect GetHandOnScreen(const Chair& chair) = 0;
    // Where the chat's entry line (the message entry and its "To:" box) is
    // on the screen (empty when it is not shown).
    virtual wxRect GetChatEntryOnScreen() = 0;
    virtual void SaveFocus() = 0;
    virtual void ResetFocus() = 0;
};
