#include "controls/unaskedkeys.h"

#include <algorithm>

namespace {

// How long after `from` the stamp `to` is (negative: before).
std::int32_t Since(std::uint32_t from, std::uint32_t to)
{
    return static_cast<std::int32_t>(to - from);
}

}  // namespace

UnaskedKeys::Open* UnaskedKeys::Find(Box box)
{
    for (Open& open : open_)
        if (open.box == box)
            return &open;
    return nullptr;
}

const UnaskedKeys::Open* UnaskedKeys::Find(Box box) const
{
    return const_cast<UnaskedKeys*>(this)->Find(box);
}

void UnaskedKeys::Opened(Box box)
{
    if (box && !Find(box))
        open_.push_back({box, false});
}

void UnaskedKeys::Closed(Box box)
{
    open_.erase(std::remove_if(open_.begin(), open_.end(), [box](const Open& open) { return open.box == box; }),
                open_.end());
}

void UnaskedKeys::UserKey(Kind kind)
{
    switch (kind) {
    case Kind::Modifier:
        break;
    case Kind::SwitchStart:
        last_ = Last::SwitchStart;
        break;
    case Kind::Typing:
        last_ = Last::UserInput;
        break;
    }
}

void UnaskedKeys::UserKeyUp(Kind kind)
{
    if (kind == Kind::SwitchStart && last_ == Last::SwitchStart)
        last_ = Last::UserInput;
}

bool UnaskedKeys::UserPress(Box on)
{
    last_ = Last::UserInput;
    return on && TurnTo(on);
}

void UnaskedKeys::DesktopTookKeyboard()
{
    last_ = Last::SwitchStart;
}

void UnaskedKeys::ProgramTookKeyboard()
{
    last_ = Last::UserInput;
}

void UnaskedKeys::WindowWent()
{
    last_ = Last::WindowWent;
}

bool UnaskedKeys::Activated(Box box, Activation how)
{
    Open* open = Find(box);
    if (!open)
        return false;
    if (open->turned)
        return true;
    bool turn = false;
    if (how.pressOnIt) {
        // His press on its title bar: his own, whatever went before.
        turn = true;
    } else {
        switch (last_) {
        case Last::SwitchStart:
            // His window switch began in the program and nothing went since.
            turn = true;
            break;
        case Last::WindowWent:
            // The desktop's own choice of where the keyboard goes as a
            // window of the program goes (its close key's grab included).
            turn = false;
            break;
        case Last::Nothing:
        case Last::UserInput:
            // Only the desktop's hold of the keyboard says the user's key
            // brought it (from another program, whose keys the program
            // never sees); else the desktop gave it by itself.
            turn = how.whileDesktopHeldKeyboard;
            break;
        }
    }
    if (turn) {
        TurnTo(box);
        last_ = Last::UserInput;
    }
    return turn;
}

bool UnaskedKeys::TurnTo(Box box)
{
    Open* open = Find(box);
    if (!open || open->turned)
        return false;
    open->turned = true;
    ++turnsTaken_;
    return true;
}

bool UnaskedKeys::Turned(Box box) const
{
    const Open* open = Find(box);
    return open && open->turned;
}

UnaskedKeys::Verdict UnaskedKeys::Key(Box handling, Kind kind, bool inBox) const
{
    // What looks active is where the keys go: a key typed in another window
    // is that window's, whatever the box's state.
    if (!inBox)
        return Verdict::PassOn;
    if (Turned(handling))
        return Verdict::Box;
    // A box he has not turned to: the key is his window's. A modifier alone
    // (the start of his window switch, say) leaves the keyboard where it is.
    return kind == Kind::Typing ? Verdict::PassOnAndHandBack : Verdict::PassOn;
}

void UnaskedKeys::Sight::InSight(std::uint32_t stamp)
{
    if (inSight_)
        return;
    inSight_ = true;
    stamp_ = stamp;
}

std::int32_t UnaskedKeys::Sight::MsUntilLongInSight(std::uint32_t nowStamp) const
{
    if (!inSight_ || stamp_ == 0 || nowStamp == 0)
        return -1;
    const std::int32_t left = settleMs_ - Since(stamp_, nowStamp);
    return left > 0 ? left : 0;
}
