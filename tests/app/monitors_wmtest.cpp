// The program's windows on one screen split into monitors (MONITORS, see
// tests/support/ondisplay) under a window manager (openbox), unscaled: a
// size the desktop gives a window on the user's behalf stays as given,
// across monitors too; a size the program gives, directly or through a
// least size, is kept on the monitors, across them; a place saved across two monitors comes back across them,
// and a window partly on no monitor comes onto them.
//
// The window manager sees the monitors the screen was split into. GTK sees
// only those that hold one of the display's outputs, and Xvfb has a single
// one: the program is told the monitors here (SetKeptDisplays, and the
// geometry's DisplayArea) as the toolkit tells it on a desktop of several.
#include "mainwindow/support/managedesktop.h"
#include "support/gtkdisplay.h"
#include "support/monitors.h"
#include "support/patience.h"
#include "support/splitdisplays.h"

#include "app/windowgeometry.h"

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/memconf.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ManagedDesktop);

Desktop::Rect RectOf(const wxRect& rect)
{
    return Desktop::Rect{rect.x, rect.y, rect.width, rect.height};
}

bool operator==(const Desktop::Rect& a, const Desktop::Rect& b)
{
    return a.Describe() == b.Describe();
}

class SplitScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_DESKTOP();
        monitors = SplitMonitors();
        ASSERT_GE(monitors.size(), 2u) << "MONITORS names no two monitors";
        // The toolkit sees the first monitor (the one with the output).
        ASSERT_GE(wxDisplay::GetCount(), 1u);
        ASSERT_EQ(monitors[0].Describe(), RectOf(wxDisplay(0u).GetGeometry()).Describe())
            << DescribeMonitors(monitors);
        displays = std::make_unique<SplitDisplays>(monitors);
        SetKeptDisplays(displays.get());
        // The first two monitors together: a rectangle wholly on them.
        pair = wxRect(monitors[0].x, monitors[0].y, monitors[0].width, monitors[0].height)
                   .Union(wxRect(monitors[1].x, monitors[1].y, monitors[1].width, monitors[1].height));
    }
    void TearDown() override
    {
        for (wxFrame* frame : frames)
            frame->Destroy();
        PumpEvents();
        SetKeptDisplays(nullptr);
    }

    // A plain frame of that title, shown and framed by the manager where the
    // program put it; 0 when the manager does not frame it.
    Desktop::Window Show(wxFrame* frame)
    {
        frames.push_back(frame);
        frame->Show();
        const Desktop::Window managed = Managed(frame->GetTitle().utf8_string());
        if (managed == 0 || Settled(managed).width <= 0)
            return 0;
        return managed;
    }
    // A plain frame of that title shown and framed by the manager, the
    // program's loop not run meanwhile: the program has read nothing of the
    // map and the frame yet. 0 when the manager does not frame it.
    Desktop::Window ShownUnread(wxFrame* frame)
    {
        frames.push_back(frame);
        frame->Show();
        // The program's requests (the map) reach the display.
        gtkdisplay::SyncWithDisplay();
        Desktop::Window managed = 0;
        const std::string title = frame->GetTitle().utf8_string();
        if (!OnTheDisplay([&] {
                managed = desktop->Find(title);
                return managed != 0 && desktop->FrameExtents(managed).top > 0;
            }))
            return 0;
        return managed;
    }
    // Until the condition, which looks at the display only, holds (the
    // program's loop not run meanwhile), within the patient bound.
    static bool OnTheDisplay(const std::function<bool()>& condition)
    {
        const auto end = PatientDeadline(10s);
        while (!condition()) {
            if (std::chrono::steady_clock::now() >= end)
                return false;
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }
    Desktop::Rect Settled(Desktop::Window managed) const
    {
        return desktop->SettledFrame(managed, [] { PumpEvents(1); });
    }
    // Wholly on the monitors and on more than one of them.
    bool AcrossMonitors(const Desktop::Rect& frame) const
    {
        for (const Desktop::Rect& monitor : monitors)
            if (frame.Inside(monitor))
                return false;
        return OnMonitors(frame, monitors);
    }

    std::vector<Desktop::Rect> monitors;
    std::unique_ptr<SplitDisplays> displays;
    wxRect pair;
    std::vector<wxFrame*> frames;
};

