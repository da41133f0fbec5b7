// Word wrapping rules, with a made-up measure of 10 pixels per character so
// that widths read as character counts.
#include "controls/wordwrap.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

int TenPerChar(const wxString& s)
{
    return static_cast<int>(s.length()) * 10;
}

// One call of WrapParagraph and the lines it must give. Width and hanging indent are in pixels of
// the measure, so a width of 40 holds four characters.
struct WrapCase {
    // Shown when a check fails. The test's own name is made from the case's index, since gtest
    // allows no spaces or punctuation there.
    const char* name;
    const char* paragraph;
    int width;
    bool mayBreak;
    int hangingIndent;
    std::vector<const char*> lines;
    std::vector<int> indents;  // empty: all 0
};

class WrapParagraphTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapParagraphTest, CutsIntoLines)
{
    const WrapCase& c = GetParam();
    // Decoded from UTF-8 so that a suit symbol measures as one character: "♠ ♥ ♦" is 50 pixels
    // wide, though it takes 11 bytes.
    const auto lines = WrapParagraph(wxString::FromUTF8(c.paragraph), c.width, c.mayBreak,
                                     c.hangingIndent, TenPerChar);
    std::vector<wxString> texts;
    std::vector<int> indents;
    for (const auto& line : lines) {
        texts.push_back(line.text);
        indents.push_back(line.indent);
        // A line's width is that of its text alone, without the indent: "ccc ddd" indented by 20
        // reports 70, not 90.
        EXPECT_EQ(TenPerChar(line.text), line.width) << c.name;
    }
    std::vector<wxString> expected;
    for (const char* s : c.lines) expected.push_back(wxString::FromUTF8(s));
    EXPECT_EQ(expected, texts) << c.name;
    if (!c.indents.empty()) {
        EXPECT_EQ(c.indents, indents) << c.name;
    }
}

