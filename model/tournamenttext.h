#pragma once
// Small text helpers shared by the organised-play and convention-card
// records: comparisons of user names and card names without regard to case,
// and lengths counted in characters rather than bytes (texts are UTF-8).
#include <cstddef>
#include <string>

namespace orgtext {

// Lower case of the letters of ASCII and of the Latin-1 and Latin Extended-A
// blocks; every other character is kept as it is.
std::string Lower(const std::string& text);
bool EqualsNoCase(const std::string& a, const std::string& b);
// Number of characters (code points) of a UTF-8 text.
std::size_t Length(const std::string& text);
// The first count characters of a UTF-8 text.
std::string Left(const std::string& text, std::size_t count);
// The text without blanks, tabs and line breaks at either end.
std::string Trim(const std::string& text);

}  // namespace orgtext
