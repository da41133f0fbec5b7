/*
 * Works on UTF-8 text character by character, with utf8::Next moving the position and the
 * unicodecase functions supplying the case mapping. Lower and Fold share one loop, and the length
 * and cutting functions use the same walk, so a stray byte counts as one character in all of them.
 */
#include "model/tournamenttext.h"

#include "model/unicodecase.h"
#include "model/utf8.h"

namespace orgtext {

namespace {

// The text with every whole character mapped; a stray byte stays what it was.
template <typename MapChar>
std::string MapCharacters(const std::string& text, MapChar map)
{
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t cp = utf8::Next(text, pos);
        // Next returns a stray byte as its own value, so only the one-byte step tells it from a
        // real character. Passing a lone 0xE9 on to Append would write two bytes and change the
        // text.
        if (pos - start == 1 && static_cast<unsigned char>(text[start]) >= 0x80) {
            out += text[start];
            continue;
        }
        utf8::Append(out, map(cp));
    }
    return out;
}

}  // namespace

std::string Lower(const std::string& text)
{
    return MapCharacters(text, unicodecase::Lower);
}

std::string Fold(const std::string& text)
{
    return MapCharacters(text, unicodecase::Fold);
}

bool EqualsNoCase(const std::string& a, const std::string& b)
{
    return Fold(a) == Fold(b);
}

std::size_t Length(const std::string& text)
{
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        utf8::Next(text, pos);
        ++count;
    }
    return count;
}

std::size_t Utf16Length(const std::string& text)
{
    std::size_t count = 0;
    std::size_t pos = 0;
    // A character above U+FFFF takes a surrogate pair in UTF-16.
    while (pos < text.size())
        count += utf8::Next(text, pos) > 0xFFFF ? 2 : 1;
    return count;
}

std::string Left(const std::string& text, std::size_t count)
{
    std::size_t pos = 0;
    // pos stops between characters, so the cut never splits one; a count beyond the end gives the
    // whole text.
    for (std::size_t n = 0; n < count && pos < text.size(); ++n)
        utf8::Next(text, pos);
    return text.substr(0, pos);
}

std::string Trim(const std::string& text)
{
    const char* blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    const std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

}  // namespace orgtext
