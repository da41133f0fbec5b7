// Placement of the table's children for a client size and the design sizes.
#include "table/tablelayout.h"

#include <gtest/gtest.h>

namespace {

TableLayoutInput CardsView(wxSize client)
{
    TableLayoutInput in;
    in.client = client;
    in.playArea = wxSize(150, 200);
    in.hand = wxSize(250, 100);
    in.info = wxSize(220, -1);
    in.scorePanelHeight = 90;
    in.review = wxSize(340, -1);
    in.endRound = wxSize(320, 170);
    in.cardChoice = wxSize(320, 190);
    in.gap = 2;
    in.counterHeight = 30;
    return in;
}

TEST(TableLayout, CentreAndHandsOfAFittingWindow)
{
    // Needed height: cy = 2 + 8 + 100 + 100 = 210; spare = H - (102 * 1.8 + 100 + 210).
    TableLayoutInput in = CardsView(wxSize(1000, 493));  // spare = 0 (183.6 truncated away)
    const TableLayout out = ComputeTableLayout(in);
    EXPECT_EQ(wxPoint(500, 210), out.centre);
    EXPECT_EQ(wxPoint(425, 110), out.playArea);
    EXPECT_EQ(wxPoint(375, 8), out.hands[Chair::NORTH]);     // top
    EXPECT_EQ(wxPoint(577, 160), out.hands[Chair::EAST]);    // right
    EXPECT_EQ(wxPoint(375, 312), out.hands[Chair::SOUTH]);   // bottom
    EXPECT_EQ(wxPoint(173, 160), out.hands[Chair::WEST]);    // left
}

TEST(TableLayout, ATallWindowMovesTheTableDownByHalfTheSpareHeight)
{
    TableLayoutInput in = CardsView(wxSize(1000, 893));
    const TableLayout out = ComputeTableLayout(in);
    EXPECT_EQ(409, out.centre.y);  // spare = trunc(893 - 493.6) = 399
    // The trick counter sits 8 pixels above the bottom edge.
    EXPECT_EQ(893 - 30 - 8, out.trickCounter.y);
    EXPECT_EQ(wxSize(187, 30), out.trickCounter.GetSize());  // three quarters of a hand in the cards view
    EXPECT_EQ(500 - 187 / 2, out.trickCounter.x);
}

TEST(TableLayout, AShortTableShrinksTheTrickCounterToTheRoomUnderTheBottomHand)
{
    // The bottom hand ends at 312 + 100 = 412; the counter's best is 187 x 30.
    const struct {
        int height;
        wxSize counter;
    } cases[] = {
        {412 + 8 + 30 + 8, wxSize(187, 30)},  // just room
        {412 + 8 + 15 + 8, wxSize(93, 15)},   // half the room: half the size
        {412 + 8, wxSize(0, 0)},              // none
    };
    for (const auto& c : cases) {
        TableLayoutInput in = CardsView(wxSize(1000, c.height));
        const TableLayout out = ComputeTableLayout(in);
        EXPECT_EQ(c.counter, out.trickCounter.GetSize()) << c.height;
        EXPECT_LE(out.trickCounter.GetBottom() + 1, c.height - 8 + (c.counter.y == 0 ? 8 : 0)) << c.height;
        EXPECT_EQ(500 - c.counter.x / 2, out.trickCounter.x) << c.height;
    }
    // The least height holds the hands, the play area and half the counter.
    TableLayoutInput in = CardsView(wxSize(1000, 600));
    in.client = TableLayoutMinimumSize(in);
    const TableLayout out = ComputeTableLayout(in);
    EXPECT_GE(out.trickCounter.height, 15);
    EXPECT_LE(out.hands[Chair::SOUTH].y + 100, in.client.y);
    EXPECT_GE(out.hands[Chair::WEST].x, 0);
    EXPECT_LE(out.hands[Chair::EAST].x + 250, in.client.x);
}

TEST(TableLayout, HandsTurnClockwiseFromTheTopChair)
{
    const struct {
        int top;
        int atTop, atRight, atBottom, atLeft;
    } cases[] = {
        {Chair::NORTH, Chair::NORTH, Chair::EAST, Chair::SOUTH, Chair::WEST},  // the user South
        {Chair::WEST, Chair::WEST, Chair::NORTH, Chair::EAST, Chair::SOUTH},   // the user East
        {Chair::SOUTH, Chair::SOUTH, Chair::WEST, Chair::NORTH, Chair::EAST},
        {Chair::NONE, Chair::NORTH, Chair::EAST, Chair::SOUTH, Chair::WEST},   // no top chair yet
    };
    for (const auto& c : cases) {
        TableLayoutInput in = CardsView(wxSize(1000, 600));
        in.topChair = Chair(c.top);
        const TableLayout out = ComputeTableLayout(in);
        const TableLayout north = ComputeTableLayout(CardsView(wxSize(1000, 600)));
        EXPECT_EQ(north.hands[Chair::NORTH], out.hands[c.atTop]) << c.top;
        EXPECT_EQ(north.hands[Chair::EAST], out.hands[c.atRight]) << c.top;
        EXPECT_EQ(north.hands[Chair::SOUTH], out.hands[c.atBottom]) << c.top;
        EXPECT_EQ(north.hands[Chair::WEST], out.hands[c.atLeft]) << c.top;
    }
}

TEST(TableLayout, InformationAndReviewPanelsBesideTheTopHand)
{
    TableLayoutInput in = CardsView(wxSize(1600, 900));
    in.diagram = true;
    const TableLayout out = ComputeTableLayout(in);
    const wxPoint top = out.hands[Chair::NORTH];
    // Info width: min(340, (1600 - 32 - 250) / 2) = 340; the score panel's height.
    EXPECT_EQ(wxSize(340, 90), out.gameInfo.GetSize());
    EXPECT_EQ(8, out.gameInfo.y);
    EXPECT_EQ(std::max(top.x - 125 - 340 - 8, std::min(top.x - 340 - 8, 340 - 340 + 8)), out.gameInfo.x);
    EXPECT_EQ(std::min(std::max(top.x + 250 + 8, 1600 - 340 - 8), top.x + 8 + 375), out.scoreInfo.x);
    // The docked lists fill the review places down to 8 pixels above the bottom.
    EXPECT_EQ(900 - 8, out.biddingList.GetBottom() + 1);
    EXPECT_EQ(out.gameInfo.GetRight(), out.biddingList.GetRight());
    EXPECT_EQ(out.scoreInfo.x, out.tricksList.x);
    EXPECT_EQ(out.biddingList, out.carouselStatus);
    EXPECT_EQ(out.tricksList, out.quickMenu);
    // The trick counter is as wide as a hand in the diagram view.
    EXPECT_EQ(250, out.trickCounter.width);
    // The centre panels are centred on the table's centre.
    EXPECT_EQ(out.centre, wxPoint(out.endRound.x + 160, out.endRound.y + 85));
    EXPECT_EQ(out.centre, wxPoint(out.cardChoice.x + 160, out.cardChoice.y + 95));
}

}  // namespace
