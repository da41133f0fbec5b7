#pragma once
// The one UTF-8 reader and writer of the program's plain C++ text helpers
// (the records' name comparisons, the translations and their formatters).
// Texts from the server or from files need not be valid UTF-8: a byte that
// does not start a whole, well-formed character is read as itself, one byte
// at a time, so no text is cut or lost while it is walked.
#include <cstddef>
#include <string>

namespace utf8 {

// Decodes the character starting at text[pos] and advances pos past it. An
// invalid byte is returned as itself (one byte consumed).
char32_t Next(const std::string& text, std::size_t& pos);
// Appends the character encoded in one to four bytes.
void Append(std::string& out, char32_t c);
// The ellipsis that ends a text cut for showing (U+2026).
inline constexpr char ELLIPSIS[] = "\xE2\x80\xA6";

// A text from the server as a window or a message shows it, by what the text
// is: at most the kind's number of characters, a longer one cut and ended
// with ELLIPSIS within that number. Cut before any layout, a text of the
// server's full size never stalls a window. A shown text is for the eye
// only: it is never sent, stored or used as a key.
//
// A user's name: as much as the log-on takes.
constexpr std::size_t SHOWN_NAME_LIMIT = 50;
// A title: an activity's, a tournament's, a table's or a card's name, a
// caption, a heading.
constexpr std::size_t SHOWN_TITLE_LIMIT = 100;
// A whole line or message: room for the longest chat line a user can type,
// with its sender.
constexpr std::size_t SHOWN_MESSAGE_LIMIT = 4096;

std::string ShownName(const std::string& text);
std::string ShownTitle(const std::string& text);
std::string ShownMessage(const std::string& text);

// The one cut behind the three above: at most `limit` characters.
std::string Shown(const std::string& text, std::size_t limit);

}  // namespace utf8
