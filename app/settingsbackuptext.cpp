/*
 * Turns the text of a settings backup into a list of values, and converts single text values to
 * and from their escaped form. The parser walks the lines in order: a bracketed header sets the
 * current group, and the quoted names below it belong to that group until the next header. Lines
 * of unwanted groups pass the same checks, and the first malformed line ends the parse. Unescaping
 * reverses escaping, so a text with line breaks survives as one line.
 */
#include "app/settingsbackuptext.h"

#include "app/configfile.h"

#include <wx/arrstr.h>
#include <wx/log.h>

namespace settingsbackup {

const wxString REGISTRY_ROOT = "HKEY_CURRENT_USER\\Software\\Tolvenmark";

namespace {

// True when the section (between the brackets) is "Preferences" or one of
// its subgroups; `path` gets the group's absolute path. `valid` is false for
// a header that names a group in a way that cannot be a settings group.
bool PreferencesSection(const wxString& section, wxString& path, bool& valid)
{
    valid = true;
    const wxString prefix = REGISTRY_ROOT + "\\";
    // The backslash at the end of the prefix keeps out the root key itself and keys whose names
    // merely begin with the same letters.
    if (!section.StartsWith(prefix))
        return false;
    wxString rest = section.Mid(prefix.size());
    rest.Replace("\\", "/");
    if (rest != "Preferences" && !rest.StartsWith("Preferences/"))
        return false;
    for (const wxString& part : wxSplit(rest, '/', '\0')) {
        // Doubled separators give an empty part, and ".." would lead out of the Preferences group;
        // either makes the whole header invalid.
        if (part.empty() || part == "." || part == "..") {
            valid = false;
            return false;
        }
    }
    path = "/" + rest;
    return true;
}

}  // namespace

wxString EscapeValue(const wxString& value)
{
    wxString out;
    for (wxUniChar c : value) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

wxString UnescapeValue(const wxString& value)
{
    wxString out;
    for (size_t i = 0; i < value.size(); ++i) {
        const wxUniChar c = value[i];
        if (c == '\\' && i + 1 < value.size()) {
            const wxUniChar next = value[i + 1];
            if (next == '\\' || next == 'n' || next == 'r') {
                out += next == '\\' ? wxUniChar('\\') : next == 'n' ? wxUniChar('\n') : wxUniChar('\r');
                // Consumes the second character too, so an escaped backslash followed by "n" gives
                // a backslash and an "n", not a line feed.
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}


// Appends to `values` while reading, so after a false return the vector still holds the values
// read before the bad line. An empty text is valid and adds nothing.
bool ParseSettingsText(const wxString& text, std::vector<ImportedValue>& values)
{
    wxString body = text;
    body.Trim(true).Trim(false);
    if (body.empty())
        return true;
    bool inPreferences = false;
    wxString path;
    int lineNumber = 0;
    // The '\0' switches off wxSplit's escape character; with the default, a backslash at the end
    // of a line would join it to the next.
    for (wxString line : wxSplit(body, '\n', '\0')) {
        ++lineNumber;
        if (line.EndsWith("\r"))
            line.RemoveLast();
        if (line.empty())
            continue;
        if (line.StartsWith("[") && line.EndsWith("]")) {
            bool valid = true;
            inPreferences = PreferencesSection(line.Mid(1, line.size() - 2), path, valid);
            if (!valid) {
                wxLogWarning("Settings backup, line %d: invalid section %s.", lineNumber, line);
                return false;
            }
            continue;
        }
        const int equals = line.Find('=');
        if (equals == wxNOT_FOUND)
            continue;  // the file header and the like
        wxString name = line.Left(static_cast<size_t>(equals));
        const wxString value = line.Mid(static_cast<size_t>(equals) + 1);
        // The length test refuses a lone quote, which both starts and ends with a quote.
        if (name.size() < 2 || !name.StartsWith("\"") || !name.EndsWith("\"")) {
            wxLogWarning("Settings backup, line %d: the value name is not quoted.", lineNumber);
            return false;
        }
        name = name.Mid(1, name.size() - 2);
        if (name.empty() || name.Find('/') != wxNOT_FOUND) {
            wxLogWarning("Settings backup, line %d: invalid value name.", lineNumber);
            return false;
        }
        ImportedValue imported;
        imported.path = path;
        imported.name = name;
        // Only the outer quotes are removed; a quote inside the text needs no escape and stays.
        if (value.size() >= 2 && value.StartsWith("\"") && value.EndsWith("\"")) {
            imported.text = UnescapeValue(value.Mid(1, value.size() - 2));
        } else if (value.StartsWith("dword:")) {
            if (!ConfigFile::ParseDword(value, &imported.number)) {
                wxLogWarning("Settings backup, line %d: invalid number.", lineNumber);
                return false;
            }
            imported.isInteger = true;
        } else {
            continue;  // a value kind the settings do not use
        }
        if (inPreferences)
            values.push_back(imported);
    }
    return true;
}

}  // namespace settingsbackup
