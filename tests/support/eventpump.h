#pragma once
// The one event pump of the GUI tests: lets the toolkit deliver what is
// queued (posted events, calls after, idle work, windows waiting to be
// destroyed) for a few rounds, or until a condition holds within a bound.
#include <wx/app.h>

#include <chrono>
#include <functional>
#include <thread>

inline void PumpEvents(int rounds = 5)
{
    for (int i = 0; i < rounds; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
    }
}

// Pumps until the condition holds or the time is up; the condition's value.
inline bool PumpUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds timeout = std::chrono::seconds(20))
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        PumpEvents(1);
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}
