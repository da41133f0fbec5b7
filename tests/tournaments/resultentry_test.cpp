// Result entry rules: reading typed scores, values and start times (exactly,
// whatever the C locale), the shared choices, vulnerability, the console's
// result, and corrections written into a game record.
#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

#include "model/board.h"
#include "model/history.h"
#include "tournaments/resultentry.h"

using namespace resultentry;

namespace {

// An expected nullopt means the text must be refused. An accepted percentage is held in
// hundredths, so 55,3 becomes 5530; without the percentage flag the value is a whole number.
struct ValueCase {
    const char* text;
    bool percentage;
    std::optional<int> expected;
};

// Both locale tests read these rows. The last one shows the overflow limit: 21474837 still fits a
// 32-bit int, but in hundredths it is 2147483700, 53 above the largest int 2147483647, so it must
// be refused and not wrap round.
const ValueCase VALUE_CASES[] = {
    {"55,3", true, 5530},
    {"55.3", true, 5530},
    {"0,29", true, 29},  // exactly 29 hundredths, not 28
    {"0.29", true, 29},
    {"0,57", true, 57},
    {"100", true, 10000},
    {"12.345", true, 1234},  // further decimals truncated
    {"-1,5", true, -150},
    {",5", true, 50},
    {"3.5", false, 3},
    {"-2", false, -2},
    {"-2.9", false, -2},  // toward zero
    {" 7 ", false, 7},
    {"", true, std::nullopt},
    {"abc", true, std::nullopt},  // never 0
    {"-", false, std::nullopt},
    {".", true, std::nullopt},
    {"1a2", false, std::nullopt},
    {"5%", true, std::nullopt},
    {"99999999999", false, std::nullopt},
    {"21474837", true, std::nullopt},  // hundredths beyond the int range
};

void ExpectValues()
{
    // Expectations do not stop the loop, so one run reports every failing row. The trace puts the
    // text in quotes, which keeps the empty and the space-padded inputs recognisable in the
    // output.
    for (const ValueCase& c : VALUE_CASES) {
        SCOPED_TRACE(std::string("\"") + c.text + (c.percentage ? "\" %" : "\" IMPs"));
        EXPECT_EQ(c.expected, ParseArtificialValue(c.text, c.percentage));
    }
}

// Runs a check under a locale with a decimal comma; false when none is
// installed.
template <typename F>
bool UnderDecimalCommaLocale(F check)
{
    // A null name only queries the locale. The result is copied into a string because a later
    // setlocale call may overwrite the buffer it points to.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    for (const char* name : {"de_DE.UTF-8", "nl_NL.UTF-8", "de_DE.utf8", "nl_NL.utf8", "fr_FR.UTF-8"}) {
        // When a name is not installed, setlocale returns null and leaves the locale as it was, so
        // the loop can go on to the next name with nothing to undo.
        if (std::setlocale(LC_NUMERIC, name)) {
            check();
            // The locale belongs to the whole process; left in place, it would change number
            // formatting and parsing in tests that run afterwards.
            std::setlocale(LC_NUMERIC, previous.c_str());
            return true;
        }
    }
    return false;
}

}  // namespace

TEST(ArtificialValue, ReadsDecimalCommasAndPointsExactly)
{
    ExpectValues();
}

TEST(ArtificialValue, ReadsTheSameUnderADecimalCommaLocale)
{
    // The test is skipped only when none of the listed locales could be set. A wrong value inside
    // the check still fails the test, because the helper returns true whatever the expectations
    // found.
    if (!UnderDecimalCommaLocale([] {
            ExpectValues();
            EXPECT_EQ(std::optional<int>(120), ParseLeadingInteger("120abc"));
        }))
        GTEST_SKIP() << "no locale with a decimal comma is installed";
}

