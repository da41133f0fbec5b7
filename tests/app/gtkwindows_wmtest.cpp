// The GTK calls of app/gtkframes and app/gtkmaps on a desktop with a window manager
// (openbox on the test's own display): the frame GTK reports is the one the
// manager drew around the window, in logical pixels also on a scaled
// desktop, as is where its own area lies, a window counts as mapped only
// while it is shown, and a window waits for its next map once. What the
// helpers take of the toolkit's insides holds for the wx in use.
#include "mainwindow/support/managedesktop.h"

#include "support/gtkdisplay.h"

#include "app/gtkframes.h"
#include "app/gtkmaps.h"
#include "app/gtksizes.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/version.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace std::chrono_literals;

#if defined(__SANITIZE_ADDRESS__)
// A write into a call that has returned is reported, not only one into a
// freed block.
extern "C" const char* __asan_default_options()
{
    return "detect_stack_use_after_return=1";
}
#endif

namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ManagedDesktop);

std::string Describe(const wxRect& rect)
{
    return std::to_string(rect.x) + "," + std::to_string(rect.y) + " " + std::to_string(rect.width) + "x" +
           std::to_string(rect.height);
}

// The manager's frame in logical pixels; a frame edge that lies between two
// logical pixels may round either way.
bool Matches(const wxRect& frame, const Desktop::Rect& device, int scale)
{
    auto near = [](int logical, int pixels, int scale) { return std::abs(logical * scale - pixels) < scale; };
    return near(frame.x, device.x, scale) && near(frame.y, device.y, scale) && near(frame.width, device.width, scale) &&
           near(frame.height, device.height, scale);
}

