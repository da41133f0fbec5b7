// The played-board rows without a display: what a board row, a match-result
// row and a field row say for each kind of result and each side of the
// table, the order of a board's field, and which typed numbers may be asked
// for.
#include "app/language.h"
#include "model/matchresult.h"
#include "model/support/recordinghost.h"
#include "model/utf8.h"
#include "table/playedboardrows.h"
#include "table/support/playedboards.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

using namespace playedboards;

namespace {

// Builds boards and plays in memory, formats them as the rows of the played-board lists and
// compares each row with the full expected text, tabs included. The fixture installs an English
// Language before each test, because the rows hold words such as pass that depend on it. A test
// fills a PlaySpec, adds it to a board from MakeBoard and passes a user name or a sign to choose
// the side the row is seen from. The check of typed numbers needs none of this and runs without
// the fixture.
class PlayedRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        language = std::make_unique<Language>(Language::ENGLISH, Language::ENGLISH);
        language->Install();
    }
    std::string Row(const CBoard& board, const std::string& user, bool competition = false)
    {
        return FormatBoardRow(board, user, competition).utf8_string();
    }

    RecordingHost model;
    std::unique_ptr<Language> language;
};

}  // namespace

TEST_F(PlayedRows, BoardRowsByResultKindAndSide)
{
    struct Case {
        const char* what;
        PlaySpec play;
        bool released;
        const char* user;
        const char* row;
    };
    PlaySpec made;  // 4S by North, 10 tricks, +420, 55%
    // Percentages are held in hundredths: 5500 reads 55.00% for North-South, 4500 reads 45.00% for
    // East-West.
    made.resultNS = 5500;
    made.resultEW = 4500;
    PlaySpec down = made;
    // 4S needs ten tricks, so eight read as -2; penalty 2 puts the X after the strain.
    down.tricks = 8;
    down.score = -100;
    down.penalty = 2;
    PlaySpec over = made;
    over.tricks = 11;
    over.score = 450;
    // Declarer and result stay as in made, which is why the passed-out row still shows N and
    // 55.00%.
    PlaySpec passed = made;
    passed.level = 0;
    passed.strain = 0;
    passed.tricks = 0;
    passed.score = 0;
    PlaySpec cancelled = made;
    cancelled.kind = 2;
    PlaySpec artificial = made;
    artificial.kind = 3;
    PlaySpec corrected = made;
    corrected.kind = 4;
    // The user's name picks the side: n sees 420, e sees -420 with the other pair's result, and
    // zz, who has no seat, gets South's view. The release flag hides the result of an ordinary
    // play but not that of an artificial score.
    const Case cases[] = {
        {"made, user North", made, true, "n", "\t  7\t4\u2660\t =\tN\t420\t55.00%"},
        {"made, user East: negated, East-West result", made, true, "e", "\t  7\t4\u2660\t =\tN\t-420\t45.00%"},
        {"user not among the players: view chair South", made, true, "zz", "\t  7\t4\u2660\t =\tN\t420\t55.00%"},
        {"doubled, two down", down, true, "n", "\t  7\t4\u2660X\t -2\tN\t-100\t55.00%"},
        {"one over", over, true, "n", "\t  7\t4\u2660\t +1\tN\t450\t55.00%"},
        {"passed out shows the made mark", passed, true, "n", "\t  7\tpass\t =\tN\t0\t55.00%"},
        {"not released: no result", made, false, "n", "\t  7\t4\u2660\t =\tN\t420"},
        {"corrected result reads as a result", corrected, true, "n", "\t  7\t4\u2660\t =\tN\t420\t55.00%"},
        {"cancelled: special text, never a result", cancelled, true, "n", "\t  7\tBoard is cancelled\t\t\t"},
        {"artificial: result even when not released", artificial, false, "n",
         "\t  7\tArtificial Score\t\t\t\t55.00%"},
    };
    for (const Case& c : cases) {
        // A fresh board for each case keeps the own play of one case out of the next.
        auto board = MakeBoard(70, 7, 1, c.released);
        AddOwnPlay(*board, c.play);
        EXPECT_EQ(Row(*board, c.user), c.row) << c.what;
    }
}

TEST_F(PlayedRows, CompetitionNumberAndIMPs)
{
    // With 2 as the third argument the results are whole IMPs, so -3 reads -3 IMP; the table above
    // passes 1 and gets percentages.
    auto board = MakeBoard(70, 7, 2);
    PlaySpec play;
    play.resultNS = 3;
    play.resultEW = -3;
    AddOwnPlay(*board, play);
    const std::string row = Row(*board, "e", true);
    // The row begins with a tab, so the search for the end of the first cell starts at position 1.
    EXPECT_EQ(row.substr(0, row.find('\t', 1)), "\tB 7") << row;
    EXPECT_EQ(row.substr(row.rfind('\t')), "\t-3 IMP") << row;
}