// The desktop's own resize (a border dragged, a pager's request) of a
// window, across two monitors or past their far edges: the size stays, as
// with any other program's window. Also where the program is late (a
// loaded machine): the desktop maps and frames the window and the user
// resizes it before the program has read any of it, so the program learns
// of the desktop's first frame and of the user's size at once.
TEST_F(SplitScreen, ASizeTheDesktopGivesStays)
{
    const struct {
        const char* what;
        wxSize client;
        bool across;  // wholly on the monitors, across two of them
        bool late;    // given before the program read the window's first frame
    } cases[] = {{"across two monitors", pair.GetSize() - wxSize(200, 200), true, false},
                 {"past the monitors' far edges", pair.GetSize() + wxSize(300, 300), false, false},
                 {"past the monitors' far edges, the program late", pair.GetSize() + wxSize(300, 300), false, true}};
    int shown = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Resized by the user " + std::to_string(++shown),
                                  pair.GetTopLeft() + wxSize(50, 50), wxSize(400, 300));
        const Desktop::Window managed = c.late ? ShownUnread(frame) : Show(frame);
        ASSERT_NE(0u, managed);
        desktop->Resize(managed, c.client.x, c.client.y);
        // While the program is late, the manager's resize is waited for on
        // the display alone, the program's loop left still.
        if (c.late) {
            ASSERT_TRUE(OnTheDisplay([&] {
                const Desktop::Rect client = desktop->ClientRect(managed);
                return client.width == c.client.x && client.height == c.client.y;
            })) << desktop->ClientRect(managed).Describe();
        }
        ASSERT_TRUE(PumpUntil(
            [&] {
                const Desktop::Rect client = desktop->ClientRect(managed);
                return client.width == c.client.x && client.height == c.client.y;
            },
            10s))
            << desktop->ClientRect(managed).Describe();
        // Once the program has read the new size and done what it does
        // with it, and the manager has done what the program asked in
        // answer.
        const Desktop::Rect settled = Settled(managed);
        const Desktop::Rect client = desktop->ClientRect(managed);
        EXPECT_EQ(c.client.x, client.width) << client.Describe();
        EXPECT_EQ(c.client.y, client.height) << client.Describe();
        // The toolkit gives the window the size it has read at its next
        // layout, after the read: the window's own size is the desktop's
        // once that has come.
        EXPECT_TRUE(PumpUntil([&] { return frame->GetClientSize() == c.client; }, 10s))
            << frame->GetClientSize().x << "x" << frame->GetClientSize().y;
        EXPECT_EQ(c.across, AcrossMonitors(settled)) << settled.Describe() << " on " << DescribeMonitors(monitors);
    }
}

// A window the program makes larger than the monitors hold, by its size or
// by its least size (which the desktop grows it to), is fitted onto them,
// across two where they hold more together than one.
TEST_F(SplitScreen, AWindowTheProgramGrowsPastTheMonitorsIsFittedAcrossThem)
{
    const struct {
        const char* what;
        void (*grow)(wxFrame*, const wxSize&);
    } cases[] = {{"its size", [](wxFrame* frame, const wxSize& size) { frame->SetSize(size); }},
                 {"its least size", [](wxFrame* frame, const wxSize& size) { frame->SetMinSize(size); }}};
    int shown = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Grown by the program " + std::to_string(++shown),
                                  pair.GetTopLeft() + wxSize(50, 50), wxSize(400, 300));
        const Desktop::Window managed = Show(frame);
        ASSERT_NE(0u, managed);
        c.grow(frame, pair.GetSize() + wxSize(300, 300));
        EXPECT_TRUE(PumpUntil([&] { return desktop->FrameRect(managed) == RectOf(pair); }, 10s))
            << desktop->FrameRect(managed).Describe() << " for " << RectOf(pair).Describe();
        const Desktop::Rect settled = Settled(managed);
        EXPECT_EQ(RectOf(pair).Describe(), settled.Describe());
    }
}

