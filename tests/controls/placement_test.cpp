// Where a message or input window appears: centred on its parent, moved
// just enough to lie wholly inside the usable area of the screen.
#include "controls/placement.h"

#include <gtest/gtest.h>

TEST(Placement, CentredOnTheParentAndKeptInsideTheArea)
{
    const wxRect screen(0, 0, 1600, 900);
    const wxRect panelled(0, 30, 1600, 870);  // a panel along the top
    struct Case {
        const char* what;
        wxRect window, parent, area;
        wxPoint expected;
    };
    const Case cases[] = {
        {"centred on its parent", {0, 0, 400, 200}, {100, 100, 800, 600}, screen, {300, 300}},
        {"no parent: centred on the area", {0, 0, 400, 200}, {}, screen, {600, 350}},
        {"parent at the right edge", {0, 0, 400, 200}, {1400, 100, 400, 300}, screen, {1200, 150}},
        {"parent partly off the left", {0, 0, 400, 200}, {-300, 100, 400, 300}, screen, {0, 150}},
        {"parent near the bottom", {0, 0, 400, 300}, {100, 800, 400, 200}, screen, {100, 600}},
        {"below the panel", {0, 0, 400, 300}, {100, 0, 400, 100}, panelled, {100, 30}},
        {"larger than the area keeps its title bar", {0, 0, 2000, 1000}, {0, 0, 800, 600}, screen, {0, 0}},
        {"second monitor", {0, 0, 400, 200}, {1700, 100, 800, 600}, {1600, 0, 1280, 1024}, {1900, 300}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CentredWithin(c.window, c.parent, c.area)) << c.what;
}
