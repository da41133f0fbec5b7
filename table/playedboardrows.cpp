/*
 * Turns boards, plays and match results into tab-separated rows for column lists, and sorts the
 * plays of a board. A sign of +1 or -1, found once from the user's seat, runs through it: it flips
 * scores, picks the North-South or East-West result and reverses the sort. Rows without a normal
 * result keep their tabs, so that later fields stay in their columns. The column tables and the
 * row functions must therefore be changed together.
 */
#include "table/playedboardrows.h"

#include "app/language.h"
#include "app/texts.h"
#include "model/board.h"
#include "model/history.h"
#include "model/matchresult.h"
#include "model/saturating.h"
#include "model/utf8.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace playedboards {

namespace {

// Decides the shape of a row: contract, tricks and score when true, otherwise a special text with
// empty fields.
bool IsNormalResult(int kind)
{
    return kind == 1 || kind == 4;
}

// The percentage or IMP column: only for released results of finished
// boards, and always for an artificial score.
bool ShowsResult(const CBoard& board, int kind)
{
    return (board.resultsVisible && kind != SCORE_UNFINISHED && kind != SCORE_CANCELLED) || kind == SCORE_ARTIFICIAL;
}

wxString ResultColumn(const CBoard& board, const CHistory& game, int sign)
{
    // A hidden result adds no tab either; as the last field of a row it can be missing without
    // shifting others.
    if (!ShowsResult(board, game.scoreStatus))
        return wxString();
    return "\t" + W(TheLanguage().FormatImps(board.scoring, sign > 0 ? game.resultNS : game.resultEW, false));
}

wxString ChairInitial(const Chair& chair)
{
    const wxString name = W(TheLanguage().GetChairName(chair));
    return name.empty() ? wxString() : name.Left(1);
}

// "\t<contract>\t<result>\t<seat>" of a finished play.
wxString ContractFields(const CHistory& game)
{
    return "\t" + W(TheLanguage().GetContractText(game, false)) + "\t" +
           W(TheLanguage().GetContractShortText(game.contract.bid, game.GetDeclarerTricks())) + "\t" +
           ChairInitial(game.declarer);
}

wxString SpecialText(int kind)
{
    return W(TheLanguage().GetSpecialScoreText(kind, false));
}

}  // namespace

// Seven stops for the seven fields of FormatBoardRow: its rows open with a tab, so the first field
// is empty and the board number is the second.
std::vector<LabelColumn> PlayedColumns(bool competition)
{
    if (competition)
        return {{20, CENTRED}, {-20, LEFT}, {8, LEFT}, {6, RIGHT}, {1, LEFT}, {10, RIGHT}, {8, RIGHT}};
    return {{20, CENTRED}, {-17, RIGHT}, {5, LEFT}, {6, RIGHT}, {1, LEFT}, {10, RIGHT}, {8, RIGHT}};
}

std::vector<LabelColumn> FieldColumns()
{
    // Here the first field is filled: FormatFieldRow starts with the declarer's name, not with a
    // tab.
    return {{0, LEFT}, {8, LEFT}, {6, RIGHT}, {1, LEFT}, {2, LEFT}, {8, RIGHT}, {8, RIGHT}};
}

int UserSign(const CBoard& board, const std::string& userName)
{
    // Any other chair value gives -1, not just East and West.
    const int chair = board.GetPlayerChair(userName).GetValue();
    return chair == Chair::NORTH || chair == Chair::SOUTH ? 1 : -1;
}

wxString FormatBoardRow(const CBoard& board, const std::string& userName, bool competition)
{
    const CHistory* game = board.GetCurrentHistory();
    if (!game)
        return wxString();
    const int sign = UserSign(board, userName);
    wxString row;
    if (competition) {
        row << "\t" << W(TheLanguage().GetScoringInitial(board.scoring)) << " " << board.number;
    } else {
        // Padded to three places, so board 7 becomes "  7" and lines up with 12 or 128.
        row << "\t" << wxString::Format("%3d", board.number);
    }
    // Both branches write four fields. In the second, the three closing tabs stand for the empty
    // short contract, seat and score, so the result after them keeps its column.
    if (IsNormalResult(game->scoreStatus))
        row << ContractFields(*game) << "\t" << SaturatingMultiply(game->score, sign);
    else
        row << "\t" << SpecialText(game->scoreStatus) << "\t\t\t";
    row << ResultColumn(board, *game, sign);
    return row;
}

