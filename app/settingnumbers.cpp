/*
 * Reads numbers and colours from the settings and brings them into range before the program uses
 * them. ReadPreferenceNumbers walks the table of rows, asks FieldOf where each value lives and
 * passes it to ReadHeldNumber or ReadHeldReal, which fetch the entry and let HoldNumber or
 * HoldReal judge it. The variable to be filled also carries the default, so it must hold a valid
 * value before the call. The colour functions stand apart: they parse text given to them and log
 * nothing.
 */
#include "app/settingnumbers.h"

#include "app/showntext.h"

#include <wx/confbase.h>
#include <wx/log.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The key as the log shows it, such as "Preferences/CardFace"; a given `name` takes the place of
// the row's own key.
wxString NameOf(const NumberRange& range, const wxString& name = wxString())
{
    wxString group = range.group;
    if (group.StartsWith("/"))
        group.Remove(0, 1);
    return group + (name.empty() ? wxString(range.key) : ShownTitle(name));
}

wxString FormatNumber(double value)
{
    // Whole values print without fraction or exponent; the 1e15 bound also keeps the cast within a
    // long long.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return wxString::Format("%lld", static_cast<long long>(value));
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? wxString(buffer, static_cast<size_t>(end - buffer)) : wxString("?");
}

void LogHeld(const NumberRange& range, const wxString& name, const wxString& stored, const wxString& held,
             bool clamped)
{
    wxLogWarning("The setting %s=%s lies outside %s..%s; %s %s.", NameOf(range, name), ShownTitle(stored),
                 FormatNumber(range.min), FormatNumber(range.max), clamped ? "held to" : "kept the default", held);
}

// from_chars ignores the locale, so the decimal sign is always a point. The whole text must be a
// number: "0.5x" fails and leaves `value` alone. "inf" and "nan" do parse, so callers check for
// finiteness themselves.
bool ParseReal(const wxString& text, double& value)
{
    const std::string s = text.Strip(wxString::both).utf8_string();
    double parsed = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), parsed);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        return false;
    value = parsed;
    return true;
}

}  // namespace

// These rows stand for many entries, so their keys are only labels for the log, shown when the
// caller passes no name.
const NumberRange GEOMETRY_POSITION_RANGE{FORM_SETTINGS_GROUP, "(window position)", MIN_SCREEN_COORDINATE,
                                          MAX_SCREEN_EXTENT, OutOfRange::Clamp};
const NumberRange GEOMETRY_SIZE_RANGE{FORM_SETTINGS_GROUP, "(window size)", 0, MAX_SCREEN_EXTENT, OutOfRange::Default};
const NumberRange LAYOUT_VALUE_RANGE{FORM_SETTINGS_GROUP, "(layout value)", 0, MAX_SCREEN_EXTENT, OutOfRange::Default};

// With the range 0..2, a stored 7 becomes 2 under Clamp and `fallback` under Default. `fallback`
// is returned unchecked, so the caller must pass one that is in range.
long HoldNumber(const NumberRange& range, long stored, long fallback, const wxString& name)
{
    const long low = static_cast<long>(range.min);
    const long high = static_cast<long>(range.max);
    if (stored >= low && stored <= high)
        return stored;
    const bool clamp = range.hold == OutOfRange::Clamp;
    const long held = clamp ? std::clamp(stored, low, high) : fallback;
    LogHeld(range, name, wxString::Format("%ld", stored), wxString::Format("%ld", held), clamp);
    return held;
}

double HoldReal(const NumberRange& range, double stored, double fallback)
{
    if (std::isfinite(stored) && stored >= range.min && stored <= range.max)
        return stored;
    // Infinity and NaN take the fallback even in a Clamp row: NaN has no nearest end.
    const bool clamp = range.hold == OutOfRange::Clamp && std::isfinite(stored);
    const double held = clamp ? std::clamp(stored, range.min, range.max) : fallback;
    LogHeld(range, wxString(), FormatNumber(stored), FormatNumber(held), clamp);
    return held;
}

// True means a number was found, even if it was out of range and has been replaced.
bool ReadHeldNumber(wxConfigBase& config, const NumberRange& range, int& value)
{
    const wxString key = wxString(range.group) + range.key;
    if (!config.HasEntry(key))
        return false;
    long stored = 0;
    // The entry exists but does not convert to a long; it is read again as text so that the log
    // can show it.
    if (!config.Read(key, &stored)) {
        wxString text;
        config.Read(key, &text);
        wxLogWarning("The setting %s=%s is not a whole number; kept the default %d.", NameOf(range), ShownTitle(text),
                     value);
        return false;
    }
    // The default is in range itself; the held value fits an int.
    value = static_cast<int>(HoldNumber(range, stored, value));
    return true;
}

