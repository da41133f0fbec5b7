/*
 * Hands a convention-card refresh to the identity controller, or does nothing while there is none.
 */
#include "mainwindow/clientframecards.h"

#include "mainwindow/clientframe.h"
#include "user/identitycontroller.h"
#include "protocol/coreservices.h"

void ClientFrameCards::UpdateIdentityCards()
{
    if (IdentityController* identities = parts.identityController)
        identities->UpdateConventionCards();
}
