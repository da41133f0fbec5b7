// The texts of the table's information and score panels for each state, in
// English and Dutch: game information (dealer and vulnerability, contract,
// tricks), the score lines from both sides, the board and round rows, and
// the countdown arithmetic.
#include "table/infotexts.h"

#include "app/language.h"
#include "model/board.h"
#include "model/history.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Checks the functions that turn board, record and score values into panel text, by calling them
// directly with no window or table. Most tests walk an array of cases, one row per state, and
// compare the returned text with the exact string, so a change of spacing, sign or wording fails.
// Two shared languages, one English and one Dutch, serve all the cases. Numbers at the ends of the
// int range are mixed in, so the arithmetic behind the texts is held to its limits as well.
const Language& English()
{
    // A function-local static is built on the first call and lives until the program ends, so the
    // case tables can keep its address in a pointer.
    static const Language language(1, 1);
    return language;
}

const Language& Dutch()
{
    static const Language language(2, 2);
    return language;
}

// Each row fills a fresh board and record and checks three texts made from them; the null pointers
// that stand for no board or no record come after the loop.
TEST(GameInfoTexts, DealerVulnerabilityContractAndTricks)
{
    struct Case {
        const Language* language;
        int dealer;
        int vulnerability;
        bool closed;
        // In these rows strain 1 prints as clubs, 3 as hearts, 4 as spades and 5 as NT; penalty 1
        // adds nothing, 2 adds X and 3 adds XX. Declarer -1 goes with an auction still open, where
        // the contract reads "-" and the tricks text is empty.
        int level, strain, penalty, declarer;
        // Stored by side but printed by role: with West as declarer, 5 for North-South and 7 for
        // East-West must read "Decl 7 - Def 5".
        int tricksNS, tricksEW;
        const char* dealerVul;
        const char* contract;
        const char* tricks;
    };
    const Case cases[] = {
        {&English(), Chair::SOUTH, 1, false, 0, 0, 1, -1, 0, 0, "South / None", "-", ""},
        {&English(), Chair::NORTH, 2, true, 4, 4, 1, Chair::SOUTH, 3, 1, "North / NS", "4\u2660 by S", "Decl 3 - Def 1"},
        {&English(), Chair::EAST, 3, true, 3, 5, 2, Chair::WEST, 5, 7, "East / EW", "3NTX by W", "Decl 7 - Def 5"},
        {&English(), Chair::WEST, 4, true, 7, 1, 3, Chair::EAST, 0, 0, "West / Both", "7\u2663XX by E", "Decl 0 - Def 0"},
        {&Dutch(), Chair::NORTH, 4, true, 2, 3, 1, Chair::NORTH, 8, 2, "Noord / Allen", "2\u2665 door N", "Leider 8 - Tgsp 2"},
        {&Dutch(), Chair::SOUTH, 1, false, 0, 0, 1, -1, 0, 0, "Zuid / Niemand", "-", ""},
    };
    for (const Case& c : cases) {
        CBoard board;
        board.number = 7;
        board.dealer = Chair(c.dealer);
        board.vulnerability = c.vulnerability;
        // The board is declared first, so it outlives the record that is given its address.
        CHistory record(&board);
        record.auctionClosed = c.closed;
        record.contract = Contract(Bid(c.level, c.strain), c.penalty);
        record.declarer = Chair(c.declarer);
        record.tricksNS = c.tricksNS;
        record.tricksEW = c.tricksEW;
        EXPECT_EQ(c.dealerVul, DealerVulnerabilityText(*c.language, &board)) << c.dealerVul;
        EXPECT_EQ(c.contract, GameContractText(*c.language, &record)) << c.dealerVul;
        EXPECT_EQ(c.tricks, GameTricksText(*c.language, &record)) << c.dealerVul;
    }
    // Without a board: only the scoring name, no dealer; no record: "-".
    EXPECT_EQ("Match Points", GameInfoTitle(English(), 1, nullptr));
    // The scoring name is followed by the board number here, where the call above, without a
    // board, gives the name alone.
    CBoard board;
    board.number = 12;
    EXPECT_EQ("Butler 12", GameInfoTitle(English(), 2, &board));
    EXPECT_EQ("", DealerVulnerabilityText(English(), nullptr));
    EXPECT_EQ("-", GameContractText(English(), nullptr));
    EXPECT_EQ("", GameTricksText(English(), nullptr));
}

