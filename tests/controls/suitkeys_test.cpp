// Which typed keys become suit symbols, in English and Dutch.
#include "controls/textctrl.h"

#include <gtest/gtest.h>
#include <wx/defs.h>

namespace {

constexpr wchar_t CLUBS = 0x2663, DIAMONDS = 0x2666, HEARTS = 0x2665, SPADES = 0x2660;

struct KeyCase {
    const char* initials;  // clubs, spades, hearts, diamonds
    int key;
    int modifiers;
    wchar_t before;
    wchar_t symbol;  // 0: ordinary input
    bool removeHash;
};

TEST(SuitSymbolForKey, HashOrAltWithTheSuitInitial)
{
    const KeyCase cases[] = {
        // English: #c #s #h #d, either case.
        {"CSHD", 's', wxMOD_NONE, '#', SPADES, true},
        {"CSHD", 'S', wxMOD_SHIFT, '#', SPADES, true},
        {"CSHD", 'c', wxMOD_NONE, '#', CLUBS, true},
        {"CSHD", 'h', wxMOD_NONE, '#', HEARTS, true},
        {"CSHD", 'd', wxMOD_NONE, '#', DIAMONDS, true},
        {"CSHD", 'x', wxMOD_NONE, '#', 0, false},
        {"CSHD", 'k', wxMOD_NONE, '#', 0, false},
        // Dutch: klaveren, schoppen, harten, ruiten.
        {"KSHR", 'k', wxMOD_NONE, '#', CLUBS, true},
        {"KSHR", 'r', wxMOD_NONE, '#', DIAMONDS, true},
        {"KSHR", 'c', wxMOD_NONE, '#', 0, false},
        {"KSHR", 'd', wxMOD_NONE, '#', 0, false},
        // Direct mode: exactly Alt or exactly the Windows key, no "#" needed.
        {"CSHD", 'h', wxMOD_ALT, 'a', HEARTS, false},
        {"CSHD", 'h', wxMOD_ALT, 0, HEARTS, false},
        {"CSHD", 'h', wxMOD_META, 0, HEARTS, false},
        {"CSHD", 'h', wxMOD_ALT, '#', HEARTS, false},  // the "#" stays
        {"KSHR", 'k', wxMOD_ALT, 0, CLUBS, false},
        {"CSHD", 'h', wxMOD_CONTROL, 0, 0, false},
        {"CSHD", 'h', wxMOD_ALT | wxMOD_SHIFT, 0, 0, false},
        {"CSHD", 'h', wxMOD_NONE, 0, 0, false},  // nothing before the caret
        {"CSHD", 'h', wxMOD_NONE, 'x', 0, false},
        // Only key codes below 128.
        {"CSHD", WXK_LEFT, wxMOD_NONE, '#', 0, false},
        {"CSHD", 0x00E9, wxMOD_NONE, '#', 0, false},
    };
    for (const KeyCase& c : cases) {
        const SuitKey key = SuitSymbolForKey(c.key, c.modifiers, c.before, c.initials);
        EXPECT_EQ(c.symbol, static_cast<wchar_t>(key.symbol.GetValue()))
            << c.initials << " key " << c.key << " modifiers " << c.modifiers << " before " << int(c.before);
        EXPECT_EQ(c.removeHash, key.removeHash) << c.initials << " key " << c.key;
    }
}

}  // namespace
