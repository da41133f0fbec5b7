#pragma once
// Deals and cards written briefly for the model's tests.
#include <string>

#include "model/card.h"

// North holds the spades, East the hearts, South the diamonds and West the
// clubs, each from the ace down: card index i is the character 'A' + i.
inline std::string SuitDeal()
{
    std::string deal;
    for (int index = 1; index <= 52; ++index)
        deal += static_cast<char>('A' + index);
    return deal;
}

// A card by its short text: suit letter, then rank ("SA", "H7", "DT").
inline Card C(const char* text)
{
    static const std::string suits = "-CDHS";
    static const std::string ranks = "-AKQJT98765432";
    Card card;
    card.suit = static_cast<int>(suits.find(text[0]));
    card.rank = static_cast<int>(ranks.find(text[1]));
    return card;
}
