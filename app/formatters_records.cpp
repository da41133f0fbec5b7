// Display texts built from model records: played boards and claims, users'
// levels, tables, activities and team registrations.
#include "app/language.h"

#include "app/languageutil.h"
#include "model/activityprocess.h"
#include "model/history.h"
#include "model/table.h"
#include "model/tournamentregistration.h"

using namespace langutil;

namespace {

// The same two codes as IsPassedOut in formatters.cpp, which is local to that file; a change to
// one has to be made in the other.
bool IsPassedOutCode(int code)
{
    return code == 0 || code == 81;
}

}  // namespace

std::string Language::GetContractText(const CHistory& history, bool letters) const
{
    const int penalty = history.contract.penalty;
    // Must write the same marks as PenaltySuffix in formatters.cpp, so that a contract reads alike
    // from a record and from a code.
    return GetBidText(history.contract.bid, letters) + (penalty == 2 ? "X" : penalty == 3 ? "XX" : "");
}

std::string Language::GetContractResultText(const CHistory& history, int tricks, bool letters) const
{
    const Bid& bid = history.contract.bid;
    std::string text = IsPassedOutCode(bid.GetCode())
                           ? Get("STR_PASS_OUT")
                           : GetContractText(history, letters) + GetContractShortText(bid, tricks);
    // The score is worked out for the `tricks` passed in, not read from the record's own score.
    // This lets GetClaimText show what a claim would bring.
    const int score = history.GetDeclarerScore(tricks);
    return text + (score > 0 ? " = +" + std::to_string(score) : " = " + std::to_string(score));
}

std::string Language::GetBoardResultLine(const CHistory& history, const Chair& viewer, bool letters) const
{
    // A cancelled board shows only this short text, without contract, lead or score.
    if (history.scoreStatus == 2) return GetSpecialScoreText(2, true);

    const Bid& bid = history.contract.bid;
    std::string line = IsPassedOutCode(bid.GetCode())
                           ? Get("STR_PASS_OUT")
                           : GetContractText(history, letters) + GetContractShortText(bid, history.GetDeclarerTricks());
    line += " " + Get("STR_BY") + " " + FirstCharUpper(GetChairName(history.declarer));

    const Card lead = history.GetOpeningLead();
    // Index 0 means that no card was led, and the brackets are left out. The lead shows the suit
    // symbol even when `letters` is set.
    if (lead.GetIndex() != 0) line += " [" + GetSuitText(lead.suit, false) + GetRankLetter(lead) + "]";

    // A record without a contract has level 0 and strain -1; it gets no score.
    const bool emptyContract = bid.level == 0 && bid.strain == -1;
    if (!emptyContract) {
        // Seats 1 and 3 (East, West) see the score with its sign turned: a stored -420 reads " =
        // +420" to them. Every other viewer sees it as stored.
        const int v = viewer.GetValue();
        // Wide enough to turn round the most negative score a server can send.
        const long long shown = (v == 1 || v == 3) ? -static_cast<long long>(history.score) : history.score;
        line += shown > 0 ? " = +" + std::to_string(shown) : " = " + std::to_string(shown);
    }
    // Status 2 has returned above, so this adds a note such as the one for an unfinished (0) or
    // artificial (3) score.
    if (history.scoreStatus != 1 && history.scoreStatus != 4)
        line += " (" + GetSpecialScoreText(history.scoreStatus, false) + ")";
    return line;
}

std::string Language::GetClaimText(const CHistory* history, int claimedTotal) const
{
    if (history == nullptr) return std::string();
    // `claimedTotal` counts the tricks already won. With 7 won and 4 left, a claim of 9 means 2
    // more of 4, and 11 means all. Zero is tested first, so with no tricks left a claim of nothing
    // more gets the zero text.
    const int more = claimedTotal - history->GetDeclarerTricks();
    const int left = history->GetTricksLeft();
    const std::string result = GetContractResultText(*history, claimedTotal, false);
    if (more == 0) return Get("MSG_CLAIM_ZERO_TRICKS", result);
    if (more == left) return Get("MSG_CLAIM_ALL_TRICKS", result);
    return Get("MSG_CLAIM_MULTIPLE_TRICKS", std::to_string(more), std::to_string(left), result);
}

std::string Language::FormatTableInfo(const Table* table) const
{
    if (table == nullptr) return std::string();
    return FormatTableInfo(table->scoring, table->lowestLevel, table->highestLevel, table->mode);
}

std::string Language::GetActivityTitle(const ActivityProcess& activity, bool shortForm) const
{
    return FormatActivityTitle(activity.type, activity.name, shortForm);
}

std::string Language::GetTeamCompositionText(const RegistrationRequest& request) const
{
    return GetTeamCompositionText(request.members[0], request.members[1], request.members[2], request.members[3]);
}
