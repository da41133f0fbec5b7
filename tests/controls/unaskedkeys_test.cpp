// Whether the user has turned to a box that came by itself, from what the
// program saw in the order it saw it, and which keys the box answers: none
// until he turns to it by his own press on it or his own window switch;
// the desktop giving it the keyboard as a window of the program goes, or by
// itself, is no turn, whatever his pauses.
#include "controls/unaskedkeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = UnaskedKeys::Kind;
using Verdict = UnaskedKeys::Verdict;

// Two boxes, by identity.
int boxA, boxB;
const UnaskedKeys::Box A = &boxA;
const UnaskedKeys::Box B = &boxB;

// One thing the program saw.
struct Seen {
    enum What {
        Key,           // a key typed (kind)
        KeyUp,         // its release
        PressOn,       // a press on a box (box), or elsewhere (null)
        DesktopGrab,   // the desktop took the keyboard for a key of its own
        ProgramGrab,   // the program's own grab (its menu)
        Went,          // a window of the program closed or hid
        BoxClosed,     // the box closed
        Activation,    // the desktop gave the box the keyboard
    } what;
    UnaskedKeys::Box box = nullptr;
    Kind kind = Kind::Typing;
    bool underGrab = false;  // an activation made while the desktop held the keyboard
    bool pressOnIt = false;  // an activation at a press on its title bar
};

Seen Typed(Kind kind = Kind::Typing) { return {Seen::Key, nullptr, kind}; }
Seen Released(Kind kind) { return {Seen::KeyUp, nullptr, kind}; }
Seen Press(UnaskedKeys::Box on) { return {Seen::PressOn, on}; }
Seen Grab() { return {Seen::DesktopGrab}; }
Seen OwnGrab() { return {Seen::ProgramGrab}; }
Seen Went() { return {Seen::Went}; }
Seen Closes(UnaskedKeys::Box box) { return {Seen::BoxClosed, box}; }
Seen Activates(UnaskedKeys::Box box, bool underGrab = false, bool pressOnIt = false)
{
    return {Seen::Activation, box, Kind::Typing, underGrab, pressOnIt};
}

struct Case {
    const char* what;
    std::vector<Seen> seen;
    bool turnedA, turnedB;
};

TEST(UnaskedKeys, OnlyHisOwnPressOrWindowSwitchTurnsToABox)
{
    const Kind Alt = Kind::SwitchStart;
    const std::vector<Case> cases = {
        {"nothing but time passing", {}, false, false},
        {"a click on its text or a button", {Press(A)}, true, false},
        {"a click elsewhere in the program", {Press(nullptr)}, false, false},
        {"his Alt+Tab from the program brings it", {Typed(Alt), Grab(), Activates(A, true)}, true, false},
        {"the switch's focus made once the desktop let go", {Typed(Alt), Grab(), Activates(A, false)}, true, false},
        {"his switch from another program (no key of it seen)", {Typed(), Activates(A, true)}, true, false},
        {"a press on its title bar", {Typed(), Went(), Activates(A, false, true)}, true, false},
        {"his window closed by its close box: the desktop hands the box the keyboard",
         {Typed(), Went(), Activates(A)}, false, false},
        {"his window closed by the desktop's close key (Alt+F4), under its grab",
         {Typed(Alt), Grab(), Went(), Activates(A, true)}, false, false},
        {"F9 closes Contacts", {Typed(), Went(), Activates(A)}, false, false},
        {"the desktop gives it the keyboard by itself (mapped under the pointer)", {Typed(), Activates(A)}, false,
         false},
        {"an idle user: nothing seen at all", {Activates(A)}, false, false},
        {"Alt pressed and let go in the program: no switch", {Typed(Alt), Released(Alt), Activates(A)}, false, false},
        {"Shift alone keeps his switch begun", {Typed(Alt), Typed(Kind::Modifier), Grab(), Activates(A, true)}, true,
         false},
        {"a key after Alt (a menu key): no switch", {Typed(Alt), Typed(), Activates(A)}, false, false},
        {"a menu of the program grabbed the keyboard, then closed a window",
         {Grab(), OwnGrab(), Went(), Activates(A)}, false, false},
        {"a menu of the program grabbed the keyboard", {Grab(), OwnGrab(), Activates(A)}, false, false},
        {"one box answered by a click: the desktop gives the other the keyboard",
         {Press(A), Closes(A), Went(), Activates(B)}, false, false},
        {"one box answered: the other one later by his Alt+Tab",
         {Press(A), Closes(A), Went(), Activates(B), Typed(Alt), Grab(), Activates(B, true)}, false, true},
        {"his switch brings one box, and the other comes after it by itself",
         {Typed(Alt), Grab(), Activates(A, true), Activates(B)}, true, false},
        {"a closed box is no longer turned to", {Press(A), Closes(A)}, false, false},
    };
    for (const Case& c : cases) {
        UnaskedKeys turns;
        turns.Opened(A);
        turns.Opened(B);
        for (const Seen& s : c.seen) {
            switch (s.what) {
            case Seen::Key: turns.UserKey(s.kind); break;
            case Seen::KeyUp: turns.UserKeyUp(s.kind); break;
            case Seen::PressOn: turns.UserPress(s.box); break;
            case Seen::DesktopGrab: turns.DesktopTookKeyboard(); break;
            case Seen::ProgramGrab: turns.ProgramTookKeyboard(); break;
            case Seen::Went: turns.WindowWent(); break;
            case Seen::BoxClosed: turns.Closed(s.box); break;
            case Seen::Activation: {
                UnaskedKeys::Activation how;
                how.whileDesktopHeldKeyboard = s.underGrab;
                how.pressOnIt = s.pressOnIt;
                const bool turn = turns.Activated(s.box, how);
                EXPECT_EQ(turn, turns.Turned(s.box)) << c.what;
                break;
            }
            }
        }
        EXPECT_EQ(c.turnedA, turns.Turned(A)) << c.what;
        EXPECT_EQ(c.turnedB, turns.Turned(B)) << c.what;
    }
}