// The hanging indent is taken off the width from the second line on. In "- aa bb cc dd ee" at 70
// with indent 20, "- aa bb" fills the first line exactly, then 50 pixels remain, which "cc dd"
// fills. Where no break gives a line that fits, the rest stays whole and overflows: "one, two" at
// 30 is one line, because "one," already needs 40. A case put in the middle renumbers the ones
// after it.
INSTANTIATE_TEST_SUITE_P(
    Rules, WrapParagraphTest,
    ::testing::Values(
        WrapCase{"comma and space: comma stays, space goes", "one, two", 40, true, 0, {"one,", "two"}, {}},
        WrapCase{"first word and comma do not fit: one line", "one, two", 30, true, 0, {"one, two"}, {}},
        WrapCase{"hyphen stays on the first line", "well-known", 60, true, 0, {"well-", "known"}, {}},
        WrapCase{"a single long word stays whole", "extraordinary", 50, true, 0, {"extraordinary"}, {}},
        WrapCase{"break character at position 0 is never used", ",abcdef", 30, true, 0, {",abcdef"}, {}},
        WrapCase{"no breaking allowed", "aa bb cc", 20, false, 0, {"aa bb cc"}, {}},
        WrapCase{"fits: one line", "aa bb", 50, true, 0, {"aa bb"}, {}},
        WrapCase{"the last break that fits wins", "aa bb cc dd", 50, true, 0, {"aa bb", "cc dd"}, {}},
        WrapCase{"every break character counts", "a.b;c:d!e?f", 20, true, 0,
                 {"a.", "b;", "c:", "d!", "e?", "f"}, {}},
        WrapCase{"trailing space goes with the break", "abc ", 30, true, 0, {"abc"}, {}},
        WrapCase{"empty paragraph gives no line", "", 30, true, 0, {}, {}},
        WrapCase{"leading spaces stay", "  ab", 100, true, 0, {"  ab"}, {}},
        WrapCase{"hanging indent from the second line on", "- aaa bbb ccc ddd", 90, true, 20,
                 {"- aaa bbb", "ccc ddd"}, {0, 20}},
        WrapCase{"indent narrows the later lines", "- aa bb cc dd ee", 70, true, 20,
                 {"- aa bb", "cc dd", "ee"}, {0, 20, 20}},
        WrapCase{"long word overflowing on the second line keeps the indent", "- ab abcdefghij", 50, true, 20,
                 {"- ab", "abcdefghij"}, {0, 20}},
        WrapCase{"no candidate fits: the rest stays whole", "abcdefgh ij, kl", 30, true, 0,
                 {"abcdefgh ij, kl"}, {}},
        WrapCase{"breaking resumes after a line that fitted", "abc defghijkl mn", 40, true, 0,
                 {"abc", "defghijkl mn"}, {}},
        WrapCase{"suit symbols and accents count as characters", "♠ ♥ ♦", 30, true, 0, {"♠ ♥", "♦"}, {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Each \r and each \n ends a piece by itself, so "\r\n" leaves an empty piece between the two.
// keepEmptyTail decides only about an empty last piece; empty pieces in the middle stay either
// way.
TEST(SplitAtLineEnds, CutsAtEveryLineEnd)
{
    struct Case {
        const char* text;
        bool keepEmptyTail;
        std::vector<const char*> pieces;
    };
    const Case cases[] = {
        {"a", true, {"a"}},
        {"a", false, {"a"}},
        {"a\n", true, {"a", ""}},
        {"a\n", false, {"a"}},
        {"a\r\nb", false, {"a", "", "b"}},
        {"a\n\nb", false, {"a", "", "b"}},
        {"a\rb", true, {"a", "b"}},
        {"", true, {""}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        std::vector<wxString> expected;
        for (const char* s : c.pieces) expected.push_back(s);
        EXPECT_EQ(expected, SplitAtLineEnds(c.text, c.keepEmptyTail))
            << '"' << c.text << "\" keepEmptyTail=" << c.keepEmptyTail;
    }
}

TEST(AlignOffset, CentresWithArithmeticShiftAndRightAligns)
{
    // The room comes first, then the line's width, then the centre and right flags. Centring
    // halves the difference: 15 - 10 = 5, shifted right by one, gives 2. For 10 - 11 = -1 the
    // shift gives -1, where a division by 2 would give 0.
    EXPECT_EQ(2, AlignOffset(15, 10, true, false));
    EXPECT_EQ(0, AlignOffset(15, 15, true, false));
    EXPECT_EQ(-1, AlignOffset(10, 11, true, false));  // overflowing line: shift rounds down
    EXPECT_EQ(5, AlignOffset(15, 10, false, true));
    EXPECT_EQ(2, AlignOffset(15, 10, true, true));     // centre wins over right
    EXPECT_EQ(0, AlignOffset(15, 10, false, false));
}

// A tab is no break although a space is, and neither are slashes, underscores, brackets or quotes.
TEST(IsWrapBreak, OnlyTheEightBreakCharacters)
{
    for (wxUniChar c : wxString(" ,.-;:!?")) EXPECT_TRUE(IsWrapBreak(c)) << wxString(c);
    for (wxUniChar c : wxString("a/_\t()'\"")) EXPECT_FALSE(IsWrapBreak(c)) << wxString(c);
}

}  // namespace

namespace {

// The rule spelled out the slow way: from each line's end, the last break
// whose line fits. The wrapper must cut every text as this does.
std::vector<wxString> WrapTheSlowWay(wxString rest, int width, int hangingIndent, const TextMeasure& measure)
{
    std::vector<wxString> lines;
    bool mayBreak = true;
    while (!rest.empty()) {
        // True on one pass only, as each pass that goes on adds exactly one line. The narrowed
        // width then holds for all later lines.
        if (lines.size() == 1) width -= hangingIndent;
        if (mayBreak && measure(rest) > width) {
            mayBreak = false;
            // Going backwards finds the longest line that fits first. Stopping at 1 leaves out a
            // break at position 0 and keeps the unsigned index from wrapping below zero.
            for (size_t i = rest.length() - 1; i >= 1; --i) {
                if (!IsWrapBreak(rest[i])) continue;
                // A space is dropped at the cut, any other break character stays on the line.
                // "one, two" at 40 pixels cuts at the space at index 4: "one," is kept and "two"
                // remains.
                const wxString candidate = rest[i] == ' ' ? rest.Left(i) : rest.Left(i + 1);
                if (measure(candidate) <= width) {
                    lines.push_back(candidate);
                    // Only the one break character is skipped, so a second space after it would
                    // begin the next line.
                    rest = rest.Mid(i + 1);
                    mayBreak = true;
                    break;
                }
            }
            // If the cut took a trailing space, the rest is now empty and the loop ends without
            // adding an empty line.
            if (mayBreak) continue;
        }
        // Reached when the rest fits or when none of its breaks gives a line that fits; in both
        // cases it is the last line.
        lines.push_back(rest);
        break;
    }
    return lines;
}

// Characters of unequal widths, as a proportional font has them.
int Proportional(const wxString& s)
{
    // "Word" measures 14 + 3 * 8 = 38 and "iii" only 12, so a character count cannot stand in for
    // the width.
    int w = 0;
    for (wxUniChar c : s) w += c == 'm' || c == 'W' ? 14 : c == 'i' || c == ' ' || c == '.' ? 4 : 8;
    return w;
}

}  // namespace

TEST(WrapParagraph, CutsEveryTextAsTheRuleSays)
{
    // Words of many lengths with every break character, at many widths.
    const wxString pieces[] = {"a", "mm", "iii", "Word", "long-winded", "x,", "y.", "z;", "q:", "r!", "s?", " ", "  ",
                               "WWWWWWWWWWWW"};
    // A fixed seed gives the same texts on every run, so a failure can be repeated.
    unsigned seed = 7;
    for (int round = 0; round < 300; ++round) {
        wxString text;
        const int count = 1 + round % 40;
        for (int i = 0; i < count; ++i) {
            seed = seed * 1103515245u + 12345u;
            // Picks by the upper bits, as the low bits of such a generator repeat after short
            // periods.
            text += pieces[(seed >> 16) % (sizeof pieces / sizeof pieces[0])];
        }
        // Widths run from 10 to 309. As 37 and 300 share no factor, the 300 rounds use each width
        // once.
        const int width = 10 + (round * 37) % 300;
        const int indent = round % 3 == 0 ? 12 : 0;
        std::vector<wxString> got;
        for (const auto& line : WrapParagraph(text, width, true, indent, Proportional)) got.push_back(line.text);
        EXPECT_EQ(WrapTheSlowWay(text, width, indent, Proportional), got) << text << " at " << width;
    }
}

TEST(WrapParagraph, ALongTextCostsMeasuresOfAboutItsOwnLength)
{
    // A server text of 90,000 characters of words: each line costs measures
    // of about its own length, never of the whole rest behind it.
    wxString text;
    while (text.length() < 90000) text += "partner, shall we play two over one tonight? ";
    long long measured = 0;
    // Adds up the characters of every string the wrapper measures, which stands for the cost of
    // the work.
    const TextMeasure counting = [&](const wxString& s) {
        measured += static_cast<long long>(s.length());
        return TenPerChar(s);
    };
    const auto lines = WrapParagraph(text, 400, true, 0, counting);
    // A line takes at most 40 characters and a dropped space, so 90,000 characters need at least
    // 2,195 lines.
    EXPECT_GT(lines.size(), 2000u);
    // The limit is 1.8 million characters. Measuring the whole rest once per line would come to
    // nearly 100 million.
    EXPECT_LT(measured, 20LL * static_cast<long long>(text.length()));
}
