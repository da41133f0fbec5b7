#pragma once
// The texts, columns and order of the played-board lists, without a display:
// a row of the played-boards list (one board the user played, or a team
// match's running result), a row of a board's field (one table's play) and
// the order of the field (best result for the user's side first), and the
// reading of a played-game number as the user typed it.
#include "controls/labelctrl.h"

#include <wx/string.h>

#include <string>
#include <vector>

class CBoard;
class CHistory;
class MatchResult;

namespace playedboards {

// Column alignments of LabelColumn.
constexpr int LEFT = 0;
constexpr int CENTRED = 0x0100;
constexpr int RIGHT = 0x0200;

// Column stops of the played-boards list (competitions number differently).
std::vector<LabelColumn> PlayedColumns(bool competition);
// Column stops of a board's field.
std::vector<LabelColumn> FieldColumns();

// +1 when the user sits North-South in the board's current play (or, when
// he is not among its players, the board's view chair is North or South),
// else -1.
int UserSign(const CBoard& board, const std::string& userName);

// One board row: number, contract, result against it, declarer, the score
// for the user's side and, once released, his percentage or IMPs.
wxString FormatBoardRow(const CBoard& board, const std::string& userName, bool competition);
// A team match's result row: running, or final with victory points.
wxString FormatMatchResultRow(const MatchResult& result);

// The plays of a board, best result for the side of `sign` first (equal
// scores: the lower contract first for North-South, the higher for
// East-West; equal keys in id order). The live play takes part.
std::vector<const CHistory*> FieldOrder(const CBoard& board, int sign);
// One field row: declarer, contract, result, seat, opening lead, score and
// percentage or IMPs.
wxString FormatFieldRow(const CHistory& game, const CBoard& board, int sign);

// A played-game number as typed: digits only (blanks around them allowed),
// 1 up to the largest int. False for anything else: nothing is sent then.
bool ParseGameNumber(const wxString& text, int& number);

}  // namespace playedboards
