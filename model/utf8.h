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
// A text from the server as shown to the user: at most `limit` characters,
// a longer one cut and ended with an ellipsis within the limit. Cut before
// any layout, a text of the server's full size never stalls a window.
std::string Shown(const std::string& text, std::size_t limit);
// The most of a user's name that a message shows: as much as the log-on takes.
constexpr std::size_t SHOWN_NAME_LIMIT = 50;
// The most of a title from the server (an activity's, a tournament's or a
// table's name) that a caption, a label or a message shows.
constexpr std::size_t SHOWN_TITLE_LIMIT = 100;
// The most of a whole line or message from the server that the chat view, a
// label or a message box shows: room for the longest chat line a user can
// type, with its sender.
constexpr std::size_t SHOWN_TEXT_LIMIT = 4096;

}  // namespace utf8
