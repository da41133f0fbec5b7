#pragma once
// One trick: four cards in play order (position 0 is the lead), the seat that
// led and the seat that won. A trick is won by the highest trump, else by the
// highest card of the suit led; a discard of another suit never wins.
#include "model/card.h"
#include "model/chair.h"

class CTrick {
public:
    Card cards[4];
    Chair winner;
    Chair leader;

    // Four no-cards, leader and winner none.
    void Clear();
    // Number of real cards from position 0 up to the first no-card.
    int CardCount() const;
    bool IsComplete() const { return CardCount() == 4; }
    // The seat that played position 0-3 (leader + position); none without a
    // leader.
    Chair PlayerAt(int position) const;
    // Whether the trick holds a card of that index.
    bool Holds(int index) const;

    // Decides and stores the winner for the trump strain (1-4 a suit, 5 or
    // anything else no trump) and returns the winning position 0-3. A trick
    // without a leader seat gets no winner and yields -1.
    int CalcWinner(int trump);
};
