/*
 * Stretches wait bounds fourfold under TOLVEN_SANITIZED, so 5 s becomes 20 s.
 */
#include "support/patience.h"

std::chrono::milliseconds Patience(std::chrono::milliseconds bound)
{
#ifdef TOLVEN_SANITIZED
    return bound * 4;
#else
    return bound;
#endif
}

std::chrono::steady_clock::time_point PatientDeadline(std::chrono::milliseconds bound)
{
    // Takes the unscaled bound; one already passed through Patience would be scaled twice.
    return std::chrono::steady_clock::now() + Patience(bound);
}
