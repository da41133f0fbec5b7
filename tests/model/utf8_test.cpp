// Reading and writing UTF-8: whole characters of each length, and bytes that
// start no whole character read one at a time as themselves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/utf8.h"

namespace {

std::vector<char32_t> ReadAll(const std::string& text)
{
    std::vector<char32_t> out;
    // The loop has no step of its own, because Next moves pos past what it read. For the bytes
    // 0xC3 'x' it must move by one byte, giving 0xC3 and then 'x'; a call that left pos where it
    // was would keep this loop running for ever.
    for (std::size_t pos = 0; pos < text.size();)
        out.push_back(utf8::Next(text, pos));
    return out;
}

TEST(Utf8, ReadsWholeCharactersAndStrayBytes)
{
    struct Case {
        const char* what;
        std::string text;
        std::vector<char32_t> chars;
    };
    const Case cases[] = {
        {"ascii", "Ab", {'A', 'b'}},
        {"two bytes", "\xC3\xA9", {0xE9}},
        {"three bytes", "\xE2\x99\xA0", {0x2660}},
        {"four bytes", "\xF0\x9F\x82\xA1", {0x1F0A1}},
        {"continuation byte alone", "\x80x", {0x80, 'x'}},
        {"cut short at the end", "a\xC3", {'a', 0xC3}},
        {"lead byte without its continuation", "\xC3x", {0xC3, 'x'}},
        {"byte that starts no character", "\xFF", {0xFF}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.chars, ReadAll(c.text)) << c.what;
}

TEST(Utf8, WritesWhatItReads)
{
    for (char32_t c : {char32_t('z'), char32_t(0xE9), char32_t(0x2660), char32_t(0x1F0A1)}) {
        std::string text;
        utf8::Append(text, c);
        std::size_t pos = 0;
        EXPECT_EQ(c, utf8::Next(text, pos));
        // Next has to stop exactly where Append ended, so both agree on the length: one byte for
        // 'z', then two, three and four.
        EXPECT_EQ(text.size(), pos);
    }
}

}  // namespace
