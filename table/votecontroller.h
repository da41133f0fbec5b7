#pragma once
// VoteController: the votes held at the user's table. The server announces a
// vote, may cancel it, reports single answers and finally sends its verdict;
// the controller keeps the open votes, writes status lines about them in the
// chat, puts the questions addressed to the user to him one at a time (in
// arrival order) in a VoteFrame over the table view, and sends his answer.
//
// Own votes (the user asked) only give a status line. Closing a window with
// Close, or any answer to a vote that expects none, sends nothing. The next
// question opens once the previous window is gone, from a deferred call (never
// from inside the window's destroy event).
//
// The table controller owns one, made with the table view, resets it when the
// table is left and deletes it with itself; the vote handlers reach it
// through VoteControllerServices.
#include "protocol/votecontrollerservices.h"
#include "table/voteframe.h"

#include <deque>
#include <list>
#include <memory>
#include <string>

class TableController;
class wxWindow;
class wxWindowDestroyEvent;

class VoteController : public VoteDelegate, public VoteControllerServices {
public:
    // parent: the table view, parent of every vote window.
    VoteController(wxWindow* parent, TableController& table);
    virtual ~VoteController();
    VoteController(const VoteController&) = delete;
    VoteController& operator=(const VoteController&) = delete;

    void OnVote(const Vote& vote) override;
    void OnVoteCancel(int id) override;
    void OnVoteVerdict(const VoteResult& result) override;
    void OnVoteResponse(const std::string& name, const VoteResult& result) override;
    void OnVoteAnswered(const Vote& vote, int answer) override;

    // Forgets every vote and destroys the window on screen; nothing more is
    // shown.
    void Reset();
    // Opens the first queued vote when no window is open.
    void ShowNextVote();
    // "4S= +420" for the number of tricks at the start of the vote's data,
    // from the table's current game record (empty without one).
    std::string GetClaimProposalText(const Vote& vote) const;

    VoteFrame* GetVoteFrame() const { return voteFrame; }
    std::size_t QueuedCount() const { return queue.size(); }
    std::size_t OpenCount() const { return votes.size(); }

private:
    void RemoveVote(int id);
    void OnFrameDestroyed(wxWindowDestroyEvent& event);
    // The logged-in user's chair (none without a user).
    int UserChair() const;
    void SystemLine(const std::string& key, const std::string& a1 = std::string(),
                    const std::string& a2 = std::string()) const;

    wxWindow* parent = nullptr;
    TableController& table;
    std::deque<Vote> queue;   // to be shown, first in first out
    std::list<Vote> votes;    // open, in arrival order
    VoteFrame* voteFrame = nullptr;
    std::shared_ptr<bool> lifetime = std::make_shared<bool>(true);  // for deferred calls
};
