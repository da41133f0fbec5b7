/*
 * Writes a contract as text and computes its duplicate score. A defeated contract leaves early
 * with the negated undertrick penalty; a made one adds trick score, game or part-score bonus,
 * doubling bonus, overtricks and slam bonus. For example, four spades doubled, not vulnerable,
 * with 11 tricks gives 240 + 300 + 50 + 100 = 690.
 */
#include "model/contract.h"

std::string Contract::ToString() const
{
    if (bid.IsBid()) {
        std::string text = bid.ToString();
        if (penalty == PENALTY_DOUBLE)
            text += "X";
        else if (penalty == PENALTY_REDOUBLE)
            text += "XX";
        return text;
    }
    if (bid.GetCode() == 0)
        return "PASSED_OUT";
    return "-";
}

namespace {

int Doubling(int penalty)
{
    return penalty == PENALTY_DOUBLE ? 1 : penalty == PENALTY_REDOUBLE ? 2 : 0;
}

// Takes a positive count and returns a positive penalty. Doubled, three down costs 100 + 200 + 200
// = 500 when not vulnerable and 200 + 300 + 300 = 800 when vulnerable; redoubled is twice that.
int UndertrickPenalty(int undertricks, int doubling, bool vulnerable)
{
    if (doubling == 0)
        return undertricks * (vulnerable ? 100 : 50);
    int total = 0;
    for (int n = 1; n <= undertricks; ++n) {
        if (vulnerable)
            total += n == 1 ? 200 : 300;
        else
            total += n == 1 ? 100 : n <= 3 ? 200 : 300;
    }
    return doubling == 2 ? total * 2 : total;
}

}  // namespace

int CalculateContractScore(const Contract& contract, int tricks, bool vulnerable)
{
    const Bid& bid = contract.bid;
    if (!bid.IsBid())
        return 0;
    // No side takes fewer than 0 or more than 13 tricks; a count beyond that
    // (a damaged record) has no score and must not overflow the sums below.
    if (tricks < 0 || tricks > 13)
        return 0;
    int level = bid.level;
    int doubling = Doubling(contract.penalty);
    // A bid of level 4 needs 10 tricks, so 9 tricks give -1 here.
    int over = tricks - (level + 6);
    if (over < 0)
        return -UndertrickPenalty(-over, doubling, vulnerable);

    int multiplier = doubling == 0 ? 1 : doubling == 1 ? 2 : 4;
    bool minor = bid.strain == STRAIN_CLUBS || bid.strain == STRAIN_DIAMONDS;
    int trickScore;
    if (minor)
        trickScore = 20 * level * multiplier;
    else if (bid.strain == STRAIN_NOTRUMP)
        trickScore = (30 * level + 10) * multiplier;
    else
        trickScore = 30 * level * multiplier;

    int score = trickScore;
    // The trick score already includes the doubling: two spades doubled count 120 and earn the
    // game bonus, while overtricks, added later, cannot.
    score += trickScore < 100 ? 50 : (vulnerable ? 500 : 300);
    score += 50 * doubling;
    if (doubling == 0)
        score += over * (minor ? 20 : 30);
    else
        score += over * (vulnerable ? 200 : 100) * doubling;
    if (level == 6)
        score += vulnerable ? 750 : 500;
    else if (level == 7)
        score += vulnerable ? 1500 : 1000;
    return score;
}
