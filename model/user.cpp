#include "model/user.h"

#include "model/modelhost.h"

void User::Reset()
{
    Account::Reset();
    chair = Chair::NONE;
    connected = true;
    activityType = 0;
    levels_[0] = {0, 0};
    levels_[1] = {0, 0};
}

void User::SetLevel(int kind, int value)
{
    int slot = kind == 1 ? 0 : 1;
    int maximum = ModelMaxLevel(kind == 1 ? 1 : 2);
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
