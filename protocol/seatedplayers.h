#pragma once
// The players seated at the user's table as the features ask for them: the
// name in a chair, looked up each time (a seat change replaces it). The table
// controller answers it for the chat and the card controller, the main
// window for the vugraph operator's console; tests use FakeSeatedPlayers.
#include "model/chair.h"

#include <string>

class SeatedPlayers {
public:
    virtual ~SeatedPlayers() = default;
    // The player in that chair; empty when the chair is free.
    virtual std::string GetPlayerName(const Chair& chair) const = 0;
};
