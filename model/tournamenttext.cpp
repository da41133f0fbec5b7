#include "model/tournamenttext.h"

namespace orgtext {

namespace {

// Decodes one code point at text[pos]; advances pos. Malformed bytes are
// taken one by one as they are.
unsigned Decode(const std::string& text, std::size_t& pos)
{
    const unsigned char c = static_cast<unsigned char>(text[pos]);
    int extra = 0;
    unsigned cp = c;
    if (c >= 0xC0 && c < 0xE0) { extra = 1; cp = c & 0x1F; }
    else if (c >= 0xE0 && c < 0xF0) { extra = 2; cp = c & 0x0F; }
    else if (c >= 0xF0 && c < 0xF8) { extra = 3; cp = c & 0x07; }
    if (extra > 0 && pos + extra >= text.size()) {
        ++pos;
        return c;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char d = static_cast<unsigned char>(text[pos + i]);
        if ((d & 0xC0) != 0x80) {
            ++pos;
            return c;
        }
        cp = (cp << 6) | (d & 0x3F);
    }
    pos += 1 + extra;
    return cp;
}

void Encode(unsigned cp, std::string& out)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

unsigned LowerCodePoint(unsigned cp)
{
    if (cp >= 'A' && cp <= 'Z')
        return cp + 32;
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)
        return cp + 32;
    if (cp >= 0x100 && cp <= 0x17F && cp != 0x130 && cp != 0x131 && cp != 0x138 && cp != 0x149) {
        // Pairs of upper and lower case; the block shifts parity at 0x139 and 0x14A.
        const bool oddBlock = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
        if (oddBlock)
            return (cp % 2 == 1) ? cp + 1 : cp;
        return (cp % 2 == 0) ? cp + 1 : cp;
    }
    return cp;
}

}  // namespace

std::string Lower(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const unsigned cp = Decode(text, pos);
        if (pos - start == 1 && static_cast<unsigned char>(text[start]) >= 0x80) {
            out += text[start];  // a stray byte stays what it was
            continue;
        }
        Encode(LowerCodePoint(cp), out);
    }
    return out;
}

bool EqualsNoCase(const std::string& a, const std::string& b)
{
    return Lower(a) == Lower(b);
}

std::size_t Length(const std::string& text)
{
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        Decode(text, pos);
        ++count;
    }
    return count;
}

std::string Left(const std::string& text, std::size_t count)
{
    std::size_t pos = 0;
    for (std::size_t n = 0; n < count && pos < text.size(); ++n)
        Decode(text, pos);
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
