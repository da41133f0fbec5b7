#pragma once
// The maximum levels for tests: `maxLevel` maps a level kind to its level;
// a kind it lacks answers `otherwise`. A fake of a feature host derives from
// its interface and from this class (where the interface has a default of
// its own, the fake says which one it answers with).
#include "model/maxlevels.h"

#include <map>

class FakeMaxLevels : public virtual MaxLevels {
public:
    int GetMaxLevel(int kind) const override
    {
        const auto found = maxLevel.find(kind);
        return found != maxLevel.end() ? found->second : otherwise;
    }

    std::map<int, int> maxLevel;
    int otherwise = 0;
};
