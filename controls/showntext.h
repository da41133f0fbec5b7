#pragma once
// A text from the server as a window shows it: at most `limit` characters,
// a longer one cut and ended with an ellipsis (utf8::Shown for wxString).
// The toolkit's layout of a text costs more than its length, so a text of
// the server's full size is cut before any window lays it out.
#include "model/utf8.h"

#include <wx/string.h>

inline wxString ShownText(const wxString& text, std::size_t limit)
{
    if (text.length() <= limit)
        return text;
    return wxString::FromUTF8(utf8::Shown(text.utf8_string(), limit));
}
