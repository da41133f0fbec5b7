// Handlers of played boards, their results and the server's board logs.
#include "protocol/serverrequest.h"

void ServerRequest::HistoryResult()
{
    NotHandled("ServerRequest::HistoryResult()");
}

void ServerRequest::BoardResult()
{
    NotHandled("ServerRequest::BoardResult()");
}

void ServerRequest::BoardErase()
{
    NotHandled("ServerRequest::BoardErase()");
}

void ServerRequest::HistoryErase()
{
    NotHandled("ServerRequest::HistoryErase()");
}

void ServerRequest::HistoryByPlayername()
{
    NotHandled("ServerRequest::HistoryByPlayername()");
}

void ServerRequest::Log()
{
    NotHandled("ServerRequest::Log()");
}

void ServerRequest::GamesPlayedResult()
{
    NotHandled("ServerRequest::GamesPlayedResult()");
}
