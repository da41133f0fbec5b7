#pragma once
// Small text helpers shared by the organised-play and convention-card
// records: comparisons of user names and card names without regard to case,
// and lengths counted in characters rather than bytes (texts are UTF-8), and
// markers in server texts replaced.
#include <cstddef>
#include <string>

namespace orgtext {

// Lower case of the letters of every script (Latin, Greek, Cyrillic, ...);
// every other character, and a byte that is no whole character, is kept.
std::string Lower(const std::string& text);
// The text as it is compared without regard to case: two texts that differ
// only in case (final sigma included) fold to the same text.
std::string Fold(const std::string& text);
bool EqualsNoCase(const std::string& a, const std::string& b);
// Number of characters (code points) of a UTF-8 text.
std::size_t Length(const std::string& text);
// Length of a UTF-8 text in UTF-16 code units: two for a character beyond
// U+FFFF (most emoji, some CJK), one for any other.
std::size_t Utf16Length(const std::string& text);
// The first count characters of a UTF-8 text.
std::string Left(const std::string& text, std::size_t count);
// The text without blanks, tabs and line breaks at either end.
std::string Trim(const std::string& text);

// The text with every `from` replaced by `to`, left to right, in one pass:
// a server text full of markers costs its own length and the result's, never
// a move of the rest of the text for each marker. A template so that tests
// can count the characters the string library moves and compares.
template <class String>
String ReplaceAllOf(const String& text, const String& from, const String& to)
{
    if (from.empty())
        return text;
    String out;
    typename String::size_type done = 0;
    for (auto at = text.find(from); at != String::npos; at = text.find(from, done)) {
        out.append(text, done, at - done);
        out.append(to);
        done = at + from.size();
    }
    out.append(text, done, String::npos);
    return out;
}

inline std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to)
{
    return ReplaceAllOf(text, from, to);
}

}  // namespace orgtext
