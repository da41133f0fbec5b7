// The rules of the played-board detail page as tables of cases: the seats
// of the diagram, the directors' buttons, the hand sizes, the board box,
// and the result and score texts for each result kind and scoring method,
// from both sides.
#include "table/gamedetailrules.h"

#include "app/language.h"
#include "model/board.h"
#include "model/clientuser.h"
#include "model/history.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace gamedetail;

namespace {

// Built on first use and shared by the tests. The static object lives on after the call, so the
// returned reference stays valid.
const Language& English()
{
    static const Language language(1, 1);
    return language;
}

// Writes the chairs in array order: top, right, bottom, left. GetValue indexes the letters, so
// North, East, South and West must be 0 to 3 in that order. A chair that is no player becomes '?'
// instead of an index outside the letters.
std::string Seats(const std::array<Chair, 4>& seats)
{
    static const char letters[] = "NESW";
    std::string out;
    for (const Chair& seat : seats)
        out += seat.isPlayer() ? letters[seat.GetValue()] : '?';
    return out;
}

// A board with the user's own play (names N E S W as "n", "e", "s", "w").
struct PlayedBoard {
    // The game pointer comes from this board and is not deleted here, so use it only while the
    // PlayedBoard lives.
    std::unique_ptr<CBoard> board = std::make_unique<CBoard>();
    CHistory* game = nullptr;

    PlayedBoard(int scoring, int kind, bool released = true)
    {
        board->id = 7;
        board->number = 7;
        board->scoring = scoring;
        board->resultsVisible = released;
        board->dealer = Chair(Chair::EAST);
        board->vulnerability = VUL_EW;
        // The same key, 70, creates this history and later selects it as the current one. A test
        // can then add games under other keys without changing which play is the user's own.
        game = board->GetOrCreateHistory(70);
        const char* names[] = {"n", "e", "s", "w"};
        for (int seat = 0; seat < 4; ++seat)
            game->names[seat] = names[seat];
        // Four spades by North, made exactly with ten tricks. North-South are not vulnerable, so 4
        // x 30 plus the game bonus of 300 gives the score of 420.
        game->contract.bid = Bid(4, 4);
        game->declarer = Chair(Chair::NORTH);
        game->SetDeclarerTricks(10);
        game->score = 420;
        game->scoreStatus = kind;
        board->SetCurrentHistory(70);
    }
};

}  // namespace

TEST(GameDetailRules, TheUsersSeatIsAtTheBottomForEveryGameOfTheBoard)
{
    struct Case {
        const char* user;
        int viewSeat;
        const char* seats;  // top, right, bottom, left
    };
    // The seats run clockwise from the top, so the bottom one is the third letter. For "e" East is
    // at the bottom, which puts West on top, North on the right and South on the left: "WNES". The
    // view seat differs from the user's seat in the first four cases, so a result taken from the
    // view seat would show.
    const Case cases[] = {
        {"e", Chair::SOUTH, "WNES"},      // seated East in the board's own play
        {"n", Chair::SOUTH, "SWNE"},
        {"s", Chair::EAST, "NESW"},
        {"w", Chair::NORTH, "ESWN"},
        {"stranger", Chair::WEST, "ESWN"},  // did not play it: the view seat
        {"stranger", Chair::SPECTATOR, "NESW"},  // no player seat: South
    };
    for (const Case& c : cases) {
        PlayedBoard played(SCORING_MATCHPOINTS, 1);
        played.board->SetViewChair(Chair(c.viewSeat));
        // Another game of the board: the seat comes from the board's own play.
        CHistory* other = played.board->GetOrCreateHistory(71);
        // North has another name in this game, so case "n" finds its seat only through the play
        // stored under 70.
        other->names[0] = "x";
        EXPECT_EQ(Seats(DiagramSeats(BottomSeat(*played.board, c.user))), c.seats) << c.user << " " << c.viewSeat;
    }
}

TEST(GameDetailRules, DirectorButtonsHandSizesAndTheBoardBox)
{
    ClientUser user;
    EXPECT_FALSE(ShowsDirectorButtons(nullptr));
    // The role level opens the buttons from 40 upwards; 39 is the last value without them.
    user.roleLevel = 39;
    EXPECT_FALSE(ShowsDirectorButtons(&user));
    user.roleLevel = 40;
    EXPECT_TRUE(ShowsDirectorButtons(&user));
    user.roleLevel = 0;
    // With the role level back at 0, the user parameter alone must be enough.
    user.SetUserParameter(4, 1);
    EXPECT_TRUE(ShowsDirectorButtons(&user));

    // Each row is size index, width and height. Only index 2 gives the larger panel; an index
    // outside the range, such as 7 or -1, falls back to 136 x 85 instead of failing.
    const int sizes[][3] = {{0, 136, 85}, {1, 136, 85}, {2, 168, 105}, {7, 136, 85}, {-1, 136, 85}};
    for (const auto& size : sizes) {
        EXPECT_EQ(HandPanelSize(size[0]).width, size[1]) << size[0];
        EXPECT_EQ(HandPanelSize(size[0]).height, size[2]) << size[0];
    }

    PlayedBoard played(SCORING_IMPS_DATUM, 1);
    EXPECT_EQ(BoardLabel(English(), *played.board), "B 7");
    EXPECT_EQ(DealerVulnerabilityLabel(English(), *played.board), "E / EW");
    played.board->vulnerability = VUL_NONE;
    played.board->dealer = Chair(Chair::NORTH);
    // The letter before the board number follows the scoring method, so the same board changes
    // from "B 7" to "M 7".
    played.board->scoring = SCORING_MATCHPOINTS;
    EXPECT_EQ(BoardLabel(English(), *played.board), "M 7");
    EXPECT_EQ(DealerVulnerabilityLabel(English(), *played.board), "N / -");

    EXPECT_TRUE(HasContract(*played.game));
    played.game->contract.bid = Bid(0, 0);  // passed out
    EXPECT_FALSE(HasContract(*played.game));
    played.game->contract.bid = Bid();  // none yet
    EXPECT_FALSE(HasContract(*played.game));
}

