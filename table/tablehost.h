#pragma once
// What the table needs of the main window that hosts it: the commands it
// sends, the user it shows the table to, and the few reactions of the main
// window (attention, focus, the auction review, the last trick, seats,
// sounds, web pages). The main window implements it; tests record the calls.
#include "controls/mainwindowaccess.h"
#include "controls/useractions.h"
#include "protocol/currenttournament.h"
#include "protocol/debugswitch.h"
#include "protocol/loggedonuser.h"
#include "protocol/programsounds.h"
#include "protocol/userattention.h"
#include "protocol/usermessages.h"

#include <wx/string.h>

#include <functional>
#include <string>

class Bid;
class Card;
class User;
class ConventionCardServices;
class Tournament;
struct Vote;
class wxWindow;

class TableHost : public virtual LoggedOnUser,
                  public virtual UserMessages,
                  public virtual MainWindowAccess,
                  public virtual UserActions,
                  public virtual CurrentTournament,
                  public virtual ProgramSounds,
                  public virtual UserAttention,
                  public virtual DebugSwitch {
public:
    virtual ~TableHost() = default;

    // The record of a user at the own table, looked up by name each time
    // (null when there is none): a list of the table's users replaces them.
    virtual User* FindUser(const std::string& name) = 0;

    // ---- commands to the server ----
    // Marks the next command as the awaited one; false while a reply is
    // awaited already.
    virtual bool SetWaitForReply() = 0;
    virtual bool SendCard(int chair, const Card& card) = 0;
    virtual bool SendBid(const Bid& call) = 0;
    virtual void SendCarouselReady(bool ready) = 0;
    virtual void SendCarouselQuit(bool quit) = 0;
    // The carousel wishes of the quick menu (keep this partner, keep these
    // opponents for the next round).
    virtual void SendCarouselKeepPartner(bool value) = 0;
    virtual void SendCarouselKeepTable(bool value) = 0;
    virtual void SendUndo(int table) = 0;
    virtual void SendCallDirector(int table) = 0;
    // Opens the team-match setup of that table (a new one when it has none).
    virtual void ShowTeamsSetup(int table) = 0;
    // The host of the team match played at that table ("" without one).
    virtual std::string GetMatchHost(int table) = 0;
    // The user's answer to a vote at the table, and to the question whether
    // a player who left is to be reported (1 report, 0 not).
    virtual void SendVoteResponse(const Vote& vote, int answer) = 0;
    virtual void SendUserLeaveOpinion(int request, int answer) = 0;

    // ---- the main window ----
    virtual void FocusOnChat() = 0;
    // Flashes the taskbar button when the program is not active.
    virtual void RequestAttention() = 0;
    // Shows or hides the auction review and checks its menu item.
    virtual void SetReviewBidding(bool show) = 0;
    // Docks the auction or the trick list in the table view (true) or
    // floats it, remembering the choice and checking the menu item.
    virtual void DockBidding(bool docked) = 0;
    virtual void DockTricks(bool docked) = 0;
    // Shows or hides the trick list and checks its menu item.
    virtual void EnableReviewTricks(bool on) = 0;
    // Shows the previous trick (true) or the current one, checking the menu.
    virtual void ShowPreviousTrick(bool show) = 0;
    // Asks to sit in that chair (4 watches the table).
    virtual void RequestSit(int chair) = 0;
    virtual void ShowClaim() = 0;
    // Shows a message over the main window without blocking (OK only);
    // `closed` runs once when it closes, whatever the answer, also when it
    // goes without one (destroyed unanswered as the session ends, or with
    // the other windows of an activity).
    virtual void ShowTableMessage(const wxString& text, const wxString& caption, std::function<void()> closed) = 0;
    // Applies the menus and controls to the table's new state.
    virtual void UpdateControls() = 0;
    // Opens a web page in the default browser (http and https only); false
    // when it was refused or failed.
    virtual bool OpenWebPage(const std::string& address) = 0;
    // A line for the server's log of this client (not shown to anyone).
    virtual void SendSystemMessage(const std::string& text) = 0;
    // The player menu of a hand's caption (besides the user actions).
    virtual void FollowPlayer(const std::string& name, bool follow) = 0;
    // A director edits the player as a participant of the tournament (the
    // participant window, with `parent` as its parent).
    virtual void EditParticipant(const std::string& name, wxWindow* parent) = 0;

    // What the convention cards at the table need of the program (null:
    // the table plays without them).
    virtual ConventionCardServices* GetCardServices() { return nullptr; }
};
