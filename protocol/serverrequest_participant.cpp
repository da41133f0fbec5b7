// Handlers of participant lists, team matches and calls for the tournament director.
#include "protocol/serverrequest.h"

void ServerRequest::TournamentParticipantListOld()
{
    NotHandled("ServerRequest::TournamentParticipantListOld()");
}

void ServerRequest::TeamNames()
{
    NotHandled("ServerRequest::TeamNames()");
}

void ServerRequest::DirectorCall()
{
    NotHandled("ServerRequest::DirectorCall()");
}

void ServerRequest::DirectorMoved()
{
    NotHandled("ServerRequest::DirectorMoved()");
}

void ServerRequest::TeamsMatchSetup()
{
    NotHandled("ServerRequest::TeamsMatchSetup()");
}

void ServerRequest::ParticipantList()
{
    NotHandled("ServerRequest::ParticipantList()");
}

void ServerRequest::ParticipantInfo()
{
    NotHandled("ServerRequest::ParticipantInfo()");
}
