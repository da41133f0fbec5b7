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

TEST(Placement, ClearOfTheInputLine)
{
    const wxRect screen(0, 0, 1280, 720);
    const wxRect input(10, 420, 900, 30);  // the chat input below the table
    struct Case {
        const char* what;
        wxRect window, keepClear;
        wxRect expected;
    };
    const Case cases[] = {
        {"not covering: unchanged", {100, 50, 800, 300}, input, {100, 50, 800, 300}},
        {"nothing to keep clear", {190, 110, 900, 500}, {}, {190, 110, 900, 500}},
        {"centred on the screen: moved above, shortened", {190, 110, 900, 500}, input, {190, 0, 900, 420}},
        {"short enough: above, full height", {190, 300, 900, 300}, input, {190, 120, 900, 300}},
        {"input high up: below it", {190, 110, 900, 500}, {10, 100, 900, 30}, {190, 130, 900, 500}},
        {"below, shortened to the room", {190, 110, 900, 700}, {10, 100, 900, 30}, {190, 130, 900, 590}},
        {"column kept inside the screen", {700, 300, 900, 300}, input, {380, 120, 900, 300}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, ClearOf(c.window, c.keepClear, screen)) << c.what;
}

TEST(Placement, ClearOfTheMenuBarAndTheInputLine)
{
    // A main window at twice the scale on a 1600 x 900 screen: its title and
    // menu bar along the top, the chat input near the bottom.
    const wxRect screen(0, 0, 800, 450);
    const wxRect menu(0, 0, 800, 52);
    const wxRect input(10, 330, 700, 24);
    struct Case {
        const char* what;
        wxRect window;
        std::vector<wxRect> keepClear;
        wxRect expected;
    };
    const Case cases[] = {
        {"covering neither: unchanged", {100, 60, 300, 200}, {menu, input}, {100, 60, 300, 200}},
        {"over the menu bar: moved below it", {100, 20, 300, 200}, {menu, input}, {100, 52, 300, 200}},
        {"too tall for the room between: shortened to it", {0, 0, 800, 450}, {menu, input}, {0, 52, 800, 278}},
        {"lower in the room: moved up just enough", {100, 200, 300, 200}, {menu, input}, {100, 130, 300, 200}},
        {"the larger room below the input", {100, 70, 300, 200}, {menu, {10, 80, 700, 24}},
         {100, 104, 300, 200}},
        {"rectangles in any order", {0, 0, 800, 450}, {input, menu}, {0, 52, 800, 278}},
        {"an empty rectangle counts for nothing", {100, 20, 300, 200}, {wxRect(), menu}, {100, 52, 300, 200}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, ClearOf(c.window, c.keepClear, screen)) << c.what;
}

// A window with a least height, moved clear of a main window's menus and
// chat input on a 1280 x 720 screen: shortened to the room, but no lower
// than it can be; where the room is lower than that, whole within the screen
// at the height it needs (its own where that is lower).
TEST(Placement, ClearOfTheInputLineNoLowerThanTheWindowCanBe)
{
    const wxRect screen(0, 0, 1280, 720);
    const wxRect menus(0, 0, 1280, 65);
    const wxRect input(70, 600, 990, 36);
    struct Case {
        const char* what;
        wxRect window;
        int least;
        wxRect expected;
    };
    const Case cases[] = {
        {"room enough for its least height: shortened to the room", {415, 85, 450, 580}, 400, {415, 65, 450, 535}},
        {"no least height: shortened to the room", {415, 85, 450, 580}, 0, {415, 65, 450, 535}},
        {"room lower than its least height: whole at that height", {415, 85, 450, 580}, 560, {415, 65, 450, 560}},
        {"a least height above its own: whole at its own", {415, 85, 450, 580}, 900, {415, 65, 450, 580}},
        {"taller than the screen at its least: at the screen's top", {415, 85, 450, 800}, 760, {415, 0, 450, 760}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, ClearOf(c.window, {menus, input}, screen, c.least)) << c.what;
}

// A window opening on its owner, a main window on a 1280 x 720 screen with
// its title and menu bar along the top (45 high): centred on it where that
// leaves the menus clear, moved below them where it does not, shortened to
// the room below them where it is taller, but no lower than it needs (the
// room above them where that is the taller one).
TEST(Placement, OnTheOwnerBelowItsMenus)
{
    const wxRect screen(0, 0, 1280, 720);
    const wxRect owner(0, 0, 1280, 680);
    const wxRect menus(0, 0, 1280, 45);
    struct Case {
        const char* what;
        wxRect window, owner, menus;
        int least;
        wxRect expected;
    };
    const Case cases[] = {
        {"small: centred on the owner", {0, 0, 400, 300}, owner, menus, 300, {440, 190, 400, 300}},
        {"centred over the menus: moved below them", {0, 0, 535, 603}, owner, menus, 588, {372, 45, 535, 603}},
        {"taller than the room: shortened to it", {0, 0, 395, 700}, owner, menus, 341, {442, 45, 395, 675}},
        {"needing more than the room: whole, within the screen", {0, 0, 400, 700}, owner, menus, 700,
         {440, 20, 400, 700}},
        {"no menus (no owner shown): centred on the screen", {0, 0, 400, 300}, wxRect(), wxRect(), 300,
         {440, 210, 400, 300}},
        {"an owner low on the screen: into the taller room above it", {0, 0, 400, 300}, {100, 400, 600, 300},
         {100, 400, 600, 45}, 300, {200, 100, 400, 300}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CentredBelowMenus(c.window, c.owner, c.menus, screen, c.least)) << c.what;
    EXPECT_EQ(wxRect(0, 45, 1280, 675), TallestRoomClearOf(menus, screen));
    EXPECT_EQ(screen, TallestRoomClearOf(wxRect(), screen));
}
