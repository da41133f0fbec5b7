// The program's screen keeper on a desktop with a window manager (openbox on
// the test's own display, plain and scaled twice): a window that grows while
// it is shown, past the bottom of the screen or beyond its height, directly
// or through its least size, is kept within the usable area, as a window
// just shown is; a size the user gives stays, larger than the screen too;
// a window shown and hidden before it maps waits for its map once; one
// shown again stays where it was left.
#include "mainwindow/support/managedesktop.h"
#include "support/gtkdisplay.h"
#include "support/showagain.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace std::chrono_literals;

namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ManagedDesktop);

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

// Until the desktop has the window taller than it was, within the usable
// area; then where it stands.
::testing::AssertionResult GrownWithin(Desktop::Window managed, const Desktop::Rect& before,
                                       const Desktop::Rect& usable)
{
    Desktop::Rect after;
    if (PumpUntil(
            [&] {
                after = desktop->FrameRect(managed);
                return after.height > before.height && after.Inside(usable);
            },
            10s))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << after.Describe() << " on " << usable.Describe();
}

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
        const Desktop::Rect usable = UsableOnDisplay(area, window->GetContentScaleFactor());
        ASSERT_TRUE(before.Inside(usable)) << before.Describe() << " on " << usable.Describe();

        window->SetSize(wxSize(300, area.height * c.height / 4));
        EXPECT_TRUE(GrownWithin(managed, before, usable));
        DestroyAndWait(window);
    }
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
        EXPECT_TRUE(GrownWithin(managed, before, usable));
        const Desktop::Rect after = desktop->SettledFrame(managed, [] { PumpEvents(1); });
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

// A window hidden and shown again, standing whole against the bottom of the
// usable area, stays where it was left: as the desktop lets a window go it
// clears its frame, and until it frames the window anew its frame is only
// the window's own area, a title bar lower, which kept on the screen would
// lift the window by that much.
TEST(ScreenKeeper, AWindowShownAgainAgainstTheBottomStaysWhereItWasLeft)
{
    REQUIRE_DESKTOP();
    const wxRect area = wxDisplay(0u).GetClientArea();
    auto* window = new wxFrame(nullptr, wxID_ANY, "Shown again", area.GetTopLeft() + wxSize(40, 40), wxSize(400, 300));
    const Desktop::Window managed = ShowFramed(window);
    ASSERT_NE(0u, managed);
    const Desktop::Rect usable = UsableOnDisplay(area, window->GetContentScaleFactor());
    // Against the bottom, as the user may put it.
    const Desktop::Rect framed = desktop->SettledFrame(managed, [] { PumpEvents(1); });
    const Desktop::Rect own = desktop->ClientRect(managed);
    // On a whole pixel of the toolkit's where the desktop is scaled.
    const int pixel = std::max(1, static_cast<int>(std::lround(window->GetContentScaleFactor())));
    const int top = usable.Bottom() - 1 - framed.height;
    desktop->MoveResize(managed, framed.x + 20, top - top % pixel, own.width, own.height);
    Desktop::Rect left;
    ASSERT_TRUE(PumpUntil(
        [&] {
            left = desktop->SettledFrame(managed, [] { PumpEvents(1); });
            return left.Bottom() >= usable.Bottom() - 1 - pixel && left.Inside(usable);
        },
        10s))
        << left.Describe() << " on " << usable.Describe();

    for (int show = 1; show <= 3; ++show) {
        SCOPED_TRACE("shown again, time " + std::to_string(show));
        window->Hide();
        ASSERT_TRUE(PumpUntil([] { return desktop->Find("Shown again") == 0; }, 10s));
        window->Show();
        ASSERT_EQ(managed, Managed("Shown again"));
        EXPECT_EQ(left.Describe(), desktop->SettledFrame(managed, [] { PumpEvents(1); }).Describe());
    }
    DestroyAndWait(window);
}

