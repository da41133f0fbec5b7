// The main window's two placement rules, without a display: where a window
// is moved to stay on the primary display, and which table sash a stored
// position gives.
#include "mainwindow/desktopplacement.h"

#include <gtest/gtest.h>

namespace {

TEST(LayoutRules, WindowKeptOnTheDisplay)
{
    const wxSize display(1600, 900);
    const struct {
        wxRect window;
        wxPoint expected;
    } cases[] = {
        {{100, 100, 800, 600}, {100, 100}},   // fits
        {{100, 300, 800, 600}, {100, 300}},   // bottom exactly on the edge: fits
        {{100, 301, 800, 600}, {100, 260}},   // too low: bottom 40 pixels above the edge
        {{100, 30, 800, 880}, {100, 0}},      // too low and 900-880-40 < 0: at the top
        {{100, 50, 800, 860}, {100, 0}},      // 900-860-40 = 0 is not positive: at the top
        {{1000, 100, 800, 600}, {800, 100}},  // too far right: right edge on the display edge
        {{900, 100, 1600, 600}, {0, 100}},    // as wide as the display: at the left
        {{1000, 400, 800, 600}, {800, 260}},  // both
        {{-50, -50, 800, 600}, {-50, -50}},   // off the top-left corner: left as it is
    };
    for (const auto& c : cases) {
        const wxPoint moved = placement::KeepOnDisplay(c.window, display);
        EXPECT_TRUE(moved == c.expected) << "moved to " << moved.x << "," << moved.y << " from " << c.window.x
                                         << "," << c.window.y << " " << c.window.width << "x" << c.window.height;
    }
}

TEST(LayoutRules, StoredSashLeavesRoomForTheCommunicationArea)
{
    // Minimum communication 100, minimum lower area 250, minimum table 300.
    const struct {
        int stored;
        int height;
        int expected;
    } cases[] = {
        {400, 700, 400},   // 300 left below: kept
        {600, 700, 600},   // exactly 100 left: kept
        {601, 700, 450},   // 99 left: client height less the lower area
        {5000, 700, 450},  // far beyond the window
        {601, 500, 300},   // 500 - 250 = 250 is below the minimum table height
        {0, 700, 0},       // a stored 0 leaves room enough
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, placement::StoredSashPosition(c.stored, c.height, 100, 250, 300))
            << c.stored << " in " << c.height;
}

}  // namespace
