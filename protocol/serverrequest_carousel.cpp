// Handlers of the carousel and the competition results; the receiver's carousel and competition models.
#include "protocol/serverrequest.h"

void ServerRequest::CarouselAvailable()
{
    NotHandled("ServerRequest::CarouselAvailable()");
}

void ServerRequest::CarouselPlayState()
{
    NotHandled("ServerRequest::CarouselPlayState()");
}

void ServerRequest::CarouselRegistrationState()
{
    NotHandled("ServerRequest::CarouselRegistrationState()");
}

void ServerRequest::CarouselUserSettings()
{
    NotHandled("ServerRequest::CarouselUserSettings()");
}

void ServerRequest::CompetitionResult()
{
    NotHandled("ServerRequest::CompetitionResult()");
}

void ServerRequest::CompetitionEvaluation()
{
    NotHandled("ServerRequest::CompetitionEvaluation()");
}

void ServerRequest::CarouselTablePlayers()
{
    NotHandled("ServerRequest::CarouselTablePlayers()");
}
void ServerRequest::CreateCarouselModels()
{
}

void ServerRequest::ResetCarouselModels()
{
}
