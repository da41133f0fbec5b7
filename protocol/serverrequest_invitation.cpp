// Handlers of invitations to play and of the votes held at the table. They
// unpack the message into a record and hand it on: invitations to the
// invitation controller, votes to the vote controller.
#include <string>

#include "protocol/messageroutes.h"
#include "protocol/invitecontrollerservices.h"
#include "protocol/messagereader.h"
#include "protocol/servercommand.h"
#include "protocol/serverrequest.h"
#include "protocol/votecontrollerservices.h"

namespace {

// From this version on a vote carries its time-out, and its data in a record
// of its own.
constexpr int kVersionWithVoteTimeout = 60370;

} // namespace

// The reads follow the order of the fields in the message, so moving one line shifts every value
// after it. The whole record is filled before the controller is looked up, and a cancellation
// carries the same fields as an invitation.
void ServerRequest::InvitePlay()
{
    Guarded("ServerRequest::InvitePlay()", [&] {
        MessageReader in(data);
        const bool cancelled = in.Bool("cancelled");
        PlayInvitation invitation;
        invitation.reference = in.Int("reference");
        invitation.id = in.Int("invitation id");
        invitation.organiser = in.Text();
        invitation.secondText = in.Text();
        invitation.chair = in.Int("chair");
        invitation.team1 = in.Text();
        invitation.team2 = in.Text();
        invitation.partner = in.Text();
        invitation.boards = in.Int("boards");
        // Without an invite controller the message is dropped silently.
        InviteControllerServices* controller = routes.controllers.GetInviteController();
        if (!controller)
            return;
        if (cancelled)
            controller->Cancel(invitation);
        else
            controller->Invite(invitation);
    });
}

// Inside this method the plain name Vote means the method itself, so the record type needs the
// leading "::".
void ServerRequest::Vote()
{
    Guarded("ServerRequest::Vote()", [&] {
        MessageReader in(data);
        ::Vote vote;
        vote.type = in.Int("vote type");
        vote.id = in.Int("vote id");
        vote.chair = in.Int("chair");
        vote.name = in.Text();
        vote.answerExpected = in.Bool("answer expected");
        // At version 60369 the data follows the expected-answer flag directly. At 60370 the
        // time-out comes first and the data waits in the next record. Reading the wrong form would
        // take one field for another.
        if (CurrentServerVersion() >= kVersionWithVoteTimeout) {
            vote.timeout = in.Int("timeout");
            // With no further record, vote.data keeps the value the record started with.
            if (in.NextRecord())
                vote.data = in.Text();
        } else {
            vote.data = in.Text();
        }
        if (VoteControllerServices* controller = routes.controllers.GetVoteController())
            controller->OnVote(vote);
    });
}

void ServerRequest::VoteCancel()
{
    Guarded("ServerRequest::VoteCancel()", [&] {
        MessageReader in(data);
        // The read has to stay although its value is dropped: it steps past the field, and without
        // it the vote id would take this number.
        in.Int("number");  // not used
        const int id = in.Int("vote id");
        if (VoteControllerServices* controller = routes.controllers.GetVoteController())
            controller->OnVoteCancel(id);
    });
}

// The verdict reuses VoteResult, the record VoteResponse fills with one person's answer; here
// value holds the outcome.
void ServerRequest::VoteVerdict()
{
    Guarded("ServerRequest::VoteVerdict()", [&] {
        MessageReader in(data);
        VoteResult verdict;
        verdict.type = in.Int("vote type");
        verdict.id = in.Int("vote id");
        verdict.value = in.Int("verdict");
        if (VoteControllerServices* controller = routes.controllers.GetVoteController())
            controller->OnVoteVerdict(verdict);
    });
}

void ServerRequest::VoteResponse()
{
    Guarded("ServerRequest::VoteResponse()", [&] {
        MessageReader in(data);
        VoteResult answer;
        answer.type = in.Int("vote type");
        answer.id = in.Int("vote id");
        answer.value = in.Int("answer");
        // VoteResult has no place filled with the name here, so the name travels beside it as an
        // argument of its own.
        const std::string name = in.Text();
        if (VoteControllerServices* controller = routes.controllers.GetVoteController())
            controller->OnVoteResponse(name, answer);
    });
}
