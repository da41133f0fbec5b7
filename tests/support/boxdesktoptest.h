#pragma once
// The fixture of the end-to-end tests of the boxes that come by themselves
// (tests/support/boxusers.h): the desktop under test, a window manager
// started for the display (MANAGER=i3: tests/support/ondisplay) or else
// openbox; the scripted server, the program (TOLVENMARK_EXE, the test's
// own) and the user of its boxes; `go`, the step of the server's script the
// test has reached. Without a display that can type the test fails under
// CI and skips elsewhere. Included by those tests alone.
#include "support/boxusers.h"
#include "support/desktop.h"
#include "support/programrunner.h"
#include "support/requiremanager.h"
#include "support/scriptedserver.h"
#include "support/skipsinci.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>

class BoxDesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktop.Available() || !desktop.CanType()) {
            if (skipsinci::UnderCi())
                FAIL() << "no display with a test keyboard under CI";
            GTEST_SKIP() << "no display with a test keyboard (scripts/install-deps)";
        }
        const char* manager = std::getenv("MANAGER");
        if (manager && *manager)
            ASSERT_TRUE(desktop.ManagerRuns()) << "no window manager runs: MANAGER=" << manager;
        else
            START_WINDOW_MANAGER(desktop);
    }
    // Ends the program (its exit code 0) and the server.
    void End()
    {
        program.Signal(SIGTERM);
        EXPECT_EQ(0, program.Wait(std::chrono::seconds(20))) << program.Log();
        server.Stop();
    }

    // The desktop and the program are done with what the last action set
    // going (a window gone, the keyboard handed on): the manager has caught
    // up, the program (its window `main`) has read all that came before.
    ::testing::AssertionResult SettledWith(Desktop::Window main) const
    {
        if (!desktop.ManagerCaughtUp())
            return ::testing::AssertionFailure() << "the manager did not catch up" << user.State();
        if (!desktop.PingAnswered(main))
            return ::testing::AssertionFailure() << "the program did not read on" << user.State();
        return ::testing::AssertionSuccess();
    }

    Desktop desktop;
    ScriptedServer server{std::chrono::seconds(300)};
    ProgramRunner program{TOLVENMARK_EXE};
    BoxUser user{desktop, program, server};
    std::atomic<int> go{0};
};
