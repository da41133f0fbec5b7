#pragma once
// A user at the server: an account with a seat and two levels. Each level is
// split into the part up to the maximum the server configured for its kind
// and the excess above it, so that level texts can mark an excess.
#include <utility>

#include "model/account.h"
#include "model/activitytype.h"
#include "model/chair.h"

class User : public Account {
public:
    // The most stars a level text shows for the excess above the maximum: a
    // level far above it is no reason for a text without end.
    static constexpr int MAX_LEVEL_STARS = 20;

    Chair chair;
    // False while the server reports the user's connection as broken.
    bool connected = true;
    // Type of the activity in which the user was seen.
    int activityType = ACTIVITY_NONE;

    User() = default;

    // Account::Reset, no seat, levels 0.
    void Reset() override;

    // Splits value at the configured maximum of its kind (1, or 2 for any
    // other kind); a negative maximum counts as 0.
    void SetLevel(int kind, int value);
    // (part up to the maximum, excess); kind 1, or 2 for any other kind.
    std::pair<int, int> GetLevelPair(int kind) const;
    // part + excess.
    int GetLevel(int kind) const;

private:
    std::pair<int, int> levels_[2] = {{0, 0}, {0, 0}};
};
