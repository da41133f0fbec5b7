#include "app/settingnumbers.h"

#include <wx/confbase.h>
#include <wx/log.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>

namespace {

const char* const PREFERENCES = "/Preferences/";
const char* const DEBUG = "/Debug/";
const char* const FORM_SETTINGS = "/FormSettings/";

// A stored text in a log line: a hostile file may hold megabytes.
wxString Shown(const wxString& text)
{
    constexpr size_t MOST = 40;
    return text.length() > MOST ? text.Left(MOST) + "..." : text;
}

wxString NameOf(const NumberRange& range, const wxString& name = wxString())
{
    wxString group = range.group;
    if (group.StartsWith("/"))
        group.Remove(0, 1);
    return group + (name.empty() ? wxString(range.key) : Shown(name));
}

wxString FormatNumber(double value)
{
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return wxString::Format("%lld", static_cast<long long>(value));
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? wxString(buffer, static_cast<size_t>(end - buffer)) : wxString("?");
}

void LogHeld(const NumberRange& range, const wxString& name, const wxString& stored, const wxString& held,
             bool clamped)
{
    wxLogWarning("The setting %s=%s lies outside %s..%s; %s %s.", NameOf(range, name), Shown(stored),
                 FormatNumber(range.min), FormatNumber(range.max), clamped ? "held to" : "kept the default", held);
}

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

const NumberRange GEOMETRY_POSITION_RANGE{FORM_SETTINGS, "(window position)", MIN_SCREEN_COORDINATE,
                                          MAX_SCREEN_EXTENT, OutOfRange::Clamp};
const NumberRange GEOMETRY_SIZE_RANGE{FORM_SETTINGS, "(window size)", 0, MAX_SCREEN_EXTENT, OutOfRange::Default};
const NumberRange LAYOUT_VALUE_RANGE{FORM_SETTINGS, "(layout value)", 0, MAX_SCREEN_EXTENT, OutOfRange::Default};

const std::vector<NumberRange>& SettingNumberRanges()
{
    static const std::vector<NumberRange> rows = {
        // The layout of the settings; one that is not known is taken as the
        // present one (no migration).
        {PREFERENCES, "RegistryVersion", 1, 2, OutOfRange::Default},
        {PREFERENCES, "Language", 1, 2, OutOfRange::Default},          // 1 English, 2 Dutch
        {PREFERENCES, "CardLanguage", 1, 2, OutOfRange::Clamp},        // 1 English, 2 Dutch
        {PREFERENCES, "ViewMode", 0, 1, OutOfRange::Default},          // cards view, diagram view
        {PREFERENCES, "SizeIndex", 1, 2, OutOfRange::Clamp},           // the index plus one
        {PREFERENCES, "ChatSizeIndex", 0, settingrange::MAX_CHAT_SIZE_INDEX, OutOfRange::Clamp},
        {PREFERENCES, "CardOrder", 1, 2, OutOfRange::Default},         // alternating colours, by rank
        {PREFERENCES, "CardSpacing", 0, settingrange::MAX_CARD_SPACING, OutOfRange::Clamp},
        {PREFERENCES, "CardFace", 0, 1, OutOfRange::Default},          // classic, modern
        {PREFERENCES, "MoveTrumps", 0, 2, OutOfRange::Default},        // none, dummy, all hands
        {PREFERENCES, "TarveloScoringMethod", -1, 2, OutOfRange::Default},  // -1 none, 1 match points, 2 butler
        // A side panel's largest offset from a hand, in hand widths: beyond
        // two the table is too narrow for it anyway.
        {PREFERENCES, "MaxPanelOffsetToHand", 0, 2, OutOfRange::Clamp},
        {DEBUG, "Instance", 0, settingrange::MAX_INSTANCE_COUNT, OutOfRange::Clamp},  // running copies
    };
    return rows;
}

const NumberRange* FindNumberRange(const wxString& group, const wxString& key)
{
    for (const NumberRange& row : SettingNumberRanges())
        if (group == row.group && key == row.key)
            return &row;
    return nullptr;
}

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
    const bool clamp = range.hold == OutOfRange::Clamp && std::isfinite(stored);
    const double held = clamp ? std::clamp(stored, range.min, range.max) : fallback;
    LogHeld(range, wxString(), FormatNumber(stored), FormatNumber(held), clamp);
    return held;
}

bool ReadHeldNumber(wxConfigBase& config, const NumberRange& range, int& value)
{
    const wxString key = wxString(range.group) + range.key;
    if (!config.HasEntry(key))
        return false;
    long stored = 0;
    if (!config.Read(key, &stored)) {
        wxString text;
        config.Read(key, &text);
        wxLogWarning("The setting %s=%s is not a whole number; kept the default %d.", NameOf(range), Shown(text),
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
    if (!config.HasEntry(key) || !config.Read(key, &text))
        return false;
    double stored = 0;
    if (!ParseReal(text, stored)) {
        wxLogWarning("The setting %s=%s is not a number; kept the default %s.", NameOf(range), Shown(text),
                     FormatNumber(value));
        return false;
    }
    value = HoldReal(range, stored, value);
    return true;
}

void ReadPreferenceNumbers(wxConfigBase& config, PreferenceNumbers& n)
{
    const auto read = [&config](const char* key, int& value) {
        ReadHeldNumber(config, *FindNumberRange(PREFERENCES, key), value);
    };
    read("Language", n.language);
    read("CardOrder", n.cardOrder);
    read("CardSpacing", n.cardSpacing);
    read("CardFace", n.cardFace);
    read("CardLanguage", n.cardLanguage);
    read("MoveTrumps", n.moveTrumps);
    int storedSize = n.sizeIndex + 1;
    read("SizeIndex", storedSize);
    n.sizeIndex = storedSize - 1;
    read("ChatSizeIndex", n.chatSizeIndex);
    read("ViewMode", n.viewMode);
    read("TarveloScoringMethod", n.tarveloScoringMethod);
    ReadHeldReal(config, *FindNumberRange(PREFERENCES, "MaxPanelOffsetToHand"), n.maxPanelOffsetToHand);
}

bool IsCssColourText(const wxString& text)
{
    return text.Strip(wxString::both).Lower().StartsWith("rgb");
}

bool ReadCssColour(const wxString& text, ColourChannels& colour)
{
    std::string s = text.Strip(wxString::both).Lower().utf8_string();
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
        if (part.empty() || end != part.data() + part.size())
            return false;
        // Beyond a long is still beyond the channel's end.
        if (ec == std::errc::result_out_of_range)
            value = part[0] == '-' ? 0 : 255;
        else if (ec != std::errc())
            return false;
        channels[i] = static_cast<int>(std::clamp(value, 0L, 255L));
    }
    int alpha = 255;
    if (withAlpha) {
        double a = 0;
        if (!ParseReal(wxString::FromUTF8(parts[3]), a) || !std::isfinite(a))
            return false;
        alpha = static_cast<int>(std::lround(std::clamp(a, 0.0, 1.0) * 255));
    }
    colour.red = channels[0];
    colour.green = channels[1];
    colour.blue = channels[2];
    colour.alpha = alpha;
    return true;
}
