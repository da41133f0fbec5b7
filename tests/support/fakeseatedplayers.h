#pragma once
// The seated players for tests: `names` holds the player of each chair
// (North, East, South, West; empty: free), which the test fills. A fake of a
// feature host derives from its interface and from this class.
#include "protocol/seatedplayers.h"

#include <array>
#include <string>

class FakeSeatedPlayers : public virtual SeatedPlayers {
public:
    std::string GetPlayerName(const Chair& chair) const override
    {
        return chair.isPlayer() ? names[static_cast<std::size_t>(chair.GetValue())] : std::string();
    }

    std::array<std::string, 4> names;
};
