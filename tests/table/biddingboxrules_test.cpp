// The bidding box's rules without a display: which cells may be chosen over
// the contract, where the arrow keys move the selection, what the buttons
// do, where the grid's cells go; and the auction list's columns.
#include "table/biddingboxrules.h"
#include "table/btbasepanel.h"

#include <gtest/gtest.h>

namespace {

// Checks the bidding box's rules and the auction's column order as plain functions, with tables of
// inputs and expected results and no window. Calls are written as codes: the tens digit is the
// level and the last digit the strain, from 1 for clubs to 5 for no trump, so 15 is 1N. Pass,
// double and redouble are 81, 82 and 83, which places them as an eighth row under the seven
// levels. The enabling, key and grid rules all build on this numbering.
TEST(BiddingBoxRules, CellsAboveTheContractAreEnabled)
{
    struct Case {
        int call;
        int contract;  // 0: no bid yet
        bool enabled;
    };
    // A bid needs a higher code than the contract: 21 beats 15, but 24 over 24 is refused. The
    // codes from 81 up stay enabled even over 75; whether a double is allowed is not decided here.
    const Case cases[] = {
        {11, 0, true},   {75, 0, true},   {11, 11, false}, {12, 11, true},  {21, 15, true},
        {15, 21, false}, {24, 24, false}, {25, 24, true},  {31, 25, true},  {74, 75, false},
        {75, 75, false}, {81, 75, true},  {82, 75, true},  {83, 75, true},  {81, 11, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.enabled, IsCellEnabled(Bid(c.call), Bid(c.contract))) << c.call << " over " << c.contract;
}

TEST(BiddingBoxRules, ArrowKeysMoveThroughLevelsAndStrains)
{
    struct Case {
        int from;  // -1: nothing selected
        GridKey key;
        int to;    // a code no cell has clears the selection
    };
    // Left and right change the code by 1, up and down by 10, and moves off the left, top or
    // bottom edge stay put. 74 down gives 84, which has no cell, while 71 down reaches pass. With
    // nothing selected the results are 0, 1 or 9, again codes without a cell, so no key can start
    // a selection.
    const Case cases[] = {
        {11, GridKey::LEFT, 11},   {11, GridKey::UP, 11},     {11, GridKey::RIGHT, 12}, {11, GridKey::DOWN, 21},
        {15, GridKey::RIGHT, 15},  {35, GridKey::LEFT, 34},   {71, GridKey::DOWN, 81},  {74, GridKey::DOWN, 84},
        {75, GridKey::DOWN, 85},   {81, GridKey::RIGHT, 82},  {82, GridKey::RIGHT, 83}, {83, GridKey::RIGHT, 84},
        {81, GridKey::DOWN, 81},   {81, GridKey::UP, 71},     {83, GridKey::UP, 73},    {-1, GridKey::LEFT, 1},
        {-1, GridKey::RIGHT, 0},   {-1, GridKey::DOWN, 9},    {-1, GridKey::UP, 9},
    };
    for (const Case& c : cases) {
        // A default Bid stands for no selection; the -1 is only this table's marker.
        const Bid from = c.from < 0 ? Bid() : Bid(c.from);
        EXPECT_EQ(c.to, MoveSelection(from, c.key)) << c.from << " key " << static_cast<int>(c.key);
    }
}

TEST(BiddingBoxRules, ButtonsFollowTheCallTheCountdownAndTheExplanation)
{
    struct Case {
        const char* what;
        Bid call;
        int countdown;
        bool emptyExplanation;
        bool ok, alert, alertDefault;
        int stop;
    };
    // OK needs a call, no countdown and an empty explanation; alert needs only the first two. The
    // alert button is the default whenever there is an explanation, even while it is disabled.
    // Bid(0) counts as no call.
    const Case cases[] = {
        {"no call", Bid(), 0, true, false, false, false, 0},
        {"passed-out value", Bid(0), 0, true, false, false, false, 0},
        {"a bid", Bid(14), 0, true, true, true, false, 0},
        {"pass", Bid(81), 0, true, true, true, false, 0},
        {"redouble", Bid(83), 0, true, true, true, false, 0},
        {"countdown", Bid(81), 5, true, false, false, false, 5},
        {"last second", Bid(81), 1, true, false, false, false, 1},
        {"explained", Bid(15), 0, false, false, true, true, 0},
        {"explained, no call", Bid(), 0, false, false, false, true, 0},
        {"explained during countdown", Bid(15), 3, false, false, false, true, 3},
    };
    for (const Case& c : cases) {
        const BiddingButtons b = ComputeBiddingButtons(c.call, c.countdown, c.emptyExplanation);
        EXPECT_EQ(c.ok, b.okEnabled) << c.what;
        EXPECT_EQ(c.alert, b.alertEnabled) << c.what;
        EXPECT_EQ(c.alertDefault, b.alertIsDefault) << c.what;
        EXPECT_EQ(c.stop, b.stopSeconds) << c.what;
    }
}

TEST(BiddingBoxRules, GridSpreadsTheRemainderOverTheFirstColumns)
{
    struct Case {
        int w, h;
        int widths[5];
        int cellHeight;
        int passWidth, doubleX, doubleWidth;
        int pointSize;
    };
    // Five columns share the width less four gaps of one pixel: 127 - 4 = 123 gives 24 each and 3
    // over, one more pixel for each of the first three. Pass spans three columns and two gaps, 72
    // + 2 + 3 = 77; the double's place starts one gap later, at 78, and takes the other two
    // columns.
    const Case cases[] = {
        // W = 127: cw 24, r 3; H = 287: ch 35.
        {127, 287, {25, 25, 25, 24, 24}, 35, 3 * 24 + 2 + 3, 3 * 25 + 3, 2 * 24 + 1 + 0, 7},
        // W = 129: cw 25, r 0.
        {129, 95, {25, 25, 25, 25, 25}, 11, 77, 78, 51, 5},
        // W = 133: cw 25, r 4: the fourth column too, and the shared place.
        {133, 100, {26, 26, 26, 26, 25}, 11, 80, 81, 52, 5},
    };
    for (const Case& c : cases) {
        const BiddingGridLayout layout = ComputeBiddingGrid(c.w, c.h);
        // The expected left edge, advanced by each width and its gap: for 127 the columns start at
        // 0, 26, 52, 78 and 103, and the last ends exactly at 127.
        int x = 0;
        for (int i = 0; i < 5; ++i) {
            for (int level = 1; level <= 7; ++level) {
                // at() throws for a missing code, so a forgotten cell fails the test too.
                const GridCell& cell = layout.cells.at(level * 10 + i + 1);
                EXPECT_EQ(c.widths[i], cell.width) << c.w << " column " << i;
                EXPECT_EQ(x, cell.x) << c.w << " column " << i;
                EXPECT_EQ(1 + (level - 1) * (c.cellHeight + 1), cell.y) << c.w << " level " << level;
                EXPECT_EQ(c.cellHeight, cell.height);
            }
            x += c.widths[i] + 1;
        }
        const GridCell& pass = layout.cells.at(Bid::CODE_PASS);
        EXPECT_EQ(0, pass.x);
        EXPECT_EQ(c.passWidth, pass.width) << c.w;
        EXPECT_EQ(1 + 7 * (c.cellHeight + 1), pass.y);
        const GridCell& dbl = layout.cells.at(Bid::CODE_DOUBLE);
        const GridCell& rdbl = layout.cells.at(Bid::CODE_REDOUBLE);
        EXPECT_EQ(c.doubleX, dbl.x) << c.w;
        EXPECT_EQ(c.doubleWidth, dbl.width) << c.w;
        // Double and redouble lie on the same place, so the box must not show both at once.
        EXPECT_EQ(dbl.x, rdbl.x);
        EXPECT_EQ(dbl.width, rdbl.width);
        EXPECT_EQ(c.pointSize, layout.pointSize) << c.w;
    }
    // A window too small for cells gives empty places, never negative ones.
    for (const auto& [code, cell] : ComputeBiddingGrid(2, 3).cells) {
        // Two pixels cannot even hold the four gaps, so the plain division would go below zero
        // without a lower limit.
        EXPECT_GE(cell.width, 0) << code;
        EXPECT_GE(cell.height, 0) << code;
    }
}

TEST(AuctionColumns, SeatsRunFromTheViewChairsRightHandNeighbour)
{
    struct Case {
        int view;
        int seats[4];  // seat of columns 0-3
    };
    // Seats run clockwise, and column 1 is always the view chair itself.
    const Case cases[] = {
        {Chair::NORTH, {Chair::WEST, Chair::NORTH, Chair::EAST, Chair::SOUTH}},
        {Chair::EAST, {Chair::NORTH, Chair::EAST, Chair::SOUTH, Chair::WEST}},
        {Chair::SOUTH, {Chair::EAST, Chair::SOUTH, Chair::WEST, Chair::NORTH}},
        {Chair::WEST, {Chair::SOUTH, Chair::WEST, Chair::NORTH, Chair::EAST}},
    };
    for (const Case& c : cases)
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(Chair(c.seats[column]), BTBasePanel::SeatOfColumn(Chair(c.view), column)) << c.view;
            // The two functions must be inverses, or calls would land under another seat's header.
            EXPECT_EQ(column, BTBasePanel::ColumnOfSeat(Chair(c.view), Chair(c.seats[column]))) << c.view;
        }
    // Headers: names only while 40 "E"s fit the width.
    EXPECT_TRUE(BTBasePanel::HeadersFitNames(399, 400));
    // The limit is strict: a text exactly as wide as the room does not count as fitting.
    EXPECT_FALSE(BTBasePanel::HeadersFitNames(400, 400));
}

}  // namespace
