// Placement of the table's children for a client size and the design sizes.
#include "table/tablelayout.h"

#include <gtest/gtest.h>

#include <vector>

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

// A table lower than its parts need (a small screen, a scaled desktop): the
// bottom hand and the dummy's stay whole, inside the table and clear of every
// other part; the others give way.
TEST(TableLayout, AShortTableKeepsTheBottomHandAndTheDummysWhole)
{
    const int least = 8 + 100 + 2 + 200 + 2 + 100;  // the hands and the play area one above the other
    for (int width : {660, 800, 1000}) {
        for (int height = 2 * 100 + 3 * 2; height < least; height += 17) {
            for (int dummy : {Chair::NONE, Chair::NORTH, Chair::EAST, Chair::SOUTH, Chair::WEST}) {
                SCOPED_TRACE(::testing::Message() << width << "x" << height << " dummy " << dummy);
                TableLayoutInput in = CardsView(wxSize(width, height));
                in.dummy = Chair(dummy);
                in.playAreaLeast = 100;
                const TableLayout out = ComputeTableLayout(in);
                EXPECT_TRUE(out.shortTable);
                const wxRect client(in.client);
                std::vector<wxRect> whole;
                for (int c = 0; c < 4; ++c) {
                    const wxRect hand(out.hands[c], out.handSizes[c]);
                    EXPECT_EQ(c == Chair::SOUTH || c == dummy, out.whole[c]) << c;
                    if (!out.whole[c])
                        continue;
                    EXPECT_EQ(in.hand, hand.GetSize()) << c;
                    EXPECT_TRUE(client.Contains(hand)) << c << ": " << hand.x << "," << hand.y;
                    whole.push_back(hand);
                }
                // The bottom hand sits on the bottom edge.
                EXPECT_EQ(height - 100 - 2, out.hands[Chair::SOUTH].y);
                for (const wxRect& hand : whole) {
                    for (int c = 0; c < 4; ++c) {
                        const wxRect other(out.hands[c], out.handSizes[c]);
                        if (other != hand && !out.whole[c] && !other.IsEmpty()) {
                            EXPECT_FALSE(other.Intersects(hand)) << "hand " << c;
                        }
                    }
                    const wxRect play(out.playArea, out.playAreaSize);
                    EXPECT_FALSE(!play.IsEmpty() && play.Intersects(hand)) << "play area";
                    for (const wxRect& panel : {out.gameInfo, out.scoreInfo, out.biddingList, out.tricksList,
                                                out.quickMenu, out.carouselStatus, out.trickCounter})
                        EXPECT_FALSE(!panel.IsEmpty() && panel.Intersects(hand))
                            << panel.x << "," << panel.y << " " << panel.width << "x" << panel.height;
                }
                // The trick keeps at least its least height while no whole
                // hand needs the room.
                if (dummy != Chair::NORTH) {
                    EXPECT_GE(out.playAreaSize.y, std::min(100, height - 100 - 4));
                }
                EXPECT_TRUE(out.playAreaSize.y <= 200 && out.playAreaSize.x == 150);
            }
        }
    }
}

TEST(TableLayout, AShortTableLowersTheTopHandBeforeThePlayArea)
{
    // 350 high: 246 above the bottom hand; the play area keeps its 200, the
    // top hand the 44 left (its caption keeps its place on the lowered cards).
    TableLayoutInput in = CardsView(wxSize(1000, 350));
    in.playAreaLeast = 100;
    TableLayout out = ComputeTableLayout(in);
    EXPECT_EQ(wxSize(150, 200), out.playAreaSize);
    EXPECT_EQ(wxRect(375, 0, 250, 44), wxRect(out.hands[Chair::NORTH], out.handSizes[Chair::NORTH]));
    // Lower still: the play area gives way down to its least height.
    in.client = wxSize(1000, 230);
    out = ComputeTableLayout(in);
    EXPECT_EQ(wxRect(425, 26, 150, 100), wxRect(out.playArea, out.playAreaSize));
    EXPECT_EQ(wxRect(375, 0, 250, 24), wxRect(out.hands[Chair::NORTH], out.handSizes[Chair::NORTH]));
    // The side hands lie beside the play area, lowered to its height.
    EXPECT_EQ(wxRect(577, 26, 250, 100), wxRect(out.hands[Chair::EAST], out.handSizes[Chair::EAST]));
    // The dummy at the top keeps its hand; the play area takes what is left.
    in.client = wxSize(1000, 280);
    in.dummy = Chair(Chair::NORTH);
    out = ComputeTableLayout(in);
    EXPECT_EQ(wxRect(375, 0, 250, 100), wxRect(out.hands[Chair::NORTH], out.handSizes[Chair::NORTH]));
    EXPECT_EQ(wxRect(425, 102, 150, 74), wxRect(out.playArea, out.playAreaSize));
}

TEST(TableLayout, AWholeSideHandMovesTheTableAwayFromItsEdge)
{
    // 620 wide: the side hands would leave the table by 17 pixels each.
    const struct {
        int dummy;
        int centreX;
    } cases[] = {
        {Chair::NONE, 310},
        {Chair::WEST, 250 + 2 + 75},        // the dummy on the left edge
        {Chair::EAST, 620 - 250 - 2 - 75},  // on the right edge
    };
    for (const auto& c : cases) {
        TableLayoutInput in = CardsView(wxSize(620, 600));
        in.dummy = Chair(c.dummy);
        const TableLayout out = ComputeTableLayout(in);
        EXPECT_EQ(c.centreX, out.centre.x) << c.dummy;
        if (c.dummy != Chair::NONE) {
            EXPECT_TRUE(wxRect(in.client).Contains(wxRect(out.hands[c.dummy], in.hand))) << c.dummy;
        }
        EXPECT_TRUE(wxRect(in.client).Contains(wxRect(out.hands[Chair::SOUTH], in.hand))) << c.dummy;
    }
}

}  // namespace
