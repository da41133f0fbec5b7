#pragma once
// InviteController: the play invitations of teams matches organised by other
// users. Invitations are queued and put to the user one at a time, in the
// order they came, as a yes/no question in a vote window; the answer (1 yes,
// 0 no, -1 closed without one) goes back to the server with the invitation's
// reference and id. A withdrawn invitation is never shown when still queued;
// on screen it is replaced by the cancel text with only Close left.
//
// The main window makes one and deletes it at its end; the invitation
// handler reaches it through InviteControllerServices.
#include "protocol/invitecontrollerservices.h"
#include "table/voteframe.h"

#include <deque>
#include <map>
#include <memory>

class ClientFrame;
struct MainWindowParts;
class wxWindowDestroyEvent;

class InviteController : public InviteControllerServices, public VoteDelegate {
public:
    InviteController(ClientFrame& frame, const MainWindowParts& parts);
    ~InviteController() override;
    InviteController(const InviteController&) = delete;
    InviteController& operator=(const InviteController&) = delete;

    void Invite(const PlayInvitation& invitation) override;
    void Cancel(const PlayInvitation& invitation) override;
    void OnVoteAnswered(const Vote& vote, int answer) override;

    // Opens the next queued invitation when no vote window is open.
    void ShowNext();
    // The common part of a withdrawal.
    void Remove(int id, const wxString& text);
    // The session that sent the invitations is gone: the vote window goes
    // without an answer, and the queued invitations with it.
    void Reset();

    VoteFrame* GetVoteFrame() const { return voteFrame; }
    std::size_t Queued() const { return queue.size(); }

private:
    void OnVoteFrameDestroyed(wxWindowDestroyEvent& event);

    ClientFrame& frame;
    const MainWindowParts& parts;
    std::deque<PlayInvitation> queue;
    std::map<int, PlayInvitation> invitations;
    VoteFrame* voteFrame = nullptr;
    std::shared_ptr<bool> lifetime = std::make_shared<bool>(true);  // for deferred calls
};
