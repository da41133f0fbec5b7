/*
 * Decides what may be claimed, when and by whom it is answered, and words the results as text or
 * language keys. The functions work from their arguments alone; only ClaimAnswers keeps state, the
 * number of the claim accepted once so far. ClaimWindowPlace finds its spot by trying a grid of
 * positions and comparing what each would cover.
 */
#include "table/claimrules.h"

#include <algorithm>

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
    // The contract's result uses the total, the wording the difference: a count of 11 with 7 won
    // reads as 4 more. The count must not be below declarerTricks.
    const int more = count - declarerTricks;
    if (more == 0)
        return language.Get("MSG_CLAIMING_ZERO_TRICKS", result);
    if (more == 1)
        return language.Get("MSG_CLAIMING_ONE_TRICK", result);
    return language.Get("MSG_CLAIMING_MULTIPLE_TRICKS", std::to_string(more), result);
}

bool ClaimRefusedAtEndOfRound(int activityType, bool countdownRuns, int secondsLeft)
{
    // 20 seconds left refuses and 21 does not; with no countdown running, even 0 does not refuse.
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
        // First accept of claim 5 remembers 5; the second finds it, reports both and forgets it.
        // An accept of claim 6 in between would replace the 5.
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

namespace {

long long Overlap(const wxRect& a, const std::vector<wxRect>& others)
{
    long long covered = 0;
    for (const wxRect& other : others) {
        const wxRect both = a.Intersect(other);
        // An empty rectangle, such as a chat line that is not shown, adds nothing. Area shared by
        // two of the others counts twice.
        if (!both.IsEmpty())
            covered += static_cast<long long>(both.width) * both.height;
    }
    return covered;
}

}  // namespace

wxPoint ClaimWindowPlace(const wxRect& area, const wxSize& size, const std::vector<wxRect>& keepClear,
                         const std::vector<wxRect>& rather)
{
    // Places on a grid over the area, each wholly inside it (a window
    // larger than the area starts at its top left corner).
    constexpr int STEPS = 24;
    const int roomX = std::max(0, area.width - size.x);
    const int roomY = std::max(0, area.height - size.y);
    const wxPoint centre(area.x + roomX / 2, area.y + roomY / 2);
    wxPoint best = centre;
    // -1 marks that no place has been tried yet, as a real overlap is never negative.
    long long bestClear = -1, bestRather = 0, bestDistance = 0;
    for (int i = 0; i <= STEPS; ++i)
        for (int j = 0; j <= STEPS; ++j) {
            // Multiplying first keeps the far edge reachable: a room of 100 gives 100 * 24 / 24 =
            // 100, while 100 / 24 * 24 would stop at 96. Step 12 is exactly the centre.
            const wxPoint at(area.x + roomX * i / STEPS, area.y + roomY * j / STEPS);
            const wxRect window(at, size);
            const long long clear = Overlap(window, keepClear);
            const long long other = Overlap(window, rather);
            const long long dx = at.x - centre.x, dy = at.y - centre.y;
            const long long distance = dx * dx + dy * dy;
            // Strict order of importance: covering 0 of keepClear and 5000 of rather beats
            // covering 1 and 0. On a full tie the place tried first stays.
            if (bestClear < 0 || clear < bestClear || (clear == bestClear && other < bestRather) ||
                (clear == bestClear && other == bestRather && distance < bestDistance)) {
                best = at;
                bestClear = clear;
                bestRather = other;
                bestDistance = distance;
            }
        }
    return best;
}
