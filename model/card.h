#pragma once
// One playing card: rank (1 ace .. 13 two, 0 = no card), suit (1 clubs ..
// 4 spades) and whether it has been played. Deals, shown hands and stored play
// strings carry a card as one character: 'A' plus its index 1-52 (spades
// 1-13, hearts 14-26, diamonds 27-39, clubs 40-52, ace first); 'A' alone is a
// card that is not shown. A lower index in the same suit is the higher card.
#include <string>

enum Suit : int { SUIT_NONE = 0, SUIT_CLUBS = 1, SUIT_DIAMONDS = 2, SUIT_HEARTS = 3, SUIT_SPADES = 4 };

class Card {
public:
    int rank = 0;
    int suit = SUIT_SPADES;
    bool played = false;

    Card() = default;
    // From an index 1-52; index 0 (or anything outside) gives no card.
    explicit Card(int index);
    // From a wire character and its played-flag character ('1' = played).
    Card(char c, char playedChar);

    // 1-52, 0 when this is no real card.
    int GetIndex() const;
    bool IsCard() const { return GetIndex() != 0; }
    // One-character wire text; empty for no card.
    std::string GetChar() const;
    // Reads a wire character; the caller checks it with IsCardChar first
    // when it comes from outside ('A' itself is a card not shown).
    void SetChar(char c, char playedChar);
    // Two letters: suit from "-CDHS", rank from "-AKQJT98765432"; "--" for
    // a rank outside 1-13.
    std::string ToString() const;

    // True for the characters 'A' (a hidden card) to 'u' (the two of clubs).
    static bool IsCardChar(char c) { return c >= 'A' && c <= 'A' + 52; }
};

// Same rank and suit (the played flag is not compared).
inline bool operator==(const Card& a, const Card& b) { return a.rank == b.rank && a.suit == b.suit; }
inline bool operator!=(const Card& a, const Card& b) { return !(a == b); }
