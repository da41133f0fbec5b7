#include "mainwindow/clientframecards.h"

#include "mainwindow/clientframe.h"
#include "user/identitycontroller.h"
#include "model/clientuser.h"
#include "protocol/coreservices.h"

ConventionCardDefaults* ClientFrameCards::GetConventionCards()
{
    return parts.services.GetConventionCards();
}

ServerCommand* ClientFrameCards::GetServerCommand()
{
    return parts.GetServerCommand();
}

std::string ClientFrameCards::GetUserName() const
{
    const ClientUser* user = parts.GetUser();
    return user ? user->userName : std::string();
}

void ClientFrameCards::SystemMessage(const std::string& text)
{
    frame.SystemMessage(wxString::FromUTF8(text));
}

void ClientFrameCards::UpdateIdentityCards()
{
    if (IdentityController* identities = parts.identityController)
        identities->UpdateConventionCards();
}

void ClientFrameCards::Print(const std::string& line)
{
    parts.services.Print(line);
}
