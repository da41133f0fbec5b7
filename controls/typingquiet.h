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
// hand. Where the display stamps its events, a key is judged by its own
// stamp against the show's and the last key's: keys typed on while the
// program was too busy to read them come all at once, long after the show
// by the clock, yet were typed before the user could have read the box.
#include <cstdint>

class Clock;

class TypingQuiet {
public:
    static constexpr std::int64_t QUIET_MS = 1000;

    // The box shows now; `shownStamp` is the display's time of the show
    // (0: none known, the clock alone judges).
    explicit TypingQuiet(const Clock& clock, std::uint32_t shownStamp = 0);

    // A key arrives, stamped by the display at `keyStamp` (0: none): true
    // when the box takes it; false when it goes on to where the user types
    // (and the quiet starts anew). Once the box has taken a key it takes
    // every key after it.
    bool TakesKey(std::uint32_t keyStamp = 0);
    // The user has been quiet long enough: the next key is the box's.
    bool Quiet() const;
    // Milliseconds until the box takes keys, if no key comes meanwhile
    // (0 once quiet).
    std::int64_t RemainingMs() const;

private:
    const Clock& clock_;
    std::int64_t lastKeyOrShow_;
    // The display's stamp of the show or of the last key (0: none known).
    std::uint32_t lastStamp_;
    bool taking_ = false;
};
