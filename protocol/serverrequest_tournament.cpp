// Handlers of tournament descriptions, parameters, status, participation and registration.
#include "protocol/serverrequest.h"

void ServerRequest::TournamentStatus()
{
    NotHandled("ServerRequest::TournamentStatus()");
}

void ServerRequest::TournamentParticipate()
{
    NotHandled("ServerRequest::TournamentParticipate()");
}

void ServerRequest::TournamentParameters()
{
    NotHandled("ServerRequest::TournamentParameters()");
}

void ServerRequest::TournamentRegistrationState()
{
    NotHandled("ServerRequest::TournamentRegistrationState()");
}

void ServerRequest::TournamentInfo()
{
    NotHandled("ServerRequest::TournamentInfo()");
}

void ServerRequest::TournamentPartnershipRequest()
{
    NotHandled("ServerRequest::TournamentPartnershipRequest()");
}

void ServerRequest::TournamentPartnershipResponse()
{
    NotHandled("ServerRequest::TournamentPartnershipResponse()");
}
