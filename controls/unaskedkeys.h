#pragma once
// UnaskedKeys: whether the user has turned to a box that came by itself,
// and which of his keys it answers.
//
// A box the program shows by itself (a question or a message of the
// server) appears while the user may be typing elsewhere, or pausing
// between two lines. It never takes the keyboard by itself. It takes keys
// only once he turns to it by his own action on it:
// - a press on it (its text, its buttons, its title bar);
// - his own window switch bringing it (Alt+Tab, or another key of the
//   desktop's own): the desktop took the keyboard for a key of his, and
//   nothing of the program went meanwhile.
// Nothing else is a turn: not the desktop giving a box the keyboard as one
// of the program's windows closes or hides (another box included), nor as
// it maps a box under the resting pointer, however long the user paused.
// Until he turns to it every key he types goes where he typed it; a key
// typed in a box he has not turned to goes back to where he types, and so
// does the keyboard.
//
// This is the rule alone, over what the program saw in the order it saw
// it; the event watch (controls/unaskedboxes.h) feeds it. Boxes are known
// by identity only. A turn goes by that order alone, never by a time: how
// long the user paused, or when the display stamped his key, says nothing
// of where he turned. The rule is the one record of the turns: whether a
// box is turned to, and how many turns were taken.
//
// The box's time in sight is kept apart (`Sight`): for its first second on
// the screen the desktop is told to give it no keyboard, so that a box
// mapped under the resting pointer does not take it. That second is counted
// in the display's time, the milliseconds with which it stamps its events;
// its clock wraps after some 49 days, so two stamps are compared by their
// signed difference. A stamp of 0 is none known.
#include <cstdint>
#include <vector>

class UnaskedKeys {
public:
    using Box = const void*;

    enum class Kind {
        Modifier,     // Shift, Control and the like alone
        SwitchStart,  // Alt or the Super key: the start of the desktop's window switch
        Typing,       // any other key
    };
    enum class Verdict {
        Box,                // the box acts on the key
        PassOn,             // the key goes on to where the user types
        PassOnAndHandBack,  // it goes there, and the keyboard with it
    };
    // How the desktop gave a box the keyboard.
    struct Activation {
        // It came while the desktop held the keyboard for a key of its own
        // (its focus change made during, or as it ended, a grab).
        bool whileDesktopHeldKeyboard = false;
        // A mouse button was down on the box as it came (a press on its
        // title bar, which the desktop acts on and the program never sees).
        bool pressOnIt = false;
    };

    void Opened(Box box);
    void Closed(Box box);

    // What the program saw of the user and the desktop, as it saw it.
    // A key the user typed, anywhere in the program, and its release
    // (Alt let go in the program: the desktop took no keyboard for it).
    void UserKey(Kind kind);
    void UserKeyUp(Kind kind);
    // A press of the user in the program: on an open box (a turn to it) or
    // elsewhere (null). True when it turned him to a box not turned to before.
    bool UserPress(Box on);
    // The desktop took the keyboard from a window of the program for a key
    // of its own (its window switch, its close key).
    void DesktopTookKeyboard();
    // The program's own grab (a menu of it opened): the user acts in it.
    void ProgramTookKeyboard();
    // A window of the program closed or hid (a box included).
    void WindowWent();
    // The desktop gave the open box the keyboard; true when that is the
    // user's turn to it (it is then turned to).
    bool Activated(Box box, Activation how);
    // The user turned to the box by an action the watch tells itself; true
    // when it was not turned to before.
    bool TurnTo(Box box);

    bool Turned(Box box) const;
    // How many times the user has turned to a box not turned to before
    // (while the keyboard is on its way somewhere, a change says he turned).
    unsigned TurnsTaken() const { return turnsTaken_; }
    // A key of this kind reached the box `handling`, typed in that box
    // itself (`inBox`) or in another window of the program.
    Verdict Key(Box handling, Kind kind, bool inBox) const;

    // The box's time in sight.
    class Sight {
    public:
        // A second on the screen, before which the desktop gives it no keyboard.
        static constexpr std::int32_t SETTLE_MS = 1000;
        Sight() = default;
        // Another span in place of the second (a test's longer one).
        explicit Sight(std::int32_t settleMs) : settleMs_(settleMs) {}
        // The desktop put the box on the screen at `stamp` (the first time counts).
        void InSight(std::uint32_t stamp);
        bool IsInSight() const { return inSight_; }
        // Milliseconds from `nowStamp` until it is (0: it is; -1: not in sight yet).
        std::int32_t MsUntilLongInSight(std::uint32_t nowStamp) const;

    private:
        std::uint32_t stamp_ = 0;
        bool inSight_ = false;
        std::int32_t settleMs_ = SETTLE_MS;
    };

private:
    // The last of what the program saw that bears on a desktop's activation.
    enum class Last { Nothing, UserInput, SwitchStart, WindowWent };

    struct Open {
        Box box;
        bool turned;
    };
    Open* Find(Box box);
    const Open* Find(Box box) const;

    std::vector<Open> open_;
    Last last_ = Last::Nothing;
    unsigned turnsTaken_ = 0;
};
