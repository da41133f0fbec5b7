// Texts compared without regard to case in every script, and lengths of the
// card texts counted in UTF-16 code units.
#include <gtest/gtest.h>

#include <string>

#include "model/tournamenttext.h"

namespace {

TEST(CaseOfTexts, LowerAndFoldCoverEveryScript)
{
    struct Case {
        const char* what;
        std::string text;
        std::string lower;
        std::string fold;
    };
    const Case cases[] = {
        {"ascii", "Weak TWO 2", "weak two 2", "weak two 2"},
        {"latin-1 and extended-A", "ÆØÅ ŁĄĆ", "æøå łąć", "æøå łąć"},
        {"y with diaeresis", "Ÿ", "ÿ", "ÿ"},
        {"latin extended-B and additional", "ǄẞḀ", "ǆßḁ", "ǆßḁ"},
        {"greek", "ΣΎΣΤΗΜΑ", "σύστημα", "σύστημα"},
        {"greek final sigma", "κανονες", "κανονες", "κανονεσ"},
        {"cyrillic", "СИСТЕМА Ёж Ђ", "система ёж ђ", "система ёж ђ"},
        {"armenian and georgian", "ԱԲ Ⴀ", "աբ ⴀ", "աբ ⴀ"},
        {"fullwidth", "ＡＢＣ", "ａｂｃ", "ａｂｃ"},
        {"deseret, beyond U+FFFF", "𐐀𐐁", "𐐨𐐩", "𐐨𐐩"},
        {"capital I with dot keeps its one character", "İ", "İ", "İ"},
        {"no case", "1♣ 漢字 😀", "1♣ 漢字 😀", "1♣ 漢字 😀"},
        {"a stray byte stays", "A\xFF" "B", "a\xFF" "b", "a\xFF" "b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(orgtext::Lower(c.text), c.lower) << c.what;
        EXPECT_EQ(orgtext::Fold(c.text), c.fold) << c.what;
    }
    EXPECT_TRUE(orgtext::EqualsNoCase("ΚΑΝΟΝΕΣ", "κανονες"));
    EXPECT_TRUE(orgtext::EqualsNoCase("ᏣᎳᎩ", "ꮳꮃꭹ")) << "Cherokee";
    EXPECT_FALSE(orgtext::EqualsNoCase("Σ", "Ω"));
}

TEST(CaseOfTexts, Utf16LengthCountsCharactersBeyondTheBasicPlaneTwice)
{
    struct Case {
        std::string text;
        std::size_t units;
    };
    const Case cases[] = {
        {"", 0},          {"abc", 3},  {"é♣", 2},         {"漢字", 2},
        {"😀", 2},       {"a😀b", 4}, {"𐐀𐐁", 4}, {"\xFF", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(orgtext::Utf16Length(c.text), c.units) << c.text;
}

}  // namespace