wxString FormatMatchResultRow(const MatchResult& result)
{
    const wxString teams = TheLanguage().Tr("FMT_TEAMS_RESULT", TheLanguage().FormatImp(result.ownResult, false),
                                        TheLanguage().FormatImp(result.otherResult, false));
    if (result.matchTotalsPresent)
        return TheLanguage().Tr("L_MATCH_RESULT") + "\n" +
               TheLanguage().Tr("FMT_TEAMS_MATCH_RESULT", teams, TheLanguage().FormatVp(result.ownMatchTotal, true),
                            TheLanguage().FormatVp(result.otherMatchTotal, true));
    return TheLanguage().Tr("L_RESULT") + "\n" + teams;
}

std::vector<const CHistory*> FieldOrder(const CBoard& board, int sign)
{
    std::vector<std::pair<long long, const CHistory*>> keyed;
    for (const auto& entry : board.GetHistories()) {
        const CHistory& game = *entry.second;
        // The smallest key comes first, and one point of score outweighs any ordinary contract.
        // Level 4, strain 2, score 420 gives 42 - 420000 = -419958; level 3, strain 2, score 170
        // gives 32 - 170000 = -169968, so the 420 leads. The long long factors keep large scores
        // from overflowing an int.
        long long key = static_cast<long long>(game.contract.bid.level) * 10 + game.contract.bid.strain -
                        1000LL * game.score;
        // Negating turns round the contract order along with the scores: the keys above become
        // 419958 and 169968, and the 170 leads.
        if (sign < 0)
            key = -key;
        keyed.emplace_back(key, &game);
    }
    // The map gives ascending ids; equal keys keep that order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The pointers still belong to the board's histories and hold only as long as those plays
    // exist.
    std::vector<const CHistory*> order;
    order.reserve(keyed.size());
    for (const auto& entry : keyed)
        order.push_back(entry.second);
    return order;
}

wxString FormatFieldRow(const CHistory& game, const CBoard& board, int sign)
{
    // The declarer's name is the server's: shown cut to a name's length.
    wxString row = W(utf8::ShownName(game.declarerName)) + "\t" +
                   W(TheLanguage().GetContractText(game, false));
    if (IsNormalResult(game.scoreStatus)) {
        const Bid& bid = game.contract.bid;
        // The lead is shown for a level from 1 to 7, or when level and strain are both 0. With
        // another bid, or a card of index 0, its field stays empty but keeps its tab.
        const bool bidOrNone = (bid.level >= 1 && bid.level <= 7) || (bid.level == 0 && bid.strain == 0);
        const Card lead = game.GetOpeningLead();
        const wxString leadText =
            bidOrNone && lead.GetIndex() != 0 ? W(TheLanguage().GetCardText(lead, false)) : wxString();
        row << "\t" << W(TheLanguage().GetContractShortText(bid, game.GetDeclarerTricks()))
            << "\t" << ChairInitial(game.declarer) << "\t" << leadText << "\t" << SaturatingMultiply(game.score, sign);
    } else {
        // Again four fields, as in the normal case; the special text stands in the seat's field.
        row << "\t\t" << SpecialText(game.scoreStatus) << "\t\t";
    }
    row << ResultColumn(board, game, sign);
    return row;
}

bool ParseGameNumber(const wxString& text, int& number)
{
    wxString digits = text;
    digits.Trim(true).Trim(false);
    // Ten digits are enough for INT_MAX (2147483647), and even 9999999999 fits a long long, so the
    // loop can't overflow. Leading zeros count towards the ten: "007" gives 7, but eleven digits
    // are refused whatever their value.
    if (digits.empty() || digits.length() > 10)
        return false;
    long long value = 0;
    for (wxUniChar c : digits) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c.GetValue() - '0');
    }
    // `number` is written only after this check, so a refused text leaves the caller's value as it
    // was.
    if (value < 1 || value > INT_MAX)
        return false;
    number = static_cast<int>(value);
    return true;
}

}  // namespace playedboards
