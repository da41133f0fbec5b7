// Handlers of table lists, table parameters and the users at a table.
#include "protocol/serverrequest.h"

void ServerRequest::ViewTableUsers()
{
    NotHandled("ServerRequest::ViewTableUsers()");
}

void ServerRequest::TableParameters()
{
    NotHandled("ServerRequest::TableParameters()");
}

void ServerRequest::TableParametersUpdate()
{
    NotHandled("ServerRequest::TableParametersUpdate()");
}

void ServerRequest::TableParametersErase()
{
    NotHandled("ServerRequest::TableParametersErase()");
}

void ServerRequest::TableParametersV2()
{
    NotHandled("ServerRequest::TableParametersV2()");
}

void ServerRequest::ViewTablesV2()
{
    NotHandled("ServerRequest::ViewTablesV2()");
}
