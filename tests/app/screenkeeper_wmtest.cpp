// The program's screen keeper on a desktop with a window manager (openbox on
// the test's own display, plain and scaled twice): a window that grows while
// it is shown, past the bottom of the screen or beyond its height, is kept
// within the usable area, as a window just shown is.
#include "mainwindow/support/managedesktop.h"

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

}  // namespace
