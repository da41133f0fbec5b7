/*
 * Stores one raw pointer that is never deleted here; setting replaces it.
 */
#include "lobby/lobbyservices.h"

namespace {
LobbyServices* installed = nullptr;
}

LobbyServices* GetLobbyServices()
{
    return installed;
}

void SetLobbyServices(LobbyServices* services)
{
    installed = services;
}