// Scores are given from North-South's side. For East or West the totals swap places and the signs
// turn, while a spectator keeps North-South's view with the sides named instead of We and They.
TEST(ScoreTexts, RunningScoreFromEitherSide)
{
    struct Case {
        const char* what;
        const Language* language;
        // In the IMP rows the second and third numbers are the two totals: 23 and 18 give +5. In
        // the percentage rows the last two are hundredths of a percent: 5432 reads 54.32%, and
        // from East-West 10000 - 5432 = 4568 reads 45.68%.
        TableScore score;
        int scoring;
        int activityType;
        int viewChair;
        const char* row2;
        const char* row3;
    };
    // For the smallest percentage, 10000 - INT_MIN does not fit an int, so it must stop at
    // 2147483647. Divided by 100 that is 21474836.47, which a float can hold only as 21474836.
    const Case cases[] = {
        {"IMPs, North-South", &English(), {4, 23, 18, 0, 3}, 2, 0, Chair::SOUTH, "+5 (We: 23 They: 18)", "+3 "},
        {"IMPs, East-West", &English(), {4, 23, 18, 0, 3}, 2, 0, Chair::EAST, "-5 (We: 18 They: 23)", "-3 "},
        {"IMPs, a spectator's view", &English(), {4, 23, 18, 0, 3}, 2, 0, Chair::SPECTATOR,
         "+5 (NS: 23 EW: 18)", "+3 "},
        {"no score yet, IMPs", &English(), {0, -1, -1, 0, 0}, 2, 0, Chair::NORTH, "0 (We: 0 They: 0)", "-"},
        {"percentages, North-South", &English(), {4, 10, 10, 5432, 6100}, 1, 0, Chair::NORTH, "54.32%", "61.00%"},
        {"percentages, East-West", &English(), {4, 10, 10, 5432, 6100}, 1, 0, Chair::WEST, "45.68%", "39.00%"},
        {"no score yet, percentages", &English(), {0, -1, -1, 0, 0}, 1, 0, Chair::NORTH, "-", "-"},
        {"competition average", &English(), {2, 30, 10, 125, -20}, 2, 1, Chair::NORTH, "+20 (We: 30 They: 10)",
         "-20 (Avg: +1.25)"},
        {"competition average, East-West", &English(), {2, 30, 10, 125, -20}, 2, 1, Chair::EAST,
         "-20 (We: 10 They: 30)", "+20 (Avg: -1.25)"},
        {"Dutch IMPs", &Dutch(), {4, 23, 18, 0, 3}, 2, 0, Chair::SOUTH, "+5 (Wij: 23 Zij: 18)", "+3 "},
        {"Dutch spectator", &Dutch(), {4, 23, 18, 0, 3}, 2, 0, Chair::SPECTATOR, "+5 (NZ: 23 OW: 18)", "+3 "},
        {"Dutch percentages", &Dutch(), {4, 10, 10, 5432, 6100}, 1, 0, Chair::EAST, "45,68%", "39,00%"},
        // A hostile server's numbers at the ends of the range: turned for
        // East-West, they stop at the other end (shown to a float's precision).
        {"smallest average, East-West", &English(), {2, 30, 10, INT_MIN, INT_MIN}, 2, 1, Chair::EAST,
         "-20 (We: 10 They: 30)", "+2147483647 (Avg: +21474836.00)"},
        {"largest scores apart", &English(), {2, INT_MAX, INT_MIN, 0, 0}, 2, 0, Chair::NORTH,
         "+2147483647 (We: 2147483647 They: -2147483648)", "0 "},
        {"largest scores apart, East-West", &English(), {2, INT_MAX, INT_MIN, 0, 0}, 2, 0, Chair::WEST,
         "-2147483648 (We: -2147483648 They: 2147483647)", "0 "},
        {"smallest percentage, East-West", &English(), {4, 10, 10, INT_MIN, INT_MAX}, 1, 0, Chair::EAST,
         "21474836.00%", "-21474736.00%"},
    };
    for (const Case& c : cases) {
        ScoreView view;
        view.scoring = c.scoring;
        view.activityType = c.activityType;
        view.viewChair = c.viewChair;
        view.tableLabel = "T3";
        const ScoreTexts texts = FormatTableScore(*c.language, c.score, view);
        EXPECT_EQ(c.row2, texts.score) << c.what;
        EXPECT_EQ(c.row3, texts.last) << c.what;
    }
}

