/*
 * Splits log text into lines and appends them to a board's list.
 */
#include "model/serverlog.h"

void ServerLog::AddBoard(int number, const std::string& text)
{
    std::vector<std::string>& lines = boards[number];
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // "a\n\nb" gives "a", "" and "b"; "a\n" gives only "a", as start then equals the size.
    if (start < text.size())
        lines.push_back(text.substr(start));
}
