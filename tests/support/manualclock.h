#pragma once
// A clock the test sets by hand, for the protocol and the main window.
#include <cstdint>

#include "protocol/clock.h"

class ManualClock : public Clock {
public:
    std::int64_t now = 1000000;
    std::int64_t NowMs() const override { return now; }
    void Advance(std::int64_t ms) { now += ms; }
};