TEST(ArtificialValue, FormatsAndFilters)
{
    // A percentage gets two decimals, padded with zeros: 5 hundredths is written 0,05. The
    // separator is passed in by the caller, and it plays no part for whole numbers.
    EXPECT_EQ("55.30", FormatArtificialValue(5530, true, "."));
    EXPECT_EQ("55,30", FormatArtificialValue(5530, true, ","));
    EXPECT_EQ("0,05", FormatArtificialValue(5, true, ","));
    EXPECT_EQ("-1.50", FormatArtificialValue(-150, true, "."));
    EXPECT_EQ("-3", FormatArtificialValue(-3, false, ","));

    // The filter drops characters where the parser refuses the whole text: "1a2" is filtered to
    // "12", yet ParseArtificialValue rejects it. Either separator may be typed and comes out as
    // the one asked for. A lone minus survives the filter, although it does not yet parse as a
    // number.
    struct { const char* in; const char* sep; const char* out; } filters[] = {
        {"--2", ".", "-2"}, {"1a2", ".", "12"}, {"55.3", ",", "55,3"}, {"5,5", ".", "5.5"},
        {"2-", ".", "2"},   {"x%", ".", ""},    {"-", ".", "-"},
    };
    for (const auto& f : filters)
        EXPECT_EQ(f.out, FilterValueText(f.in, f.sep)) << f.in;
    // What the filter leaves is read back to the value shown.
    EXPECT_EQ(std::optional<int>(-2), ParseArtificialValue(FilterValueText("--2", ","), false));
}

