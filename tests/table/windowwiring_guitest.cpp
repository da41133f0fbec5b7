// How the table and result windows are declared to the toolkit: each class
// found by its name with its registered base, made by name where it may be,
// and the event wiring that is more than drawing: the floating trick list's
// move and close, and the table view's pop-up claim and last-trick items.
#include "support/tablefixture.h"

#include "table/biddingframe.h"
#include "table/claimdialog.h"
#include "table/claimresponseframe.h"
#include "table/floatingframes.h"
#include "table/gamedetailpanel.h"
#include "table/gamefieldpanel.h"
#include "table/gameinfopanel.h"
#include "table/gameplayedpanel.h"
#include "table/infopanel.h"
#include "table/leavetablewarningdialog.h"
#include "table/quickmenupanel.h"
#include "table/scoreinfopanel.h"
#include "table/symbolpanel.h"
#include "table/trickcounterpanel.h"
#include "table/viewplayedgamedialog.h"

#include <wx/dialog.h>

namespace {

using WindowWiring = TableFixture;

// The table pairs a registered name with its static class info, its base and whether it can be
// made by name. The three frames are the rows marked false; the panels, the control and the
// dialogs are marked true.
TEST_F(WindowWiring, ClassesAreRegisteredByNameWithTheirBase)
{
    struct Case {
        const char* name;
        const wxClassInfo* info;
        const char* base;
        bool creatable;
    };
    const Case cases[] = {
        {"GameFieldPanel", wxCLASSINFO(GameFieldPanel), "wxPanel", true},
        {"GameInfoPanel", wxCLASSINFO(GameInfoPanel), "InfoPanel", true},
        {"GamePlayedPanel", wxCLASSINFO(GamePlayedPanel), "wxPanel", true},
        {"InfoPanel", wxCLASSINFO(InfoPanel), "wxPanel", true},
        {"LeaveTableWarningDialog", wxCLASSINFO(LeaveTableWarningDialog), "wxDialog", true},
        {"QuickMenuPanel", wxCLASSINFO(QuickMenuPanel), "wxPanel", true},
        {"ScoreInfoPanel", wxCLASSINFO(ScoreInfoPanel), "InfoPanel", true},
        {"SymbolPanel", wxCLASSINFO(SymbolPanel), "wxControl", true},
        {"TrickCounterPanel", wxCLASSINFO(TrickCounterPanel), "wxPanel", true},
        {"TricksFrame", wxCLASSINFO(TricksFrame), "wxFrame", false},
        {"ViewPlayedGameDialog", wxCLASSINFO(ViewPlayedGameDialog), "wxDialog", true},
        {"GameDetailPanel", wxCLASSINFO(GameDetailPanel), "wxPanel", true},
        {"ClaimDialog", wxCLASSINFO(ClaimDialog), "wxDialog", true},
        {"ClaimResponseFrame", wxCLASSINFO(ClaimResponseFrame), "wxFrame", false},
        {"BiddingFrame", wxCLASSINFO(BiddingFrame), "wxFrame", false},
    };
    for (const Case& c : cases) {
        const wxClassInfo* found = wxClassInfo::FindClass(c.name);
        // Compares pointers, so a second class registered under the same name would not pass. It
        // is an ASSERT because a null result would be dereferenced two lines down; a failure here
        // also ends the test before the remaining rows.
        ASSERT_EQ(found, c.info) << c.name;
        EXPECT_EQ(wxString(found->GetBaseClassName1()), c.base) << c.name;
        EXPECT_EQ(found->IsDynamic(), c.creatable) << c.name;
        // Yields null for a class registered without a default constructor, which is what
        // IsDynamic reports as well, so both answers are held against the same column.
        wxObject* made = wxCreateDynamicObject(c.name);
        EXPECT_EQ(made != nullptr, c.creatable) << c.name;
        if (made) {
            EXPECT_TRUE(made->IsKindOf(c.info)) << c.name;
        }
        // Create was never called, so no native window exists and a plain delete is enough. For
        // the frames the pointer is null and delete does nothing.
        delete made;
    }
}

// Two-step creation: the object comes from the registry by name, and Create then gives it a
// parent. From then on the fixture's window owns it, so nothing is deleted here.
TEST_F(WindowWiring, PanelsMadeByNameAreCompletedByCreate)
{
    auto* info = wxDynamicCast(wxCreateDynamicObject("GameInfoPanel"), GameInfoPanel);
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->Create(window, wxID_ANY));
    // No name was passed to Create, so this one comes from the panel's own default.
    EXPECT_EQ(info->GetName(), "GameInfoPanel");
    auto* score = wxDynamicCast(wxCreateDynamicObject("ScoreInfoPanel"), ScoreInfoPanel);
    ASSERT_NE(score, nullptr);
    ASSERT_TRUE(score->Create(window, wxID_ANY));
    EXPECT_EQ(score->GetName(), "ScoreInfoPanel");
    auto* counter = wxDynamicCast(wxCreateDynamicObject("TrickCounterPanel"), TrickCounterPanel);
    ASSERT_NE(counter, nullptr);
    ASSERT_TRUE(counter->Create(window, wxID_ANY, wxDefaultPosition, wxSize(116, 20)));
    // A counter that has been given no tricks has nothing to draw, even with a real client area.
    EXPECT_TRUE(counter->Shapes(counter->GetClientSize()).empty());
    auto* symbol = wxDynamicCast(wxCreateDynamicObject("SymbolPanel"), SymbolPanel);
    ASSERT_NE(symbol, nullptr);
    ASSERT_TRUE(symbol->Create(window, wxID_ANY, 4, wxDefaultPosition, wxSize(16, 16), 0, "SymbolPanel"));
    EXPECT_EQ(symbol->GetSymbol(), 4);
}

