#pragma once
// TypingQuiet: when a box that came by itself may take the user's keys.
//
// A box the program shows by itself (a question or a message of the server)
// appears while the user may be typing elsewhere: the keys he types before
// he could have seen it were meant for the box he types in, and must never
// answer it. The box takes keys once the user has stopped typing after it
// showed: once no key has come for QUIET_MS, counted from the show and from
// each key since. Until then each key belongs to where the user types, and
// starts the quiet anew. A click is no key: it answers at once.
//
// Time comes from a Clock, so that the rule runs in tests on a clock set by
// hand.
#include <cstdint>

class Clock;

class TypingQuiet {
public:
    static constexpr std::int64_t QUIET_MS = 1000;

    // The box shows now.
    explicit TypingQuiet(const Clock& clock);

    // A key arrives: true when the box takes it; false when it goes on to
    // where the user types (and the quiet starts anew).
    bool TakesKey();
    // The user has been quiet long enough: the next key is the box's.
    bool Quiet() const;
    // Milliseconds until the box takes keys, if no key comes meanwhile
    // (0 once quiet).
    std::int64_t RemainingMs() const;

private:
    const Clock& clock_;
    std::int64_t lastKeyOrShow_;
};
