// Handlers of the log-on reply, the configuration, server errors and log-out, levels, rights, the server version, links and updates.
#include "protocol/serverrequest.h"

void ServerRequest::Login()
{
    NotHandled("ServerRequest::Login()");
}

void ServerRequest::Config()
{
    NotHandled("ServerRequest::Config()");
}

void ServerRequest::Error()
{
    NotHandled("ServerRequest::Error()");
}

void ServerRequest::Logout()
{
    NotHandled("ServerRequest::Logout()");
}

void ServerRequest::LevelUpdate()
{
    NotHandled("ServerRequest::LevelUpdate()");
}

void ServerRequest::OpenUrl()
{
    NotHandled("ServerRequest::OpenUrl()");
}

void ServerRequest::UserParameters()
{
    NotHandled("ServerRequest::UserParameters()");
}

void ServerRequest::Debug()
{
    NotHandled("ServerRequest::Debug()");
}

void ServerRequest::UserTableParameters()
{
    NotHandled("ServerRequest::UserTableParameters()");
}

void ServerRequest::ActivityReconnectFinished()
{
    NotHandled("ServerRequest::ActivityReconnectFinished()");
}

void ServerRequest::Username()
{
    NotHandled("ServerRequest::Username()");
}

void ServerRequest::ServerVersion()
{
    NotHandled("ServerRequest::ServerVersion()");
}

void ServerRequest::UrlList()
{
    NotHandled("ServerRequest::UrlList()");
}

void ServerRequest::UserPermission()
{
    NotHandled("ServerRequest::UserPermission()");
}

void ServerRequest::UpdateClient()
{
    NotHandled("ServerRequest::UpdateClient()");
}
