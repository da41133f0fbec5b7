/*
 * Looks up and prints the cards of one hand, in which unseen cards may take up slots.
 */
#include "model/hand.h"

void CHand::ClearPlayedFlags()
{
    for (Card& card : cards)
        card.played = false;
}

int CHand::Find(int index) const
{
    // Index 0 stands for a no-card; without this test it would match a hidden slot.
    if (index == 0)
        return -1;
    for (int i = 0; i < SIZE; ++i)
        if (cards[i].GetIndex() == index)
            return i;
    return -1;
}

bool CHand::HoldsUnplayed(int suit) const
{
    for (const Card& card : cards) {
        if (!card.IsCard())
            break;
        if (card.suit == suit && !card.played)
            return true;
    }
    return false;
}

std::string CHand::ToString() const
{
    // Indexed by rank, 1 for the ace to 13 for the two; the dash fills the unused place 0.
    static const char ranks[] = "-AKQJT98765432";
    std::string text;
    for (int suit : {SUIT_SPADES, SUIT_HEARTS, SUIT_DIAMONDS, SUIT_CLUBS}) {
        if (suit != SUIT_SPADES)
            text += '.';
        for (const Card& card : cards)
            if (card.IsCard() && card.suit == suit)
                text += ranks[card.rank];
    }
    return text;
}
