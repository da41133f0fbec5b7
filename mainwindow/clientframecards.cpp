#include "mainwindow/clientframecards.h"

#include "mainwindow/clientframe.h"
#include "user/identitycontroller.h"
#include "model/clientuser.h"
#include "protocol/coreservices.h"

ConventionCardDefaults* ClientFrameCards::GetConventionCards()
{
    return parts.services.GetConventionCards();
}

std::string ClientFrameCards::GetUserName() const
{
    const ClientUser* user = parts.GetUser();
    return user ? user->userName : std::string();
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