bool ReadHeldReal(wxConfigBase& config, const NumberRange& range, double& value)
{
    const wxString key = wxString(range.group) + range.key;
    wxString text;
    // Read as text and parsed by ParseReal, so the result does not depend on the locale.
    if (!config.HasEntry(key) || !config.Read(key, &text))
        return false;
    double stored = 0;
    if (!ParseReal(text, stored)) {
        wxLogWarning("The setting %s=%s is not a number; kept the default %s.", NameOf(range), ShownTitle(text),
                     FormatNumber(value));
        return false;
    }
    value = HoldReal(range, stored, value);
    return true;
}

// The pointers lead into this object and are good only as long as it lives. A new enumerator needs
// a case here, or its row is passed over by ReadPreferenceNumbers.
PreferenceNumbers::Field PreferenceNumbers::FieldOf(SettingNumber number)
{
    switch (number) {
    case SettingNumber::Language: return {&languageInEffect, nullptr};
    case SettingNumber::CardLanguage: return {&cardLanguage, nullptr};
    case SettingNumber::ViewMode: return {&viewMode, nullptr};
    case SettingNumber::SizeIndex: return {&sizeIndex, nullptr};
    case SettingNumber::ChatSizeIndex: return {&chatSizeIndex, nullptr};
    case SettingNumber::CardOrder: return {&cardOrder, nullptr};
    case SettingNumber::CardSpacing: return {&cardSpacing, nullptr};
    case SettingNumber::CardFace: return {&cardFace, nullptr};
    case SettingNumber::MoveTrumps: return {&moveTrumps, nullptr};
    case SettingNumber::TarveloScoringMethod: return {&tarveloScoringMethod, nullptr};
    case SettingNumber::MaxPanelOffsetToHand: return {nullptr, &maxPanelOffsetToHand};
    case SettingNumber::RegistryVersion:
    case SettingNumber::Instance: return {};
    }
    return {};
}

void ReadPreferenceNumbers(wxConfigBase& config, PreferenceNumbers& numbers)
{
    for (const SettingNumberRow& row : SETTING_NUMBERS) {
        const PreferenceNumbers::Field field = numbers.FieldOf(row.number);
        if (field.real) {
            ReadHeldReal(config, row.range, *field.real);
        } else if (field.whole) {
            // The range applies to the number as the file holds it, so the offset is added before
            // and taken off after. SizeIndex, offset 1 and range 1..2: a stored 5 is held to 2 and
            // gives index 1.
            int stored = *field.whole + row.storedOffset;
            if (ReadHeldNumber(config, row.range, stored))
                *field.whole = stored - row.storedOffset;
        }
    }
}

// Looks at the prefix only; text that passes can still be refused by ReadCssColour.
bool IsCssColourText(const wxString& text)
{
    return text.Strip(wxString::both).Lower().StartsWith("rgb");
}

bool ReadCssColour(const wxString& text, ColourChannels& colour)
{
    std::string s = text.Strip(wxString::both).Lower().utf8_string();
    // With blanks gone, the prefix and number checks below can compare exactly.
    s.erase(std::remove_if(s.begin(), s.end(), [](char ch) { return ch == ' ' || ch == '\t'; }), s.end());
    bool withAlpha = false;
    if (s.compare(0, 5, "rgba(") == 0) {
        withAlpha = true;
        s.erase(0, 5);
    } else if (s.compare(0, 4, "rgb(") == 0) {
        s.erase(0, 4);
    } else {
        return false;
    }
    if (s.empty() || s.back() != ')')
        return false;
    s.pop_back();
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = s.find(',', start);
        // Empty parts are kept, so "rgb(1,,3)" has three parts and fails on the empty one.
        parts.push_back(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (parts.size() != (withAlpha ? 4u : 3u))
        return false;
    int channels[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::string& part = parts[static_cast<size_t>(i)];
        long value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars moves past all digits even when the number overflows, so this refuses "50%"
        // or "1.5" but lets a huge number through to the next check.
        if (part.empty() || end != part.data() + part.size())
            return false;
        // Beyond a long is still beyond the channel's end.
        if (ec == std::errc::result_out_of_range)
            value = part[0] == '-' ? 0 : 255;
        else if (ec != std::errc())
            return false;
        // 300 becomes 255 and -5 becomes 0.
        channels[i] = static_cast<int>(std::clamp(value, 0L, 255L));
    }
    int alpha = 255;
    if (withAlpha) {
        double a = 0;
        if (!ParseReal(wxString::FromUTF8(parts[3]), a) || !std::isfinite(a))
            return false;
        // Rounded to the nearest step: 0.5 gives 127.5 and so 128.
        alpha = static_cast<int>(std::lround(std::clamp(a, 0.0, 1.0) * 255));
    }
    // Written only once every part has parsed, so a refused text leaves `colour` unchanged.
    colour.red = channels[0];
    colour.green = channels[1];
    colour.blue = channels[2];
    colour.alpha = alpha;
    return true;
}
