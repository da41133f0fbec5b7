/*
 * Stores a user's two levels as a base part and an excess. The split is made when the level is
 * set, so a maximum that changes later does not alter stored pairs, and GetLevel still returns the
 * original value.
 */
#include "model/user.h"
#include "model/activitytype.h"

#include <algorithm>

#include "model/modelhost.h"

void User::Reset()
{
    Account::Reset();
    chair = Chair::NONE;
    connected = true;
    activityType = ACTIVITY_NONE;
    levels_[0] = {0, 0};
    levels_[1] = {0, 0};
}

void User::SetLevel(int kind, int value)
{
    const int slot = kind == 1 ? 0 : 1;
    // With a maximum of 5, value 7 is stored as 5 and 2, and value 3 as 3 and 0.
    const int maximum = std::max(ModelMaxLevel(kind == 1 ? 1 : 2), 0);
    // With the maximum at 0 or above the excess cannot overflow.
    if (value > maximum)
        levels_[slot] = {maximum, value - maximum};
    else
        levels_[slot] = {value, 0};
}

std::pair<int, int> User::GetLevelPair(int kind) const { return levels_[kind == 1 ? 0 : 1]; }

int User::GetLevel(int kind) const
{
    auto pair = GetLevelPair(kind);
    return pair.first + pair.second;
}
