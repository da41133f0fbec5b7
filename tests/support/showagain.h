#pragma once
// A window hidden and shown again at once while the desktop is behind: the
// desktop lets the window go and clears its frame before the program reads
// a word of it, and is held still (paused) as the window is shown again.
// What a window that opens meanwhile must come through whole.
#include "support/desktop.h"
#include "support/eventpump.h"
#include "support/gtkdisplay.h"

#include <gtest/gtest.h>
#include <wx/window.h>

#include <chrono>

// The window, framed by the desktop as `managed`, hidden and shown again so;
// the program has read every event. The desktop stays paused: the caller
// resumes it.
inline ::testing::AssertionResult ShownAgainBehindAStillDesktop(Desktop& desktop, wxWindow* window,
                                                                Desktop::Window managed)
{
    using namespace std::chrono_literals;
    if (!PumpUntil([&] { return desktop.FrameExtents(managed).top > 0; }, 10s))
        return ::testing::AssertionFailure() << "never framed";
    if (!desktop.PingAnswered(managed, [] { PumpEvents(1); }))
        return ::testing::AssertionFailure() << "the program did not answer";
    window->Hide();
    gtkdisplay::SyncWithDisplay();
    if (!desktop.ManagerCaughtUp())
        return ::testing::AssertionFailure() << "the desktop did not answer";
    if (desktop.FrameExtents(managed).top != 0)
        return ::testing::AssertionFailure() << "the desktop kept the frame";
    if (!desktop.PauseManager())
        return ::testing::AssertionFailure() << "the desktop could not be held";
    window->Show();
    gtkdisplay::ReadEveryEvent();
    return ::testing::AssertionSuccess();
}
