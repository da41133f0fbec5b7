/*
 * Turns board, play record and score values into the display strings of the information panels,
 * without touching a window. Words come from the Language object passed in, and missing boards or
 * records yield a dash or a shortened or empty text. Scores arrive from North-South's side, and
 * FormatTableScore turns them round for a viewer sitting East or West. The Saturating helpers
 * stand in for plain arithmetic where extreme input could overflow an int.
 */
#include "table/infotexts.h"
#include "model/activitytype.h"

#include "app/language.h"
#include "model/board.h"
#include "model/chair.h"
#include "model/history.h"
#include "model/saturating.h"

#include <algorithm>

namespace {

// Only positive values need a sign added: 50 gives "+50", 0 stays "0", and to_string already
// writes the minus of -50.
std::string Signed(int value)
{
    return (value > 0 ? "+" : "") + std::to_string(value);
}

}  // namespace

// ---- game information ----------------------------------------------------------

std::string GameInfoTitle(const Language& language, int scoring, const CBoard* board)
{
    std::string title = language.GetScoringName(scoring);
    if (board)
        title += " " + std::to_string(board->number);
    return title;
}

std::string DealerVulnerabilityText(const Language& language, const CBoard* board)
{
    if (!board)
        return std::string();
    return language.GetChairName(board->dealer) + " / " + language.GetVulnerabilityText(board->vulnerability);
}

std::string GameContractText(const Language& language, const CHistory* record)
{
    // The declarer and contract are read only after the auction has closed; until then the line
    // shows a dash.
    if (!record || !record->auctionClosed)
        return "-";
    const std::string chair = language.GetChairName(record->declarer);
    return language.GetContractText(*record, false) + " " + language.Get("STR_BY") + " " + chair.substr(0, 1);
}

std::string GameTricksText(const Language& language, const CHistory* record)
{
    if (!record || !record->auctionClosed)
        return std::string();
    const std::pair<int, int> tricks = record->GetTricksByDeclarerSide();
    return language.Get("STR_DEC") + " " + std::to_string(tricks.first) + " - " + language.Get("STR_DEF") + " " +
           std::to_string(tricks.second);
}

// ---- score panel -----------------------------------------------------------------

ScoreTexts FormatTableScore(const Language& language, const TableScore& score, const ScoreView& view)
{
    ScoreTexts texts;
    const Chair viewChair(view.viewChair);
    // Any other view chair, including the default -1 of a viewer without a seat, keeps
    // North-South's view.
    const bool eastWest = viewChair == Chair(Chair::EAST) || viewChair == Chair(Chair::WEST);

    texts.title = view.tableLabel;
    if (view.activityType == ACTIVITY_COMPETITION) {
        if (view.quickPlay)
            texts.title += " - " + language.Get("STR_CAROUSEL_TABLE");
        else
            texts.title += " - " + language.GetPlayingModeName(view.playingMode) + " " +
                           std::to_string(view.lowestLevel) + "-" + std::to_string(view.highestLevel);
    } else if (view.activityType == ACTIVITY_TEAMS) {
        texts.title += " - " + language.Get(view.openRoom ? "STR_OPEN" : "STR_CLOSED");
    }

    if (view.scoring == 1) {
        // An ourScore of -1 means no result yet, so average and last are not read.
        if (score.ourScore == -1) {
            texts.score = "-";
            texts.last = "-";
        } else {
            // Percentages are hundredths and the two sides add up to 10000: an average of 5525
            // shows as 55.25% for North-South and 10000 - 5525 = 4475, or 44.75%, for East-West.
            const int average = eastWest ? SaturatingSubtract(10000, score.average) : score.average;
            const int last = eastWest ? SaturatingSubtract(10000, score.last) : score.last;
            texts.score = language.FormatDecimal(average / 100.0, 2) + "%";
            texts.last = language.FormatDecimal(last / 100.0, 2) + "%";
        }
        return texts;
    }

    // These zeros stay when there is no score yet, so the score line then shows 0 for both sides.
    int we = 0;
    int they = 0;
    if (score.ourScore == -1) {
        texts.last = "-";
    } else {
        we = eastWest ? score.theirScore : score.ourScore;
        they = eastWest ? score.ourScore : score.theirScore;
        // Point results change sign between the sides: a last result of 420 reads "+420" for North
        // and "-420" for East.
        const int last = eastWest ? SaturatingNegate(score.last) : score.last;
        const int average = eastWest ? SaturatingNegate(score.average) : score.average;
        texts.last = Signed(last) + " ";
        if (view.activityType == ACTIVITY_COMPETITION)
            texts.last += "(" + language.Get("STR_AVERAGE_SHORT") + ": " + (average > 0 ? "+" : "") +
                          language.FormatDecimal(average / 100.0, 2) + ")";
    }
    const bool seat = viewChair.isPlayer();
    // With ourScore 300 and theirScore 120, East has we = 120 and they = 300, so the line begins
    // with "-180". A viewer without a seat gets the same layout with North-South first, under the
    // side names.
    texts.score = Signed(SaturatingSubtract(we, they)) + " (" + language.Get(seat ? "STR_WE" : "STR_NS") + ": " + std::to_string(we) +
                  " " + language.Get(seat ? "STR_THEY" : "STR_EW") + ": " + std::to_string(they) + ")";
    return texts;
}

std::string BoardCountText(int boardsPlayed, bool quickPlay, int boardsPerRound)
{
    // The count includes the board in progress. After 8 boards of an 8-board round k is 9, and the
    // minimum below keeps the text at "8/8".
    const int k = SaturatingAdd(boardsPlayed, 1);
    if (quickPlay && boardsPerRound > 0)
        return std::to_string(std::min(k, boardsPerRound)) + "/" + std::to_string(boardsPerRound);
    return std::to_string(k);
}

std::string TournamentBoardText(bool haveBoard, int boardNumber, int firstBoard, int secondBoardField,
                                int boardsPerRound, bool twoHalves)
{
    if (!haveBoard || firstBoard <= 0 || secondBoardField <= 0)
        return "-";
    // Boards count from 1 within the round: board 11 with first board 9 gives 3, and a board
    // before the first gives 0. With two halves of an 8-board round the text is "3/4".
    const int n = std::max(0, SaturatingAdd(SaturatingSubtract(boardNumber, firstBoard), 1));
    const int m = twoHalves ? boardsPerRound / 2 : boardsPerRound;
    return std::to_string(n) + "/" + std::to_string(m);
}

std::string RoundText(const Language& language, int round, int rounds, bool twoHalves, bool secondHalf)
{
    std::string text = std::to_string(round) + "/" + std::to_string(rounds);
    if (twoHalves)
        text += " - " + language.Get(secondHalf ? "STR_SECOND_HALF" : "STR_FIRST_HALF");
    return text;
}

std::int64_t CountdownLeft(int seconds, std::int64_t elapsedMs)
{
    // Integer division drops the part second: 90 seconds after 1999 ms leaves 89. Past the end the
    // result goes negative, which OnTimer relies on to notice a late tick.
    return seconds - elapsedMs / 1000;
}
