#include "controls/unaskedkeys.h"

namespace {

// How long after `from` the stamp `to` is (negative: before).
std::int32_t Since(std::uint32_t from, std::uint32_t to)
{
    return static_cast<std::int32_t>(to - from);
}

}  // namespace

bool UnaskedKeys::TakesKeyboardAtShow(bool programActive, std::uint32_t lastKeyStamp, std::uint32_t nowStamp)
{
    if (!programActive || nowStamp == 0)
        return false;
    return lastKeyStamp == 0 || Since(lastKeyStamp, nowStamp) >= QUIET_MS;
}

void UnaskedKeys::InSight(std::uint32_t stamp)
{
    if (inSight_)
        return;
    inSight_ = true;
    sightStamp_ = stamp;
}

bool UnaskedKeys::InSightLongEnough(std::uint32_t stamp) const
{
    return inSight_ && sightStamp_ != 0 && stamp != 0 && Since(sightStamp_, stamp) >= QUIET_MS;
}

UnaskedKeys::Verdict UnaskedKeys::Key(Kind kind, bool inBox, std::uint32_t stamp)
{
    // What looks active is where the keys go: a key typed in another window
    // is that window's, whatever the box's state.
    if (!inBox)
        return Verdict::PassOn;
    if (turned_)
        return Verdict::Box;
    if (hasKeyboard_) {
        if (kind == Kind::Modifier)
            return Verdict::Box;
        if (kind == Kind::Answering && InSightLongEnough(stamp))
            return Verdict::Box;
        hasKeyboard_ = false;
    }
    return Verdict::PassOnAndHandBack;
}

bool UnaskedKeys::TakesKeys(std::uint32_t nowStamp) const
{
    return turned_ || (hasKeyboard_ && InSightLongEnough(nowStamp));
}

std::int32_t UnaskedKeys::MsUntilLongInSight(std::uint32_t nowStamp) const
{
    if (!inSight_ || sightStamp_ == 0 || nowStamp == 0)
        return -1;
    const std::int32_t left = QUIET_MS - Since(sightStamp_, nowStamp);
    return left > 0 ? left : 0;
}
