/*
 * Reads single values out of a ";"-separated pair list and builds the update notice and the
 * refusal address from them. ReadKeyValue does the searching for both, going through the list from
 * the start for each key.
 */
#include "mainwindow/updatenotice.h"

#include <charconv>
#include <string>

bool ReadKeyValue(const wxString& text, const wxString& key, wxString& value)
{
    wxString wanted = key;
    wanted.Trim(true).Trim(false);
    if (wanted.empty())
        return false;
    size_t start = 0;
    // The test is <= because a text ending in ";" leaves one last, empty pair at start == length.
    // It has no "=" and is passed over; start then becomes length + 1 and the loop ends.
    while (start <= text.length()) {
        size_t end = text.find(';', start);
        if (end == wxString::npos)
            end = text.length();
        const wxString pair = text.substr(start, end - start);
        const size_t equals = pair.find('=');
        if (equals != wxString::npos) {
            wxString name = pair.substr(0, equals);
            name.Trim(true).Trim(false);
            if (name == wanted) {
                value = pair.substr(equals + 1);
                return true;
            }
        }
        start = end + 1;
    }
    return false;
}

UpdateNotice UpdateNotice::Parse(const wxString& text)
{
    UpdateNotice notice;
    ReadKeyValue(text, "action", notice.action);
    ReadKeyValue(text, "url", notice.url);
    wxString size;
    if (ReadKeyValue(text, "size", size)) {
        size.Trim(true).Trim(false);
        const std::string digits = size.utf8_string();
        long parsed = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
        // The whole text must be a number: "123" gives 123, while "12a" stops at the "a" and "-5"
        // is negative, so both leave size at 0. A number too large for long sets error and does
        // the same.
        if (error == std::errc() && end == digits.data() + digits.size() && !digits.empty() && parsed >= 0)
            notice.size = parsed;
    }
    return notice;
}

wxString RefusalAddress(const wxString& text, int code)
{
    wxString address;
    // With code 5, "url=page?a=1" gives "page?a=1&loginproblem=5", because only the first "="
    // splits the pair; a plain "page" gives "page?loginproblem=5".
    if (!ReadKeyValue(text, "url", address))
        address = text;
    address += address.Contains("?") ? "&" : "?";
    address += wxString::Format("loginproblem=%d", code);
    return address;
}