TEST(FloatingTrickList, FirstPlaceIsRightOfTheTableAndLowOnIt)
{
    struct Case {
        wxRect table;
        wxSize own;
        wxPoint place;
    };
    // The expected x is the table's right edge less the list's width plus 60, but at least 0: 100
    // + 800 - 400 + 60 = 560, while 0 + 200 - 400 + 60 = -140 becomes 0. The y is the table's top
    // plus 0.7 of its height: 50 + 420 = 470. The list's own height plays no part.
    const Case cases[] = {
        {wxRect(100, 50, 800, 600), wxSize(400, 300), wxPoint(560, 470)},
        {wxRect(0, 0, 1000, 900), wxSize(400, 300), wxPoint(660, 630)},
        // Never left of the screen's edge.
        {wxRect(0, 10, 200, 100), wxSize(400, 300), wxPoint(0, 80)},
        {wxRect(5, 3, 10, 11), wxSize(20, 20), wxPoint(55, 10)},  // 7.7 + 3 rounds down
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.place, TricksFrame::FirstPosition(c.table, c.own)) << c.table.x << "," << c.table.width;
}

TEST_F(WindowWiring, TheFloatingTrickListWearsItsTitleTheProgramsIconsAndFont)
{
    // A main window with icons and a table view inside it.
    auto* main = new wxFrame(nullptr, wxID_ANY, "main", wxPoint(50, 40), wxSize(1000, 700));
    // One icon goes in, so the count of 1 expected below can be matched to the main window,
    // although the frame's parent is the table view inside it.
    wxIconBundle icons;
    wxBitmap picture(16, 16);
    wxIcon icon;
    icon.CopyFromBitmap(picture);
    icons.AddIcon(icon);
    main->SetIcons(icons);
    auto* table = new wxPanel(main, wxID_ANY, wxPoint(0, 0), wxSize(900, 600));
    main->Show();
    PumpEvents(3);
    auto* frame = new TricksFrame(table, TablePanel::ID_FLOATING_LIST, wxSize(400, 300),
                                  wxCAPTION | wxCLOSE_BOX | wxFRAME_FLOAT_ON_PARENT | wxFRAME_TOOL_WINDOW);
    EXPECT_EQ("Tricks", frame->GetTitle());
    EXPECT_EQ("TricksFrame", frame->GetName());
    EXPECT_EQ(1u, frame->GetIcons().GetIconCount());
    // The 400 is the width passed to the constructor above.
    EXPECT_EQ(fonts->GetSizedFont(1, 400), frame->GetFont());
    EXPECT_FALSE(frame->IsOnScreen());

    // No stored place: right of the table view, low on it.
    frame->ShowFloating(true);
    PumpEvents(3);
    // Reads the frame's actual size rather than repeating 400 by 300, and the table's rectangle in
    // screen coordinates, as a top-level window is placed on the screen.
    EXPECT_EQ(TricksFrame::FirstPosition(table->GetScreenRect(), frame->GetSize()), frame->GetPosition());
    // Destroying a top-level window is deferred, so the events pumped afterwards let the deletion
    // happen within this test.
    main->Destroy();
    PumpEvents(3);
}

