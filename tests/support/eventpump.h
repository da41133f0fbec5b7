#pragma once
// The one event pump of the GUI tests: lets the toolkit deliver what is
// queued (posted events, calls after, idle work, windows waiting to be
// destroyed) for a few rounds, or until a condition holds within a bound,
// or until a window has been drawn.
#include "app/gtkmaps.h"

#include <wx/app.h>

#include <chrono>
#include <functional>
#include <memory>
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

// Pumps until the window's top-level window has been through its next frame
// (laid out and painted): what the toolkit complains of comes by then. The
// frame may come after a time-out, once this has returned: what it marks
// is shared with the wait, never a variable of this call.
inline bool PumpUntilDrawn(const wxWindow* window, std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    const auto drawn = std::make_shared<bool>(false);
    if (!gtkwindows::AfterNextFrame(window, [drawn] { *drawn = true; }))
        return false;
    return PumpUntil([&] { return *drawn; }, timeout);
}
