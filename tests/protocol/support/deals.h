#pragma once
// A deal as the server sends it, for the protocol's tests.
#include <string>

// North holds the spades, East the hearts, South the diamonds and West the
// clubs, each ace first: card index i is the character 'A' + i.
inline std::string Deal()
{
    std::string deal;
    for (int i = 1; i <= 52; ++i)
        deal += static_cast<char>('A' + i);
    return deal;
}
