/*
 * Maps single characters through tables of runs, where a run covers evenly spaced characters that
 * share one offset. Lower and Fold differ only in their table.
 */
#include "model/unicodecase.h"

#include <algorithm>

namespace unicodecase {

namespace {

struct CaseRun {
    char32_t first;
    char32_t last;
    int delta;
    int step;
};

#include "model/unicodecase_tables.inc"

template <std::size_t N>
char32_t Map(const CaseRun (&runs)[N], char32_t c)
{
    // The last run that starts at or before c; runs never overlap.
    const CaseRun* end = runs + N;
    // The binary search needs runs sorted by their first character.
    const CaseRun* run = std::upper_bound(runs, end, c, [](char32_t v, const CaseRun& r) { return v < r.first; });
    if (run == runs)
        return c;
    --run;
    // With step 2, only every second character from first is mapped; those between return
    // unchanged.
    if (c > run->last || (c - run->first) % static_cast<char32_t>(run->step) != 0)
        return c;
    return static_cast<char32_t>(static_cast<long>(c) + run->delta);
}

}  // namespace

char32_t Lower(char32_t c)
{
    return Map(kLowerRuns, c);
}

char32_t Fold(char32_t c)
{
    return Map(kFoldRuns, c);
}

}  // namespace unicodecase
