// Duplicate scoring, checked against the published scoring chart: the score
// of every contract made exactly, the worth of an overtrick and the penalty
// for 1-13 undertricks are written down as known values; every level,
// strain, doubling, vulnerability and trick count is then composed from them.
#include <gtest/gtest.h>

#include "model/contract.h"
#include "model/contractresult.h"
#include "model/trick.h"
#include "model/support/cards.h"

namespace {

// Compares CalculateContractScore with three tables indexed by doubling and vulnerability, the two
// for made contracts also by strain class, and then with single results written out by hand. The
// contract's text, the sign of a stored ContractResult score and the winner of a trick are checked
// separately. Strains run from 1 to 5 and are reduced to three classes, because the two minors
// score alike and so do the two majors. Contracts are built from a Bid and a penalty value that
// starts at PENALTY_NONE.
enum StrainClass { MINOR, MAJOR, NOTRUMP };

// Strains 1 and 2 are minors, 3 and 4 majors; a higher number counts as no trump.
StrainClass ClassOf(int strain)
{
    return strain <= 2 ? MINOR : strain <= 4 ? MAJOR : NOTRUMP;
}

// Score for making exactly, by doubling (undoubled, doubled, redoubled),
// vulnerability (not, vulnerable), strain class and level 1-7: the familiar
// chart printed on scorecards.
const int kMadeExactly[3][2][3][7] = {
    {   // undoubled
        {{70, 90, 110, 130, 400, 920, 1440}, {80, 110, 140, 420, 450, 980, 1510}, {90, 120, 400, 430, 460, 990, 1520}},
        {{70, 90, 110, 130, 600, 1370, 2140}, {80, 110, 140, 620, 650, 1430, 2210}, {90, 120, 600, 630, 660, 1440, 2220}},
    },
    {   // doubled
        {{140, 180, 470, 510, 550, 1090, 1630}, {160, 470, 530, 590, 650, 1210, 1770}, {180, 490, 550, 610, 670, 1230, 1790}},
        {{140, 180, 670, 710, 750, 1540, 2330}, {160, 670, 730, 790, 850, 1660, 2470}, {180, 690, 750, 810, 870, 1680, 2490}},
    },
    {   // redoubled
        {{230, 560, 640, 720, 800, 1380, 1960}, {520, 640, 760, 880, 1000, 1620, 2240}, {560, 680, 800, 920, 1040, 1660, 2280}},
        {{230, 760, 840, 920, 1000, 1830, 2660}, {720, 840, 960, 1080, 1200, 2070, 2940}, {760, 880, 1000, 1120, 1240, 2110, 2980}},
    },
};

// Worth of one overtrick, by doubling, vulnerability and strain class.
const int kOvertrick[3][2][3] = {
    {{20, 30, 30}, {20, 30, 30}},
    {{100, 100, 100}, {200, 200, 200}},
    {{200, 200, 200}, {400, 400, 400}},
};

// Total penalty for 1-13 undertricks, by doubling and vulnerability.
const int kUndertricks[3][2][13] = {
    {
        {50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650},
        {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300},
    },
    {
        {100, 300, 500, 800, 1100, 1400, 1700, 2000, 2300, 2600, 2900, 3200, 3500},
        {200, 500, 800, 1100, 1400, 1700, 2000, 2300, 2600, 2900, 3200, 3500, 3800},
    },
    {
        {200, 600, 1000, 1600, 2200, 2800, 3400, 4000, 4600, 5200, 5800, 6400, 7000},
        {400, 1000, 1600, 2200, 2800, 3400, 4000, 4600, 5200, 5800, 6400, 7000, 7600},
    },
};

// The empty first entry lets a strain from 1 to 5 index the names directly.
const char* const kStrainNames[] = {"", "C", "D", "H", "S", "N"};

TEST(Scoring, EveryContractAgreesWithTheScoringChart)
{
    int checked = 0;
    for (int level = 1; level <= 7; ++level)
        for (int strain = 1; strain <= 5; ++strain)
            for (int doubling = 0; doubling < 3; ++doubling)
                for (int vul = 0; vul < 2; ++vul)
                    for (int tricks = 0; tricks <= 13; ++tricks) {
                        // Relies on the undoubled, doubled and redoubled penalties being
                        // consecutive values, in the order of the tables' first index.
                        Contract contract(Bid(level, strain), PENALTY_NONE + doubling);
                        // A contract of level n needs n tricks beyond the first six, so level 3
                        // needs 9.
                        int needed = level + 6;
                        int expected;
                        // For example 3N undoubled, not vulnerable, with 10 tricks: 400 for the 9
                        // needed plus one overtrick at 30 makes 430. With 7 tricks it is two down,
                        // which reads index 9 - 7 - 1 = 1 and gives -100.
                        if (tricks >= needed)
                            expected = kMadeExactly[doubling][vul][ClassOf(strain)][level - 1] +
                                       (tricks - needed) * kOvertrick[doubling][vul][ClassOf(strain)];
                        else
                            expected = -kUndertricks[doubling][vul][needed - tricks - 1];
                        ASSERT_EQ(expected, CalculateContractScore(contract, tricks, vul == 1))
                            << level << kStrainNames[strain] << std::string(doubling, 'X') << (vul ? " vul " : " nv ")
                            << tricks << " tricks";
                        ++checked;
                    }
    // 2940 combinations; the count shows that no loop was cut short.
    EXPECT_EQ(7 * 5 * 3 * 2 * 14, checked);
}

TEST(Scoring, WellKnownResults)
{
    struct Case {
        // Level in the tens and strain in the units: 35 is 3N, 24 is 2S.
        int code;
        int penalty;
        int tricks;
        bool vul;
        int score;
    } cases[] = {
        {35, PENALTY_NONE, 9, false, 400},
        {15, PENALTY_NONE, 8, false, 120},
        {24, PENALTY_DOUBLE, 8, true, 670},
        {75, PENALTY_REDOUBLE, 13, true, 2980},
        {63, PENALTY_NONE, 12, true, 1430},
        {44, PENALTY_DOUBLE, 6, false, -800},
        {44, PENALTY_DOUBLE, 6, true, -1100},
        {31, PENALTY_REDOUBLE, 8, false, -200},
        {14, PENALTY_NONE, 4, true, -300},
        {14, PENALTY_DOUBLE, 10, false, 460},  // three doubled overtricks: 160 + 3 x 100
        {51, PENALTY_NONE, 11, false, 400},
        {41, PENALTY_NONE, 10, true, 130},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.score, CalculateContractScore(Contract(Bid(c.code), c.penalty), c.tricks, c.vul)) << c.code;
}

// Both the passed-out contract and a default one score 0, whatever the tricks and vulnerability.
TEST(Scoring, NoBidScoresNothing)
{
    EXPECT_EQ(0, CalculateContractScore(Contract(Bid(0, 0), PENALTY_NONE), 0, false));
    EXPECT_EQ(0, CalculateContractScore(Contract(), 7, true));
}

TEST(Scoring, ImpossibleTrickCountsScoreNothing)
{
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, and its
    // negation would have a wider type than the other list entries. The extremes would also
    // overflow a careless difference between needed and taken tricks.
    for (int tricks : {-1, 14, -2147483647 - 1, 2147483647})
        for (int penalty : {PENALTY_NONE, PENALTY_REDOUBLE})
            EXPECT_EQ(0, CalculateContractScore(Contract(Bid(75), penalty), tricks, true)) << tricks;
    // The ends of the valid range still score: 0 tricks in 7N is 13 down, 13 tricks just makes it.
    EXPECT_EQ(-7600, CalculateContractScore(Contract(Bid(75), PENALTY_REDOUBLE), 0, true));
    EXPECT_EQ(2980, CalculateContractScore(Contract(Bid(75), PENALTY_REDOUBLE), 13, true));
}

TEST(ContractText, Forms)
{
    EXPECT_EQ("4SX", Contract(Bid(44), PENALTY_DOUBLE).ToString());
    EXPECT_EQ("3NXX", Contract(Bid(35), PENALTY_REDOUBLE).ToString());
    EXPECT_EQ("1C", Contract(Bid(11), PENALTY_NONE).ToString());
    // A bid of level 0 and strain 0 is a passed-out board, which prints differently from a
    // contract that was never set.
    EXPECT_EQ("PASSED_OUT", Contract(Bid(0, 0), PENALTY_NONE).ToString());
    EXPECT_EQ("-", Contract().ToString());
}

TEST(ContractResult, ScoreIsKeptFromNorthSouthsSide)
{
    ContractResult west;
    west.contract = Contract(Bid(43), PENALTY_NONE);
    west.declarer = Chair::WEST;
    west.tricks = 10;
    west.CalculateScore();
    // 4H made exactly is worth 420 to West's side, so it is stored negative.
    EXPECT_EQ(-420, west.score);

    // The copy keeps the 4H contract and the old score of -420 until CalculateScore runs again.
    ContractResult south = west;
    south.declarer = Chair::SOUTH;
    south.tricks = 9;
    south.vulnerable = true;
    south.CalculateScore();
    // One down vulnerable costs 100. South belongs to the side the score is kept for, so the sign
    // stays as calculated.
    EXPECT_EQ(-100, south.score);
}

TEST(Trick, Winner)
{
    struct Case {
        const char* name;
        // In the order played, starting with the leader's card.
        const char* cards[4];
        int trump;
        int leader;
        // Counted from the leader, not from North. With East leading, position 2 is West, as the
        // chairs go round North, East, South, West.
        int position;
        int winner;
    } cases[] = {
        {"ruff and overruff", {"HA", "S2", "H3", "S5"}, SUIT_SPADES, Chair::NORTH, 3, Chair::WEST},
        {"underruff does not win", {"HA", "S5", "H3", "S2"}, SUIT_SPADES, Chair::NORTH, 1, Chair::EAST},
        {"trumps led", {"S9", "SK", "SA", "HA"}, SUIT_SPADES, Chair::EAST, 2, Chair::WEST},
        {"discard never wins", {"D7", "CA", "D8", "HA"}, SUIT_SPADES, Chair::SOUTH, 2, Chair::NORTH},
        {"no trump: highest of the led suit", {"C2", "SA", "CK", "CQ"}, STRAIN_NOTRUMP, Chair::WEST, 2, Chair::EAST},
        {"no trump other value", {"C2", "SA", "CK", "CQ"}, 0, Chair::WEST, 2, Chair::EAST},
        {"lead holds", {"DA", "D2", "D3", "D4"}, SUIT_CLUBS, Chair::NORTH, 0, Chair::NORTH},
        {"trump led is a trump", {"C2", "HA", "C3", "HK"}, SUIT_CLUBS, Chair::NORTH, 2, Chair::SOUTH},
    };
    for (const auto& c : cases) {
        CTrick trick;
        for (int i = 0; i < 4; ++i)
            trick.cards[i] = C(c.cards[i]);
        // CalcWinner needs the leader to turn the winning position into a chair.
        trick.leader = c.leader;
        EXPECT_EQ(c.position, trick.CalcWinner(c.trump)) << c.name;
        EXPECT_EQ(Chair(c.winner), trick.winner) << c.name;
    }
}

// The four cards are present and just the leader is missing: the result is -1 and the winner keeps
// its default.
TEST(Trick, WithoutALeaderNoWinnerIsDecided)
{
    CTrick trick;
    for (int i = 0; i < 4; ++i)
        trick.cards[i] = Card(i + 1);
    EXPECT_EQ(-1, trick.CalcWinner(SUIT_SPADES));
    EXPECT_EQ(Chair(), trick.winner);
}

}  // namespace
