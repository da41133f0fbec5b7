/*
 * Converts a card between suit and rank, the index 1-52 and the wire character. Both constructors
 * and SetChar turn anything that is no card into rank 0 of spades, so all such cards compare equal
 * and GetIndex gives 0 for them.
 */
#include "model/card.h"

Card::Card(int index)
{
    if (index <= 0 || index > 52)
        index = 0;
    suit = index <= 13 ? SUIT_SPADES : index <= 26 ? SUIT_HEARTS : index <= 39 ? SUIT_DIAMONDS : SUIT_CLUBS;
    // Index 26 gives 25 % 13 + 1 = 13, the two of hearts; index 27 gives 1, the ace of diamonds.
    rank = index == 0 ? 0 : (index - 1) % 13 + 1;
}

Card::Card(char c, char playedChar) { SetChar(c, playedChar); }

int Card::GetIndex() const
{
    if (rank < 1 || rank > 13)
        return 0;
    switch (suit) {
    case SUIT_SPADES: return rank;
    case SUIT_HEARTS: return 13 + rank;
    case SUIT_DIAMONDS: return 26 + rank;
    case SUIT_CLUBS: return 39 + rank;
    default: return 0;
    }
}

std::string Card::GetChar() const
{
    int index = GetIndex();
    return index == 0 ? std::string() : std::string(1, static_cast<char>('A' + index));
}

void Card::SetChar(char c, char playedChar)
{
    played = playedChar == '1';
    if (!IsCardChar(c) || c == 'A') {
        rank = 0;
        suit = SUIT_SPADES;
        return;
    }
    int index = c - 'A';
    // Each bound is the ace that starts the next suit: 'O' is index 14, the backslash 27 and 'i'
    // 40.
    suit = c < 'O' ? SUIT_SPADES : c < '\\' ? SUIT_HEARTS : c < 'i' ? SUIT_DIAMONDS : SUIT_CLUBS;
    rank = (index - 1) % 13 + 1;
}

std::string Card::ToString() const
{
    static const char suits[] = "-CDHS";
    static const char ranks[] = "-AKQJT98765432";
    if (rank < 1 || rank > 13)
        return "--";
    std::string text;
    text += (suit >= 1 && suit <= 4) ? suits[suit] : '-';
    text += ranks[rank];
    return text;
}
