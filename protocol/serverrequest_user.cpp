// Handlers of user movements, chat, identities, user searches and contacts.
#include "protocol/serverrequest.h"

void ServerRequest::Chat()
{
    NotHandled("ServerRequest::Chat()");
}

void ServerRequest::UserMovement()
{
    NotHandled("ServerRequest::UserMovement()");
}

void ServerRequest::Identity()
{
    NotHandled("ServerRequest::Identity()");
}

void ServerRequest::SearchUser()
{
    NotHandled("ServerRequest::SearchUser()");
}

void ServerRequest::Contacts()
{
    NotHandled("ServerRequest::Contacts()");
}
