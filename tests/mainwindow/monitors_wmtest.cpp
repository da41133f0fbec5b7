// The main window on one screen split into monitors (MONITORS, see
// tests/support/ondisplay) under a window manager (openbox): where the
// program sizes the main window again (a table size chosen), a window the
// user has put across two monitors stays across them. As in
// tests/app/monitors_wmtest.cpp the program is told the monitors (Xvfb
// shows GTK only the one that holds its output).
#include "mainwindow/support/clientframefixture.h"
#include "mainwindow/support/managedesktop.h"
#include "support/monitors.h"
#include "support/splitdisplays.h"

#include "app/windowgeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace std::chrono_literals;

namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ManagedDesktop);

class MainWindowOnMonitors : public ClientFrameTest {
protected:
    void TearDown() override
    {
        ClientFrameTest::TearDown();
        SetKeptDisplays(nullptr);
    }
    Desktop::Rect Settled(Desktop::Window window) const
    {
        return desktop->SettledFrame(window, [] { PumpEvents(1); });
    }
};

TEST_F(MainWindowOnMonitors, ATableSizeChosenKeepsTheWindowTheUserPutAcrossMonitors)
{
    REQUIRE_DESKTOP();
    const std::vector<Desktop::Rect> monitors = SplitMonitors();
    ASSERT_GE(monitors.size(), 2u) << "MONITORS names no two monitors";
    const SplitDisplays displays(monitors);
    SetKeptDisplays(&displays);
    const Desktop::Rect& first = monitors[0];
    const Desktop::Rect& second = monitors[1];
    ASSERT_TRUE(second.x >= first.Right() || second.y >= first.Bottom()) << DescribeMonitors(monitors);
    const int right = std::max(first.Right(), second.Right());
    const int bottom = std::max(first.Bottom(), second.Bottom());

    frame->Show();
    const Desktop::Window main = Managed("Tolvenmark");
    ASSERT_NE(0u, main);
    const Desktop::Rect shown = Settled(main);
    ASSERT_GT(shown.width, 0);
    // The user makes it reach across both monitors, to 60 pixels from their
    // far edges (never smaller than it is).
    const Desktop::Rect client = desktop->ClientRect(main);
    const int width = std::max(client.width, right - 60 - shown.x - (shown.width - client.width));
    const int height = std::max(client.height, bottom - 60 - shown.y - (shown.height - client.height));
    desktop->Resize(main, width, height);
    ASSERT_TRUE(PumpUntil(
        [&] {
            const Desktop::Rect now = desktop->ClientRect(main);
            return now.width == width && now.height == height;
        },
        10s))
        << desktop->ClientRect(main).Describe();
    const Desktop::Rect across = Settled(main);
    ASSERT_TRUE(OnMonitors(across, monitors)) << across.Describe();

    // The program sizes the window again for the table size chosen.
    frame->UpdateSize(0);
    EXPECT_EQ(across.Describe(), Settled(main).Describe()) << DescribeMonitors(monitors);
}

}  // namespace
