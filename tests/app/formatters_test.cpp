// Display texts of calls, cards, contracts, results, scores, durations,
// activities and the carousel, in English and Dutch.
#include "app/language.h"

#include "model/board.h"
#include "model/card.h"
#include "model/carousel.h"
#include "model/history.h"
#include "model/user.h"
#include "model/utf8.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>
#include <vector>

namespace {

const std::string kSpade = "\u2660";
const std::string kHeart = "\u2665";

// The first constructor argument is the interface language, the second the language of the card
// letters. Both are equal here; the test of suits and ranks mixes them.
class FormattersTest : public ::testing::Test {
protected:
    Language en{Language::ENGLISH, Language::ENGLISH};
    Language nl{Language::DUTCH, Language::DUTCH};
};

// A deal with every card ('A' + index 1..52).
std::string FullDeal()
{
    // The characters run from 'B' for card 1 to 'u' for card 52, each card once.
    std::string deal;
    for (int index = 1; index <= 52; ++index) deal += static_cast<char>('A' + index);
    return deal;
}

// Four spades by North, not vulnerable, with the given tricks of North-South.
struct PlayedBoard {
    CBoard board;
    // The record comes from board and is not freed here. It may be used only while this object
    // lives, and a copy of the object would still point at the record of the original.
    CHistory* record = nullptr;

    explicit PlayedBoard(int declarerTricks, int scoreNS, int status = 1)
    {
        board.Setup(11, 1, 7, Chair::NORTH, VUL_NONE, FullDeal());
        record = board.GetOrCreateHistory(5);
        // A bid is level, then suit, with suits counted 1 clubs to 5 no trump, so (4, 4) is four
        // spades.
        record->contract = Contract(Bid(4, 4), PENALTY_NONE);
        record->declarer = Chair::NORTH;
        record->SetDeclarerTricks(declarerTricks);
        record->SetOpeningLead(Card(1));  // ace of spades
        // The score is stored as given, from the side of North-South, and not worked out from the
        // tricks. A caller must pass a matching pair, such as 11 tricks and 450.
        record->score = scoreNS;
        record->scoreStatus = status;
    }
};

}  // namespace

// ---------------------------------------------------------------------------
// Calls, cards and suits

