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

// A board never shows one card twice (across its four hands), and its
// dealer and vulnerability are in range once a deal has been set up.
inline void CheckBoard(const CBoard& board, const char* which)
{
    bool shown[53] = {};
    for (int seat = 0; seat < 4; ++seat) {
        const CHand* hand = board.GetHand(Chair(seat));
        Check(hand != nullptr, std::string(which) + ": a seat without a hand");
        for (const Card& card : hand->cards) {
            const int index = card.GetIndex();
            if (index == 0)
                continue;
            Check(!shown[index], std::string(which) + ": card " + card.ToString() + " dealt twice");
            shown[index] = true;
        }
    }
    const int dealer = board.dealer.GetValue();
    Check(dealer == Chair::NONE || CBoard::IsValidDealer(dealer),
          std::string(which) + ": dealer " + std::to_string(dealer));
    Check(CBoard::IsValidVulnerability(board.vulnerability),
          std::string(which) + ": vulnerability " + std::to_string(board.vulnerability));
}
