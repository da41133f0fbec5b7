#pragma once
// A text from outside (the server, the settings file) as a window or a log
// line shows it, by what the text is: the wxString forms of utf8::ShownName,
// utf8::ShownTitle and utf8::ShownMessage (at most that kind's number of
// characters, a longer one cut and ended with utf8::ELLIPSIS). The toolkit's
// layout of a text costs more than its length, so a text of the server's full
// size is cut before any window lays it out. A shown text is never sent,
// stored or used as a key.
#include "model/utf8.h"

#include <wx/string.h>

#include <string>

namespace shown_detail {

inline wxString Cut(const wxString& text, std::size_t limit)
{
    if (text.length() <= limit)
        return text;
    return wxString::FromUTF8(utf8::Shown(text.utf8_string(), limit));
}

}  // namespace shown_detail

inline wxString ShownName(const wxString& text)
{
    return shown_detail::Cut(text, utf8::SHOWN_NAME_LIMIT);
}

inline wxString ShownTitle(const wxString& text)
{
    return shown_detail::Cut(text, utf8::SHOWN_TITLE_LIMIT);
}

inline wxString ShownMessage(const wxString& text)
{
    return shown_detail::Cut(text, utf8::SHOWN_MESSAGE_LIMIT);
}

// A std::string is UTF-8 here: cut it with the utf8:: forms and convert it
// with wxString::FromUTF8, never through wxString's locale conversion.
wxString ShownName(const std::string&) = delete;
wxString ShownTitle(const std::string&) = delete;
wxString ShownMessage(const std::string&) = delete;