TEST(GtkWindows, TheFrameIsTheOneTheManagerDrewAroundTheWindow)
{
    REQUIRE_DESKTOP();
    struct Case {
        const char* title;
        long style;
    };
    const Case cases[] = {
        {"Framed window", wxDEFAULT_FRAME_STYLE},
        {"Tool window", wxCAPTION | wxCLOSE_BOX | wxRESIZE_BORDER | wxFRAME_TOOL_WINDOW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        auto* window = new wxFrame(nullptr, wxID_ANY, c.title, wxPoint(120, 90), wxSize(400, 300), c.style);
        window->Show();
        const Desktop::Window managedWindow = Managed(c.title);
        ASSERT_NE(managedWindow, 0u);
        const int scale = static_cast<int>(window->GetContentScaleFactor());
        // Both views at one moment, once the manager has framed the window
        // at its full size (it is framed small first, then sized).
        wxRect frame, own;
        Desktop::Rect drawn;
        PumpUntil([&] {
            own = wxRect(window->ClientToScreen(wxPoint(0, 0)), window->GetClientSize());
            drawn = desktop->FrameRect(managedWindow);
            return desktop->FrameExtents(managedWindow).top > 0 && drawn.width >= own.width * scale &&
                   drawn.height > own.height * scale && gtkwindows::FrameExtents(window, frame) &&
                   Matches(frame, drawn, scale);
        }, 10s);
        EXPECT_TRUE(Matches(frame, drawn, scale)) << Describe(frame) << " against " << drawn.Describe() << " / " << scale;
        // The frame holds the window's own area and the title bar above it.
        EXPECT_TRUE(frame.Contains(own)) << Describe(frame) << " around " << Describe(own);
        EXPECT_LT(frame.y, own.y) << Describe(frame);
        // The window's own area where the manager has it, in logical pixels.
        wxPoint origin;
        ASSERT_TRUE(gtkwindows::ScreenOrigin(window, origin));
        const Desktop::Rect client = desktop->ClientRect(managedWindow);
        EXPECT_LT(std::abs(origin.x * scale - client.x), scale) << origin.x << " against " << client.Describe();
        EXPECT_LT(std::abs(origin.y * scale - client.y), scale) << origin.y << " against " << client.Describe();
        window->Destroy();
        PumpEvents();
    }
}

// A wait for a window's next frame whose time ran out before the frame
// came, in a call of its own: its stack frame is gone when the frame comes.
[[gnu::noinline]] bool WaitedTooShort(const wxWindow* window)
{
    return PumpUntilDrawn(window, 0ms);
}

// A call whose stack frame stands where the one above stood, filled with a
// mark: lets the next frame come and says whether the mark is still whole
// (a wait that timed out and wrote into its returned call when the frame came
// changed it, or, with AddressSanitizer, is reported).
[[gnu::noinline]] ::testing::AssertionResult MarkWholeAfterTheFrame(const wxWindow* window)
{
    volatile unsigned char mark[1024];
    for (auto& byte : mark)
        byte = 0xA5;
    // The next frame, counted where no call's frame is.
    static bool framed = false;
    framed = false;
    const bool drawn = gtkwindows::AfterNextFrame(window, [] { framed = true; }) && PumpUntil([] { return framed; }, 10s);
    for (size_t i = 0; i < sizeof mark; ++i)
        if (mark[i] != 0xA5)
            return ::testing::AssertionFailure() << "byte " << i << " of the mark changed to " << int(mark[i]);
    return drawn ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "no frame came";
}

TEST(GtkWindows, AWaitForAFrameThatTimedOutLeavesNothingBehind)
{
    REQUIRE_DESKTOP();
    auto* window = new wxFrame(nullptr, wxID_ANY, "Drawn window", wxDefaultPosition, wxSize(400, 300));
    window->Show();
    ASSERT_TRUE(PumpUntil([&] { return gtkwindows::IsMapped(window); }, 10s));
    EXPECT_FALSE(WaitedTooShort(window)) << "the frame came before the wait began";
    EXPECT_TRUE(MarkWholeAfterTheFrame(window));
    window->Destroy();
    PumpEvents();
}

TEST(GtkWindows, AWindowIsMappedOnlyWhileShown)
{
    REQUIRE_DESKTOP();
    auto* window = new wxFrame(nullptr, wxID_ANY, "Mapped window", wxDefaultPosition, wxSize(400, 300));
    EXPECT_FALSE(gtkwindows::IsMapped(window)) << "before it is shown";
    window->Show();
    EXPECT_TRUE(PumpUntil([&] { return gtkwindows::IsMapped(window); }, 10s)) << "once shown";
    window->Hide();
    EXPECT_FALSE(gtkwindows::IsMapped(window)) << "once hidden";
    EXPECT_FALSE(gtkwindows::IsMapped(nullptr));
    window->Destroy();
    PumpEvents();
}

// Requests for a window's next map made while it is not yet mapped (shown
// and hidden again before the display mapped it, asked for again each time):
// one handler waits for the map, and each requester's newest call is made
// once at that map and not at the next; the calls it replaced are let go
// at once.
TEST(GtkWindows, AWindowWaitsForItsNextMapOnceWhateverTheRequests)
{
    REQUIRE_DESKTOP();
    auto* window = new wxFrame(nullptr, wxID_ANY, "Awaited window", wxDefaultPosition, wxSize(400, 300));
    const int before = gtkdisplay::MapEventHandlers(window->GetHandle());
    int first = 0, second = 0;  // two requesters
    struct Request {
        const void* requester;
        int number;  // of the requester's requests
    };
    const Request requests[] = {{&first, 0}, {&second, 0}, {&first, 1}, {&first, 2}};
    std::map<std::pair<const void*, int>, int> calls;
    std::vector<std::weak_ptr<int>> held;  // what each request's call holds
    for (const Request& request : requests) {
        auto holding = std::make_shared<int>(request.number);
        held.push_back(holding);
        ASSERT_TRUE(gtkwindows::AfterNextMap(window, request.requester,
                                             [&calls, request, holding] { ++calls[{request.requester, request.number}]; }));
    }
    EXPECT_EQ(before + 1, gtkdisplay::MapEventHandlers(window->GetHandle())) << "handlers waiting for the map";
    EXPECT_TRUE(held[0].expired()) << "the first requester's first call, replaced, is still held";
    EXPECT_TRUE(held[2].expired()) << "the first requester's second call, replaced, is still held";

    window->Show();
    ASSERT_TRUE(PumpUntil([&] { return calls.size() >= 2; }, 10s)) << "the calls were not made at the map";
    // A second map, once the display has told of it (a call of a third
    // requester marks it), and every wait for it has ended (the screen
    // keeper's, made as the window showed).
    window->Hide();
    int third = 0;
    bool mappedAgain = false;
    ASSERT_TRUE(gtkwindows::AfterNextMap(window, &third, [&mappedAgain] { mappedAgain = true; }));
    window->Show();
    ASSERT_TRUE(PumpUntil([&] { return mappedAgain; }, 10s)) << "the second map was not told";
    EXPECT_TRUE(PumpUntil([&] { return gtkdisplay::MapEventHandlers(window->GetHandle()) == before; }, 10s))
        << "handlers left once the window mapped: " << gtkdisplay::MapEventHandlers(window->GetHandle());
    const std::map<std::pair<const void*, int>, int> once{{{&first, 2}, 1}, {{&second, 0}, 1}};
    EXPECT_EQ(once, calls);
    for (size_t i = 0; i < held.size(); ++i)
        EXPECT_TRUE(held[i].expired()) << "request " << i << "'s call still held";
    window->Destroy();
    PumpEvents();
}

// The helpers lean on wx's insides where it tells nothing of its own:
// wxTopLevelWindowGTK's handler of the frame extents (HoldFrameExtents),
// its member m_useCachedClientSize (SizeSetByProgram), and GTK's frame of a
// window the desktop frames with nothing, at the window's own area
// (FramePending). Checked against wx 3.2.2; a build against another wx
// stops where they are used (app/gtkframes.cpp, app/gtksizes.cpp), and
// this test fails, until they are checked again.
static_assert(wxCHECK_VERSION(3, 2, 0) && !wxCHECK_VERSION(3, 3, 0),
              "the GTK helpers' hold on wx's insides is checked against wx 3.2 only");

TEST(GtkWindows, WhatTheHelpersTakeOfTheToolkitsInsidesHolds)
{
    REQUIRE_DESKTOP();
    auto* window = new wxFrame(nullptr, wxID_ANY, "Insides", wxPoint(120, 90), wxSize(400, 300));
    window->Show();
    const Desktop::Window managed = Managed("Insides");
    ASSERT_NE(0u, managed);
    ASSERT_TRUE(PumpUntil([&] { return desktop->FrameExtents(managed).top > 0; }, 10s)) << "never framed";
    desktop->SettledFrame(managed, [] { PumpEvents(1); });
    ASSERT_TRUE(desktop->PingAnswered(managed, [] { PumpEvents(1); }));

    // Framed: the frame lies around the own area.
    EXPECT_FALSE(gtkwindows::FramePending(window));
    // The size the desktop gave is GTK's; one the program sets is wx's own
    // record until GTK gives it.
    EXPECT_FALSE(gtkwindows::SizeSetByProgram(window));
    window->SetSize(window->GetSize() + wxSize(20, 20));
    EXPECT_TRUE(gtkwindows::SizeSetByProgram(window));
    ASSERT_TRUE(PumpUntil([&] { return !gtkwindows::SizeSetByProgram(window); }, 10s))
        << "GTK never gave the window the size";

    // Hidden: wx's handler of the extents is found and held; the desktop
    // lets the window go, and its frame is then its own area.
    window->Hide();
    EXPECT_TRUE(gtkwindows::HoldFrameExtents(window)) << "wx's handler of the frame extents not found";
    EXPECT_TRUE(gtkwindows::FrameExtentsHeld(window));
    ASSERT_TRUE(PumpUntil([&] { return desktop->Find("Insides") == 0 && desktop->FrameExtents(managed).top == 0; },
                          10s));
    ASSERT_TRUE(PumpUntil([&] { return gtkwindows::FramePending(window); }, 10s))
        << "a window the desktop frames with nothing has a frame apart from its own area";

    // Shown again: held until the desktop has framed it anew.
    window->Show();
    ASSERT_TRUE(PumpUntil([&] { return !gtkwindows::FrameExtentsHeld(window); }, 10s))
        << "still held once the desktop framed the window again";
    EXPECT_FALSE(gtkwindows::FramePending(window));
    window->Destroy();
    ASSERT_TRUE(PumpUntil([] { return desktop->Find("Insides") == 0; }, 10s));
}

}  // namespace
