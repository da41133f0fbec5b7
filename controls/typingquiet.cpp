#include "controls/typingquiet.h"

#include "protocol/clock.h"

TypingQuiet::TypingQuiet(const Clock& clock, std::uint32_t shownStamp)
    : clock_(clock), lastKeyOrShow_(clock.NowMs()), lastStamp_(shownStamp)
{
}

bool TypingQuiet::TakesKey(std::uint32_t keyStamp)
{
    if (taking_)
        return true;
    if (keyStamp != 0 && lastStamp_ != 0) {
        // The display's clock wraps after some 49 days: the difference of
        // two stamps is read as a signed count of milliseconds (a key typed
        // before the show but read after it is less than none).
        const auto since = static_cast<std::int32_t>(keyStamp - lastStamp_);
        taking_ = since >= QUIET_MS;
        if (since > 0)
            lastStamp_ = keyStamp;
    } else {
        taking_ = Quiet();
    }
    if (!taking_)
        lastKeyOrShow_ = clock_.NowMs();
    return taking_;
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
