#include "mainwindow/clientframecards.h"

#include "mainwindow/clientframe.h"
#include "user/identitycontroller.h"
#include "model/clientuser.h"
#include "protocol/coreservices.h"

ConventionCardDefaults* ClientFrameCards::GetConventionCards()
{
    return frame.GetServices().GetConventionCards();
}

std::string ClientFrameCards::GetUserName() const
{
    const ClientUser* user = frame.GetUser();
    return user ? user->userName : std::string();
}

void ClientFrameCards::UpdateIdentityCards()
{
    if (IdentityController* identities = frame.GetIdentityController())
        identities->UpdateConventionCards();
}

void ClientFrameCards::Print(const std::string& line)
{
    frame.GetServices().Print(line);
}