TEST(UnaskedKeys, KeysGoWhereHeTypesUntilHeTurnsToTheBox)
{
    struct KeyCase {
        const char* what;
        bool turned;
        Kind kind;
        bool inBox;
        Verdict verdict;
    };
    const std::vector<KeyCase> cases = {
        {"typed in his window across the box", false, Kind::Typing, false, Verdict::PassOn},
        {"typed in his window, the box turned to", true, Kind::Typing, false, Verdict::PassOn},
        {"typed in the box the desktop gave the keyboard", false, Kind::Typing, true, Verdict::PassOnAndHandBack},
        {"Alt in that box (his switch begins): the keyboard stays", false, Kind::SwitchStart, true, Verdict::PassOn},
        {"Shift in that box", false, Kind::Modifier, true, Verdict::PassOn},
        {"typed in the box he turned to", true, Kind::Typing, true, Verdict::Box},
        {"a modifier in the box he turned to", true, Kind::Modifier, true, Verdict::Box},
    };
    for (const KeyCase& c : cases) {
        UnaskedKeys turns;
        turns.Opened(A);
        if (c.turned)
            turns.UserPress(A);
        EXPECT_EQ(c.verdict, turns.Key(A, c.kind, c.inBox)) << c.what;
    }
    UnaskedKeys none;
    EXPECT_EQ(Verdict::PassOnAndHandBack, none.Key(A, Kind::Typing, true)) << "a box not known is not turned to";
    EXPECT_FALSE(none.Activated(A, {true, true})) << "a box not open takes no turn";
}

// The rule is the one record of the turns: each box is turned to once,
// whichever of his actions turns him to it first, and every new turn is
// counted (a keyboard on its way elsewhere stays with the box he turned to).
TEST(UnaskedKeys, EachTurnIsTakenOnceAndCounted)
{
    UnaskedKeys turns;
    turns.Opened(A);
    turns.Opened(B);
    EXPECT_EQ(0u, turns.TurnsTaken());
    EXPECT_FALSE(turns.UserPress(nullptr)) << "a press elsewhere";
    EXPECT_TRUE(turns.UserPress(A)) << "his first click on the box";
    EXPECT_FALSE(turns.UserPress(A)) << "a second click on it: no new turn";
    EXPECT_FALSE(turns.TurnTo(A));
    EXPECT_EQ(1u, turns.TurnsTaken());
    turns.UserKey(Kind::SwitchStart);
    turns.DesktopTookKeyboard();
    EXPECT_TRUE(turns.Activated(B, {true, false})) << "his window switch brings the other box";
    EXPECT_EQ(2u, turns.TurnsTaken());
    EXPECT_FALSE(turns.TurnTo(nullptr));
    turns.Closed(A);
    EXPECT_FALSE(turns.UserPress(A)) << "a box gone takes no turn";
    EXPECT_EQ(2u, turns.TurnsTaken());
    turns.Opened(A);
    EXPECT_TRUE(turns.UserPress(A)) << "opened again, it is a new box to turn to";
    EXPECT_EQ(3u, turns.TurnsTaken());
}

TEST(UnaskedKeys, TheBoxIsASecondInSightBeforeTheDesktopMayGiveItTheKeyboard)
{
    constexpr std::int32_t S = UnaskedKeys::Sight::SETTLE_MS;
    constexpr std::uint32_t kSight = 50000;
    UnaskedKeys::Sight sight;
    EXPECT_EQ(-1, sight.MsUntilLongInSight(kSight)) << "not on the screen yet";
    EXPECT_EQ(-1, sight.MsUntilLongInSight(kSight + 5 * S));
    sight.InSight(kSight);
    sight.InSight(kSight + 700);  // only the first time it came in sight counts
    EXPECT_EQ(S, sight.MsUntilLongInSight(kSight));
    EXPECT_EQ(300, sight.MsUntilLongInSight(kSight + S - 300));
    EXPECT_EQ(1, sight.MsUntilLongInSight(kSight + S - 1));
    EXPECT_EQ(0, sight.MsUntilLongInSight(kSight + S));
    EXPECT_EQ(0, sight.MsUntilLongInSight(kSight + 5 * S));
    EXPECT_EQ(-1, sight.MsUntilLongInSight(0)) << "no display clock";

    UnaskedKeys::Sight wrapping;
    wrapping.InSight(0xFFFFFF00u);
    EXPECT_EQ(0, wrapping.MsUntilLongInSight(0xFFFFFF00u + S)) << "across the display clock's wrap";
    EXPECT_EQ(S + 1, wrapping.MsUntilLongInSight(0xFFFFFF00u - 1)) << "a stamp before it came in sight";
}

}  // namespace
