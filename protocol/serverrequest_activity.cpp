// Handlers of the activity list, activity changes, statistics and the activity timer.
#include "protocol/serverrequest.h"

void ServerRequest::Timer()
{
    NotHandled("ServerRequest::Timer()");
}

void ServerRequest::ActivityList()
{
    NotHandled("ServerRequest::ActivityList()");
}

void ServerRequest::ActivityChangeStart()
{
    NotHandled("ServerRequest::ActivityChangeStart()");
}

void ServerRequest::ActivityChangeEnd()
{
    NotHandled("ServerRequest::ActivityChangeEnd()");
}

void ServerRequest::ActivityListV2()
{
    NotHandled("ServerRequest::ActivityListV2()");
}

void ServerRequest::ActivityStatistics()
{
    NotHandled("ServerRequest::ActivityStatistics()");
}
