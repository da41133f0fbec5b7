// The program's screen keeper on a desktop with a window manager (openbox on
// the test's own display, plain and scaled twice): a window that grows while
// it is shown, past the bottom of the screen or beyond its height, directly
// or through its least size, is kept within the usable area, as a window
// just shown is; a size the user gives stays, larger than the screen too;
// a window shown and hidden before it maps waits for its map once.
#include "mainwindow/support/managedesktop.h"
#include "support/gtkdisplay.h"

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/frame.h>

#include <string>

using namespace std::chrono_literals;

namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ManagedDesktop);

TEST(ScreenKeeper, AWindowThatGrowsWhileShownStaysWithinTheScreen)
{
    REQUIRE_DESKTOP();
    const wxRect area = wxDisplay(0u).GetClientArea();
    const struct {
        const char* what;
        int height;  // in quarters of the usable area's height
    } cases[] = {{"past the bottom", 3}, {"higher than the screen", 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Shown whole in the lower half of the screen.
        auto* window = new wxFrame(nullptr, wxID_ANY, "Growing window", wxPoint(area.x + 40, area.y + area.height / 2),
                                   wxSize(300, 150));
        window->Show();
        const Desktop::Window managed = Managed("Growing window");
        ASSERT_NE(0u, managed);
        const Desktop::Rect before = desktop->SettledFrame(managed, [] { PumpEvents(1); });
        ASSERT_GT(before.width, 0);
        const double scale = window->GetContentScaleFactor();
        // The usable area in the display's pixels; on a scaled desktop the
        // frame's edges round to the next pixel.
        const Desktop::Rect usable{static_cast<int>(area.x * scale), static_cast<int>(area.y * scale),
                                   static_cast<int>(area.width * scale) + 1, static_cast<int>(area.height * scale) + 1};
        ASSERT_TRUE(before.Inside(usable)) << before.Describe() << " on " << usable.Describe();

        window->SetSize(wxSize(300, area.height * c.height / 4));
        Desktop::Rect after;
        EXPECT_TRUE(PumpUntil(
            [&] {
                after = desktop->FrameRect(managed);
                return after.height > before.height && after.Inside(usable);
            },
            10s))
            << after.Describe() << " on " << usable.Describe();
        window->Destroy();
        ASSERT_TRUE(PumpUntil([] { return desktop->Find("Growing window") == 0; }, 10s));
    }
}

// The usable area in the display's pixels; on a scaled desktop the frame's
// edges round to the next pixel.
Desktop::Rect UsableOnDisplay(const wxRect& area, double scale)
{
    return Desktop::Rect{static_cast<int>(area.x * scale), static_cast<int>(area.y * scale),
                         static_cast<int>(area.width * scale) + 1, static_cast<int>(area.height * scale) + 1};
}

// A plain frame of that title shown whole near the top-left corner of the
// usable area and framed by the manager; 0 when the manager does not frame it.
Desktop::Window ShowFramed(wxFrame* window)
{
    window->Show();
    const Desktop::Window managed = Managed(window->GetTitle().utf8_string());
    if (managed == 0 || desktop->SettledFrame(managed, [] { PumpEvents(1); }).width <= 0)
        return 0;
    return managed;
}

void DestroyAndWait(wxFrame* window)
{
    const std::string title = window->GetTitle().utf8_string();
    window->Destroy();
    ASSERT_TRUE(PumpUntil([&] { return desktop->Find(title) == 0; }, 10s));
}

// A least size the program raises past the window's size (as a console does
// whose tools need more room) makes the desktop grow the window to it: that
// size is the program's, and the window is kept within the usable area as
// for a size the program gives, however large the least size.
TEST(ScreenKeeper, AWindowItsLeastSizeGrowsPastTheScreenStaysWithinIt)
{
    REQUIRE_DESKTOP();
    const wxRect area = wxDisplay(0u).GetClientArea();
    const struct {
        const char* what;
        wxSize least;
    } cases[] = {{"wider and higher than the screen", area.GetSize() + wxSize(200, 200)},
                 {"higher than the screen", wxSize(area.width / 2, area.height + 200)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* window = new wxFrame(nullptr, wxID_ANY, "Least size raised", area.GetTopLeft() + wxSize(40, 40),
                                   wxSize(400, 300));
        const Desktop::Window managed = ShowFramed(window);
        ASSERT_NE(0u, managed);
        const Desktop::Rect before = desktop->FrameRect(managed);
        const Desktop::Rect usable = UsableOnDisplay(area, window->GetContentScaleFactor());
        ASSERT_TRUE(before.Inside(usable)) << before.Describe() << " on " << usable.Describe();

        window->SetMinSize(c.least);
        Desktop::Rect after;
        EXPECT_TRUE(PumpUntil(
            [&] {
                after = desktop->FrameRect(managed);
                return after.height > before.height && after.Inside(usable);
            },
            10s))
            << after.Describe() << " on " << usable.Describe();
        after = desktop->SettledFrame(managed, [] { PumpEvents(1); });
        EXPECT_TRUE(after.Inside(usable)) << "settled at " << after.Describe() << " on " << usable.Describe();
        DestroyAndWait(window);
    }
}

// A size the user gives a window (a border dragged) stays as given, larger
// than the screen too, also where the program raised the window's least
// size before and the desktop grew the window to it.
TEST(ScreenKeeper, ASizeTheUserGivesStaysLargerThanTheScreen)
{
    REQUIRE_DESKTOP();
    const wxRect area = wxDisplay(0u).GetClientArea();
    const struct {
        const char* what;
        bool leastRaised;
    } cases[] = {{"at the least size it was made with", false}, {"grown to a least size raised", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* window = new wxFrame(nullptr, wxID_ANY, "Resized by the user", area.GetTopLeft() + wxSize(40, 40),
                                   wxSize(400, 300));
        const Desktop::Window managed = ShowFramed(window);
        ASSERT_NE(0u, managed);
        const Desktop::Rect usable = UsableOnDisplay(area, window->GetContentScaleFactor());
        if (c.leastRaised) {
            const Desktop::Rect before = desktop->ClientRect(managed);
            window->SetMinSize(window->GetSize() + wxSize(100, 100));
            ASSERT_TRUE(PumpUntil([&] { return desktop->ClientRect(managed).height > before.height; }, 10s))
                << desktop->ClientRect(managed).Describe();
            desktop->SettledFrame(managed, [] { PumpEvents(1); });
        }
        // The window's own area, in the display's pixels (whole logical
        // ones on a scaled desktop), larger than the usable area each way.
        const int scale = static_cast<int>(window->GetContentScaleFactor());
        const int width = (area.width + 100) * scale;
        const int height = (area.height + 100) * scale;
        desktop->Resize(managed, width, height);
        ASSERT_TRUE(PumpUntil(
            [&] {
                const Desktop::Rect client = desktop->ClientRect(managed);
                return client.width == width && client.height == height &&
                       window->GetClientSize() * scale == wxSize(width, height);
            },
            10s))
            << desktop->ClientRect(managed).Describe();
        // Once the program has done what it does with the size it read, its
        // next frame (where the toolkit sends what it asks of the desktop)
        // is through, and the manager has done what the program asked.
        ASSERT_TRUE(PumpUntilDrawn(window));
        const Desktop::Rect settled = desktop->SettledFrame(managed, [] { PumpEvents(1); });
        const Desktop::Rect client = desktop->ClientRect(managed);
        EXPECT_EQ(width, client.width) << client.Describe();
        EXPECT_EQ(height, client.height) << client.Describe();
        EXPECT_FALSE(settled.Inside(usable)) << settled.Describe() << " on " << usable.Describe();
        DestroyAndWait(window);
    }
}

// A window shown and hidden again several times before the display maps it
// waits for its next map with one handler, which ends with that map.
TEST(ScreenKeeper, AWindowShownAndHiddenBeforeItMapsWaitsForTheMapOnce)
{
    REQUIRE_DESKTOP();
    const wxRect area = wxDisplay(0u).GetClientArea();
    auto* window =
        new wxFrame(nullptr, wxID_ANY, "Shown and hidden", area.GetTopLeft() + wxSize(40, 40), wxSize(400, 300));
    const int before = gtkdisplay::MapEventHandlers(window->GetHandle());
    // Shown once at the frame's first size, so that every show below shows
    // at once.
    ASSERT_NE(0u, ShowFramed(window));
    ASSERT_TRUE(PumpUntil([&] { return gtkdisplay::MapEventHandlers(window->GetHandle()) == before; }, 10s))
        << "handlers left once the window mapped: " << gtkdisplay::MapEventHandlers(window->GetHandle());
    window->Hide();
    ASSERT_TRUE(PumpUntil([] { return desktop->Find("Shown and hidden") == 0; }, 10s));

    // The display tells of no map while the program does not read it.
    for (int i = 0; i < 4; ++i) {
        window->Show();
        window->Hide();
    }
    EXPECT_EQ(before + 1, gtkdisplay::MapEventHandlers(window->GetHandle())) << "handlers waiting for the map";
    window->Show();
    EXPECT_TRUE(PumpUntil([&] { return gtkdisplay::MapEventHandlers(window->GetHandle()) == before; }, 10s))
        << "handlers left once the window mapped: " << gtkdisplay::MapEventHandlers(window->GetHandle());
    DestroyAndWait(window);
}

}  // namespace
