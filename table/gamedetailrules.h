#pragma once
// The rules of the played-board detail page, as plain functions so that each
// case can be checked without a display: which seat sits where in the
// diagram, who sees the directors' buttons, how large the hands are, and the
// texts of the board box, the result and the score. The result and score
// texts are also those of the main window's notice of a board result.
#include "model/chair.h"

#include <array>
#include <string>

class CBoard;
class CHistory;
class ClientUser;
class Language;

namespace gamedetail {

// Hand positions of the diagram, in the order the page keeps its hands.
enum Position { TOP = 0, RIGHT = 1, BOTTOM = 2, LEFT = 3 };

// The seat at the bottom: where the user sits in the board's own play, else
// the board's view seat; North-South's South for a view seat that is no
// player seat.
Chair BottomSeat(const CBoard& board, const std::string& userName);
// The seats at the top, right, bottom and left: the bottom seat's partner at
// the top, then clockwise.
std::array<Chair, 4> DiagramSeats(const Chair& bottom);

// The score correction and the server log are offered to a user with the
// director right or a role level of 40 or more.
bool ShowsDirectorButtons(const ClientUser* user);

struct HandSize {
    int width = 0;
    int height = 0;
};
// The size of a diagram hand for the ChatSizeIndex setting (0 and 1: 136 x
// 85, 2: 168 x 105; others as 1).
HandSize HandPanelSize(int chatSizeIndex);

// "M 7": the scoring method's initial and the board number.
std::string BoardLabel(const Language& language, const CBoard& board);
// "N / -": the dealer's initial and the short vulnerability text.
std::string DealerVulnerabilityLabel(const Language& language, const CBoard& board);
// Whether the game has a contract to play (a passed-out board has none).
bool HasContract(const CHistory& game);

// Whether a result line is shown at all (not for an unfinished game).
bool ShowsResult(const CHistory& game);
// The result as the user sees it from `viewer`: for an artificial score the
// contract "by" the declarer's initial, else the one-line board result.
std::string ResultText(const Language& language, const CHistory& game, const Chair& viewer);
// Whether the score is shown: the board's results are released and the game
// is neither unfinished nor cancelled, or it has an artificial score.
bool ShowsScore(const CHistory& game);
// The viewer's side's result in the board's scoring unit, with the
// artificial-score remark and, for Butler scoring, the datum score.
std::string ScoreText(const Language& language, const CHistory& game, const Chair& viewer);

}  // namespace gamedetail
