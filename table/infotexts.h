#pragma once
// The texts of the table's two information panels, as plain functions of
// the values they show, so that every state can be checked without a
// display: the game information (title, dealer and vulnerability, contract,
// tricks), the score panel's board, round and score lines, and the round
// countdown.
#include "model/activitytype.h"
#include <cstdint>
#include <string>

class CBoard;
class CHistory;
class Language;

// ---- game information --------------------------------------------------------
// The scoring method's name, with " <board number>" when there is a board.
std::string GameInfoTitle(const Language& language, int scoring, const CBoard* board);
// "South / None"; empty without a board.
std::string DealerVulnerabilityText(const Language& language, const CBoard* board);
// "4S by N" once the auction is closed, else "-".
std::string GameContractText(const Language& language, const CHistory* record);
// "Dec 3 - Def 1" once the auction is closed, else empty.
std::string GameTricksText(const Language& language, const CHistory* record);

// ---- score panel -----------------------------------------------------------------
// The five values of the table-score message: boards played, the two
// running scores (North-South, East-West; -1: no score yet), the average and
// the last result (hundredths, North-South's view).
struct TableScore {
    int boardsPlayed = 0;
    int ourScore = 0;
    int theirScore = 0;
    int average = 0;
    int last = 0;
};

// What the score lines depend on besides the score.
struct ScoreView {
    int scoring = 0;        // 1: percentages
    int activityType = ACTIVITY_NONE;   // of the current activity
    int viewChair = -1;     // the chair the user sees the table from
    std::string tableLabel;
    bool quickPlay = false; // a Tarvelo table
    int playingMode = 0;
    int lowestLevel = 0;
    int highestLevel = 0;
    bool openRoom = false;
};

struct ScoreTexts {
    std::string title;
    std::string score;  // row 2
    std::string last;   // row 3
};

// The title and rows 2 and 3 for a stored score. A score of -1 at a table
// that does not score in percentages counts as 0 for both sides.
ScoreTexts FormatTableScore(const Language& language, const TableScore& score, const ScoreView& view);

// Row 1 outside tournaments: boards played + 1, "k/N" at a quick-play table
// with N boards per round (never above N).
std::string BoardCountText(int boardsPlayed, bool quickPlay, int boardsPerRound);
// Row 1 in a tournament: the board within the round "n/m"; "-" unless there
// is a board and both board fields of the table are above 0.
std::string TournamentBoardText(bool haveBoard, int boardNumber, int firstBoard, int secondBoardField,
                                int boardsPerRound, bool twoHalves);
// Row 2 in a tournament: "2/7", with " - 1st half" or " - 2nd half".
std::string RoundText(const Language& language, int round, int rounds, bool twoHalves, bool secondHalf);

// Seconds left of a countdown of `seconds` after `elapsedMs`.
std::int64_t CountdownLeft(int seconds, std::int64_t elapsedMs);
