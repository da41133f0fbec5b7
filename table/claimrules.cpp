#include "table/claimrules.h"

#include "app/language.h"
#include "model/activitytype.h"
#include "model/history.h"

ClaimTricks ClaimTricks::Of(const CHistory* history)
{
    if (!history)
        return {};
    const auto [declarer, defenders] = history->GetTricksByDeclarerSide();
    return {declarer, defenders};
}

std::string ClaimingText(const Language& language, const CHistory& history, int count, int declarerTricks)
{
    const std::string result = language.GetContractResultText(history, count, false);
    const int more = count - declarerTricks;
    if (more == 0)
        return language.Get("MSG_CLAIMING_ZERO_TRICKS", result);
    if (more == 1)
        return language.Get("MSG_CLAIMING_ONE_TRICK", result);
    return language.Get("MSG_CLAIMING_MULTIPLE_TRICKS", std::to_string(more), result);
}

bool ClaimRefusedAtEndOfRound(int activityType, bool countdownRuns, int secondsLeft)
{
    return activityType == ACTIVITY_TOURNAMENT && countdownRuns && secondsLeft <= 20;
}

bool IsClaimDefender(const Chair& user, const Chair& declarer)
{
    return declarer.isPlayer() && user.isPlayer() && (user == declarer.Next() || user == declarer.Previous());
}

std::string ClaimStatusLine(const std::string& claimText, const std::string& explanationWord,
                            const std::string& explanation)
{
    if (explanation.empty())
        return claimText;
    return claimText + " " + explanationWord + ": " + explanation;
}

std::string ClaimAnswers::Take(int claim, int answer)
{
    if (answer == ACCEPT) {
        if (claim == accepted) {
            accepted = -1;
            return "MSG_CLAIM_RESPONSE_ACCEPT_BOTH";
        }
        accepted = claim;
        return "MSG_CLAIM_RESPONSE_ACCEPT";
    }
    if (answer == DECLINE) {
        accepted = -1;
        return "MSG_CLAIM_RESPONSE_DECLINE";
    }
    return {};
}
