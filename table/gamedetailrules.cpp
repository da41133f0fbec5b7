/*
 * Works out what the detail page of a played game shows: the seat order of the diagram, the hand
 * size, the labels, and whether and how result and score appear. Nothing is stored between calls;
 * each function answers from its arguments alone. BottomSeat gives the seat that DiagramSeats
 * turns into the four positions, and ShowsResult and ShowsScore are separate questions from
 * ResultText and ScoreText, which build a text without asking them.
 */
#include "table/gamedetailrules.h"

#include "app/language.h"
#include "app/languageutil.h"
#include "model/board.h"
#include "model/clientuser.h"
#include "model/history.h"

namespace gamedetail {

Chair BottomSeat(const CBoard& board, const std::string& userName)
{
    const Chair seat = board.GetPlayerChair(userName);
    return seat.isPlayer() ? seat : Chair(Chair::SOUTH);
}

std::array<Chair, 4> DiagramSeats(const Chair& bottom)
{
    // The same fallback as in BottomSeat, so a seat that is no player seat can be passed here
    // directly.
    const Chair seat = bottom.isPlayer() ? bottom : Chair(Chair::SOUTH);
    std::array<Chair, 4> seats;
    seats[TOP] = seat.Partner();
    // Each position is filled from the one before it, so the order of Position matters: two steps
    // from the partner lead back to the bottom seat. With East at the bottom, West is at the top,
    // North at the right and South at the left.
    for (int position = RIGHT; position <= LEFT; ++position)
        seats[position] = seats[position - 1].Next();
    return seats;
}

bool ShowsDirectorButtons(const ClientUser* user)
{
    return user && (user->directorRight || user->roleLevel >= ROLE_DIRECTOR);
}

HandSize HandPanelSize(int chatSizeIndex)
{
    if (chatSizeIndex == 2)
        return {168, 105};
    return {136, 85};
}

std::string BoardLabel(const Language& language, const CBoard& board)
{
    return language.GetScoringInitial(board.scoring) + " " + std::to_string(board.number);
}

std::string DealerVulnerabilityLabel(const Language& language, const CBoard& board)
{
    return langutil::FirstCharUpper(language.GetChairName(board.dealer)) + " / " +
           language.GetVulnerabilityShortText(board.vulnerability);
}

bool HasContract(const CHistory& game)
{
    return game.contract.bid.IsBid();
}

bool ShowsResult(const CHistory& game)
{
    return game.scoreStatus != SCORE_UNFINISHED;
}

std::string ResultText(const Language& language, const CHistory& game, const Chair& viewer)
{
    if (game.scoreStatus == SCORE_ARTIFICIAL)
        return language.GetContractText(game, false) + " " + language.Get("STR_BY") + " " +
               langutil::FirstCharUpper(language.GetChairName(game.declarer));
    return language.GetBoardResultLine(game, viewer, false);
}

bool ShowsScore(const CHistory& game)
{
    // Tested before the release of the results, so an artificial score shows even while the
    // board's results are hidden or the game has no board.
    if (game.scoreStatus == SCORE_ARTIFICIAL)
        return true;
    const bool released = game.board && game.board->resultsVisible;
    return released && game.scoreStatus != SCORE_UNFINISHED && game.scoreStatus != SCORE_CANCELLED;
}

std::string ScoreText(const Language& language, const CHistory& game, const Chair& viewer)
{
    const int seat = viewer.GetValue();
    const bool northSouth = seat == Chair::NORTH || seat == Chair::SOUTH;
    // Without a board the score is formatted with scoring 0 and never gets the datum remark. Both
    // remarks can follow one score, the artificial one first.
    const int scoring = game.board ? game.board->scoring : 0;
    std::string text = language.FormatImps(scoring, northSouth ? game.resultNS : game.resultEW, false);
    if (game.scoreStatus == SCORE_ARTIFICIAL)
        text += " (" + language.GetSpecialScoreText(SCORE_ARTIFICIAL, false) + ")";
    if (scoring == SCORING_IMPS_DATUM && game.board)
        text += " (datum score = " + std::to_string(game.board->datumScore) + ")";
    return text;
}

}  // namespace gamedetail
