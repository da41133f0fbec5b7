#pragma once
// The text form of a settings backup (the registry-export form; see
// settingsbackup.cpp): escaping of text values and the reader that checks a
// whole backup text before anything of it is used. Plain text work on wx
// base strings, without a settings object, so that it can be tested and
// fuzzed on its own.
#include <wx/string.h>

#include <vector>

namespace settingsbackup {

// The registry key that the sections of a backup name.
extern const wxString REGISTRY_ROOT;

// A backslash, a line feed and a carriage return become "\\", "\n" and "\r".
wxString EscapeValue(const wxString& value);
// Exactly those three back; any other backslash stays as it is.
wxString UnescapeValue(const wxString& value);

struct ImportedValue {
    wxString path;  // absolute group path, "/Preferences/..."
    wxString name;
    bool isInteger = false;
    long number = 0;
    wxString text;
};

// Reads a backup text into values; false (with the reason logged) when a
// line is malformed. Values of sections other than "Preferences" and its
// subgroups are skipped.
bool ParseSettingsText(const wxString& text, std::vector<ImportedValue>& values);

}  // namespace settingsbackup
