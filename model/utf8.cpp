/*
 * Reads and writes UTF-8 one character at a time, and cuts long texts for display on top of that
 * reader. Next moves the position by at least one byte, so loops over damaged text still end.
 */
#include "model/utf8.h"

namespace utf8 {

char32_t Next(const std::string& text, std::size_t& pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // The position must lie inside the text; callers test this before each call.
    const unsigned char b0 = byte(pos);
    int extra = 0;
    char32_t c = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        c = b0 & 0x07;
    } else {
        ++pos;  // ASCII, or a byte that starts no character
        return b0;
    }
    // The sequence would run past the end, so only its first byte is consumed.
    if (pos + extra >= text.size()) {
        ++pos;
        return b0;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return b0;
        }
        // Each following byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        c = (c << 6) | (b & 0x3F);
    }
    pos += extra + 1;
    return c;
}

void Append(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Shown(const std::string& text, std::size_t limit)
{
    if (text.size() <= limit)
        return text;  // never more characters than bytes
    // The ends of the first `limit - 1` characters and of the whole text.
    std::size_t pos = 0, keep = 0, count = 0;
    while (pos < text.size()) {
        utf8::Next(text, pos);
        ++count;
        // One place is kept for the ellipsis. With limit 3, "abcd" becomes "ab" and the ellipsis,
        // while "abc" stays whole.
        if (count == limit - 1)
            keep = pos;
        // One character beyond the limit proves the text too long, so the rest of a huge text is
        // not read.
        if (count > limit)
            break;
    }
    if (count <= limit)
        return text;
    // For limit 0 there is no room even for the ellipsis.
    return limit == 0 ? std::string() : text.substr(0, keep) + ELLIPSIS;
}

std::string ShownName(const std::string& text)
{
    return Shown(text, SHOWN_NAME_LIMIT);
}

std::string ShownTitle(const std::string& text)
{
    return Shown(text, SHOWN_TITLE_LIMIT);
}

std::string ShownMessage(const std::string& text)
{
    return Shown(text, SHOWN_MESSAGE_LIMIT);
}

}  // namespace utf8
