/*
 * Keeps the seats and cards of one trick and works out who won. Seats are derived by adding a play
 * position to the leader, so the leader must be set before PlayerAt or CalcWinner can give a seat.
 */
#include "model/trick.h"

#include "model/modelhost.h"

void CTrick::Clear()
{
    for (Card& card : cards)
        card = Card();
    winner = Chair::NONE;
    leader = Chair::NONE;
}

int CTrick::CardCount() const
{
    int count = 0;
    while (count < 4 && cards[count].IsCard())
        ++count;
    return count;
}

Chair CTrick::PlayerAt(int position) const
{
    if (!leader.isPlayer() || position < 0 || position > 3)
        return Chair();
    return leader + Chair(position);
}

bool CTrick::Holds(int index) const
{
    // Index 0 is never reported as held.
    for (const Card& card : cards)
        if (index != 0 && card.GetIndex() == index)
            return true;
    return false;
}

int CTrick::CalcWinner(int trump)
{
    if (!leader.isPlayer()) {
        ModelDebug("CTrick::CalcWinner", "first.isPlayer()");
        return -1;
    }
    bool hasTrump = trump >= SUIT_CLUBS && trump <= SUIT_SPADES;
    int led = cards[0].suit;
    // The lead is best until beaten. With hearts led and spades trump, a spade at position 1 takes
    // over, a heart at position 2 is passed over, and a spade at position 3 wins only if it is
    // higher.
    int best = 0;
    bool bestIsTrump = hasTrump && led == trump;
    for (int position = 1; position < 4; ++position) {
        const Card& card = cards[position];
        if (!card.IsCard())
            continue;
        bool isTrump = hasTrump && card.suit == trump;
        if (isTrump && !bestIsTrump) {
            best = position;
            bestIsTrump = true;
            continue;
        }
        if (bestIsTrump && !isTrump)
            continue;
        if (card.suit != cards[best].suit)
            continue;  // a discard, or a card of the led suit after a ruff
        // Within a suit the lower index is the higher card.
        if (card.GetIndex() < cards[best].GetIndex())
            best = position;
    }
    winner = leader + Chair(best);
    return best;
}
