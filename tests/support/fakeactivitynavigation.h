#pragma once
// Going to an activity, for tests: each request is recorded as
// "JoinActivity <activity> <table>" in `joins` or in the list `log` points at
// (a fake's list of all its calls); the answer is `accept`. A recording fake
// of a feature host derives from its interface and from this class.
#include "protocol/activitynavigation.h"

#include <string>
#include <vector>

class FakeActivityNavigation : public virtual ActivityNavigation {
public:
    bool JoinActivity(int activityId, int tableId) override
    {
        (log ? *log : joins).push_back("JoinActivity " + std::to_string(activityId) + " " + std::to_string(tableId));
        return accept;
    }

    bool accept = true;
    std::vector<std::string> joins;
    std::vector<std::string>* log = nullptr;  // null: `joins`
};
