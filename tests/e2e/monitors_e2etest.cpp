// The main window on one screen split into monitors (MONITORS, see
// tests/support/ondisplay) under a window manager (openbox): a size the
// desktop gives it on the user's behalf, across two monitors, stays as
// given and is saved so.
#include "support/desktop.h"
#include "support/e2esetup.h"
#include "support/monitors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using Window = Desktop::Window;

namespace {

Desktop* desktop = nullptr;
bool managed = false;

class DesktopEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        desktop = new Desktop();
        managed = desktop->Available() && desktop->StartWindowManager();
    }
    void TearDown() override
    {
        delete desktop;
        desktop = nullptr;
    }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new DesktopEnvironment);

std::string EntryOf(const Desktop::Rect& frame)
{
    return MainWindowEntryOf(frame.x, frame.y, frame.width, frame.height);
}

TEST(MainWindowOnMonitors, ASizeTheDesktopGivesAcrossMonitorsStaysAndIsSaved)
{
    ASSERT_TRUE(managed) << "no display with openbox (scripts/install-deps)";
    const std::vector<Desktop::Rect> monitors = SplitMonitors();
    ASSERT_GE(monitors.size(), 2u) << "MONITORS names no two monitors";
    // The first two monitors together, the second right of or below the
    // first.
    const Desktop::Rect& first = monitors[0];
    const Desktop::Rect& second = monitors[1];
    ASSERT_TRUE(second.x >= first.Right() || second.y >= first.Bottom()) << DescribeMonitors(monitors);
    const Desktop::Rect pair{first.x, first.y, std::max(first.Right(), second.Right()) - first.x,
                             std::max(first.Bottom(), second.Bottom()) - first.y};

    // The main window saved on the first monitor.
    ProgramRunner program(TOLVENMARK_EXE);
    const Desktop::Rect saved{first.x + 40, first.y + 20, 1040, 680};
    WriteSettingsFile(program, "[FormSettings]\n" + EntryOf(saved) + "\n");
    ASSERT_TRUE(program.Start({"-log"}));
    ASSERT_NE(0u, MainWindowOrEvidence(desktop->WaitFor("Login"), program, "Login")) << program.Log();
    const Window main = MainWindowOrEvidence(desktop->WaitFor("Tolvenmark"), program, "Tolvenmark");
    ASSERT_NE(0u, main);
    const Desktop::Rect frame = desktop->SettledFrame(main);
    ASSERT_EQ(saved.Describe(), frame.Describe()) << program.Log();

    // The desktop makes it reach across both monitors, to 60 pixels from
    // their far edges (never smaller than it is), as a user's drag of its
    // corner would.
    const Desktop::Rect client = desktop->ClientRect(main);
    const int width = std::max(client.width, pair.Right() - 60 - frame.x - (frame.width - client.width));
    const int height = std::max(client.height, pair.Bottom() - 60 - frame.y - (frame.height - client.height));
    desktop->Resize(main, width, height);
    ASSERT_TRUE(ShownWithin([&] {
        const Desktop::Rect now = desktop->ClientRect(main);
        return now.width == width && now.height == height;
    }))
        << desktop->ClientRect(main).Describe();
    // Once the program has read it, and the manager has done what the
    // program asked in answer, the size is the user's still.
    const Desktop::Rect given = desktop->SettledFrame(main);
    const Desktop::Rect after = desktop->ClientRect(main);
    EXPECT_EQ(width, after.width) << after.Describe() << " on " << DescribeMonitors(monitors);
    EXPECT_EQ(height, after.height) << after.Describe() << " on " << DescribeMonitors(monitors);
    EXPECT_TRUE(OnMonitors(given, monitors)) << given.Describe();

    // And it is saved as the user left it.
    program.Signal(SIGTERM);
    ASSERT_EQ(0, program.Wait(30s)) << program.Log();
    EXPECT_EQ(EntryOf(given), SavedMainWindowEntry(program));
}

}  // namespace