TEST(GameDetailRules, ResultAndScoreByResultKindScoringAndSide)
{
    // Taken from the language object, so that the cases check where the suffix stands and not its
    // wording.
    const std::string artificial = " (" + English().GetSpecialScoreText(SCORE_ARTIFICIAL, false) + ")";
    struct Case {
        const char* what;
        int scoring;
        int kind;
        bool released;
        int viewer;
        bool result;
        bool score;
        // Compared only when a score is expected; the other cases leave it empty.
        std::string scoreText;
    };
    // Kind 0 shows nothing and kind 2 a result without a score. A normal score (kind 1) also needs
    // released results, while an artificial one (kind 3) appears without them. Partners read the
    // same figure and opponents the other side's.
    const Case cases[] = {
        {"unfinished", SCORING_MATCHPOINTS, 0, true, Chair::NORTH, false, false, ""},
        {"cancelled", SCORING_MATCHPOINTS, 2, true, Chair::NORTH, true, false, ""},
        {"matchpoints, North", SCORING_MATCHPOINTS, 1, true, Chair::NORTH, true, true, "62.50%"},
        {"matchpoints, South", SCORING_MATCHPOINTS, 1, true, Chair::SOUTH, true, true, "62.50%"},
        {"matchpoints, East", SCORING_MATCHPOINTS, 1, true, Chair::EAST, true, true, "37.50%"},
        {"matchpoints, West", SCORING_MATCHPOINTS, 1, true, Chair::WEST, true, true, "37.50%"},
        {"results not released", SCORING_MATCHPOINTS, 1, false, Chair::NORTH, true, false, ""},
        {"artificial, not released", SCORING_MATCHPOINTS, 3, false, Chair::NORTH, true, true, "62.50%" + artificial},
        {"Butler", SCORING_IMPS_DATUM, 1, true, Chair::NORTH, true, true, "+6 IMP (datum score = 380)"},
        {"Butler, East", SCORING_IMPS_DATUM, 1, true, Chair::EAST, true, true, "-6 IMP (datum score = 380)"},
        {"teams", 3, 1, true, Chair::EAST, true, true, "-6 IMP"},
    };
    for (const Case& c : cases) {
        PlayedBoard played(c.scoring, c.kind, c.released);
        // Set for each scoring method, so the teams case also proves that the datum score is left
        // out of its text.
        played.board->datumScore = 380;
        if (c.scoring == SCORING_MATCHPOINTS) {
            // Matchpoint results are stored in hundredths of a percent: 6250 is shown as "62.50%".
            played.game->resultNS = 6250;
            played.game->resultEW = 3750;
        } else {
            // IMP results are whole numbers, shown with their sign: 6 becomes "+6 IMP" for
            // North-South and -6 becomes "-6 IMP" for East-West.
            played.game->resultNS = 6;
            played.game->resultEW = -6;
        }
        const CHistory& game = *played.game;
        EXPECT_EQ(ShowsResult(game), c.result) << c.what;
        EXPECT_EQ(ShowsScore(game), c.score) << c.what;
        if (c.score) {
            EXPECT_EQ(ScoreText(English(), game, Chair(c.viewer)), c.scoreText) << c.what;
        }
    }
}

TEST(GameDetailRules, ResultTexts)
{
    PlayedBoard played(SCORING_MATCHPOINTS, 1);
    // A normal result is the one-line board result from the viewer's side.
    EXPECT_EQ(ResultText(English(), *played.game, Chair(Chair::EAST)),
              English().GetBoardResultLine(*played.game, Chair(Chair::EAST), false));
    // The stored 420 belongs to the declaring side, North-South, so East reads it with the sign
    // turned.
    EXPECT_NE(ResultText(English(), *played.game, Chair(Chair::EAST)).find("-420"), std::string::npos);
    EXPECT_NE(ResultText(English(), *played.game, Chair(Chair::NORTH)).find("+420"), std::string::npos);
    // An artificial score names the contract and the declarer's initial only.
    played.game->scoreStatus = SCORE_ARTIFICIAL;
    // A declarer other than the fixture's North shows that the initial is read from the game.
    played.game->declarer = Chair(Chair::WEST);
    EXPECT_EQ(ResultText(English(), *played.game, Chair(Chair::NORTH)),
              English().GetContractText(*played.game, false) + " by W");
}
