/*
 * Works out which openings each row of the editor may offer. PlanOpeningRows walks the sorted rows
 * with a moving lower bound, takes ranges from OpeningsBetween and uses FreeOpenings for rows
 * without an opening. The functions keep no state.
 */
#include "conventioncards/openingrules.h"

bool IsOpening(const OpeningChoice& choice)
{
    return choice.level >= 1 && choice.lowestStrain >= 1;
}

Bid LowestBid(const OpeningChoice& choice)
{
    return Bid(choice.level, choice.lowestStrain);
}

Bid HighestBid(const OpeningChoice& choice)
{
    return Bid(choice.level, choice.highestStrain);
}

bool OpeningGoesBefore(const OpeningChoice& first, const OpeningChoice& second)
{
    const bool a = IsOpening(first);
    const bool b = IsOpening(second);
    if (a != b)
        return a;
    // Two rows without an opening count as equal, which keeps the order valid for sorting.
    if (!a)
        return false;
    return LowestBid(first) < LowestBid(second);
}

std::vector<OpeningChoice> OpeningsBetween(const Bid& lower, const Bid& upper)
{
    std::vector<OpeningChoice> out;
    if (!lower.IsValid())
        return out;
    for (const OpeningChoice& entry : GetOpeningChoices()) {
        if (entry.level != lower.level)
            continue;
        // Stopping here relies on the choice list giving a level's entries by rising lowest bid.
        if (upper.level > 0 && LowestBid(entry) > upper)
            break;
        if (LowestBid(entry) >= lower && HighestBid(entry) <= upper)
            out.push_back(entry);
    }
    return out;
}

std::vector<OpeningChoice> FreeOpenings(const std::vector<OpeningChoice>& selections)
{
    std::vector<OpeningChoice> out;
    for (const OpeningChoice& entry : GetOpeningChoices()) {
        bool taken = false;
        for (const OpeningChoice& row : selections) {
            // Two strain ranges overlap when each starts no later than the other ends: 1-2 and 2-3
            // share 2.
            if (IsOpening(row) && row.level == entry.level && row.lowestStrain <= entry.highestStrain &&
                entry.lowestStrain <= row.highestStrain) {
                taken = true;
                break;
            }
        }
        if (!taken)
            out.push_back(entry);
    }
    return out;
}

std::vector<RowOffer> PlanOpeningRows(const std::vector<OpeningChoice>& selections)
{
    const std::vector<OpeningChoice> free = FreeOpenings(selections);
    std::vector<RowOffer> plan;
    Bid lower(1, STRAIN_CLUBS);
    Bid upper(2, STRAIN_NOTRUMP);
    for (std::size_t i = 0; i < selections.size(); ++i) {
        RowOffer offer;
        const OpeningChoice& row = selections[i];
        if (IsOpening(row)) {
            offer.hasOpening = true;
            upper = Bid(lower.level + 1, STRAIN_NOTRUMP);
            // The range ends just below the next row's opening. With rows 1C and 1H, the first
            // runs from 1C to 1D and the second starts at 1D.
            if (i + 1 < selections.size() && IsOpening(selections[i + 1]))
                upper = LowestBid(selections[i + 1]).Previous();
            offer.lower = lower;
            offer.upper = upper;
            offer.openings = OpeningsBetween(lower, upper);
            lower = HighestBid(row).Next();
        } else {
            // Uses the level of the last upper bound, or 2NT when no row before has an opening.
            offer.limit = Bid(upper.level, STRAIN_NOTRUMP);
            for (const OpeningChoice& entry : free)
                if (LowestBid(entry) <= offer.limit && HighestBid(entry) <= offer.limit)
                    offer.openings.push_back(entry);
        }
        plan.push_back(std::move(offer));
    }
    return plan;
}
