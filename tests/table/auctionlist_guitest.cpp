// The auction list in the real table view: the dealer's empty places in the
// seat columns, the partner's alerts hidden from a player during play, the
// headers, following the newest row, the 53-cell limit, and the floating
// frame.
#include "support/tablefixture.h"

#include "table/biddingframe.h"

#include "controls/controlservices.h"

#include <wx/dcclient.h>
#include <wx/scrolwin.h>

#include <algorithm>

namespace {

// Runs the auction list inside a real table window and checks its cells, headers and follow state.
// Calls go into the game's record, and the list is read back as cell texts, in which "-" marks a
// place before the dealer's first call. List() gives the docked list, while the floating frame
// holds a second one that must show the same auction. Where a test changes the record or the user
// directly, it then calls Rebuild or SetViewChair, so that the list reads the new state before it
// is checked.
class AuctionListTest : public TableFixture {
protected:
    BiddingPanel* List() const { return panel->GetBiddingPanel(); }
    // Strains count from 1 for clubs, so Alerted(1, 3) is an alerted one heart.
    static Bid Alerted(int level, int strain)
    {
        Bid call(level, strain);
        call.alerted = true;
        call.explanation = "artificial";
        return call;
    }
    // ProcessEvent runs the handlers before it returns, so a test can check the follow state on
    // the next line without pumping events.
    void Scroll(wxEventType type)
    {
        wxScrollWinEvent event(type, 0, wxVERTICAL);
        event.SetEventObject(List()->GetScrolledArea());
        List()->GetScrolledArea()->GetEventHandler()->ProcessEvent(event);
    }
};

TEST_F(AuctionListTest, TheDealersFirstCallLandsInTheDealersColumn)
{
    struct Case {
        int view;
        int dealer;
        // The clockwise steps from column 0, the view chair's right-hand neighbour, to the dealer.
        // Seen from North, column 0 is West, so dealer South comes after West, North and East: 3
        // blanks.
        int blanks;
    };
    const Case cases[] = {
        {Chair::NORTH, Chair::NORTH, 1}, {Chair::NORTH, Chair::WEST, 0}, {Chair::NORTH, Chair::SOUTH, 3},
        {Chair::NORTH, Chair::EAST, 2},  {Chair::EAST, Chair::NORTH, 0}, {Chair::EAST, Chair::EAST, 1},
        {Chair::EAST, Chair::WEST, 3},   {Chair::SOUTH, Chair::EAST, 0},
    };
    for (const Case& c : cases) {
        NewBoard(c.dealer);
        List()->SetViewChair(Chair(c.view));
        // The empty places count as cells in use even before the first call.
        EXPECT_EQ(c.blanks, List()->GetCellsInUse()) << c.view << " " << c.dealer;
        ASSERT_TRUE(game.MakeBid(Bid(1, 1), Chair(c.dealer)));
        const std::vector<std::string> texts = List()->GetCellTexts();
        ASSERT_EQ(static_cast<std::size_t>(c.blanks + 1), texts.size());
        EXPECT_EQ(translations->GetBidText(Bid(1, 1), false), texts.back());
        // The blanks fill the columns before the dealer, so their number is also the dealer's
        // column.
        EXPECT_EQ(List()->ColumnOf(Chair(c.dealer)), c.blanks);
        for (int i = 0; i < c.blanks; ++i)
            EXPECT_EQ("-", texts[i]);
    }
    // Without a record only the places before North show.
    controller->Reset();
    // From East the columns start with North, which leaves nothing to fill. From South they run
    // East, South, West, North, which leaves three.
    List()->SetViewChair(Chair(Chair::EAST));
    EXPECT_EQ(0, List()->GetCellsInUse());
    List()->SetViewChair(Chair(Chair::SOUTH));
    EXPECT_EQ(3, List()->GetCellsInUse());
}

TEST_F(AuctionListTest, APlayerDoesNotSeeHisPartnersAlertsDuringPlay)
{
    NewBoard(Chair::NORTH);
    ASSERT_TRUE(game.MakeBid(Alerted(1, 1), Chair(Chair::NORTH)));  // partner of South
    ASSERT_TRUE(game.MakeBid(Alerted(1, 3), Chair(Chair::EAST)));   // an opponent
    const std::string club = translations->GetBidText(Bid(1, 1), false);
    const std::string heart = translations->GetBidText(Bid(1, 3), false);
    // Columns West, North, East, South: one empty place first.
    EXPECT_EQ((std::vector<std::string>{"-", club, heart + "*"}), List()->GetCellTexts());
    EXPECT_EQ("artificial", List()->GetCell(1)->GetToolTipText());
    // The floating list follows the same hiding rule as the docked one.
    EXPECT_EQ(List()->GetCellTexts(), panel->GetFrameBiddingPanel()->GetCellTexts());

    // A spectator sees every alert.
    user.chair = Chair(Chair::SPECTATOR);
    // The chair was assigned directly, so the list has to be rebuilt to apply the new point of
    // view.
    List()->Rebuild();
    EXPECT_EQ((std::vector<std::string>{"-", club + "*", heart + "*"}), List()->GetCellTexts());

    // So does everyone looking at a record that is no longer played.
    user.chair = Chair(Chair::SOUTH);
    game.GetHistory()->inUse = false;
    List()->Rebuild();
    EXPECT_EQ((std::vector<std::string>{"-", club + "*", heart + "*"}), List()->GetCellTexts());
}

// A cell asks room for the spade's picture, as the suits are drawn, and two
// letters.
TEST_F(AuctionListTest, ACellAsksRoomForTheSpadePictureAndTwoLetters)
{
    BidPanel* cell = List()->GetCell(0);
    const wxBitmap spade = controlsvc::SuitSymbolBitmap(cell->GetFont().GetPointSize(), 4);
    ASSERT_TRUE(spade.IsOk());
    wxClientDC dc(cell);
    // The letters must be measured in the cell's own font, or the expected size would not match.
    dc.SetFont(cell->GetFont());
    const wxSize letters = dc.GetTextExtent("pP");
    // wxWidgets caches the best size; dropping it forces a fresh calculation.
    cell->InvalidateBestSize();
    // Widths add up, while the height is the larger of the two. A 12 by 14 picture with letters of
    // 16 by 15 asks for 28 by 15.
    EXPECT_EQ(wxSize(spade.GetWidth() + letters.x, std::max(spade.GetHeight() - 1, letters.y)), cell->GetBestSize());
}

TEST_F(AuctionListTest, HeadersShowNamesWhenTheyFitElseSeatLetters)
{
    List()->SetViewChair(Chair(Chair::NORTH));
    List()->SetPlayerName("bob", Chair(Chair::EAST));
    List()->SetSize(1000, 200);
    List()->UpdateHeaders();
    EXPECT_EQ("West", List()->GetHeaderText(0));
    EXPECT_EQ("North", List()->GetHeaderText(1));
    EXPECT_EQ("bob", List()->GetHeaderText(2));
    EXPECT_EQ("South", List()->GetHeaderText(3));
    // No UpdateHeaders follows here: setting a name must refresh the header itself, and an empty
    // name brings the seat's name back.
    List()->SetPlayerName("", Chair(Chair::EAST));
    EXPECT_EQ("East", List()->GetHeaderText(2));
    List()->SetSize(60, 200);
    List()->UpdateHeaders();
    EXPECT_EQ("W", List()->GetHeaderText(0));
    EXPECT_EQ("E", List()->GetHeaderText(2));
}

TEST_F(AuctionListTest, ScrollingAwayStopsFollowingUntilTheTimerOrTheEnd)
{
    ASSERT_TRUE(List()->IsDocked());
    EXPECT_FALSE(panel->GetFrameBiddingPanel()->IsDocked());
    EXPECT_TRUE(List()->IsFollowing());
    for (wxEventType away : {wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_TOP,
                             wxEVT_SCROLLWIN_THUMBTRACK}) {
        Scroll(away);
        EXPECT_FALSE(List()->IsFollowing());
        EXPECT_TRUE(List()->IsResumeTimerRunning());
        // Reaching the bottom also stops the timer, so each round of the loop starts out
        // following.
        Scroll(wxEVT_SCROLLWIN_BOTTOM);
        EXPECT_TRUE(List()->IsFollowing());
        EXPECT_FALSE(List()->IsResumeTimerRunning());
    }
    Scroll(wxEVT_SCROLLWIN_LINEUP);
    wxTimer timer;
    // A hand-made tick goes straight to the handler, so the test need not wait for the real timer.
    wxTimerEvent tick(timer);
    List()->OnTimer(tick);
    EXPECT_TRUE(List()->IsFollowing());
    EXPECT_FALSE(List()->IsResumeTimerRunning());
}

TEST_F(AuctionListTest, ACallPastTheLastCellIsRefused)
{
    NewBoard(Chair::SOUTH);
    // A damaged record with 50 calls after South's three empty places.
    game.GetHistory()->auction.assign(CHistory::MAX_CALLS, Bid::PASS);
    // Seen from North, dealer South leaves three blanks; with the 50 calls they fill exactly 53
    // cells.
    List()->SetViewChair(Chair(Chair::NORTH));
    EXPECT_EQ(BiddingPanel::CELL_COUNT, List()->GetCellsInUse());
    EXPECT_FALSE(List()->AddBid(Bid::PASS, true));
    EXPECT_EQ(BiddingPanel::CELL_COUNT, List()->GetCellsInUse());
    // An invalid call is refused too.
    NewBoard(Chair::SOUTH);
    // The new board has free cells again, so this refusal comes from the call and not from a full
    // list.
    EXPECT_FALSE(List()->AddBid(Bid(), true));
}

TEST_F(AuctionListTest, TheFloatingFrameFirstAppearsLeftOfTheTableAndClosesIntoTheReview)
{
    // The frame starts 60 pixels left of the table but never off the left edge: 500 - 60 gives
    // 440, while 30 - 60 would be negative and becomes 0.
    EXPECT_EQ(wxPoint(0, 100 + 420), BiddingFrame::FirstPosition(wxRect(30, 100, 800, 600)));
    EXPECT_EQ(wxPoint(440, 100 + 420), BiddingFrame::FirstPosition(wxRect(500, 100, 800, 600)));

    BiddingFrame* frame = panel->GetBiddingFrame();
    EXPECT_EQ("BiddingFrame", frame->GetName());
    EXPECT_EQ("Bidding", frame->GetTitle());
    frame->ShowAuction(true);
    EXPECT_TRUE(frame->IsOnScreen());
    // Close returns false because the frame refuses to be destroyed; the panel keeps the same
    // frame for later use.
    EXPECT_FALSE(frame->Close(false));
    EXPECT_EQ(1, host.Count("ReviewBidding 0"));
    EXPECT_EQ(1, host.Count("FocusOnChat"));
    EXPECT_EQ(frame, panel->GetBiddingFrame());

    // Each list asks the host for the opposite place: the floating one to be docked, the docked
    // one to float.
    panel->GetFrameBiddingPanel()->OnFrameClose();
    EXPECT_EQ(1, host.Count("DockBidding 1"));
    List()->OnFrameClose();
    EXPECT_EQ(1, host.Count("DockBidding 0"));
}

}  // namespace