TEST_F(WindowWiring, TheFloatingTrickListSavesItsPlaceAndClosesIntoTheReview)
{
    TricksFrame* frame = panel->GetTricksFrame();
    EXPECT_EQ(frame->GetName(), "TricksFrame");
    // The probe only receives what the configuration has stored. The load must fail first, which
    // proves that the later success comes from the move.
    wxFrame probe(nullptr, wxID_ANY, "probe");
    EXPECT_FALSE(config->LoadSizeAndPosition(&probe, "TricksFrame"));

    panel->ShowTricks(true);
    panel->SetTricksDocked(false);
    ASSERT_TRUE(frame->IsOnScreen());
    // Sends the move event by hand after moving, so the frame's handler has run by the time this
    // returns and no window manager is waited for.
    auto moveTo = [&](const wxPoint& place) {
        frame->Move(place);
        wxMoveEvent moved(place, frame->GetId());
        moved.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(moved);
    };
    moveTo(wxPoint(300, 200));
    ASSERT_TRUE(config->LoadSizeAndPosition(&probe, "TricksFrame"));
    EXPECT_EQ(probe.GetPosition(), wxPoint(300, 200));
    // A parked window has no place to remember.
    moveTo(TricksFrame::PARKED);
    // Moves the probe away from 300, 200, so that finding it there again can only come from the
    // stored place.
    probe.Move(0, 0);
    ASSERT_TRUE(config->LoadSizeAndPosition(&probe, "TricksFrame"));
    EXPECT_EQ(probe.GetPosition(), wxPoint(300, 200));
    // Leaves the parked place again before the close is tried.
    moveTo(wxPoint(300, 200));

    // The user's close: vetoed, the list goes and the review with it, the
    // keyboard goes back to the chat.
    host.calls.clear();
    // Close returns false when the handler vetoes it, so the frame is hidden but not destroyed and
    // the panel's pointer to it stays valid.
    EXPECT_FALSE(frame->Close(false));
    EXPECT_FALSE(frame->IsOnScreen());
    // The whole list is compared, so the order counts and an extra call to the host would fail.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"ReviewTricks 0", "FocusOnChat"}));
    EXPECT_EQ(frame, panel->GetTricksFrame());
}

TEST_F(WindowWiring, PopUpClaimAndLastTrickActOnlyOnceTheAuctionIsClosed)
{
    // Delivers the menu command straight to the panel, without opening the pop-up.
    auto menu = [&](int id) {
        wxCommandEvent item(wxEVT_MENU, id);
        item.SetEventObject(panel);
        panel->GetEventHandler()->ProcessEvent(item);
    };
    NewBoard(Chair::SOUTH);
    Auction({"1N", "P"});
    // Drops whatever dealing and bidding reported, so the empty list below speaks for the two menu
    // items alone.
    host.calls.clear();
    menu(TablePanel::ID_CONTEXT_CLAIM);
    menu(TablePanel::ID_CONTEXT_PREVIOUS_TRICK);
    EXPECT_TRUE(host.calls.empty());
    // With the earlier pass these make three in a row after 1N, which closes the auction.
    Auction({"P", "P"});
    menu(TablePanel::ID_CONTEXT_CLAIM);
    EXPECT_EQ(host.Count("ShowClaim"), 1);
    // No trick is complete yet: no last trick to show.
    menu(TablePanel::ID_CONTEXT_PREVIOUS_TRICK);
    EXPECT_EQ(host.Count("PreviousTrick"), 0);
}

}  // namespace
