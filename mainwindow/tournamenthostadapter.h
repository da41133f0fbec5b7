#pragma once
// The main window as the tournament controller and its windows see it.
#include <memory>

#include "tournaments/tournamenthost.h"

class ClientFrame;
struct MainWindowParts;

std::unique_ptr<TournamentHost> MakeTournamentHost(ClientFrame& frame, const MainWindowParts& parts);
