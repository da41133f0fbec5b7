/*
 * Puts play invitations to the user one vote window at a time and sends the answers to the server.
 * An invitation goes into both a queue, which sets the order of showing, and a map by id, which
 * still holds it when the answer comes. The window's destroy event clears voteFrame and schedules
 * ShowNext, which opens the next one.
 */
#include "mainwindow/invitecontroller.h"

#include "app/dip.h"
#include "app/language.h"
#include "controls/controlservices.h"
#include "mainwindow/clientframe.h"
#include "model/utf8.h"
#include "protocol/coreservices.h"
#include "protocol/servercommand.h"

#include <wx/app.h>

#include <algorithm>

InviteController::InviteController(ClientFrame& frame, const MainWindowParts& parts) : frame(frame), parts(parts) {}

InviteController::~InviteController()
{
    // The window is a child of the main frame and can outlive the controller, so both of its ways
    // back to this object are cut.
    if (voteFrame) {
        voteFrame->Unbind(wxEVT_DESTROY, &InviteController::OnVoteFrameDestroyed, this);
        voteFrame->delegate = nullptr;
    }
}

void InviteController::Invite(const PlayInvitation& invitation)
{
    invitations[invitation.id] = invitation;
    queue.push_back(invitation);
    ShowNext();
}

void InviteController::ShowNext()
{
    if (voteFrame || queue.empty())
        return;
    // Copied, because pop_front destroys the element that front refers to.
    const PlayInvitation invitation = queue.front();
    queue.pop_front();
    voteFrame = new VoteFrame(&frame, 10000, "VoteFrame", wxDefaultPosition, DipSize(400, -1), VoteFrame::STYLE);
    voteFrame->SetTitle(controlsvc::Text("INVITE_PLAY_TITLE"));
    // The names are the server's: cut to a name's (a team's to a title's)
    // length before the window lays them out.
    const wxString question = TheLanguage().Tr(
        "INVITE_PLAY_TEAMS", utf8::ShownName(invitation.organiser), invitation.boards,
        utf8::ShownTitle(invitation.team1), utf8::ShownTitle(invitation.team2),
        utf8::ShownName(invitation.partner));
    voteFrame->SetQuestion(question);
    voteFrame->delegate = this;
    // This id ties the window to its invitation: OnVoteAnswered and Remove both go by it.
    voteFrame->vote.id = invitation.id;
    voteFrame->vote.name = invitation.organiser;
    voteFrame->Bind(wxEVT_DESTROY, &InviteController::OnVoteFrameDestroyed, this);
    voteFrame->Show();
    frame.RequestAttention();
}

void InviteController::Cancel(const PlayInvitation& invitation)
{
    const std::string organiser = utf8::ShownName(invitation.organiser);
    Remove(invitation.id, controlsvc::Text("INVITE_PLAY_CANCEL", wxString::FromUTF8(organiser)));
}

void InviteController::Remove(int id, const wxString& text)
{
    if (voteFrame && voteFrame->vote.id == id)
        voteFrame->ShowVerdict(text);
    // An answer that still arrives for this id finds no entry and is not sent.
    invitations.erase(id);
    const auto queued = std::find_if(queue.begin(), queue.end(),
                                     [id](const PlayInvitation& invitation) { return invitation.id == id; });
    if (queued != queue.end())
        queue.erase(queued);
}

void InviteController::Reset()
{
    // Emptied before the window goes, so the ShowNext that follows its destruction finds nothing
    // left from the old session.
    queue.clear();
    invitations.clear();
    if (voteFrame) {
        voteFrame->delegate = nullptr;
        voteFrame->Destroy();  // no close: no answer; the destroy handler forgets it
    }
}

void InviteController::OnVoteAnswered(const Vote& vote, int answer)
{
    const auto found = invitations.find(vote.id);
    if (found == invitations.end()) {
        parts.services.Print("invite not found.");
        return;
    }
    if (serverCommand)
        serverCommand->InvitePlay(found->second.reference, found->second.id, answer);
}

void InviteController::OnVoteFrameDestroyed(wxWindowDestroyEvent& event)
{
    event.Skip();
    // Destroy events of child windows travel up to their parent, so those of the vote window's own
    // controls arrive here too and must not clear the pointer.
    if (event.GetWindow() != voteFrame)
        return;
    voteFrame = nullptr;
    // Further server messages first; then the next invitation, once the
    // window is really gone.
    frame.CallAfter([this, alive = std::weak_ptr<bool>(lifetime)]() {
        // The call waits in the frame's event queue and may run after the controller is deleted;
        // the weak pointer has then expired, and this object must not be touched.
        if (!alive.expired())
            ShowNext();
    });
}