// The levels 2 and 9 are set for all rows but show just in the competition row without quick play;
// the room decides the ending for activity type 2.
TEST(ScoreTexts, TitleNamesTheTableAndItsKind)
{
    struct Case {
        int activityType;
        bool quickPlay;
        bool openRoom;
        const char* title;
    };
    const Case cases[] = {
        {0, false, false, "T3"},
        {1, true, false, "T3 - Tarvelo"},
        {1, false, false, "T3 - Competition 2-9"},
        {2, false, true, "T3 - Open"},
        {2, false, false, "T3 - Closed"},
    };
    for (const Case& c : cases) {
        ScoreView view;
        view.activityType = c.activityType;
        view.quickPlay = c.quickPlay;
        view.openRoom = c.openRoom;
        view.tableLabel = "T3";
        view.playingMode = 0;
        view.lowestLevel = 2;
        view.highestLevel = 9;
        // An empty score is enough, as the title alone is compared.
        EXPECT_EQ(c.title, FormatTableScore(English(), TableScore{}, view).title) << c.title;
    }
}

TEST(ScoreTexts, BoardAndRoundRows)
{
    // A quick-play table with three boards a round counts 1/3 .. 3/3 and stays there.
    const char* const quick[] = {"1/3", "2/3", "3/3", "3/3", "3/3"};
    // The count names the board after those played: 0 played gives 1/3, and 3 or 4 played would
    // pass the round, so it holds at 3/3.
    for (int played = 0; played < 5; ++played)
        EXPECT_EQ(quick[played], BoardCountText(played, true, 3)) << played;
    // Without quick play the total is left out, even though 3 is passed.
    EXPECT_EQ("5", BoardCountText(4, false, 3));
    // With zero boards a round there is no total to show or to stop at, so the count stands alone.
    EXPECT_EQ("1", BoardCountText(0, true, 0));
    // Adding one to INT_MAX would overflow, so the count has to stay there.
    EXPECT_EQ("2147483647", BoardCountText(INT_MAX, false, 3));

    struct Case {
        bool board;
        int number, first, second, perRound;
        bool halves;
        const char* text;
    };
    // Board 9 in a round starting at 7 is 9 - 7 + 1 = 3. With halves, 8 boards a round count as 4.
    // A number before the start gives 0, and a zero in either of the two middle values gives "-".
    const Case cases[] = {
        {true, 9, 7, 1, 4, false, "3/4"},  {true, 9, 7, 1, 8, true, "3/4"}, {true, 5, 7, 1, 4, false, "0/4"},
        {false, 9, 7, 1, 4, false, "-"},   {true, 9, 0, 1, 4, false, "-"},  {true, 9, 7, 0, 4, false, "-"},
        {true, INT_MIN, 7, 1, 4, false, "0/4"}, {true, INT_MAX, 1, 1, 4, false, "2147483647/4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, TournamentBoardText(c.board, c.number, c.first, c.second, c.perRound, c.halves))
            << c.text;

    // The first flag adds the half to the text and the second picks which half it is.
    EXPECT_EQ("2/7", RoundText(English(), 2, 7, false, false));
    EXPECT_EQ("2/7 - 1st half", RoundText(English(), 2, 7, true, false));
    EXPECT_EQ("3/7 - 2nd half", RoundText(English(), 3, 7, true, true));
    EXPECT_EQ("3/7 - 2e helft", RoundText(Dutch(), 3, 7, true, true));
}

// The first argument is in seconds, the second in elapsed milliseconds. Whole seconds are taken
// off, so 1999 ms still counts as one: 90 - 1 = 89.
TEST(ScoreTexts, CountdownLeft)
{
    EXPECT_EQ(90, CountdownLeft(90, 0));
    EXPECT_EQ(89, CountdownLeft(90, 1000));
    EXPECT_EQ(89, CountdownLeft(90, 1999));
    EXPECT_EQ(0, CountdownLeft(90, 90000));
    // The result runs on below zero instead of stopping there, so code using it must expect a
    // negative number.
    EXPECT_EQ(-1, CountdownLeft(90, 91000));
}

}  // namespace
