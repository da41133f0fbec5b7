// Which keys a box that came by itself answers: none until the user turns
// to it, whatever his pauses; a box given the keyboard as it showed answers
// the keys that answer a box once it has been a second in sight, and hands
// the keyboard back at the first other key. Times are display stamps.
#include "controls/unaskedkeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = UnaskedKeys::Kind;
using Verdict = UnaskedKeys::Verdict;
constexpr std::int32_t Q = UnaskedKeys::QUIET_MS;

// The box is in sight at this stamp.
constexpr std::uint32_t kSight = 50000;

struct Key {
    Kind kind;
    bool inBox;
    std::int32_t at;  // milliseconds after the box came in sight
};

struct Case {
    const char* what;
    bool tookKeyboard;
    bool turned;  // the user turned to it before the keys
    std::vector<Key> keys;
    std::vector<Verdict> verdicts;
};

std::string Name(Verdict v)
{
    switch (v) {
    case Verdict::Box: return "box";
    case Verdict::PassOn: return "pass on";
    case Verdict::PassOnAndHandBack: return "pass on and hand back";
    }
    return "?";
}

TEST(UnaskedKeys, NoKeyAnswersABoxUntilTheUserTurnsToIt)
{
    const Kind T = Kind::Typing, A = Kind::Answering, M = Kind::Modifier;
    const std::vector<Case> cases = {
        {"typing on in his window across the box, pausing 1.5 and 3 seconds", false, false,
         {{T, false, 100}, {A, false, 200}, {T, false, 1700}, {A, false, 1800}, {T, false, 4800}, {A, false, 4900}},
         {Verdict::PassOn, Verdict::PassOn, Verdict::PassOn, Verdict::PassOn, Verdict::PassOn, Verdict::PassOn}},
        {"a box the desktop gave the keyboard by itself: every key goes back", false, false,
         {{A, true, 5000}, {T, true, 6000}, {M, true, 7000}},
         {Verdict::PassOnAndHandBack, Verdict::PassOnAndHandBack, Verdict::PassOnAndHandBack}},
        {"once turned to, it answers the keys typed in it", false, true,
         {{A, true, 0}, {T, true, 10}},
         {Verdict::Box, Verdict::Box}},
        {"turned to, yet a key typed in another window stays there", false, true,
         {{A, false, 3000}},
         {Verdict::PassOn}},
        {"with the keyboard: the answering keys once a second in sight", true, false,
         {{M, true, 0}, {A, true, Q}, {A, true, Q + 500}},
         {Verdict::Box, Verdict::Box, Verdict::Box}},
        {"with the keyboard: a Return just before the second goes back, and the keyboard", true, false,
         {{A, true, Q - 1}, {A, true, Q + 100}},
         {Verdict::PassOnAndHandBack, Verdict::PassOnAndHandBack}},
        {"with the keyboard: a letter after the second goes back, and then it waits", true, false,
         {{T, true, 2 * Q}, {A, true, 2 * Q + 100}},
         {Verdict::PassOnAndHandBack, Verdict::PassOnAndHandBack}},
        {"with the keyboard: keys typed elsewhere stay there", true, false,
         {{A, false, 2 * Q}, {A, true, 2 * Q + 1}},
         {Verdict::PassOn, Verdict::Box}},
        {"a key stamped before the box came in sight", true, false,
         {{A, true, -200}},
         {Verdict::PassOnAndHandBack}},
    };
    for (const Case& c : cases) {
        UnaskedKeys keys(c.tookKeyboard);
        keys.InSight(kSight);
        if (c.turned)
            keys.TurnedTo();
        std::vector<std::string> got, wanted;
        for (const Key& k : c.keys)
            got.push_back(Name(keys.Key(k.kind, k.inBox, kSight + static_cast<std::uint32_t>(k.at))));
        for (Verdict v : c.verdicts)
            wanted.push_back(Name(v));
        EXPECT_EQ(wanted, got) << c.what;
    }
}

TEST(UnaskedKeys, ABoxGivenTheKeyboardAnswersNothingBeforeTheDesktopShowsIt)
{
    UnaskedKeys keys(true);
    EXPECT_EQ(-1, keys.MsUntilLongInSight(kSight));
    EXPECT_FALSE(keys.TakesKeys(kSight + 5 * Q));
    EXPECT_EQ(Verdict::PassOnAndHandBack, keys.Key(Kind::Answering, true, kSight + 5 * Q))
        << "a Return typed as a slow desktop maps the box";
    EXPECT_FALSE(keys.HasKeyboard());
}

TEST(UnaskedKeys, SaysWhenItTakesKeys)
{
    UnaskedKeys keys(true);
    keys.InSight(kSight);
    keys.InSight(kSight + 700);  // only the first time it came in sight counts
    EXPECT_EQ(Q, keys.MsUntilLongInSight(kSight));
    EXPECT_EQ(300, keys.MsUntilLongInSight(kSight + Q - 300));
    EXPECT_FALSE(keys.TakesKeys(kSight + Q - 1));
    EXPECT_EQ(0, keys.MsUntilLongInSight(kSight + Q));
    EXPECT_TRUE(keys.TakesKeys(kSight + Q));

    UnaskedKeys waiting(false);
    waiting.InSight(kSight);
    EXPECT_EQ(0, waiting.MsUntilLongInSight(kSight + 10 * Q));
    EXPECT_FALSE(waiting.TakesKeys(kSight + 10 * Q)) << "time alone never makes it take keys";
    waiting.TurnedTo();
    EXPECT_TRUE(waiting.TakesKeys(kSight));
}

TEST(UnaskedKeys, TakesTheKeyboardAtItsShowOnlyAfterAQuietSecondInTheProgram)
{
    struct Show {
        const char* what;
        bool programActive;
        std::uint32_t lastKey, now;
        bool takes;
    };
    const std::vector<Show> shows = {
        {"typing just now", true, 10000, 10000 + Q - 1, false},
        {"quiet a second", true, 10000, 10000 + Q, true},
        {"never typed", true, 0, 10000, true},
        {"another program has the keyboard", false, 0, 10000, false},
        {"no display clock", true, 0, 0, false},
        {"across the display clock's wrap", true, 0xFFFFFF00u, 0xFFFFFF00u + Q, true},
        {"a key stamped after now (read late)", true, 10500, 10000, false},
    };
    for (const Show& s : shows)
        EXPECT_EQ(s.takes, UnaskedKeys::TakesKeyboardAtShow(s.programActive, s.lastKey, s.now)) << s.what;
}

}  // namespace
