// The program's screen keeper under a desktop of the test's own that maps a
// window at the size it stood at as it asked to be shown, before the size
// the program fitted it to since: the display tells that earlier, larger
// size as the window settles. It is the size the program gave the window
// (shown with it), not one the user gave: the window ends within the
// screen. A size the desktop gives later that is larger than any the
// program gave is the user's and stays.
#include "support/eventpump.h"
#include "support/gtkdisplay.h"
#include "support/slowdesktop.h"

#include "app/gtkmaps.h"
#include "app/gtksizes.h"
#include "app/windowgeometry.h"

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/frame.h>

#include <functional>
#include <memory>
#include <string>

using namespace std::chrono_literals;

namespace {

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
    std::string Describe() const
    {
        return std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(width) + "x" +
               std::to_string(height);
    }
};

class ScreenKeeperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(slow.Available()) << slow.Why();
        KeepWindowsOnScreen();
        area = wxDisplay(0u).GetClientArea();
    }
    void TearDown() override
    {
        if (window)
            window->Destroy();
        PumpEvents();
    }

    // The program's requests reach the desktop and its answers the program,
    // until the condition holds.
    bool ServedUntil(const std::function<bool()>& condition)
    {
        return PumpUntil(
            [&] {
                gtkdisplay::SyncWithDisplay();
                slow.Serve();
                return condition();
            },
            10s);
    }
    Geometry OnDisplay() const
    {
        Geometry shown;
        slow.Geometry(slow.LastShown(), shown.x, shown.y, shown.width, shown.height);
        return shown;
    }
    // The window's own area lies within the usable area, in display pixels.
    bool WithinTheScreen(const Geometry& shown) const
    {
        const double s = window->GetContentScaleFactor();
        return shown.x >= area.x * s && shown.y >= area.y * s && shown.x + shown.width <= area.GetRight() * s + s &&
               shown.y + shown.height <= area.GetBottom() * s + s;
    }

    SlowDesktop slow;  // takes the display before any window is shown
    wxFrame* window = nullptr;
    wxRect area;
};

TEST_F(ScreenKeeperTest, AWindowMappedAtTheSizeItWasShownAtBeforeItWasFittedEndsWithinTheScreen)
{
    const struct {
        const char* what;
        int height;  // in quarters of the usable area's height
    } cases[] = {{"a little higher than the screen", 5}, {"twice as high", 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        slow.HoldMaps();
        window = new wxFrame(nullptr, wxID_ANY, "Shown higher than the screen", area.GetTopLeft() + wxSize(40, 40),
                             wxSize(400, area.height * c.height / 4));
        const double scale = window->GetContentScaleFactor();
        const wxSize shownAt = window->GetSize();
        window->Show();
        // The program fits the window just shown to the screen's size; the
        // desktop has its request to show it.
        ASSERT_LE(window->GetSize().GetHeight(), area.height) << "the program did not fit the window as shown";
        ASSERT_TRUE(ServedUntil([&] { return slow.LastShown() != 0; })) << "the window did not ask to be shown";

        // The desktop maps it at the size it stood at as it asked.
        auto mapped = std::make_shared<bool>(false);
        auto toldAtMap = std::make_shared<wxSize>();
        ASSERT_TRUE(gtkwindows::AfterNextMap(window, this, [this, mapped, toldAtMap] {
            gtkwindows::DisplaysSize(window, *toldAtMap);
            *mapped = true;
        }));
        slow.MapHeld();
        ASSERT_TRUE(ServedUntil([&] { return *mapped; })) << "the window was not mapped";
        ASSERT_GT(toldAtMap->GetHeight(), area.height) << "the desktop did not map the window at its first size";

        Geometry shown;
        EXPECT_TRUE(ServedUntil([&] { return WithinTheScreen(shown = OnDisplay()); }))
            << "the window stands at " << shown.Describe() << " on a screen of " << area.width * scale << "x"
            << area.height * scale;

        // The window keeps a size the desktop gives it that is larger than
        // any the program gave (the user's drag of its border), higher than
        // the screen too.
        ASSERT_TRUE(ServedUntil([&] { return gtkwindows::LaidOutAtDisplaysSize(window); }));
        const int dragged = static_cast<int>(shownAt.GetHeight() * scale) + 40;
        slow.Resize(slow.LastShown(), shown.width, dragged);
        ASSERT_TRUE(ServedUntil([&] { return window->GetSize().GetHeight() > shownAt.GetHeight(); }))
            << "the program never read the size the desktop gave";
        ASSERT_TRUE(PumpUntilDrawn(window));
        ASSERT_TRUE(ServedUntil([&] { return gtkwindows::LaidOutAtDisplaysSize(window); }));
        EXPECT_EQ(dragged, OnDisplay().height) << "the size the user gave was not kept";
        window->Destroy();
        window = nullptr;
        ASSERT_TRUE(ServedUntil([] { return wxTopLevelWindows.empty(); }));
    }
}

}  // namespace
