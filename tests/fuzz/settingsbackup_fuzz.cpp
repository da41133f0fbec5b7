// The settings file and the reader of settings backups.
//
// The input read as a settings file: every number a load reads from it lies
// in its range afterwards (the preferences, the layout version, the running
// copies, window geometry and layout values, the channels of a colour), and
// placing a window from a stored geometry computes nothing out of range.
//
// The input read as a backup: a text it accepts names only values of
// "Preferences" and its subgroups, by clean names, and writing those values
// back as a backup reads back to the same values.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <wx/convauto.h>
#include <wx/log.h>

#include "app/configfile.h"
#include "app/geometryentry.h"
#include "app/settingnumbers.h"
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

// A number as the program holds it, against its row's range (which is of
// the number as the file holds it).
void InRange(SettingNumber number, double value)
{
    const SettingNumberRow& row = RowOf(number);
    const double stored = value + row.storedOffset;
    CheckThat(stored >= row.range.min && stored <= row.range.max, [&] {
        return std::string(row.range.key) + " outside its range after a load: " + std::to_string(value);
    });
}

void InRange(const NumberRange& range, long value, long absent)
{
    CheckThat(value == absent || (value >= range.min && value <= range.max),
              [&] { return std::string(range.key) + " outside its range: " + std::to_string(value); });
}

// The input as the settings file.
void LoadSettingsFile(const wxString& text)
{
    std::unique_ptr<ConfigFile> file = ConfigFile::FromText(text);

    PreferenceNumbers n;  // the defaults
    ReadPreferenceNumbers(*file, n);
    for (const SettingNumberRow& row : SETTING_NUMBERS) {
        const PreferenceNumbers::Field field = n.FieldOf(row.number);
        if (field.whole)
            InRange(row.number, *field.whole);
        else if (field.real)
            InRange(row.number, *field.real);
    }

    long version = WholeDefault(SettingNumber::RegistryVersion);
    file->Read(wxString(RangeOf(SettingNumber::RegistryVersion).group) + KeyOf(SettingNumber::RegistryVersion),
               &version, version);
    InRange(SettingNumber::RegistryVersion, HoldNumber(RangeOf(SettingNumber::RegistryVersion), version, 2));
    int instances = WholeDefault(SettingNumber::Instance);
    ReadHeldNumber(*file, RangeOf(SettingNumber::Instance), instances);
    InRange(SettingNumber::Instance, instances);

    for (const char* key : {"/Preferences/DGBackgroundColour", "/Preferences/CCBackgroundColour"}) {
        wxString colour;
        ColourChannels channels;
        if (file->Read(key, &colour) && ReadCssColour(colour, channels))
            for (int channel : {channels.red, channels.green, channels.blue, channels.alpha})
                Check(channel >= 0 && channel <= 255, "a colour channel outside 0..255");
    }

    // Every entry of the window group, as a geometry and as a layout value.
    file->SetPath("/FormSettings");
    wxString name;
    long index = 0;
    int entries = 0;
    for (bool more = file->GetFirstEntry(name, index); more && entries < 64; more = file->GetNextEntry(name, index)) {
        ++entries;
        wxString stored;
        file->Read(name, &stored);
        const GeometryEntry entry = GeometryEntry::Parse(stored);
        InRange(GEOMETRY_POSITION_RANGE, entry.x, -1);
        InRange(GEOMETRY_POSITION_RANGE, entry.y, -1);
        InRange(GEOMETRY_SIZE_RANGE, entry.width, -1);
        InRange(GEOMETRY_SIZE_RANGE, entry.height, -1);
        for (const wxSize display : {wxSize(1920, 1080), wxSize(800, 600)}) {
            const wxRect placed = ClampSizeAndPosition(entry, wxPoint(10, 10), display);
            Check(placed.width <= display.x && placed.height <= display.y - 40, "a restored window beyond the display");
            Check(placed.x >= 0 && placed.y >= 0 && placed.x <= MAX_SCREEN_EXTENT + 1 &&
                      placed.y <= MAX_SCREEN_EXTENT + 1,
                  "a restored window off every screen");
            const wxPoint moved = ClampPosition(entry, wxSize(400, 300), wxPoint(10, 10), display);
            Check(moved.x >= 0 && moved.y >= 0 && moved.x <= display.x && moved.y <= display.y,
                  "a restored position off the display");
        }
        long value = -1;
        if (file->Read(name, &value))
            InRange(LAYOUT_VALUE_RANGE, HoldNumber(LAYOUT_VALUE_RANGE, value, -1), -1);
    }
    file->SetPath("/");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static wxLogNull quiet;  // the reader's warnings are expected here
    const wxString text(reinterpret_cast<const char*>(data), wxConvAuto(), size);
    LoadSettingsFile(text);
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
