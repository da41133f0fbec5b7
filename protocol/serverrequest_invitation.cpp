// Handlers of invitations to play and of votes at the table.
#include "protocol/serverrequest.h"

void ServerRequest::Vote()
{
    NotHandled("ServerRequest::Vote()");
}

void ServerRequest::VoteCancel()
{
    NotHandled("ServerRequest::VoteCancel()");
}

void ServerRequest::VoteVerdict()
{
    NotHandled("ServerRequest::VoteVerdict()");
}

void ServerRequest::VoteResponse()
{
    NotHandled("ServerRequest::VoteResponse()");
}

void ServerRequest::InvitePlay()
{
    NotHandled("ServerRequest::InvitePlay()");
}
