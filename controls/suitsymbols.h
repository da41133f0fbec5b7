#pragma once
// The four solid suit symbols as the controls show and type them.
#include <wx/string.h>

namespace suitsymbol {

constexpr wchar_t CLUBS = 0x2663;
constexpr wchar_t DIAMONDS = 0x2666;
constexpr wchar_t HEARTS = 0x2665;
constexpr wchar_t SPADES = 0x2660;

inline bool IsSolid(wxUniChar c)
{
    return c == CLUBS || c == DIAMONDS || c == HEARTS || c == SPADES;
}

}  // namespace suitsymbol
