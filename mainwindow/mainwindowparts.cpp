/*
 * Forwards the user and game lookups to the core services.
 */
#include "mainwindow/mainwindowparts.h"

#include "protocol/coreservices.h"

ClientUser* MainWindowParts::GetUser() const
{
    return services.GetUser();
}

Game* MainWindowParts::GetGame() const
{
    return services.GetGame();
}
