#include "controls/typingquiet.h"

#include "protocol/clock.h"

TypingQuiet::TypingQuiet(const Clock& clock) : clock_(clock), lastKeyOrShow_(clock.NowMs()) {}

bool TypingQuiet::TakesKey()
{
    if (Quiet())
        return true;
    lastKeyOrShow_ = clock_.NowMs();
    return false;
}

bool TypingQuiet::Quiet() const
{
    return RemainingMs() == 0;
}

std::int64_t TypingQuiet::RemainingMs() const
{
    const std::int64_t passed = clock_.NowMs() - lastKeyOrShow_;
    return passed >= QUIET_MS ? 0 : QUIET_MS - passed;
}
