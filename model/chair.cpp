/*
 * Does seat arithmetic modulo 4, clockwise from North as 0. Each operation checks for a seat
 * first, so roles such as spectator never reach the modulo or the letter table.
 */
#include "model/chair.h"

Chair Chair::Next() const { return isPlayer() ? Chair((value_ + 1) % 4) : Chair(); }
Chair Chair::Partner() const { return isPlayer() ? Chair((value_ + 2) % 4) : Chair(); }
// Adding 3 steps back one seat without going negative: North gives 3, West.
Chair Chair::Previous() const { return isPlayer() ? Chair((value_ + 3) % 4) : Chair(); }

Chair& Chair::operator++()
{
    if (isPlayer())
        value_ = (value_ + 1) % 4;
    return *this;
}

bool Chair::IsPartnerOf(const Chair& other) const
{
    return isPlayer() && other.isPlayer() && (value_ + 2) % 4 == other.value_;
}

std::string Chair::ToString() const
{
    const char* letter = GetLetter();
    return *letter ? std::string(letter) : std::string("-");
}

const char* Chair::GetLetter() const
{
    static const char* const letters[] = {"N", "E", "S", "W"};
    return isPlayer() ? letters[value_] : "";
}

Chair operator-(const Chair& a, const Chair& b)
{
    if (!a.isPlayer() || !b.isPlayer())
        return Chair();
    // The 4 keeps the remainder from going negative: North minus West is (0 - 3 + 4) % 4 = 1.
    return Chair((a.GetValue() - b.GetValue() + 4) % 4);
}

Chair operator+(const Chair& a, const Chair& b)
{
    if (!a.isPlayer() || !b.isPlayer())
        return Chair();
    return Chair((a.GetValue() + b.GetValue()) % 4);
}
