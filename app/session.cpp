#include "app/session.h"

#include <algorithm>

void Session::ClearActivity()
{
    activityId = 0;
    activityType = ACTIVITY_NONE;
    activityName.clear();
}

void Session::SetMaxLevel(int kind, int value)
{
    // A level maximum below 0 means nothing; levels are split at 0 instead.
    value = std::max(value, 0);
    if (kind == 1)
        maxLevel_[0] = value;
    else if (kind == 2)
        maxLevel_[1] = value;
}

int Session::GetMaxLevel(int kind) const
{
    return kind == 1 ? maxLevel_[0] : maxLevel_[1];
}

Session& TheSession()
{
    static Session session;
    return session;
}
