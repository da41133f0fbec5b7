// Texts compared without regard to case in every script, and lengths of the
// card texts counted in UTF-16 code units.
#include <gtest/gtest.h>

#include <string>

#include "model/tournamenttext.h"

namespace {

// Checks the orgtext functions on UTF-8 text: lower case and fold, comparison without case, length
// in UTF-16 units, and replacement of markers. Lower and Fold agree in these cases except for the
// Greek final sigma, which only Fold turns into the ordinary one. The cost of replacement is
// measured without a clock: a string type with counting traits adds up the characters it handles,
// so the limits do not depend on the machine.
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
    // The capital sigma lowers to the ordinary form while the other text ends in the final one;
    // they meet only after folding.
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
    // A character above U+FFFF takes a surrogate pair, so "a😀b" is 1 + 2 + 1 = 4. A stray byte
    // counts as one unit.
    const Case cases[] = {
        {"", 0},          {"abc", 3},  {"é♣", 2},         {"漢字", 2},
        {"😀", 2},       {"a😀b", 4}, {"𐐀𐐁", 4}, {"\xFF", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(orgtext::Utf16Length(c.text), c.units) << c.text;
}

}  // namespace

namespace {

// Character traits that count every character the string library moves,
// copies, compares or searches: the work of a text operation.
long long charactersTouched = 0;

// These static functions hide those of std::char_traits, so the string class calls the counting
// ones. What is not redefined here, such as length, is inherited and not counted.
struct CountingTraits : std::char_traits<char> {
    static char* move(char* to, const char* from, std::size_t n)
    {
        charactersTouched += static_cast<long long>(n);
        return std::char_traits<char>::move(to, from, n);
    }
    static char* copy(char* to, const char* from, std::size_t n)
    {
        charactersTouched += static_cast<long long>(n);
        return std::char_traits<char>::copy(to, from, n);
    }
    static char* assign(char* to, std::size_t n, char c)
    {
        charactersTouched += static_cast<long long>(n);
        return std::char_traits<char>::assign(to, n, c);
    }
    // Has to be repeated because the assign above hides both overloads of the base. Single
    // characters are not counted.
    static void assign(char& to, const char& c) { to = c; }
    static int compare(const char* a, const char* b, std::size_t n)
    {
        charactersTouched += static_cast<long long>(n);
        return std::char_traits<char>::compare(a, b, n);
    }
    static const char* find(const char* text, std::size_t n, const char& c)
    {
        const char* at = std::char_traits<char>::find(text, n, c);
        // A hit costs the characters up to and including it, so one at index 2 costs 3; a miss
        // costs the whole range.
        charactersTouched += at ? at - text + 1 : static_cast<long long>(n);
        return at;
    }
};
using CountedText = std::basic_string<char, CountingTraits>;

// The characters touched to replace the markers of the text.
long long ReplaceWork(const std::string& text, const std::string& from, const std::string& to)
{
    const CountedText counted(text.begin(), text.end());
    const CountedText marker(from.begin(), from.end());
    const CountedText replacement(to.begin(), to.end());
    // Set to zero after the three strings are built, so that their own construction is not
    // counted.
    charactersTouched = 0;
    orgtext::ReplaceAllOf(counted, marker, replacement);
    return charactersTouched;
}

std::string Repeated(const std::string& piece, std::size_t times)
{
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

}  // namespace

TEST(ReplaceAll, EveryMarkerLeftToRightWithoutRescanning)
{
    struct Case {
        std::string text, from, to, result;
    };
    // In "#b#b#" the first match uses up the middle #, which leaves "b#" and no second marker. An
    // empty marker matches nothing and returns the text unchanged.
    const Case cases[] = {
        {"#LOBBY#", "#LOBBY#", "Lobby", "Lobby"},
        {"a #open# b #open#", "#open#", " open", "a  open b  open"},
        {"aaaa", "aa", "a", "aa"},          // what a replacement makes is not replaced again
        {"abab", "ab", "abab", "abababab"},  // nor is a longer one
        {"text", "", "x", "text"},
        {"", "#b#", "board", ""},
        {"#b#b#", "#b#", "x", "xb#"},
        {"no marker", "#t#", "trick", "no marker"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(orgtext::ReplaceAll(c.text, c.from, c.to), c.result) << c.text << " / " << c.from;
}

TEST(ReplaceAll, AServerTextFullOfMarkersCostsAboutItsOwnLength)
{
    // A table host of markers only, replaced by shorter and by longer words:
    // four times the text costs about four times the work, never a move of
    // the rest of the text for each marker.
    const struct {
        std::string piece, from, to;
    } cases[] = {
        {"#LOBBY#", "#LOBBY#", "Lobby"},
        {"#open#", "#open#", " open for everyone"},
        {"x#b#", "#b#", "board"},
    };
    for (const auto& c : cases) {
        // The large text is exactly four times the small one, with four times the markers.
        const std::string small = Repeated(c.piece, 4000);
        const std::string large = Repeated(c.piece, 16000);
        const long long smallWork = ReplaceWork(small, c.from, c.to);
        const long long largeWork = ReplaceWork(large, c.from, c.to);
        // The limit is ten times the text plus all the replacements. For "#LOBBY#" that is 10 x
        // (112000 + 16000 x 5) = 1920000 characters.
        EXPECT_LT(largeWork, 10LL * static_cast<long long>(large.size() + large.size() / c.piece.size() * c.to.size()))
            << c.from;
        // Linear work grows fourfold, and the limit of five leaves some slack. Moving the rest of
        // the text at each marker would grow about sixteenfold.
        EXPECT_LT(largeWork, 5 * smallWork) << c.from;
    }
}
