// A window placed on its owner, on a desktop with a window manager (openbox
// on the test's own display): it comes up where the program put it last
// while it was hidden, also when its owner moved it after placing it, the
// first time it shows and each time a kept window is shown again; never
// where the toolkit reported it for a moment while the desktop framed it,
// and never first somewhere else to be moved there after.
#include "mainwindow/support/managedesktop.h"

#include "app/gtkmaps.h"
#include "controls/placement.h"
#include "controls/unaskedwindow.h"
#include "support/gtkdisplay.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/menu.h>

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
        CentreOnOwnerBelowMenus(placed);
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
        BringUpUnasked(box);
        box->Hide();
        // Every event of the display read, the late map among them.
        ASSERT_TRUE(desktop->ManagerCaughtUp());
        gtkdisplay::SyncWithDisplay();
        PumpEvents();
        BringUpUnasked(box);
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
    CentreOnOwnerBelowMenus(prompt);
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

// A window shortened to the room below its owner's menus (its owner in the
// middle of the screen) comes back to the size it wants when it is placed
// again on its owner with more room below them (moved to the screen's top);
// one given another size since it was shortened keeps that size.
TEST(PlacementOnTheDesktop, AShortenedWindowComesBackWholeWhereItsOwnerHasRoom)
{
    REQUIRE_DESKTOP();
    auto* owner = new wxFrame(nullptr, wxID_ANY, "Menu owner", wxDefaultPosition, wxSize(600, 300));
    auto* bar = new wxMenuBar;
    bar->Append(new wxMenu, "&Club");
    owner->SetMenuBar(bar);
    const wxRect area = UsableAreaOf(owner);
    const Window ownerWindow = [&] {
        owner->Show();
        return Managed("Menu owner");
    }();
    ASSERT_NE(0u, ownerWindow);
    // Where the desktop has the owner, and the toolkit knows it.
    const auto moveOwner = [&](const wxPoint& to) {
        MoveOnDesktop(owner, to);
        const Desktop::Rect settled = desktop->SettledFrame(ownerWindow, [] { PumpEvents(1); });
        return settled.width > 0 && PumpUntil(
                                        [&] {
                                            return owner->GetScreenRect() ==
                                                   wxRect(settled.x, settled.y, settled.width, settled.height);
                                        },
                                        10s);
    };

    auto* placed = new wxFrame(owner, wxID_ANY, "Tall", wxDefaultPosition, wxSize(400, area.height - 100));
    // It can be lower (its contents scroll, say).
    placed->SetMinSize(wxSize(200, 150));
    const wxSize wanted = placed->GetSize();
    const struct {
        const char* what;
        wxSize sizedSince;  // a size given after it was shortened, none when empty
        wxSize expected;    // once placed again where the room allows
    } cases[] = {
        {"left as it was shortened: whole again", wxSize(), wanted},
        {"sized since: kept at that size", wxSize(400, area.height / 3), wxSize(400, area.height / 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        placed->SetSize(wanted);
        ASSERT_TRUE(moveOwner(wxPoint(area.x + 50, area.y + area.height / 2 - 150)));
        CentreOnOwnerBelowMenus(placed);
        const wxRect room = TallestRoomClearOf(TitleAndMenuBarOf(owner), area);
        ASSERT_LT(room.height, wanted.y) << "the owner leaves room for the whole window";
        EXPECT_EQ(wxSize(wanted.x, room.height), placed->GetSize()) << "not shortened to the room";
        if (c.sizedSince != wxSize())
            placed->SetSize(c.sizedSince);

        ASSERT_TRUE(moveOwner(wxPoint(area.x + 50, area.y)));
        ASSERT_GE(TallestRoomClearOf(TitleAndMenuBarOf(owner), area).height, wanted.y);
        CentreOnOwnerBelowMenus(placed);
        EXPECT_EQ(c.expected, placed->GetSize());
    }
    placed->Destroy();
    owner->Destroy();
    PumpEvents();
}

// A window placed on its owner before the toolkit has laid out the owner's
// menu bar (a loaded desktop: the owner shown, its layout still to come at
// its next frame, while the window opens) goes below the menu bar as the
// toolkit lays it out, never over it.
TEST(PlacementOnTheDesktop, AWindowPlacedBeforeItsOwnersMenusAreLaidOutOpensBelowThem)
{
    REQUIRE_DESKTOP();
    auto* owner = new wxFrame(nullptr, wxID_ANY, "Menus laid out late", wxDefaultPosition, wxSize(600, 400));
    owner->Show();
    const Window ownerWindow = Managed("Menus laid out late");
    ASSERT_NE(0u, ownerWindow);
    // At the top of the usable area, settled and drawn there.
    const wxRect area = UsableAreaOf(owner);
    MoveOnDesktop(owner, area.GetTopLeft() + wxSize(50, 0));
    const Desktop::Rect settled = desktop->SettledFrame(ownerWindow, [] { PumpEvents(1); });
    ASSERT_GT(settled.width, 0);
    ASSERT_TRUE(PumpUntil(
        [&] { return owner->GetScreenRect() == wxRect(settled.x, settled.y, settled.width, settled.height); }, 10s));
    ASSERT_TRUE(PumpUntilDrawn(owner));

    // The owner's menus come; a window nearly its height is placed on it at
    // once, before the toolkit's next frame lays the menus out.
    auto* bar = new wxMenuBar;
    bar->Append(new wxMenu, "&Club");
    owner->SetMenuBar(bar);
    auto* placed = new wxFrame(owner, wxID_ANY, "Placed below the menus", wxDefaultPosition,
                               wxSize(400, owner->GetSize().y - 20));
    CentreOnOwnerBelowMenus(placed);
    const wxRect place = placed->GetRect();

    ASSERT_TRUE(PumpUntilDrawn(owner));
    const wxRect menus = bar->GetScreenRect();
    ASSERT_GT(menus.height, 1) << "the menu bar never laid out";
    EXPECT_GT(place.y, menus.GetBottom()) << place.y << " over the menu bar at " << menus.y << ".."
                                          << menus.GetBottom();
    EXPECT_FALSE(place.Intersects(TitleAndMenuBarOf(owner)));
    placed->Destroy();
    owner->Destroy();
    PumpEvents();
}

}  // namespace