// A window hidden and shown again at once, the desktop behind: it clears
// the window's frame extents as it lets it go and frames it anew only
// later. Meanwhile the program reads the cleared extents, and a dialog
// fitted by its whole size (Fit) opens with its contents whole in its own
// area and where it was put, every time: the toolkit, were it to take the
// cleared extents for the frame of every window of the kind, would give
// the dialog no room for its frame.
TEST(ScreenKeeper, ADialogFittedAsAWindowIsShownAgainAtOnceOpensWholeInItsPlace)
{
    REQUIRE_DESKTOP();
    const wxRect area = wxDisplay(0u).GetClientArea();
    auto* window = new wxFrame(nullptr, wxID_ANY, "Shown again at once", area.GetTopLeft() + wxSize(40, 40),
                               wxSize(400, 300));
    const Desktop::Window managed = ShowFramed(window);
    ASSERT_NE(0u, managed);
    const double scale = window->GetContentScaleFactor();
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Hidden; the desktop lets the window go and clears its extents
        // before the program reads a word of it, and is held still as the
        // window is shown again.
        ASSERT_TRUE(ShownAgainBehindAStillDesktop(*desktop, window, managed));

        wxDialog dialog(nullptr, wxID_ANY, "Fitted as shown again");
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(new wxTextCtrl(&dialog, wxID_ANY, "", wxDefaultPosition, wxSize(320, 160), wxTE_MULTILINE), 1,
                   wxEXPAND | wxALL, 10);
        sizer->Add(dialog.CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
        dialog.SetSizer(sizer);
        dialog.Fit();
        dialog.Move(area.GetTopLeft() + wxSize(100, 100));
        const wxPoint put = dialog.GetPosition();
        dialog.Show();
        gtkdisplay::SyncWithDisplay();
        ASSERT_TRUE(desktop->ResumeManager());

        const Desktop::Window shown = Managed("Fitted as shown again");
        ASSERT_NE(0u, shown);
        const Desktop::Rect frame = desktop->SettledFrame(shown, [] { PumpEvents(1); });
        ASSERT_TRUE(desktop->PingAnswered(shown, [] { PumpEvents(1); }));
        const Desktop::Rect client = desktop->ClientRect(shown);
        const wxSize least = sizer->GetMinSize();
        EXPECT_GE(client.width, static_cast<int>(least.x * scale)) << client.Describe() << " for " << least.x;
        EXPECT_GE(client.height, static_cast<int>(least.y * scale)) << client.Describe() << " for " << least.y;
        EXPECT_NEAR(put.x * scale, frame.x, scale) << frame.Describe();
        EXPECT_NEAR(put.y * scale, frame.y, scale) << frame.Describe();
        dialog.Hide();
        ASSERT_TRUE(PumpUntil([] { return desktop->Find("Fitted as shown again") == 0; }, 10s));
    }
    DestroyAndWait(window);
}

// The session's first window, shown and hidden before the desktop mapped
// it (the toolkit holds a first window back until the desktop tells its
// frame), then given a size higher than the screen by the program and
// shown: the size is the program's, and the window opens within the
// usable area. Also run alone, in a program of its own, where the window
// is the session's first.
TEST(ScreenKeeper, TheSessionsFirstWindowShownAndHiddenBeforeItMapsOpensWithinTheScreen)
{
    REQUIRE_DESKTOP();
    const wxRect area = wxDisplay(0u).GetClientArea();
    auto* window =
        new wxFrame(nullptr, wxID_ANY, "First of the session", area.GetTopLeft() + wxSize(40, 40), wxSize(400, 300));
    window->Show();
    window->Hide();
    window->SetSize(wxSize(400, area.height * 6));
    window->Show();
    const Desktop::Window managed = Managed("First of the session");
    ASSERT_NE(0u, managed);
    const Desktop::Rect usable = UsableOnDisplay(area, window->GetContentScaleFactor());
    Desktop::Rect settled;
    EXPECT_TRUE(PumpUntil(
        [&] {
            settled = desktop->SettledFrame(managed, [] { PumpEvents(1); });
            return settled.Inside(usable);
        },
        10s))
        << settled.Describe() << " on " << usable.Describe();
    DestroyAndWait(window);
}

}  // namespace
