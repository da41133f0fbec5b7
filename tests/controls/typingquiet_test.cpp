// When a box that came by itself takes the user's keys: only once he has
// stopped typing after it showed, on a clock set by hand.
#include "controls/typingquiet.h"

#include "support/manualclock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr std::int64_t Q = TypingQuiet::QUIET_MS;

// One key at each of the times (milliseconds after the box showed), in
// order; whether the box took each.
std::vector<bool> KeysAt(const std::vector<std::int64_t>& times)
{
    ManualClock clock;
    const std::int64_t shown = clock.now;
    TypingQuiet quiet(clock);
    std::vector<bool> taken;
    for (std::int64_t at : times) {
        clock.now = shown + at;
        taken.push_back(quiet.TakesKey());
    }
    return taken;
}

struct Case {
    const char* what;
    std::vector<std::int64_t> times;
    std::vector<bool> taken;
};

TEST(TypingQuiet, KeysTypedOnAfterTheBoxShowsNeverAnswerIt)
{
    const std::vector<Case> cases = {
        {"the Return that ends a line as the box comes", {0}, {false}},
        {"a key just before the quiet", {Q - 1}, {false}},
        {"the first key once quiet", {Q}, {true}},
        {"typing on for seconds, then the quiet, then a key",
         {150, 400, 700, 1600, 2500, 3400, 4300, 5200, 5200 + Q},
         {false, false, false, false, false, false, false, false, true}},
        {"each key starts the quiet anew", {Q - 1, 2 * Q - 2, 3 * Q - 3}, {false, false, false}},
        {"a pause one short of the quiet, then one long enough", {500, 500 + Q - 1, 500 + 2 * Q - 1},
         {false, false, true}},
        {"once quiet, every key is the box's", {Q, Q + 10, Q + 20}, {true, true, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.taken, KeysAt(c.times)) << c.what;
}

// Keys stamped by the display, read by a program that may be too busy to
// read them as they come: each key is (its stamp, when the program reads
// it), both in milliseconds after the show.
struct StampedCase {
    const char* what;
    std::uint32_t shownStamp;
    std::vector<std::pair<std::int64_t, std::int64_t>> keys;
    std::vector<bool> taken;
};

TEST(TypingQuiet, AStampedKeyIsJudgedByWhenItWasTypedNotWhenItIsRead)
{
    constexpr std::uint32_t S = 500000;  // the display's time at the show
    const std::vector<StampedCase> cases = {
        {"typed on, read in one go after the program was busy for seconds", S,
         {{100, 3000}, {300, 3001}, {500, 3002}},
         {false, false, false}},
        {"a key typed before the show, read after it", S, {{-40, 1500}}, {false}},
        {"a pause long enough, though read at once", S, {{200, 200}, {200 + Q, 200 + Q}}, {false, true}},
        {"a pause one short of the quiet", S, {{200, 200}, {200 + Q - 1, 5000}}, {false, false}},
        {"once it took a key, it takes every key after", S, {{Q, Q}, {Q + 1, Q + 1}}, {true, true}},
        {"the display's clock wraps between the show and the key", 0xFFFFFF00u, {{100, 100}, {100 + Q, 100 + Q}},
         {false, true}},
        {"no stamp for the show: the clock judges", 0, {{100, 3000}}, {true}},
    };
    for (const StampedCase& c : cases) {
        ManualClock clock;
        const std::int64_t shown = clock.now;
        TypingQuiet quiet(clock, c.shownStamp);
        std::vector<bool> taken;
        for (const auto& [typed, read] : c.keys) {
            clock.now = shown + read;
            taken.push_back(quiet.TakesKey(static_cast<std::uint32_t>(c.shownStamp + typed)));
        }
        EXPECT_EQ(c.taken, taken) << c.what;
    }
}

TEST(TypingQuiet, SaysHowLongUntilItTakesKeys)
{
    ManualClock clock;
    TypingQuiet quiet(clock);
    EXPECT_FALSE(quiet.Quiet());
    EXPECT_EQ(Q, quiet.RemainingMs());
    clock.Advance(300);
    EXPECT_EQ(Q - 300, quiet.RemainingMs());
    EXPECT_FALSE(quiet.TakesKey());  // the key starts the quiet anew
    EXPECT_EQ(Q, quiet.RemainingMs());
    clock.Advance(Q);
    EXPECT_TRUE(quiet.Quiet());
    EXPECT_EQ(0, quiet.RemainingMs());
    // Looking does not change it.
    EXPECT_TRUE(quiet.Quiet());
    EXPECT_TRUE(quiet.TakesKey());
}

}  // namespace
