#pragma once
// Small UTF-8 text helpers shared by the translation service, its formatters
// and the web links. Plain C++, independent of the C locale.
#include <string>

namespace langutil {

// Decodes the character starting at text[pos] and advances pos past it. An
// invalid byte is returned as itself (one byte consumed).
char32_t NextChar(const std::string& text, std::size_t& pos);
void AppendChar(std::string& out, char32_t c);

// Lower- and upper-case of ASCII and Latin-1 letters; other characters stay.
std::string ToLower(const std::string& text);
// The first character of the text, upper-cased; empty for an empty text.
std::string FirstCharUpper(const std::string& text);

// Every occurrence of `from` replaced by `to` (left to right, no rescanning).
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);

// A whole decimal integer: leading white space and a sign allowed, nothing may
// follow the digits; anything else (or overflow) gives false.
bool ParseWholeInt(const std::string& text, long long& value);

// Percent-encodes a value for a query string or a path segment: ASCII
// letters, digits and "-._~" stay, every other byte (space, "&", "=", "+",
// "#", "%", "$", UTF-8 bytes of non-ASCII letters...) becomes %XX, so no
// value can end its field early or carry a placeholder into the address.
std::string EncodeQueryValue(const std::string& value);

// Trailing white space removed.
std::string TrimRight(const std::string& text);

// The interface language a locale name asks for ("nl_BE.UTF-8", "en_GB",
// "C"): 2 for Dutch in any region, 1 for every other language and for an
// empty or unreadable name.
int InterfaceLanguageOfLocale(const std::string& locale);
// The locale name the environment gives for messages: the first non-empty of
// LC_ALL, LC_MESSAGES and LANG ("" when none is set).
std::string MessagesLocaleOfEnvironment();

}  // namespace langutil
