#pragma once
// The server's texts of key and value pairs ("action=minor;url=https://...;
// size=123;"): the refusal texts of a log-on and the update notice.
//
// Pairs are separated by ";" and a key is matched whole: "size" is not found
// inside "filesize", and a value may itself hold "=" (a query part). The last
// pair may lack its ";".
#include <wx/string.h>

// The value of `key` in a pair list; false (value untouched) when no pair
// has that key. The first pair of the key wins; blanks around the key are
// ignored, the value is taken as it stands.
bool ReadKeyValue(const wxString& text, const wxString& key, wxString& value);

// An update notice: what to do ("minor": download and install; "major":
// show the instructions), where, and the expected installer size in bytes
// (0 when absent or not a decimal number).
struct UpdateNotice {
    wxString action;
    wxString url;
    long size = 0;

    static UpdateNotice Parse(const wxString& text);
};

// The page a log-on refusal points at: the "url" value of the refusal
// text, else the whole text, followed by "&" when it already has a query
// part, else "?", and "loginproblem=<code>".
wxString RefusalAddress(const wxString& text, int code);
