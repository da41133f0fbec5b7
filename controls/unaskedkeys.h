#pragma once
// UnaskedKeys: which of the user's keys a box that came by itself answers.
//
// A box the program shows by itself (a question or a message of the
// server) appears while the user may be typing elsewhere, or pausing
// between two lines. It takes keys only once he turns to it: a click on
// it, or the desktop's window switch putting the keyboard in it. Until
// then every key he types goes where he typed it, whatever his pauses.
//
// One box is given the keyboard as it shows: one that comes while the
// program has the keyboard and the user has typed nothing for a second.
// It answers the keys that answer a box (Return, space, Escape, Tab, the
// arrows) once it has been in sight for a second, counted from when the
// desktop put it on the screen. Any key before that, and any other key at
// all, belongs to where the user typed: it goes there, and so does the
// keyboard, and from then on the box waits for him to turn to it.
//
// Times are the display's, in the milliseconds with which it stamps its
// events; its clock wraps after some 49 days, so two stamps are compared
// by their signed difference. A stamp of 0 is none known.
#include <cstdint>

class UnaskedKeys {
public:
    // The quiet before a box may take the keyboard, and the time it is in
    // sight before it answers keys.
    static constexpr std::int32_t QUIET_MS = 1000;

    enum class Kind {
        Modifier,   // Shift, Control, Alt and the like alone
        Answering,  // Return, space, Escape, Tab, the arrows
        Typing,     // a letter, a digit, any other key
    };
    enum class Verdict {
        Box,                // the box acts on the key
        PassOn,             // the key goes on to where it was typed
        PassOnAndHandBack,  // it goes on to where the user typed, and the keyboard with it
    };

    // Whether a box showing now takes the keyboard: the program has it, and
    // the last key the user typed (`lastKeyStamp`, 0: none yet) is a quiet
    // second or more before `nowStamp` (0: no display clock, no keyboard).
    static bool TakesKeyboardAtShow(bool programActive, std::uint32_t lastKeyStamp, std::uint32_t nowStamp);

    // `tookKeyboard`: the box was shown with the keyboard.
    explicit UnaskedKeys(bool tookKeyboard) : hasKeyboard_(tookKeyboard) {}

    // The desktop put the box on the screen at `stamp` (the first time counts).
    void InSight(std::uint32_t stamp);
    // The user turned to the box: from now on it answers every key typed in it.
    void TurnedTo() { turned_ = true; }

    bool Turned() const { return turned_; }
    // It was shown with the keyboard and has not handed it back since.
    bool HasKeyboard() const { return hasKeyboard_; }

    // A key of this kind, stamped `stamp`, typed in the box itself
    // (`inBox`) or in another window of the program.
    Verdict Key(Kind kind, bool inBox, std::uint32_t stamp);

    // The box has been in sight a second at `stamp`: from then on the
    // desktop giving it the keyboard is the user's turn to it (his window
    // switch, a taskbar's button); before that it is the desktop's own doing
    // (a window shown under the resting pointer, say).
    bool LongInSight(std::uint32_t stamp) const { return InSightLongEnough(stamp); }
    // Milliseconds from `nowStamp` until it is (0: it is; -1: not in sight yet).
    std::int32_t MsUntilLongInSight(std::uint32_t nowStamp) const;

    // The box answers keys typed in it at `nowStamp`.
    bool TakesKeys(std::uint32_t nowStamp) const;

private:
    bool InSightLongEnough(std::uint32_t stamp) const;

    bool hasKeyboard_;
    bool turned_ = false;
    std::uint32_t sightStamp_ = 0;
    bool inSight_ = false;
};
