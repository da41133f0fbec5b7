#include "mainwindow/invitecontroller.h"

#include "app/dip.h"
#include "app/language.h"
#include "controls/controlservices.h"
#include "mainwindow/clientframe.h"
#include "protocol/coreservices.h"
#include "protocol/servercommand.h"

#include <wx/app.h>

#include <algorithm>

InviteController::InviteController(ClientFrame& frame, const MainWindowParts& parts) : frame(frame), parts(parts) {}

InviteController::~InviteController()
{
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
    const PlayInvitation invitation = queue.front();
    queue.pop_front();
    voteFrame = new VoteFrame(&frame, 10000, "VoteFrame", wxDefaultPosition, DipSize(400, -1), VoteFrame::STYLE);
    voteFrame->SetTitle(controlsvc::Text("INVITE_PLAY_TITLE"));
    const wxString question = TheLanguage().Tr("INVITE_PLAY_TEAMS", invitation.organiser, invitation.boards,
                                               invitation.team1, invitation.team2, invitation.partner);
    voteFrame->SetQuestion(question);
    voteFrame->delegate = this;
    voteFrame->vote.id = invitation.id;
    voteFrame->vote.name = invitation.organiser;
    voteFrame->Bind(wxEVT_DESTROY, &InviteController::OnVoteFrameDestroyed, this);
    voteFrame->Show();
    frame.RequestAttention();
}

void InviteController::Cancel(const PlayInvitation& invitation)
{
    Remove(invitation.id, controlsvc::Text("INVITE_PLAY_CANCEL", wxString::FromUTF8(invitation.organiser)));
}

void InviteController::Remove(int id, const wxString& text)
{
    if (voteFrame && voteFrame->vote.id == id)
        voteFrame->ShowVerdict(text);
    invitations.erase(id);
    const auto queued = std::find_if(queue.begin(), queue.end(),
                                     [id](const PlayInvitation& invitation) { return invitation.id == id; });
    if (queued != queue.end())
        queue.erase(queued);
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
    if (event.GetWindow() != voteFrame)
        return;
    voteFrame = nullptr;
    // Further server messages first; then the next invitation, once the
    // window is really gone.
    frame.CallAfter([this, alive = std::weak_ptr<bool>(lifetime)]() {
        if (!alive.expired())
            ShowNext();
    });
}
