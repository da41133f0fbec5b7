// Geometry entries: parsing of the stored text and the clamping of a stored
// position and size onto a 1920 x 1080 display and onto several displays;
// the fitting of a window onto the usable areas of several displays.
#include "app/windowgeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const wxSize kDisplay(1920, 1080);

TEST(GeometryEntryTest, Parse) {
    struct Case {
        const char* text;
        long x, y, width, height, flags;
    };
    const Case cases[] = {
        {"100;50;-1;-1;0", 100, 50, -1, -1, 0},
        {"1;2;3;4;8192", 1, 2, 3, 4, 8192},
        {"", -1, -1, -1, -1, 0},
        {"7", 7, -1, -1, -1, 0},
        {";;640;480", -1, -1, 640, 480, 0},           // empty fields keep their defaults
        {"10;abc;300;2x;1", 10, -1, 300, -1, 1},      // fields that are no number too
        {"1;2;3;4;5;6;7", 1, 2, 3, 4, 5},             // at most five fields
        {" 12 ;-30;+5;4;0", 12, -30, 5, 4, 0},
        {"99999999999999999999;1;1;1;1", -1, 1, 1, 1, 1},  // out of range
        // Numbers no screen holds: positions to the screen's coordinates,
        // sizes not stored.
        {"-2147483648;2147483647;-2147483648;2147483647;0", -32768, 32767, -1, -1, 0},
        {"-9223372036854775808;9223372036854775807;-5;-9223372036854775808;0", -32768, 32767, -1, -1, 0},
        {"40000;-40000;40000;32767;8192", 32767, -32768, -1, 32767, 8192},
    };
    for (const Case& c : cases) {
        const GeometryEntry e = GeometryEntry::Parse(c.text);
        EXPECT_EQ(e.x, c.x) << c.text;
        EXPECT_EQ(e.y, c.y) << c.text;
        EXPECT_EQ(e.width, c.width) << c.text;
        EXPECT_EQ(e.height, c.height) << c.text;
        EXPECT_EQ(e.flags, c.flags) << c.text;
    }
}

TEST(GeometryEntryTest, FormatRoundTrip) {
    GeometryEntry e;
    e.x = -8;
    e.y = 20;
    e.width = 1024;
    e.height = 768;
    e.flags = GeometryEntry::MAXIMIZED;
    EXPECT_EQ(e.Format(), "-8;20;1024;768;8192");
    const GeometryEntry back = GeometryEntry::Parse(e.Format());
    EXPECT_EQ(back.width, 1024);
    EXPECT_TRUE(back.IsMaximized());
    EXPECT_EQ(GeometryEntry().Format(), "-1;-1;-1;-1;0");
}

TEST(GeometryClampTest, PositionOnTheDisplay) {
    struct Case {
        const char* entry;
        wxPoint expected;
    };
    const wxSize window(400, 300);
    const wxPoint present(200, 100);
    const Case cases[] = {
        {"100;50;-1;-1;0", {100, 50}},
        {"10;5;-1;-1;0", {30, 5}},          // x below 24 becomes 30, y stays
        {"24;0;-1;-1;0", {24, 0}},
        {"5000;3000;-1;-1;0", {1520, 780}},  // onto the display's far edges
        {"-1;-1;-1;-1;0", {200, 100}},       // no position stored: where it is
        {"-50;-20;-1;-1;0", {30, 30}},
        {"-1;70;-1;-1;0", {30, 70}},         // only one of x and y is -1: a position
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClampPosition(GeometryEntry::Parse(c.entry), window, present, kDisplay), c.expected) << c.entry;
    }
    // A window larger than the display: its top-left corner stays visible.
    EXPECT_EQ(ClampPosition(GeometryEntry::Parse("500;400;-1;-1;0"), wxSize(2500, 1500), present, kDisplay),
              wxPoint(30, 30));
}

