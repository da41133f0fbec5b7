#pragma once
// A millisecond clock for the protocol's stopwatches (idle time, the wait
// for an awaited reply). The program uses the steady clock; tests set the
// time by hand.
#include <cstdint>

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t NowMs() const = 0;
};

// The process's steady clock.
Clock& SteadyClock();

// A stopwatch over a Clock that can be paused (Time() then stays put).
class Stopwatch {
public:
    explicit Stopwatch(Clock& clock) : clock_(&clock) { Start(); }
    void Start() { start_ = clock_->NowMs(); paused_ = false; }
    void Pause() { if (!paused_) { pausedAt_ = clock_->NowMs(); paused_ = true; } }
    std::int64_t Time() const { return (paused_ ? pausedAt_ : clock_->NowMs()) - start_; }

private:
    Clock* clock_;
    std::int64_t start_ = 0;
    std::int64_t pausedAt_ = 0;
    bool paused_ = false;
};