// A place saved across two monitors comes back across them; one partly on
// no monitor (past the screen's edge, on a monitor gone since, in the hole
// of monitors in an L) comes onto them, whether restored or shown there.
TEST_F(SplitScreen, SavedAndShownPlacesComeBackOnTheMonitors)
{
    wxMemoryConfig store;
    WindowGeometry geometry(store, *displays);
    wxRect bounds;
    for (const Desktop::Rect& monitor : monitors)
        bounds.Union(wxRect(monitor.x, monitor.y, monitor.width, monitor.height));

    const wxRect across(pair.x + 100, pair.y + 60, pair.width - 300, pair.height - 300);
    store.Write("/FormSettings/Saved", wxString::Format("%d;%d;%d;%d;0", across.x, across.y, across.width,
                                                        across.height));
    auto* restored = new wxFrame(nullptr, wxID_ANY, "Saved across monitors", wxDefaultPosition, wxSize(400, 300));
    ASSERT_TRUE(geometry.LoadSizeAndPosition(restored, "Saved"));
    EXPECT_EQ(across, restored->GetRect());
    const Desktop::Window managed = Show(restored);
    ASSERT_NE(0u, managed);
    // The desktop may fit a new window to one monitor by its own rules
    // (openbox does); the program puts it back where it was restored, as
    // the main window does once shown, and it stays there.
    restored->SetSize(across.GetSize());
    EXPECT_TRUE(PumpUntil([&] { return desktop->FrameRect(managed).width == across.width; }, 10s))
        << desktop->FrameRect(managed).Describe();
    MoveOnDesktop(restored, across.GetPosition());
    EXPECT_TRUE(PumpUntil([&] { return desktop->FrameRect(managed) == RectOf(across); }, 10s))
        << desktop->FrameRect(managed).Describe();
    EXPECT_EQ(RectOf(across).Describe(), Settled(managed).Describe());

    struct Case {
        const char* what;
        wxRect place;
    };
    std::vector<Case> cases{{"past the right edge", wxRect(bounds.GetRight() - 200, bounds.y + 100, 500, 300)},
                            {"on a monitor gone", wxRect(bounds.GetRight() + 300, bounds.y + 100, 500, 300)}};
    // The screen's bottom-right corner, where it lies on no monitor.
    const wxRect corner(bounds.GetRight() - 500, bounds.GetBottom() - 300, 500, 300);
    if (!OnMonitors(RectOf(corner), monitors))
        cases.push_back({"in the hole the monitors leave", corner});
    int shown = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.Write("/FormSettings/Off", wxString::Format("%d;%d;%d;%d;0", c.place.x, c.place.y, c.place.width,
                                                          c.place.height));
        const std::string restoredTitle = "Restored " + std::to_string(++shown);
        auto* back = new wxFrame(nullptr, wxID_ANY, restoredTitle, wxDefaultPosition, wxSize(400, 300));
        ASSERT_TRUE(geometry.LoadSizeAndPosition(back, "Off"));
        const std::string shownTitle = "Shown " + std::to_string(shown);
        auto* there = new wxFrame(nullptr, wxID_ANY, shownTitle, c.place.GetTopLeft(), c.place.GetSize());
        for (wxFrame* frame : {back, there}) {
            const Desktop::Window window = Show(frame);
            ASSERT_NE(0u, window) << frame->GetTitle();
            const Desktop::Rect settled = Settled(window);
            EXPECT_TRUE(OnMonitors(settled, monitors))
                << frame->GetTitle() << ": " << settled.Describe() << " on " << DescribeMonitors(monitors);
            EXPECT_EQ(c.place.GetSize(), frame->GetSize()) << frame->GetTitle();
        }
    }
}

}  // namespace
