// Handlers of convention cards and of the cards played at the table.
#include "protocol/serverrequest.h"

void ServerRequest::ConventionCard()
{
    NotHandled("ServerRequest::ConventionCard()");
}

void ServerRequest::ConventionCardList()
{
    NotHandled("ServerRequest::ConventionCardList()");
}

void ServerRequest::ConventionCardPlay()
{
    NotHandled("ServerRequest::ConventionCardPlay()");
}
