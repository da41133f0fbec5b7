// The reader of settings backups: a text it accepts names only values of
// "Preferences" and its subgroups, by clean names, and writing those values
// back as a backup reads back to the same values.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <wx/convauto.h>
#include <wx/log.h>

#include "app/configfile.h"
#include "app/settingsbackuptext.h"
#include "fuzzcheck.h"

using namespace settingsbackup;

namespace {

bool SameValues(const std::vector<ImportedValue>& a, const std::vector<ImportedValue>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].path != b[i].path || a[i].name != b[i].name || a[i].isInteger != b[i].isInteger ||
            a[i].number != b[i].number || a[i].text != b[i].text)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static wxLogNull quiet;  // the reader's warnings are expected here
    const wxString text(reinterpret_cast<const char*>(data), wxConvAuto(), size);
    std::vector<ImportedValue> values;
    if (!ParseSettingsText(text, values))
        return 0;

    wxString backup = "Windows Registry Editor Version 5.00\n";
    for (const ImportedValue& value : values) {
        Check(value.path == "/Preferences" || value.path.StartsWith("/Preferences/"),
              "a value outside the preferences: " + value.path.utf8_string());
        Check(value.path.Find("//") == wxNOT_FOUND && value.path.Find("/../") == wxNOT_FOUND &&
                  !value.path.EndsWith("/..") && value.path.Find("/./") == wxNOT_FOUND && !value.path.EndsWith("/."),
              "a group path that leaves its place: " + value.path.utf8_string());
        Check(!value.name.empty() && value.name.Find('/') == wxNOT_FOUND,
              "a value name that is no name: " + value.name.utf8_string());
        Check(UnescapeValue(EscapeValue(value.text)) == value.text, "escaping does not read back");

        wxString section = REGISTRY_ROOT + value.path;
        section.Replace("/", "\\");
        backup += "\n[" + section + "]\n\"" + value.name + "\"=";
        backup += value.isInteger ? ConfigFile::FormatDword(value.number) : "\"" + EscapeValue(value.text) + "\"";
        backup += "\n";
    }
    std::vector<ImportedValue> again;
    Check(ParseSettingsText(backup, again), "a backup of accepted values is refused");
    Check(SameValues(values, again), "a backup of accepted values reads back differently");
    return 0;
}
