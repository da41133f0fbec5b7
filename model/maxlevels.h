#pragma once
// The highest level a table may be served at, by level kind (1 match points,
// 2 the others), as the server announced it. The model host, the settings
// store and the system messages' host each answer it with their own default
// where nothing was announced; tests use FakeMaxLevels.
class MaxLevels {
public:
    virtual ~MaxLevels() = default;
    virtual int GetMaxLevel(int kind) const = 0;
};
