#pragma once
// What every fuzz target checks after each input besides "nothing crashed":
// a broken promise of the model or of the receiver ends the run like a crash,
// so that the fuzzer keeps the input that broke it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/board.h"
#include "model/card.h"

// Ends the run with the promise that was broken.
[[noreturn]] inline void Broken(const std::string& what)
{
    std::fprintf(stderr, "broken promise: %s\n", what.c_str());
    std::abort();
}

inline void Check(bool holds, const std::string& what)
{
    if (!holds)
        Broken(what);
}

// The same, with the text made only when the promise is broken (the checks
// run after every read, and strings cost under the sanitizers).
template <typename MakeText>
inline void CheckThat(bool holds, MakeText&& what)
{
    if (!holds)
        Broken(what());
}

// A board never shows one card twice (across its four hands), and its
// dealer and vulnerability are in range once a deal has been set up.
inline void CheckBoard(const CBoard& board, const char* which)
{
    bool shown[53] = {};
    for (int seat = 0; seat < 4; ++seat) {
        const CHand* hand = board.GetHand(Chair(seat));
        CheckThat(hand != nullptr, [&] { return std::string(which) + ": a seat without a hand"; });
        for (const Card& card : hand->cards) {
            const int index = card.GetIndex();
            if (index == 0)
                continue;
            CheckThat(!shown[index], [&] { return std::string(which) + ": card " + card.ToString() + " dealt twice"; });
            shown[index] = true;
        }
    }
    const int dealer = board.dealer.GetValue();
    CheckThat(dealer == Chair::NONE || CBoard::IsValidDealer(dealer),
              [&] { return std::string(which) + ": dealer " + std::to_string(dealer); });
    CheckThat(CBoard::IsValidVulnerability(board.vulnerability),
              [&] { return std::string(which) + ": vulnerability " + std::to_string(board.vulnerability); });
}
