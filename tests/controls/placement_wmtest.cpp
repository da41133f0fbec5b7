// A window placed on its owner, on a desktop with a window manager (openbox
// on the test's own display): it comes up where the program put it last
// while it was hidden, also when its owner moved it after placing it, the
// first time it shows and each time a kept window is shown again; never
// where the toolkit reported it for a moment while the desktop framed it,
// and never first somewhere else to be moved there after.
#include "mainwindow/support/managedesktop.h"

#include "app/gtkwindows.h"
#include "controls/placement.h"
#include "support/gtkdisplay.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <string>

using namespace std::chrono_literals;
using Window = Desktop::Window;

namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ManagedDesktop);

TEST(PlacementOnTheDesktop, APlacedWindowComesUpWhereItsOwnerPutItLast)
{
    REQUIRE_DESKTOP();
    // The owner has no title bar: the placed window is the first of this
    // process that the desktop frames, whose show the toolkit holds back
    // until the desktop has told the frame's size, and which it reports for
    // a moment where the desktop put it while it framed it.
    desktop->WatchFirstShows();
    auto* owner = new wxFrame(nullptr, wxID_ANY, "Owner", wxPoint(200, 150), wxSize(700, 500), wxBORDER_NONE);
    owner->Show();
    ASSERT_NE(0u, Managed("Owner"));
    ASSERT_GT(desktop->SettledFrame(Managed("Owner"), [] { PumpEvents(1); }).width, 0);

    // A kept window: placed, moved by its owner, shown, hidden, and again.
    auto* placed = new wxFrame(owner, wxID_ANY, "Placed", wxDefaultPosition, wxSize(260, 120));
    const wxPoint offsets[] = {{7, -11}, {-23, 17}, {31, 5}};
    for (const wxPoint& offset : offsets) {
        SCOPED_TRACE("moved by " + std::to_string(offset.x) + "," + std::to_string(offset.y));
        PlaceOnParent(placed);
        const wxPoint moved = placed->GetPosition() + offset;
        placed->Move(moved);
        placed->Show();
        const Window window = Managed("Placed");
        ASSERT_NE(0u, window);
        const Desktop::Rect seen = desktop->SettledFrame(window, [] { PumpEvents(1); });
        ASSERT_GT(seen.width, 0) << "the window never settled";
        EXPECT_EQ(moved.x, seen.x) << seen.Describe();
        EXPECT_EQ(moved.y, seen.y) << seen.Describe();
        EXPECT_EQ(moved, placed->GetPosition());
        // Shown there at once, never first at the screen's corner (where
        // the toolkit puts a window whose show it held back) or elsewhere.
        const Desktop::Rect first = desktop->FirstShown(window);
        EXPECT_EQ(moved.x, first.x) << "first shown at " << first.Describe();
        EXPECT_EQ(moved.y, first.y) << "first shown at " << first.Describe();
        placed->Hide();
        ASSERT_TRUE(PumpUntil([] { return desktop->Find("Placed") == 0; }, 10s));
    }
    placed->Destroy();
    owner->Destroy();
    PumpEvents();
}

// A floating window hidden in the same pass that showed it (the bidding box
// when the user's turn goes at once): the toolkit's late word that the
// desktop mapped it must not leave it taken for shown, or the next show does
// nothing and the window stays away.
TEST(PlacementOnTheDesktop, AWindowHiddenAsItCameUpComesUpAtTheNextShow)
{
    REQUIRE_DESKTOP();
    auto* owner = new wxFrame(nullptr, wxID_ANY, "Box owner", wxPoint(100, 100), wxSize(600, 400));
    owner->Show();
    ASSERT_NE(0u, Managed("Box owner"));
    auto* box = new wxFrame(owner, wxID_ANY, "Box", wxDefaultPosition, wxSize(220, 160),
                            wxCAPTION | wxFRAME_FLOAT_ON_PARENT | wxFRAME_NO_TASKBAR);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        ShowOnTopWithoutKeyboard(box);
        box->Hide();
        // Every event of the display read, the late map among them.
        ASSERT_TRUE(desktop->ManagerCaughtUp());
        gtkdisplay::SyncWithDisplay();
        PumpEvents();
        ShowOnTopWithoutKeyboard(box);
        EXPECT_TRUE(PumpUntil([&] { return gtkwindows::IsMapped(box) && desktop->Find("Box") != 0; }, 10s))
            << "shown: " << box->IsShown();
        box->Hide();
        ASSERT_TRUE(PumpUntil([] { return desktop->Find("Box") == 0; }, 10s));
    }
    box->Destroy();
    owner->Destroy();
    PumpEvents();
}

// A hidden window placed on its owner and given another size before it
// shows (a prompt's description) is centred again at once, so that the
// desktop maps it there; one its owner moved after placing it keeps that
// place.
TEST(PlacementOnTheDesktop, AHiddenWindowGivenAnotherSizeIsCentredAgainBeforeItShows)
{
    REQUIRE_DESKTOP();
    auto* owner = new wxFrame(nullptr, wxID_ANY, "Prompt owner", wxPoint(300, 200), wxSize(400, 400));
    owner->Show();
    ASSERT_NE(0u, Managed("Prompt owner"));
    const Desktop::Rect settled = desktop->SettledFrame(Managed("Prompt owner"), [] { PumpEvents(1); });
    ASSERT_GT(settled.width, 0);
    // The owner where the toolkit has it once it has read where the desktop
    // framed it (a loaded desktop frames it tiny first).
    const wxRect framed(settled.x, settled.y, settled.width, settled.height);
    EXPECT_TRUE(PumpUntil([&] { return owner->GetScreenRect() == framed; }, 10s))
        << "the toolkit has the owner at " << owner->GetScreenRect().x << "," << owner->GetScreenRect().y << " "
        << owner->GetScreenRect().width << "x" << owner->GetScreenRect().height << ", the desktop at "
        << settled.Describe();
    const wxRect on = owner->GetScreenRect();

    auto* prompt = new wxFrame(owner, wxID_ANY, "Prompt", wxDefaultPosition, wxSize(300, 100));
    PlaceOnParent(prompt);
    prompt->SetSize(wxSize(320, 180));
    PumpEvents();
    EXPECT_EQ(on.y + (on.height - 180) / 2, prompt->GetPosition().y) << "not centred at its new size";
    EXPECT_EQ(on.x + (on.width - 320) / 2, prompt->GetPosition().x);

    // Moved by its owner after placing: the new size keeps that place.
    const wxPoint moved = prompt->GetPosition() + wxPoint(15, -25);
    prompt->Move(moved);
    prompt->SetSize(wxSize(330, 150));
    PumpEvents();
    EXPECT_EQ(moved, prompt->GetPosition());
    prompt->Destroy();
    owner->Destroy();
    PumpEvents();
}

}  // namespace
