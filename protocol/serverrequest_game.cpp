// Handlers of the game at the user's table: boards, calls, cards, claims, scores, pauses, undo and video.
#include "protocol/serverrequest.h"

void ServerRequest::Bid()
{
    NotHandled("ServerRequest::Bid()");
}

void ServerRequest::NewBoard()
{
    NotHandled("ServerRequest::NewBoard()");
}

void ServerRequest::PlayCard()
{
    NotHandled("ServerRequest::PlayCard()");
}

void ServerRequest::ShowHand()
{
    NotHandled("ServerRequest::ShowHand()");
}

void ServerRequest::UpdateGame()
{
    NotHandled("ServerRequest::UpdateGame()");
}

void ServerRequest::Claim()
{
    NotHandled("ServerRequest::Claim()");
}

void ServerRequest::ClaimResponse()
{
    NotHandled("ServerRequest::ClaimResponse()");
}

void ServerRequest::EndOfGame()
{
    NotHandled("ServerRequest::EndOfGame()");
}

void ServerRequest::TableScore()
{
    NotHandled("ServerRequest::TableScore()");
}

void ServerRequest::ResetScore()
{
    NotHandled("ServerRequest::ResetScore()");
}

void ServerRequest::UserLeaveOpinion()
{
    NotHandled("ServerRequest::UserLeaveOpinion()");
}

void ServerRequest::FollowPlayer()
{
    NotHandled("ServerRequest::FollowPlayer()");
}

void ServerRequest::PlayPause()
{
    NotHandled("ServerRequest::PlayPause()");
}

void ServerRequest::Undo()
{
    NotHandled("ServerRequest::Undo()");
}

void ServerRequest::VideoBridge()
{
    NotHandled("ServerRequest::VideoBridge()");
}

void ServerRequest::VideoBridgeWarning()
{
    NotHandled("ServerRequest::VideoBridgeWarning()");
}