TEST(Score, LeadingInteger)
{
    // Unlike ParseArtificialValue, this reader ignores what follows the digits. A space may
    // precede the number but may not stand between the sign and the digits, and a number too large
    // for an int gives no value at all.
    struct { const char* text; std::optional<int> expected; } cases[] = {
        {"120abc", 120}, {"-50", -50}, {"+90", 90}, {" 420", 420}, {"0", 0},
        {"abc", std::nullopt}, {"", std::nullopt}, {"-", std::nullopt}, {"- 5", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, ParseLeadingInteger(c.text)) << c.text;
}

TEST(StartTime, ParsesAndSchedules)
{
    // Times are seconds since midnight: 19:30 is 19 * 3600 + 30 * 60 = 70200. The hour may have
    // one digit, but the minutes need two.
    struct { const char* text; std::optional<int> seconds; } cases[] = {
        {"00:00", 0}, {"19:30", 70200}, {"9:05", 32700}, {"23:59", 86340},
        {"24:00", std::nullopt}, {"12:60", std::nullopt}, {"1230", std::nullopt}, {"", std::nullopt},
        {"ab:cd", std::nullopt}, {"12:3", std::nullopt}, {":30", std::nullopt}, {"123:00", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.seconds, ParseStartTime(c.text)) << c.text;
    // The start comes first, the current time second. A start already past moves to the next day:
    // 36000 - 36090 + 86400 = 86310.
    EXPECT_EQ(86310, SecondsUntilStart(36000, 36090));  // 90 s ago: tomorrow
    EXPECT_EQ(600, SecondsUntilStart(36600, 36000));
    // A start at this very second gives no wait, not a full day.
    EXPECT_EQ(0, SecondsUntilStart(36000, 36000));
}

TEST(Choices, ContractsLeadsAndResults)
{
    const auto contracts = ContractTexts();
    // Position 0 is the pass, followed by 7 levels of 5 strains in rising order. A contract stands
    // at (level - 1) * 5 + strain, with clubs as 1 and notrump as 5, so 7NT is 6 * 5 + 5 = 35.
    ASSERT_EQ(36u, contracts.size());
    EXPECT_EQ("PASS", contracts[0]);
    EXPECT_EQ("1C", contracts[1]);
    EXPECT_EQ("1NT", contracts[5]);
    EXPECT_EQ("7NT", contracts[35]);
    const auto leads = LeadTexts();
    // The 52 cards start at position 1, suit by suit from clubs to spades and from the two up to
    // the ace. Position 0 stands for no lead.
    ASSERT_EQ(53u, leads.size());
    EXPECT_EQ("C2", leads[1]);
    EXPECT_EQ("CA", leads[13]);
    EXPECT_EQ("SA", leads[52]);
    const auto results = ResultTexts();
    // Overtricks fill positions 0 to 5, "C" (just made) is 6, and undertricks fill 7 to 19. The
    // trick difference is therefore 6 minus the position.
    ASSERT_EQ(20u, results.size());
    EXPECT_EQ("+6", results[0]);
    EXPECT_EQ("C", results[6]);
    EXPECT_EQ("-13", results[19]);

    for (int k = 1; k <= 35; ++k)
        EXPECT_EQ(k, ContractIndex(ContractBid(k))) << k;
    // A pass chosen from the list and no choice at all must stay distinct: position 0 gives code
    // 81, position -1 gives code -1. On the way back, Bid(0, 0) also counts as the pass.
    EXPECT_EQ(81, ContractBid(0).GetCode());
    EXPECT_EQ(-1, ContractBid(-1).GetCode());
    EXPECT_EQ(0, ContractIndex(Bid(0, 0)));
    // The code is ten times the level plus the strain: position 19 is level 4, strain 4, hence 44.
    EXPECT_EQ(44, ContractBid(19).GetCode());  // 4S

    // The lead's wire character: SA is card 1 ("B"), C2 card 52 ("u").
    EXPECT_EQ("B", LeadCard(52).GetChar());
    EXPECT_EQ("u", LeadCard(1).GetChar());
    EXPECT_EQ("", LeadCard(0).GetChar());
    // The loop starts at 0 so that the empty lead also has to survive the round trip.
    for (int i = 0; i <= 52; ++i)
        EXPECT_EQ(i, LeadIndex(LeadCard(i)));

    int made = 0;
    // The console lists only results that are possible for the contract. 3NT needs 9 tricks, so
    // the list runs from +4 (13 tricks) to -9 (none), 14 entries, and `made` receives the position
    // of "C", here 4.
    auto threeNT = ConsoleResultTexts(15, &made);
    ASSERT_EQ(14u, threeNT.size());
    EXPECT_EQ("+4", threeNT.front());
    EXPECT_EQ("-9", threeNT.back());
    EXPECT_EQ("C", threeNT[made]);
    auto sevenNT = ConsoleResultTexts(35, &made);
    EXPECT_EQ("C", sevenNT.front());
    EXPECT_EQ(0, made);
    EXPECT_EQ("-13", sevenNT.back());
    // A pass has no result to choose, so the list is empty and `made` becomes -1, which must not
    // be used as an index.
    EXPECT_TRUE(ConsoleResultTexts(0, &made).empty());
    EXPECT_EQ(-1, made);
}

TEST(Vulnerability, StandardRotation)
{
    // Board: vulnerable for North-South, for East-West.
    struct { int board; bool ns; bool ew; } cases[] = {
        {1, false, false}, {2, true, false},  {3, false, true},  {4, true, true},   {5, true, false},
        {6, false, true},  {7, true, true},   {8, false, false}, {9, false, true},  {10, true, true},
        {11, false, false}, {12, true, false}, {13, true, true}, {14, false, false}, {15, true, false},
        {16, false, true}, {17, false, false}, {32, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.ns, IsVulnerable(c.board, Chair::NORTH)) << c.board;
        EXPECT_EQ(c.ns, IsVulnerable(c.board, Chair::SOUTH)) << c.board;
        EXPECT_EQ(c.ew, IsVulnerable(c.board, Chair::EAST)) << c.board;
        EXPECT_EQ(c.ew, IsVulnerable(c.board, Chair::WEST)) << c.board;
    }
}

TEST(ConsoleResult, FromTheControls)
{
    struct Case {
        const char* name;
        // The selection holds positions in the order contract, declarer, penalty, result, lead.
        // The result is a position in ConsoleResultTexts for that contract, so 4 means made for
        // 3NT but one down for 4S, whose list starts at +3.
        EntrySelection selection;
        int board;
        int code, penalty, declarer, tricks, score;
        const char* lead;
    };
    // Scores are seen from North-South: East going down on board 16 gives +200, West making 4S
    // gives -420. 7NT redoubled and vulnerable is 880 for tricks + 500 game + 1500 grand slam +
    // 100 for the redouble = 2980. A pass discards the declarer, penalty and lead that were still
    // selected.
    const Case cases[] = {
        // 3NT by South, made (position 4 is "C" for level 3), board 1.
        {"3NT= S nv", {15, 2, 0, 4, 0}, 1, 35, 1, 2, 9, 400, ""},
        {"3NT+1 S vul", {15, 2, 0, 3, 52}, 2, 35, 1, 2, 10, 630, "B"},
        {"4S-1 X by E on 16 (EW vul)", {19, 1, 1, 4, 1}, 16, 44, 2, 1, 9, 200, "u"},
        {"4S= W nv board 1", {19, 3, 0, 3, 0}, 1, 44, 1, 3, 10, -420, ""},
        {"7NT= N XX vul", {35, 0, 2, 0, 0}, 4, 75, 3, 0, 13, 2980, ""},
        {"PASS", {0, 1, 1, 0, 5}, 1, 81, 1, 0, 0, 0, ""},
        {"nothing", {}, 1, -1, 1, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ContractResult r = BuildConsoleResult(c.selection, c.board);
        EXPECT_EQ(c.code, r.contract.bid.GetCode());
        EXPECT_EQ(c.penalty, r.contract.penalty);
        EXPECT_EQ(c.declarer, r.declarer.GetValue());
        EXPECT_EQ(c.tricks, r.tricks);
        EXPECT_EQ(c.score, r.score);
        EXPECT_EQ(c.lead, r.lead.GetChar());
    }
}

TEST(NameFilter, LettersAndDigitsUpToTenCharacters)
{
    // The arguments are the character, the current length and the length of the selection it would
    // replace. With 10 characters of which 3 are selected, 7 remain, so one more fits.
    EXPECT_TRUE(IsNameCharacterAllowed('a', 0, 0));
    EXPECT_TRUE(IsNameCharacterAllowed('Z', 9, 0));
    EXPECT_TRUE(IsNameCharacterAllowed('7', 9, 0));
    EXPECT_FALSE(IsNameCharacterAllowed('b', 10, 0));  // an eleventh character
    EXPECT_TRUE(IsNameCharacterAllowed('b', 10, 3));   // replacing a selection
    EXPECT_FALSE(IsNameCharacterAllowed(' ', 0, 0));
    EXPECT_FALSE(IsNameCharacterAllowed('_', 0, 0));
    EXPECT_FALSE(IsNameCharacterAllowed(0xE9, 0, 0));  // é
    EXPECT_FALSE(IsNameCharacterAllowed(0, 0, 0));
}

// Starts each test from 3NT by South making nine tricks, with artificial values already present,
// so a correction can be checked both for what it changes and for what it leaves alone.
class CorrectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        board.id = 7;
        board.number = 2;  // North-South vulnerable
        board.vulnerability = VUL_NS;
        game = board.GetOrCreateHistory(3);
        game->names[0] = "north";
        game->names[1] = "east";
        game->names[2] = "south";
        game->names[3] = "west";
        game->contract = Contract(Bid(3, STRAIN_NOTRUMP), PENALTY_NONE);
        game->declarer = Chair(Chair::SOUTH);
        game->SetDeclarerTricks(9);
        // Contract, declarer and tricks are in place before the score is worked out. Vulnerable
        // 3NT just made is 100 + 500 = 600, the figure that a refused correction must leave
        // standing.
        game->CalculateScore();
        // Percentages in hundredths, 55.30 and 44.70.
        game->resultNS = 5530;
        game->resultEW = 4470;
    }
    CBoard board;
    // Borrowed from the board, which has to outlive it.
    CHistory* game = nullptr;
};

TEST_F(CorrectionTest, ReplacementRecomputesTheScore)
{
    struct Case {
        const char* name;
        Replacement r;
        int code, declarer, tricks, score;
        const char* declarerName;
        const char* lead;
    };
    // Here the result is a position in the full ResultTexts list, not in the console's shortened
    // one: 4S with position 5 is 10 + (6 - 5) = 11 tricks. The rows are applied to the same game
    // one after another, so each must also overwrite the previous contract, declarer and lead. A
    // pass is stored with code 0 and 13 tricks, unlike the console's 81 and 0.
    const Case cases[] = {
        {"4S C by N", {19, 0, 0, 6, 0}, 44, 0, 10, 620, "north", ""},
        {"4S +1 by N", {19, 0, 0, 5, 52}, 44, 0, 11, 650, "north", "B"},
        {"4S -1 by N", {19, 0, 0, 7, 1}, 44, 0, 9, -100, "north", "u"},
        {"2H X -2 by E (not vul)", {8, 1, 1, 8, 0}, 23, 1, 6, 300, "east", ""},
        {"PASS", {0, NO_SELECTION, NO_SELECTION, NO_SELECTION, 0}, 0, 0, 13, 0, "north", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ApplyReplacement(*game, c.r));
        EXPECT_EQ(RESULT_KIND_REPLACED, game->scoreStatus);
        EXPECT_EQ(c.code, game->contract.bid.GetCode());
        EXPECT_EQ(c.declarer, game->declarer.GetValue());
        EXPECT_EQ(c.tricks, game->GetDeclarerTricks());
        EXPECT_EQ(c.score, game->score);
        EXPECT_EQ(c.declarerName, game->declarerName);
        EXPECT_EQ(c.lead, game->GetOpeningLead().GetChar());
        EXPECT_EQ(5530, game->resultNS);  // the artificial values stay
    }
}

TEST_F(CorrectionTest, ImpossibleTrickCountsAreRefusedAndChangeNothing)
{
    // Tricks are level + 6 + (6 - position), and must lie between 0 and 13. The first row gives 4
    // + 6 + 4 = 14.
    const Replacement refused[] = {
        {19, 0, 0, 2, 0},             // 4S +4: 14 tricks
        {1, 0, 0, 19, 0},             // 1C -13: -5 tricks
        {35, 0, 0, 0, 0},             // 7NT +6
        {19, 0, 0, NO_SELECTION, 0},  // a bid without a result
        {NO_SELECTION, 0, 0, 6, 0},   // no contract
    };
    for (const Replacement& r : refused) {
        EXPECT_FALSE(ReplacementTricks(r));
        EXPECT_FALSE(ApplyReplacement(*game, r));
        // The game is not reset between rows, so any partial write by a refused replacement would
        // show up here.
        EXPECT_EQ(35, game->contract.bid.GetCode());
        EXPECT_EQ(9, game->GetDeclarerTricks());
        EXPECT_EQ(600, game->score);
        EXPECT_NE(RESULT_KIND_REPLACED, game->scoreStatus);
    }
    // The edges of the range are accepted: 1C -7 (0 tricks), 7NT C (13).
    EXPECT_EQ(std::optional<int>(0), ReplacementTricks({1, 0, 0, 13, 0}));
    EXPECT_EQ(std::optional<int>(13), ReplacementTricks({35, 0, 0, 6, 0}));
    // Whether a result is possible depends on the level: +6 is refused for 7NT above, but with 1C
    // it gives 7 + 6 = 13 tricks.
    EXPECT_EQ(std::optional<int>(13), ReplacementTricks({1, 0, 0, 0, 0}));
}

TEST_F(CorrectionTest, ArtificialKeepsTheContractAndCopyCarriesTheCorrection)
{
    CHistory copy(*game);
    // An artificial result sets the two values and the status only; contract and score remain
    // those of the game as played.
    ApplyArtificial(copy, 6000, 4000);
    EXPECT_EQ(RESULT_KIND_ARTIFICIAL, copy.scoreStatus);
    EXPECT_EQ(35, copy.contract.bid.GetCode());
    EXPECT_EQ(600, copy.score);
    EXPECT_EQ(5530, game->resultNS);  // the original is untouched

    CHistory replaced(*game);
    ASSERT_TRUE(ApplyReplacement(replaced, {19, 0, 0, 6, 52}));
    // The source comes first, the target second. The correction is made on a separate record and
    // then carried over, so the checks below would fail if any of contract, tricks, score, lead,
    // declarer name or status were left behind.
    CopyCorrection(replaced, *game);
    EXPECT_EQ(44, game->contract.bid.GetCode());
    EXPECT_EQ(10, game->GetDeclarerTricks());
    EXPECT_EQ(620, game->score);
    EXPECT_EQ("B", game->GetOpeningLead().GetChar());
    EXPECT_EQ("north", game->declarerName);
    EXPECT_EQ(RESULT_KIND_REPLACED, game->scoreStatus);
}
