#include "model/tournamenttext.h"

#include "model/utf8.h"

namespace orgtext {

namespace {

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
        const unsigned cp = utf8::Next(text, pos);
        if (pos - start == 1 && static_cast<unsigned char>(text[start]) >= 0x80) {
            out += text[start];  // a stray byte stays what it was
            continue;
        }
        utf8::Append(out, LowerCodePoint(cp));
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
        utf8::Next(text, pos);
        ++count;
    }
    return count;
}

std::string Left(const std::string& text, std::size_t count)
{
    std::size_t pos = 0;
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