TEST(GeometryClampTest, SizeAndPositionOnTheDisplay) {
    struct Case {
        const char* entry;
        wxRect expected;
    };
    const wxPoint present(200, 100);
    const Case cases[] = {
        {"100;50;800;600;0", {100, 50, 800, 600}},
        {"20;20;30;600;0", {20, 20, -1, 600}},         // too narrow: the toolkit's width
        {"20;20;300;40;0", {20, 20, 300, -1}},
        {"20;20;-1;-1;0", {20, 20, -1, -1}},
        {"1800;900;800;600;0", {1120, 480, 800, 600}},  // pushed back onto the display
        {"0;0;2500;1500;0", {0, 0, 1920, 1040}},        // no larger than the display, 40 kept free below
        {"-1;-1;800;600;8192", {200, 100, 800, 600}},
        {"-20;-5;800;600;0", {30, 30, 800, 600}},
        // A hostile file: nothing overflows, the window lands on the display.
        {"-1;-1;-1;-9223372036854775808;0", {200, 100, -1, -1}},
        {"9223372036854775807;9223372036854775807;32767;32767;0", {0, 40, 1920, 1040}},
        {"-9223372036854775808;-9223372036854775808;-1;-2147483648;0", {30, 30, -1, -1}},
        {"100;100;-1;-7;0", {100, 100, -1, -1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClampSizeAndPosition(GeometryEntry::Parse(c.entry), present, kDisplay), c.expected) << c.entry;
    }
}

TEST(GeometryClampTest, OntoSeveralDisplays) {
    struct Case {
        const char* what;
        const char* entry;
        wxRect displays;  // the rectangle that holds them all
        wxRect expected;
        // Where LoadPosition puts a window of the expected size, where it
        // differs: a place left of 24 from the left edge goes to 30.
        wxPoint position = wxDefaultPosition;
    };
    const wxPoint present(200, 100);
    const Case cases[] = {
        {"across two side by side", "100;50;2200;600;0", {0, 0, 2560, 720}, {100, 50, 2200, 600}},
        {"across two, one below", "100;500;800;600;0", {0, 0, 1280, 1440}, {100, 500, 800, 600}},
        {"across one left of the primary", "-1000;100;1800;500;0", {-1280, 0, 2560, 720}, {-1000, 100, 1800, 500}},
        {"left of them all", "-2000;100;800;500;0", {-1280, 0, 2560, 720}, {-1250, 100, 800, 500}},
        {"above them all", "100;-800;800;500;0", {0, -720, 1280, 1440}, {100, -690, 800, 500}},
        {"past the right one", "2000;100;800;500;0", {0, 0, 2560, 720}, {1760, 100, 800, 500}},
        {"wider than them all", "0;0;3000;900;0", {0, 0, 2560, 720}, {0, 0, 2560, 680}, {30, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GeometryEntry entry = GeometryEntry::Parse(c.entry);
        EXPECT_EQ(ClampSizeAndPosition(entry, present, c.displays), c.expected);
        EXPECT_EQ(ClampPosition(entry, c.expected.GetSize(), present, c.displays),
                  c.position == wxDefaultPosition ? c.expected.GetPosition() : c.position);
    }
}

// Two displays of 1280 x 720 side by side, one below the other, one left of
// the primary one, three in an L (the fourth corner a hole), and two of
// different heights (a hole below the lower one).
const std::vector<wxRect> kSideBySide{{0, 0, 1280, 720}, {1280, 0, 1280, 720}};
const std::vector<wxRect> kOneBelow{{0, 0, 1280, 720}, {0, 720, 1280, 720}};
const std::vector<wxRect> kOneLeft{{0, 0, 1280, 720}, {-1280, 0, 1280, 720}};
const std::vector<wxRect> kLShaped{{0, 0, 1280, 720}, {1280, 0, 1280, 720}, {0, 720, 1280, 720}};
const std::vector<wxRect> kUneven{{0, 0, 1920, 1080}, {1920, 0, 1280, 720}};

TEST(FittedWithinAreasTest, AWindowOnTheDisplaysStaysAndOneOffThemComesOn) {
    struct Case {
        const char* what;
        std::vector<wxRect> areas;
        wxRect window;
        wxRect expected;
        int margin = 0;
    };
    const Case cases[] = {
        {"across two side by side", kSideBySide, {100, 50, 2200, 600}, {100, 50, 2200, 600}},
        {"on the second", kSideBySide, {1300, 100, 800, 400}, {1300, 100, 800, 400}},
        {"past the right edge of the second", kSideBySide, {500, 50, 2200, 600}, {360, 50, 2200, 600}},
        {"wider than both", kSideBySide, {100, 50, 3000, 600}, {0, 50, 2560, 600}},
        {"across one and the one below", kOneBelow, {100, 500, 800, 600}, {100, 500, 800, 600}},
        {"past the bottom of the lower", kOneBelow, {100, 1000, 800, 600}, {100, 840, 800, 600}},
        {"across one left of the primary", kOneLeft, {-1000, 100, 1800, 500}, {-1000, 100, 1800, 500}},
        {"past the left edge of the left one", kOneLeft, {-1500, 100, 800, 500}, {-1280, 100, 800, 500}},
        {"on a display gone", {{0, 0, 1280, 720}}, {1500, 100, 800, 500}, {480, 100, 800, 500}},
        {"across the three of an L", kLShaped, {1000, 300, 1200, 400}, {1000, 300, 1200, 400}},
        {"in the hole of an L: up onto the nearer", kLShaped, {1400, 800, 600, 400}, {1400, 320, 600, 400}},
        {"partly in the hole of an L", kLShaped, {1000, 600, 600, 400}, {1000, 320, 600, 400}},
        {"partly below the lower of two", kUneven, {1800, 600, 800, 400}, {1800, 320, 800, 400}},
        {"left to the toolkit", kSideBySide, {100, 50, -1, -1}, {100, 50, -1, -1}},
        {"no displays", {}, {5000, 50, 300, 200}, {5000, 50, 300, 200}},
        // A scaled desktop's frame rounds outwards: a pixel kept free at
        // the right and bottom of the room, not between two displays.
        {"scaled, on the first to its right edge", kSideBySide, {0, 0, 1280, 720}, {0, 0, 1280, 719}, 1},
        {"scaled, across both whole", kSideBySide, {0, 0, 2560, 720}, {0, 0, 2559, 719}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FittedWithinAreas(c.window, c.areas, c.margin), c.expected);
    }
}

}  // namespace