TEST_F(FormattersTest, Calls)
{
    // A code is ten times the level plus the suit: 35 is three no trump, 72 seven diamonds. 0 and
    // 81 both mean pass, 82 is double and 83 redouble. The letters flag changes only the suit
    // symbol; passes, doubles and no trump read the same either way.
    struct Case {
        int code;
        bool letters;
        std::string english, dutch;
    };
    const Case cases[] = {
        {0, false, "pass", "pas"},
        {81, true, "pass", "pas"},
        {82, false, "dbl", "dbl"},
        {83, false, "rdbl", "rdbl"},
        {35, false, "3NT", "3SA"},
        {35, true, "3NT", "3SA"},
        {44, false, "4" + kSpade, "4" + kSpade},
        {44, true, "4S", "4S"},
        {11, true, "1C", "1K"},
        {72, true, "7D", "7R"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(en.GetBidText(c.code, c.letters), c.english) << c.code;
        EXPECT_EQ(nl.GetBidText(c.code, c.letters), c.dutch) << c.code;
        EXPECT_EQ(en.GetBidText(Bid(c.code), c.letters), c.english) << c.code;
    }
    EXPECT_EQ(en.GetBidText(Bid::PASS, false), "pass");
    EXPECT_EQ(en.LocalizeNoTrump("3NT by N"), "3NT by N");
    // Each NT in the text is replaced, not just the first, and the other words stay as they are.
    EXPECT_EQ(nl.LocalizeNoTrump("3NT by N, 1NT"), "3SA by N, 1SA");
}

TEST_F(FormattersTest, SuitsRanksAndCards)
{
    EXPECT_EQ(en.GetSuitText(4, false), kSpade);
    EXPECT_EQ(en.GetSuitText(1, true), "C");
    EXPECT_EQ(nl.GetSuitText(1, true), "K");
    EXPECT_EQ(nl.GetSuitText(5, false), "SA");
    // Suits run from 1 to 5; the numbers just outside give an empty text.
    EXPECT_EQ(en.GetSuitText(0, false), "");
    EXPECT_EQ(en.GetSuitText(6, true), "");

    // Rank letters follow the card language, not the interface language.
    const Language englishCardsDutchText(Language::DUTCH, Language::ENGLISH);
    const Language dutchCardsEnglishText(Language::ENGLISH, Language::DUTCH);
    // Ranks count down from the ace: 1 is the ace, 2 the king, 4 the jack and 12 the three. K is
    // thus a king in English but clubs in Dutch, and H a Dutch king but English hearts, so a
    // letter has a meaning only together with its card language.
    EXPECT_EQ(englishCardsDutchText.GetRankLetter(2), "K");
    EXPECT_EQ(dutchCardsEnglishText.GetRankLetter(2), "H");
    EXPECT_EQ(en.GetRankLetter(12), "3");
    EXPECT_EQ(nl.GetRankLetter(4), "B");
    EXPECT_EQ(en.GetRankLetter(0), "");
    EXPECT_EQ(en.GetRankLetter(14), "");

    // Cards are numbered by suit in blocks of 13, each starting at its ace: 1 spades, 14 hearts,
    // 40 clubs. The suit comes before the rank, and a default card gives nothing at all, not even
    // a symbol.
    EXPECT_EQ(en.GetCardText(Card(1), false), kSpade + "A");
    EXPECT_EQ(en.GetCardText(Card(14), true), "HA");
    EXPECT_EQ(nl.GetCardText(Card(40), true), "KA");  // ace of clubs in Dutch
    EXPECT_EQ(en.GetCardText(Card(), false), "");
    EXPECT_EQ(en.GetRankLetter(Card()), "");

    EXPECT_TRUE(IsSuitSymbol(0x2660));
    EXPECT_TRUE(IsSuitSymbol(0x2666));
    EXPECT_FALSE(IsSuitSymbol(0x2664));  // the hollow spade
    EXPECT_FALSE(IsSuitSymbol('S'));
}

// ---------------------------------------------------------------------------
// Contracts and results

TEST_F(FormattersTest, ShortResult)
{
    // The result is the number of tricks minus six plus the level. Four spades needs 10, so 11
    // gives +1 and 8 gives -2; the exact number is "=" in English and "C" in Dutch.
    EXPECT_EQ(en.GetContractShortText(44, 10), " =");
    EXPECT_EQ(nl.GetContractShortText(44, 10), " C");
    EXPECT_EQ(en.GetContractShortText(44, 11), " +1");
    EXPECT_EQ(en.GetContractShortText(44, 8), " -2");
    // The smallest int minus 10 does not fit in an int, so the difference has to be taken in a
    // wider type.
    EXPECT_EQ(en.GetContractShortText(44, std::numeric_limits<int>::min()), " -2147483658");
    // Pass codes have no level to subtract, so the number of tricks is ignored.
    EXPECT_EQ(en.GetContractShortText(0, 3), " =");
    EXPECT_EQ(en.GetContractShortText(81, 3), " =");
    // The second argument is the penalty: 1 undoubled, 2 doubled (X), 3 redoubled (XX). Positive
    // scores get a plus sign, zero gets none.
    EXPECT_EQ(en.GetContractResultText(44, 1, 11, 650, false), "4" + kSpade + " +1 = +650");
    EXPECT_EQ(en.GetContractResultText(44, 2, 8, -300, true), "4SX -2 = -300");
    EXPECT_EQ(nl.GetContractResultText(0, 1, 0, 0, false), "Rondpas = 0");
}

TEST_F(FormattersTest, ContractLine)
{
    // The arguments are level, suit, penalty, tricks and declarer. The declarer's letter follows
    // the interface language, O standing for Oost.
    EXPECT_EQ(en.FormatContract(4, 4, 2, 11, Chair::NORTH), "4" + kSpade + "X +1 N");
    EXPECT_EQ(nl.FormatContract(3, 5, 3, 9, Chair::EAST), "3SAXX C O");
    EXPECT_EQ(en.FormatContract(Bid(2, 3), 1, 7, Chair(Chair::WEST)), "2" + kHeart + " -1 W");
    EXPECT_EQ(en.FormatContract(0, 0, 1, 0, Chair::NONE), "Pass out");
    EXPECT_EQ(nl.FormatContract(0, 0, 1, 0, Chair::NONE), "Rondpas");
    // Level 8 belongs to the calls that are not bids, so it gives no contract line. Only level 0
    // with suit 0 reads as passed out; a negative suit marks a contract that does not exist.
    EXPECT_EQ(en.FormatContract(8, 2, 1, 0, Chair::NORTH), "");  // a double call
    EXPECT_EQ(en.FormatContract(0, -1, 1, 0, Chair::NORTH), "");  // no contract
    EXPECT_EQ(en.FormatContract(8, 1, 1, 0, Chair::NORTH), "");

    // The result-list form also reads the pass call as passed out.
    EXPECT_EQ(en.TranslateContractCode(81, 1, 0, Chair::NONE), "Pass out");
    EXPECT_EQ(nl.TranslateContractCode(0, 1, 0, Chair::NONE), "Rondpas");
    EXPECT_EQ(en.TranslateContractCode(Contract(Bid(6, 5), PENALTY_REDOUBLE), 13, Chair(Chair::SOUTH)),
              "6NTXX +1 S");
    EXPECT_EQ(en.TranslateContractCode(82, 1, 7, Chair::NORTH), "");
    EXPECT_EQ(en.TranslateContractCode(-1, 1, 7, Chair::NORTH), "");
}

TEST_F(FormattersTest, BoardResultLine)
{
    // The same record is read from both sides: South sees the stored +450, East the negated -450.
    // The card in brackets is the opening lead.
    PlayedBoard made(11, 450);
    EXPECT_EQ(en.GetBoardResultLine(*made.record, Chair::SOUTH, false),
              "4" + kSpade + " +1 by N [" + kSpade + "A] = +450");
    EXPECT_EQ(en.GetBoardResultLine(*made.record, Chair::EAST, false),
              "4" + kSpade + " +1 by N [" + kSpade + "A] = -450");
    // Letters change the contract, never the lead.
    EXPECT_EQ(nl.GetBoardResultLine(*made.record, Chair::NORTH, true), "4S +1 door N [" + kSpade + "A] = +450");
    EXPECT_EQ(en.GetContractText(*made.record, true), "4S");

    // The smallest int has no positive counterpart in int, so negating it for East must happen in
    // a wider type. It is written as a subtraction because 2147483648 by itself is no int literal.
    PlayedBoard extreme(11, -2147483647 - 1);
    EXPECT_EQ(en.GetBoardResultLine(*extreme.record, Chair::EAST, true), "4S +1 by N [" + kSpade + "A] = +2147483648");

    // Status 3 keeps the whole line and adds a remark, whereas status 2 below replaces the line by
    // its short text, although contract, lead and score are filled in.
    PlayedBoard artificial(10, 420, 3);
    EXPECT_EQ(en.GetBoardResultLine(*artificial.record, Chair::SOUTH, true),
              "4S = by N [" + kSpade + "A] = +420 (Artificial Score)");

    PlayedBoard cancelled(10, 420, 2);
    EXPECT_EQ(en.GetBoardResultLine(*cancelled.record, Chair::SOUTH, true), "Canc");

    PlayedBoard empty(10, 0);
    empty.record->contract = Contract();  // a reset record: no score part
    empty.record->SetOpeningLead(Card());
    EXPECT_EQ(en.GetBoardResultLine(*empty.record, Chair::SOUTH, true).find(" = "), std::string::npos);
}

TEST_F(FormattersTest, ClaimTexts)
{
    PlayedBoard board(9, 0);
    board.record->tricksNS = 9;  // nine won, four still to play
    board.record->tricksEW = 0;
    // The second argument is the declarer's final total, not the number of tricks claimed. With
    // nine won and four left, 13 claims all, 9 concedes all and 11 claims two of four. The amounts
    // are worked out for that total, since the record's own score is 0: 13 tricks make three over,
    // +510.
    EXPECT_EQ(en.GetClaimText(board.record, 13), "Declarer claims all remaining tricks for 4" + kSpade + " +3 = +510.");
    EXPECT_EQ(en.GetClaimText(board.record, 9), "Declarer concedes all remaining tricks for 4" + kSpade + " -1 = -50.");
    EXPECT_EQ(en.GetClaimText(board.record, 11),
              "Declarer claims 2 of 4 remaining tricks for 4" + kSpade + " +1 = +450.");
    EXPECT_EQ(nl.GetClaimText(board.record, 11),
              "De leider claimt 2 van de 4 resterende slagen voor 4" + kSpade + " +1 = +450.");
    EXPECT_EQ(en.GetClaimText(nullptr, 11), "");
}

// ---------------------------------------------------------------------------
// Seats, status and scores

TEST_F(FormattersTest, SeatsVulnerabilityAndStatus)
{
    EXPECT_EQ(en.GetChairName(-1), "");
    // 4 is the spectator's place after the four seats; -1 and 6 name nobody.
    EXPECT_EQ(en.GetChairName(4), "Spectator");
    EXPECT_EQ(nl.GetChairName(Chair(Chair::EAST)), "Oost");
    EXPECT_EQ(en.GetChairName(6), "");
    EXPECT_EQ(en.GetVulnerabilityText(1), "None");
    EXPECT_EQ(en.GetVulnerabilityShortText(1), "-");
    EXPECT_EQ(nl.GetVulnerabilityText(4), "Allen");
    EXPECT_EQ(nl.GetVulnerabilityShortText(2), "NZ");
    // Vulnerability codes start at 1, so 0 is not "None" but has no text, like 5.
    EXPECT_EQ(en.GetVulnerabilityText(0), "");
    EXPECT_EQ(en.GetVulnerabilityShortText(5), "");
    EXPECT_EQ(en.GetSpecialScoreText(0, false), "Board is being played");
    EXPECT_EQ(en.GetSpecialScoreText(2, false), "Board is cancelled");
    EXPECT_EQ(en.GetSpecialScoreText(3, false), "Artificial Score");
    EXPECT_EQ(en.GetSpecialScoreText(2, true), "Canc");
    EXPECT_EQ(nl.GetSpecialScoreText(3, false), "Arbitraire score");
    EXPECT_EQ(nl.GetSpecialScoreText(0, false), "Spel wordt gespeeld");
    // Status 1 is a normally scored board, which needs no remark.
    EXPECT_EQ(en.GetSpecialScoreText(1, false), "");
}

TEST_F(FormattersTest, Scores)
{
    struct Case {
        int kind, score;
        bool hundredths;
        const char *english, *dutch;
    };
    // Kind 1 is a percentage and is stored in hundredths whatever the flag says: 5450 is 54.50%.
    // For kinds 2 and 3 the flag decides, so 250 reads +2.50 with it and 3 reads +3 without it.
    // Zero carries no sign.
    const Case cases[] = {
        {2, 0, false, "0 IMP", "0 IMP"},
        {2, 3, false, "+3 IMP", "+3 IMP"},
        {2, -3, false, "-3 IMP", "-3 IMP"},
        {2, 250, true, "+2.50 IMP", "+2,50 IMP"},
        {3, -1075, true, "-10.75 IMP", "-10,75 IMP"},
        {1, 5450, false, "54.50%", "54,50%"},
        {1, 5450, true, "54.50%", "54,50%"},
        {1, 0, false, "0.00%", "0,00%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(en.FormatScore(c.kind, c.score, c.hundredths), c.english) << c.kind << " " << c.score;
        EXPECT_EQ(nl.FormatScore(c.kind, c.score, c.hundredths), c.dutch) << c.kind << " " << c.score;
    }
    EXPECT_EQ(en.FormatImps(2, 4, false), "+4 IMP");
    // FormatImp adds no plus sign, unlike FormatImps above; a minus sign is shown by it as well.
    EXPECT_EQ(en.FormatImp(250, true), "2.50 IMP");
    EXPECT_EQ(en.FormatImp(-4, false), "-4 IMP");
    EXPECT_EQ(nl.FormatVp(1575, true), "15,75 VP");
    EXPECT_EQ(en.FormatVp(17, false), "17 VP");
}

// Decimals never take the separator of the C locale (GTK sets it from the
// environment); only the interface language decides.
TEST_F(FormattersTest, DecimalsIgnoreTheCLocale)
{
    // setlocale returns a pointer to storage that the next call may overwrite, so the name is
    // copied before the locale changes.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // A failed setlocale call leaves the locale as it was, so the second name is tried only if the
    // first is not installed, and the checks still run if both fail.
    const bool haveCommaLocale = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "nl_NL.UTF-8");
    EXPECT_EQ(en.FormatDecimal(2.5, 2), "2.50");
    EXPECT_EQ(nl.FormatDecimal(2.5, 2), "2,50");
    EXPECT_EQ(en.FormatDecimal(1234.5678, 1), "1234.6");
    EXPECT_EQ(en.FormatDecimal(3, 0), "3");
    EXPECT_EQ(nl.ReplaceParameters("\\p1", {"5000"}, true), "50,00%");
    // The locale belongs to the whole process and would otherwise stay changed for later tests.
    // The checks above use EXPECT, which goes on after a failure, so this line is reached.
    std::setlocale(LC_ALL, saved.c_str());
    if (!haveCommaLocale) GTEST_LOG_(INFO) << "no comma locale installed; checked under the C locale only";
}

TEST_F(FormattersTest, ScoringNamesAndLevels)
{
    EXPECT_EQ(en.GetScoringName(1), "Match Points");
    EXPECT_EQ(en.GetScoringInitial(1), "M");
    EXPECT_EQ(nl.GetScoringInitial(1), "P");
    EXPECT_EQ(en.GetScoringName(4), "Course");
    // Scoring names exist for 1 to 4; the numbers on either side give empty texts.
    EXPECT_EQ(en.GetScoringName(5), "");
    EXPECT_EQ(en.GetScoringInitial(0), "");
    EXPECT_EQ(en.FormatUserLevel(1, 5, 2), "Match Points 5**");
    EXPECT_EQ(nl.FormatUserLevel(2, 7, 0), "Butler 7");
    // A level far above the maximum: the stars stop at User::MAX_LEVEL_STARS.
    EXPECT_EQ(en.FormatUserLevel(1, 12, 1000), "Match Points 12" + std::string(User::MAX_LEVEL_STARS, '*'));
    // A negative number of stars must count as none, not become a huge length.
    EXPECT_EQ(en.FormatUserLevel(1, 12, -4), "Match Points 12");
}

TEST_F(FormattersTest, TablesAndParticipants)
{
    EXPECT_EQ(en.GetPlayingModeInitial(1), "R");
    EXPECT_EQ(en.GetPlayingModeInitial(2), "C");
    EXPECT_EQ(nl.GetPlayingModeName(1), "Recreatief");
    // Mode 0 is also named as competition; of the modes checked here only 1 is recreational.
    EXPECT_EQ(en.GetPlayingModeName(0), "Competition");
    // The order is scoring, two numbers printed as they are, and playing mode; the first and last
    // become their initials.
    EXPECT_EQ(en.FormatTableInfo(1, 3, 7, 2), "[M 3-7 C]");
    EXPECT_EQ(nl.FormatTableInfo(2, 1, 9, 1), "[B 1-9 R]");
    EXPECT_EQ(en.FormatTableInfo(nullptr), "");
    EXPECT_EQ(en.GetParticipantTypeName(1), "Individual");
    EXPECT_EQ(nl.GetParticipantTypeName(2), "Paren");
    // Teams have type 4, not 3; the gap has no name.
    EXPECT_EQ(en.GetParticipantTypeName(4), "Teams");
    EXPECT_EQ(en.GetParticipantTypeName(3), "");
    // 0 stands for no section and gives a dash, 1 to 26 give the letters, and anything beyond is
    // empty.
    EXPECT_EQ(Language::GetSectionLetter(0), "-");
    EXPECT_EQ(Language::GetSectionLetter(1), "A");
    EXPECT_EQ(Language::GetSectionLetter(26), "Z");
    EXPECT_EQ(Language::GetSectionLetter(27), "");
    EXPECT_EQ(Language::GetSectionLetter(-1), "");
}

// ---------------------------------------------------------------------------
// Times and lists

TEST_F(FormattersTest, Durations)
{
    struct Case {
        long long seconds;
        const char *english, *dutch;
    };
    // Small units are dropped as the time grows: 90 seconds still shows its seconds, 330 gives
    // only five minutes, and 3661 loses its last second. 93784 is 86400 + 7200 + 180 + 4, so one
    // day, two hours and three minutes remain. Zero gives an empty text, which a caller must
    // expect.
    const Case cases[] = {
        {90, "1 minute and 30 seconds", "1 minuut en 30 seconden"},
        {61, "1 minute and 1 second", "1 minuut en 1 seconde"},
        {330, "5 minutes", "5 minuten"},
        {3661, "1 hour and 1 minute", "1 uur en 1 minuut"},
        {7200, "2 hours", "2 uur"},
        {93784, "1 day, 2 hours and 3 minutes", "1 dag, 2 uur en 3 minuten"},
        {172800, "2 days", "2 dagen"},
        {-120, "minus 2 minutes", "minus 2 minuten"},
        {0, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(en.FormatDuration(c.seconds), c.english) << c.seconds;
        EXPECT_EQ(nl.FormatDuration(c.seconds), c.dutch) << c.seconds;
    }
    // The smallest value cannot be negated in its own type, so this checks only that some text
    // comes back.
    EXPECT_FALSE(en.FormatDuration(std::numeric_limits<long long>::min()).empty());
}

TEST_F(FormattersTest, MinutesAndCountdown)
{
    EXPECT_EQ(en.FormatMinutes(30), "0 minutes");
    EXPECT_EQ(en.FormatMinutes(60), "1 minute");
    // Minutes are cut off, not rounded: 119 seconds is still one minute.
    EXPECT_EQ(en.FormatMinutes(119), "1 minute");
    EXPECT_EQ(en.FormatMinutes(120), "2 minutes");
    EXPECT_EQ(nl.FormatMinutes(600), "10 minuten");

    struct Case {
        long long seconds;
        const char *english, *dutch;
    };
    // Unlike FormatDuration, the countdown keeps its seconds and shows zero. Hours appear from
    // 3600 on, and days are split off in front: 90061 is 86400 + 3661, so one day and 1:01:01.
    const Case cases[] = {
        {59, "0:59", "0:59"},
        {3600, "1:00:00", "1:00:00"},
        {90061, "1 day 1:01:01", "1 dag 1:01:01"},
        {180000, "2 days 2:00:00", "2 dagen 2:00:00"},
        {-5, "-0:05", "-0:05"},
        {0, "0:00", "0:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(en.FormatTimeLeft(c.seconds), c.english) << c.seconds;
        EXPECT_EQ(nl.FormatTimeLeft(c.seconds), c.dutch) << c.seconds;
    }
}

TEST_F(FormattersTest, WeekdaysAndLists)
{
    EXPECT_EQ(nl.TranslateWeekdays("Mon 14-12-2026, Tue"), "Ma 14-12-2026, Tue");  // only the first day found
    // The day that is found is replaced wherever it occurs, while other days in the same text stay
    // untranslated.
    EXPECT_EQ(nl.TranslateWeekdays("Sun Sun"), "Zo Zo");
    EXPECT_EQ(en.TranslateWeekdays("Mon 14-12-2026"), "Mon 14-12-2026");
    EXPECT_EQ(nl.TranslateWeekdays("14-12-2026"), "14-12-2026");

    EXPECT_EQ(en.JoinList({}), "");
    EXPECT_EQ(en.JoinList({"a"}), "a");
    EXPECT_EQ(en.JoinList({"a", "b"}), "a and b");
    EXPECT_EQ(en.JoinList({"a", "b", "c"}), "a, b and c");
    EXPECT_EQ(nl.JoinList({"a", "b", "c"}), "a, b en c");
}

// ---------------------------------------------------------------------------
// Activities, clubs, contacts, carousel and teams

TEST_F(FormattersTest, ActivitiesClubsAndContacts)
{
    EXPECT_EQ(en.GetActivityTypeName(3, false), "Tourney");
    EXPECT_EQ(en.GetActivityTypeName(3, true), "Tn");
    EXPECT_EQ(en.GetActivityTypeName(4, true), "VG");
    EXPECT_EQ(nl.GetActivityTypeName(2, false), "Viertallen");
    // An unknown activity gives question marks, not the empty text used for other unknown numbers.
    EXPECT_EQ(en.GetActivityTypeName(7, false), "??");
    EXPECT_EQ(en.GetActivityTypeName(-1, true), "??");
    // Without a name the title is the type alone, with no space after it; trailing spaces of a
    // name are dropped.
    EXPECT_EQ(en.FormatActivityTitle(1, "", false), "Competition");
    EXPECT_EQ(en.FormatActivityTitle(4, "World Cup  ", true), "VG World Cup");
    EXPECT_EQ(nl.FormatActivityTitle(3, "Zondag", false), "Toernooi Zondag");
    // The server's name of any length is cut to a title's length.
    EXPECT_EQ(en.FormatActivityTitle(3, "Lobby" + std::string(60000, ':'), false),
              "Tourney Lobby" + std::string(94, ':') + utf8::ELLIPSIS);

    EXPECT_EQ(en.GetClubName(0), "Test server");
    EXPECT_EQ(nl.GetClubName(2), "NL-server");
    EXPECT_EQ(en.GetClubName(9), "Tarvelo pilot");
    // The club numbers have gaps: 4 has no name although 2 and 9 do.
    EXPECT_EQ(en.GetClubName(4), "");
    EXPECT_EQ(en.GetClubName(-1), "");

    EXPECT_EQ(en.GetContactCodeText(0), "0");
    EXPECT_EQ(en.GetContactCodeText(5), "5");
    // Single digits print as themselves and 101 has a text of its own; 10 and 100 in between give
    // nothing.
    EXPECT_EQ(en.GetContactCodeText(101), "X - Don't seat");
    EXPECT_EQ(en.GetContactCodeText(10), "");
    EXPECT_EQ(en.GetContactCodeText(100), "");
}

TEST_F(FormattersTest, CarouselTexts)
{
    EXPECT_EQ(en.GetCarouselRegistrationText(1, "bob"), "You have subscribed with bob.");
    // State 2 is a registration without a partner, so the name passed in is ignored.
    EXPECT_EQ(en.GetCarouselRegistrationText(2, "bob"), "You are registered individually.");
    EXPECT_EQ(nl.GetCarouselRegistrationText(3, "bob"), "U bent aangemeld met bob.");
    EXPECT_EQ(en.GetCarouselRegistrationText(4, "bob"), "");
    EXPECT_EQ(en.GetCarouselRegistrationText(0, ""), "");

    struct Case {
        int playState, registration;
        bool partnerChose;
        const char* expected;
    };
    // In play state 1 the user waits for the partner unless the partner has chosen already.
    // Registration 2 has no partner to wait for, so there it is the user's own choice. State 2 is
    // the search, and 0 and 5 give no text.
    const Case cases[] = {
        {1, 1, false, "Waiting for your partner's choice."},
        {1, 3, false, "Waiting for your partner's choice."},
        {1, 4, false, "Waiting for your partner's choice."},
        {1, 3, true, "Waiting for your choice."},
        {1, 2, false, "Waiting for your choice."},
        {2, 3, false, "Searching for new arrangement."},
        {0, 3, false, ""},
        {5, 3, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(en.GetCarouselWaitText(c.playState, c.registration, c.partnerChose), c.expected)
            << c.playState << " " << c.registration << " " << c.partnerChose;
    EXPECT_EQ(en.GetCarouselWaitText(3, 3, false), en.Get("CAROUSEL_IN_PLAY"));

    Carousel carousel;
    carousel.playState = 1;
    carousel.registrationState = 3;
    carousel.partner = "bob";
    carousel.chairReady[2] = true;  // South, the partner of a user sitting North
    // This overload finds out by itself whether the partner chose, from the ready flag of the seat
    // opposite. East's partner is West, who is not ready, and a spectator has no partner, so both
    // get the other text.
    EXPECT_EQ(en.GetCarouselWaitText(carousel, Chair::NORTH), "Waiting for your choice.");
    EXPECT_EQ(en.GetCarouselWaitText(carousel, Chair::EAST), "Waiting for your partner's choice.");
    EXPECT_EQ(en.GetCarouselWaitText(carousel, Chair::SPECTATOR), "Waiting for your partner's choice.");
    EXPECT_EQ(en.GetCarouselRegistrationText(carousel), "You are registered with bob.");
}

TEST_F(FormattersTest, AHugePartnerNameOfTheCarouselIsShownCutToTheLengthOfAName)
{
    // The end-of-round panel lays the text out in a label: the server's name
    // of any length shows its first characters of a name's length and an
    // ellipsis; the carousel keeps the whole name.
    const std::pair<std::string, std::string> names[] = {
        {"p" + std::string(110000, ' '), "p" + std::string(48, ' ')},
        {std::string(110000, 's'), std::string(49, 's')},
        {std::string(110000, ':'), std::string(49, ':')},
    };
    // 49 characters stay and the ellipsis makes 50. Spaces at the cut are kept, so "p" is followed
    // by 48 of them.
    for (const auto& [name, kept] : names) {
        const std::string shown = kept + utf8::ELLIPSIS;
        EXPECT_EQ("You have subscribed with " + shown + ".", en.GetCarouselRegistrationText(1, name));
        Carousel carousel;
        carousel.registrationState = 3;
        carousel.partner = name;
        EXPECT_EQ("You are registered with " + shown + ".", en.GetCarouselRegistrationText(carousel));
        EXPECT_EQ(name, carousel.partner);
    }
}

TEST_F(FormattersTest, TeamCompositionAndTextOperations)
{
    // The first name is also the captain. The two spaces after "Pair 1:" are part of the text.
    EXPECT_EQ(en.GetTeamCompositionText("a", "b", "c", "d"), "Pair 1:  a-b - Pair 2: c-d (captain: a)");
    EXPECT_EQ(nl.GetTeamCompositionText("a", "b", "c", "d"), "Paar 1:  a-b - Paar 2: c-d (captain: a)");
    // Both signs of "&&" disappear, so no literal ampersand survives, and the spaces around them
    // remain as a double space.
    EXPECT_EQ(StripAmpersands("&Club && more"), "Club  more");
    EXPECT_EQ(CollapseSpaces("a   b"), "a b");
    // Runs at the ends shrink to one space but are not trimmed away.
    EXPECT_EQ(CollapseSpaces(" a  "), " a ");
}

TEST_F(FormattersTest, WxWrappersKeepUtf8)
{
    const wxString text = nl.Tr("MSG_ERROR_IN_CONFIG");
    // The literal is converted explicitly because wxString would otherwise read narrow text in the
    // encoding of the current locale.
    EXPECT_NE(text.Find(wxString::FromUTF8("geïnstalleerd")), wxNOT_FOUND);
    // Parameters may be numbers, wxString or plain C strings, mixed in one call.
    EXPECT_EQ(en.Tr("MSG_BOARD_RESULT", 3, wxString("4S"), "x"), wxString("Board 3, 4S [x]"));
    EXPECT_EQ(Language::Wx(en.GetBidText(44, false)), wxString::FromUTF8("4\u2660"));
}
