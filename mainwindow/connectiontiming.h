#pragma once
// The time scale of the connection's timers and clocks. Normally 1. The
// environment variable TOLVENMARK_TIME_SCALE (a whole number from 1 to 1000)
// makes every period of the main window's timers that many times shorter and
// the protocol's clock run that many times faster, so that end-to-end tests
// can watch keep-alives, time-outs and reconnects without waiting minutes.
#include "protocol/clock.h"

#include <cstdint>

class wxTimer;

namespace connectiontiming {

// The scale in effect (read once from the environment).
int Scale();
// The scale of a text: 1 for anything but a whole number from 1 to 1000.
int ParseScale(const char* text);
// A period divided by the scale, at least 1 ms.
int Scaled(int periodMs);
// Starts the timer (if any) for the scaled period, once or repeatedly.
void Start(wxTimer* timer, int periodMs, bool oneShot);
// Stops the timer, if any.
void Stop(wxTimer* timer);

}  // namespace connectiontiming

// The steady clock multiplied by a factor.
class ScaledClock : public Clock {
public:
    explicit ScaledClock(int factor, Clock& base = SteadyClock()) : factor_(factor), base_(base) {}
    std::int64_t NowMs() const override { return base_.NowMs() * factor_; }

private:
    int factor_;
    Clock& base_;
};