TEST_F(PlayedRows, MatchResultRows)
{
    MatchResult running;
    running.ownResult = 12;
    running.otherResult = 5;
    EXPECT_EQ(FormatMatchResultRow(running).utf8_string(), "Result:\nwe 12 IMP they 5 IMP");
    MatchResult finished = running;
    // The flag turns the heading into Match result and adds the totals, held in hundredths: 1534
    // reads 15.34 VP.
    finished.matchTotalsPresent = true;
    finished.ownMatchTotal = 1534;
    finished.otherMatchTotal = 466;
    EXPECT_EQ(FormatMatchResultRow(finished).utf8_string(),
              "Match result:\nwe 12 IMP they 5 IMP = 15.34 VP (they 4.66 VP)");
}

TEST_F(PlayedRows, FieldOrderBestForTheUsersSideFirst)
{
    auto board = MakeBoard(70, 7);
    auto add = [&](int id, int level, int strain, int score) {
        PlaySpec play;
        play.id = id;
        play.level = level;
        play.strain = strain;
        play.score = score;
        AddPlay(*board, play);
    };
    // Three plays share the score 420, so the order among them must come from the contract and
    // then the id.
    add(1, 4, 4, 420);
    add(2, 3, 5, 430);
    add(3, 2, 4, 170);
    add(4, 4, 2, 420);  // equal score to 1, lower contract
    add(5, 4, 4, 420);  // equal to 1 in every way: after it (id order)
    auto ids = [&](int sign) {
        std::vector<int> out;
        for (const CHistory* game : FieldOrder(*board, sign))
            out.push_back(game->id);
        return out;
    };
    // The live play (id -1, score 0) takes part in the order.
    EXPECT_EQ(ids(1), (std::vector<int>{2, 4, 1, 5, 3, -1}));
    // The other side reads the scores from the lowest up: 0, 170, 420, 430. Among the equal scores
    // the lower contract of play 4 now comes last, yet 1 still stands before 5, because full ties
    // keep the id order for either sign.
    EXPECT_EQ(ids(-1), (std::vector<int>{-1, 3, 1, 5, 4, 2}));
}

TEST_F(PlayedRows, FieldRows)
{
    auto board = MakeBoard(70, 7);
    PlaySpec made;
    made.resultNS = 5500;
    made.resultEW = 4500;
    EXPECT_EQ(FormatFieldRow(*AddPlay(*board, made), *board, 1).utf8_string(),
              "n\t4\u2660\t =\tN\t\u2665A\t420\t55.00%");
    PlaySpec passed = made;
    passed.id = 1;
    passed.level = passed.strain = 0;
    passed.score = 0;
    // Without a declarer both the name cell and the seat cell stay empty, but their tabs remain so
    // that later columns keep their place.
    passed.declarer = -1;
    passed.leadIndex = 0;  // nobody led
    EXPECT_EQ(FormatFieldRow(*AddPlay(*board, passed), *board, -1).utf8_string(), "\tpass\t =\t\t\t0\t45.00%");
    PlaySpec noLead = made;
    noLead.id = 2;
    noLead.leadIndex = 0;
    EXPECT_EQ(FormatFieldRow(*AddPlay(*board, noLead), *board, -1).utf8_string(),
              "n\t4\u2660\t =\tN\t\t-420\t45.00%");
    PlaySpec unfinished = made;
    unfinished.id = 3;
    unfinished.kind = 0;
    EXPECT_EQ(FormatFieldRow(*AddPlay(*board, unfinished), *board, 1).utf8_string(),
              "n\t4\u2660\t\tBoard is being played\t\t");
    // A server's score at the end of the range, seen from East-West.
    PlaySpec smallest = made;
    smallest.id = 4;
    // Negating INT_MIN does not fit an int, so the row must show the largest int, 2147483647,
    // instead.
    smallest.score = INT_MIN;
    EXPECT_EQ(FormatFieldRow(*AddPlay(*board, smallest), *board, -1).utf8_string(),
              "n\t4\u2660\t =\tN\t\u2665A\t2147483647\t45.00%");
    // The declarer's name of the server of any length is shown cut to a name's length.
    PlaySpec longName = made;
    longName.id = 5;
    longName.north = std::string(60000, '\n');
    EXPECT_EQ(FormatFieldRow(*AddPlay(*board, longName), *board, 1).utf8_string(),
              std::string(49, '\n') + utf8::ELLIPSIS + "\t4\u2660\t =\tN\t\u2665A\t420\t55.00%");
}

TEST(PlayedGameNumber, OnlyWholeNumbersFromOne)
{
    struct Case {
        const char* text;
        bool valid;
        int number;
    };
    // The accepted values end at the largest int; one more is refused, as are a sign, inner
    // blanks, trailing letters and a digit outside ASCII. Blanks around the number are allowed.
    const Case cases[] = {
        {"7", true, 7},        {" 12 ", true, 12},         {"2147483647", true, 2147483647},
        {"0", false, 0},       {"", false, 0},              {"-3", false, 0},
        {"+3", false, 0},      {"12a", false, 0},           {"1 2", false, 0},
        {"2147483648", false, 0}, {"99999999999999999999", false, 0}, {"٣", false, 0},
    };
    for (const Case& c : cases) {
        int number = 0;
        EXPECT_EQ(ParseGameNumber(wxString::FromUTF8(c.text), number), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(number, c.number) << c.text;
        }
    }
}
