#pragma once
// The thirteen cards of one seat of a board. A card that the user may not see
// is a no-card (rank 0); the played flag tells that the card has been played.
#include <string>

#include "model/card.h"
#include "model/chair.h"

class CBoard;

class CHand {
public:
    static constexpr int SIZE = 13;

    CBoard* board = nullptr;  // owning board, not owned
    Chair chair;
    Card cards[SIZE];

    CHand(CBoard* owner, const Chair& seat) : board(owner), chair(seat) {}

    void ClearPlayedFlags();
    // Position of the card with that index, -1 when the hand does not hold it.
    int Find(int index) const;
    // Whether the hand holds an unplayed card of that suit, looking at the
    // cards in order up to the first no-card.
    bool HoldsUnplayed(int suit) const;
    // "AK32.QJ4.T98.765": spades, hearts, diamonds, clubs, each in the order
    // of the hand, played cards included; no-cards are skipped.
    std::string ToString() const;
};
