// The main window on a desktop of two real monitors (OUTPUTS, see
// tests/support/ondisplay: an X server whose two outputs the toolkit sees
// as monitors, side by side) under a window manager (openbox), the user
// moving and sizing it through the desktop: a place across both monitors
// or on the second one is kept and comes back there after a restart; where
// the second monitor is switched off, while the program runs or before it
// starts again, the window comes back whole on the one left.
#include "support/desktop.h"
#include "support/e2esetup.h"
#include "support/monitors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using Window = Desktop::Window;
using Rect = Desktop::Rect;

namespace {

Desktop* desktop = nullptr;
bool managed = false;
std::string unmanagedWhy;

class DesktopEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        desktop = new Desktop();
        managed = desktop->Available() && desktop->StartWindowManager(15s, &unmanagedWhy);
    }
    void TearDown() override
    {
        delete desktop;
        desktop = nullptr;
    }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new DesktopEnvironment);

std::string EntryOf(const Rect& frame)
{
    return MainWindowEntryOf(frame.x, frame.y, frame.width, frame.height);
}

// Where the user leaves the main window.
enum class Place { AcrossBoth, OnTheSecond };
// When the second monitor is switched off.
enum class Off { Never, WhileRunning, BeforeRestart };

struct Case {
    const char* name;
    Place place;
    Off off;
};

const Case cases[] = {
    {"AcrossBoth", Place::AcrossBoth, Off::Never},
    {"OnTheSecond", Place::OnTheSecond, Off::Never},
    {"OnTheSecondSwitchedOff", Place::OnTheSecond, Off::WhileRunning},
    {"AcrossBothSecondSwitchedOff", Place::AcrossBoth, Off::WhileRunning},
    {"OnTheSecondOffBeforeRestart", Place::OnTheSecond, Off::BeforeRestart},
    {"AcrossBothOffBeforeRestart", Place::AcrossBoth, Off::BeforeRestart},
};

class TwoOutputs : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(managed) << "no display with openbox (scripts/install-deps): " << unmanagedWhy;
        monitors = SplitMonitors();
        ASSERT_EQ(2u, monitors.size()) << "OUTPUTS names no two monitors side by side";
        ASSERT_EQ(monitors[0].Right(), monitors[1].x) << DescribeMonitors(monitors);
        // The second output on (an earlier case may have switched it off),
        // right of the first.
        ASSERT_EQ(0, Xrandr("--output DUMMY1 --mode " + std::to_string(monitors[1].width) + "x" +
                            std::to_string(monitors[1].height) + " --right-of DUMMY0"));
        ASSERT_TRUE(desktop->ManagerCaughtUp());
    }

    // A change of the outputs, then the full query that has the dummy
    // driver look at them again: only then does it tell an output shown
    // again as connected.
    static int Xrandr(const std::string& arguments)
    {
        return std::system(("xrandr " + arguments + " && xrandr --query >/dev/null").c_str());
    }

    // Starts the program and waits for its main window, settled where the
    // desktop and the program put it.
    Window StartMain(ProgramRunner& program, Rect& frame)
    {
        if (!program.Start({"-log"}) || MainWindowOrEvidence(desktop->WaitFor("Login"), program, "Login") == 0)
            return 0;
        const Window main = MainWindowOrEvidence(desktop->WaitFor("Tolvenmark"), program, "Tolvenmark");
        if (main != 0)
            frame = desktop->SettledFrame(main);
        return main;
    }

    // The window wholly on the first monitor, as large as it was where the
    // first monitor holds that.
    void ExpectWholeOnTheFirst(const Rect& frame, const Rect& was) const
    {
        EXPECT_TRUE(frame.Inside(monitors[0])) << frame.Describe() << " on " << monitors[0].Describe();
        EXPECT_EQ(std::min(was.width, monitors[0].width), frame.width) << frame.Describe();
        EXPECT_EQ(std::min(was.height, monitors[0].height), frame.height) << frame.Describe();
    }

    std::vector<Rect> monitors;
};

TEST_P(TwoOutputs, TheMainWindowStaysOnTheMonitorsThereAre)
{
    const Case& c = GetParam();
    const Rect& first = monitors[0];
    const Rect& second = monitors[1];

    // The main window saved on the first monitor.
    ProgramRunner program(TOLVENMARK_EXE);
    const Rect saved{first.x + 40, first.y + 20, 1040, 680};
    WriteSettingsFile(program, "[FormSettings]\n" + EntryOf(saved) + "\n");
    Rect frame;
    const Window main = StartMain(program, frame);
    ASSERT_NE(0u, main) << program.Log();
    ASSERT_EQ(saved.Describe(), frame.Describe()) << program.Log();

    // The user moves and sizes it through the desktop (to a height the
    // program restores as it is, 40 pixels short of the monitor's at most,
    // and no lower than its least): across both monitors, or onto the
    // second.
    const Rect wanted = c.place == Place::AcrossBoth
                            ? Rect{first.x + 40, first.y + 20, second.Right() - 80 - first.x, 680}
                            : Rect{second.x + 100, second.y + 10, 1000, 676};
    const Desktop::Extents extents = desktop->FrameExtents(main);
    desktop->MoveResize(main, wanted.x, wanted.y, wanted.width - extents.left - extents.right,
                        wanted.height - extents.top - extents.bottom);
    ASSERT_TRUE(ShownWithin([&] { return desktop->FrameRect(main).Describe() == wanted.Describe(); }))
        << desktop->FrameRect(main).Describe() << " for " << wanted.Describe();
    // Once the program has read it and the manager has done what the
    // program asked in answer, the window is where the user left it.
    ASSERT_EQ(wanted.Describe(), desktop->SettledFrame(main).Describe()) << DescribeMonitors(monitors);

    if (c.off == Off::WhileRunning) {
        // The second monitor goes: the window comes whole onto the first.
        ASSERT_EQ(0, Xrandr("--output DUMMY1 --off"));
        EXPECT_TRUE(ShownWithin([&] { return desktop->FrameRect(main).Inside(first); }))
            << desktop->FrameRect(main).Describe() << " on " << first.Describe();
        ExpectWholeOnTheFirst(desktop->SettledFrame(main), wanted);
        program.Signal(SIGTERM);
        EXPECT_EQ(0, program.Wait(30s)) << program.Log();
        return;
    }

    // Saved as the user left it.
    program.Signal(SIGTERM);
    ASSERT_EQ(0, program.Wait(30s)) << program.Log();
    ASSERT_EQ(EntryOf(wanted), SavedMainWindowEntry(program));

    if (c.off == Off::BeforeRestart)
        ASSERT_EQ(0, Xrandr("--output DUMMY1 --off"));

    // Started again: where it was left, or whole on the monitor left.
    ProgramRunner again(TOLVENMARK_EXE, program.Home());
    const Window restored = StartMain(again, frame);
    ASSERT_NE(0u, restored) << again.Log();
    if (c.off == Off::Never)
        EXPECT_EQ(wanted.Describe(), frame.Describe()) << DescribeMonitors(monitors) << "\n" << again.Log();
    else
        ExpectWholeOnTheFirst(frame, wanted);
    again.Signal(SIGTERM);
    EXPECT_EQ(0, again.Wait(30s)) << again.Log();
}

INSTANTIATE_TEST_SUITE_P(MainWindow, TwoOutputs, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
