#pragma once
// The numbers of the settings file and the range each one is held to.
//
// The settings file is outside input: the user may edit it by hand, and
// anything may have written it. Whatever it holds, every number the program
// computes with after a load lies in the range its row gives: a number
// outside it is clamped into the range, or, where a value in between means
// nothing (a choice among a few values), the default stays; a value that is
// no number keeps the default. Each of these gets a log line.
//
// The table below is the one list of the numeric keys, their defaults and
// their ranges. A row is named by its enumerator, so a key that is not in
// the table does not compile. The settings store reads its numbers through
// it (ReadPreferenceNumbers, into the PreferenceNumbers that CConfig is made
// of) and writes them under the rows' keys, the window geometry holds its
// entries and layout values to the screen's bounds, and the tests and the
// fuzz target check what a load gives against the same rows. Plain wx base
// code: no GUI header.
#include <wx/string.h>

#include <cstddef>

class wxConfigBase;

// Positions and sizes of windows are bounded by what a screen can hold: the
// X protocol's coordinates are 16-bit.
constexpr long MIN_SCREEN_COORDINATE = -32768;
constexpr long MAX_SCREEN_EXTENT = 32767;

// The groups of the settings file that hold numbers, absolute paths with a
// trailing '/': the one spelling of each, for the rows below and the settings
// store (CConfig) alike.
inline constexpr char PREFERENCES_GROUP[] = "/Preferences/";
inline constexpr char FORM_SETTINGS_GROUP[] = "/FormSettings/";
inline constexpr char DEBUG_GROUP[] = "/Debug/";

enum class OutOfRange {
    Clamp,    // the nearest end of the range
    Default,  // the default (the value before the read) stays
};

struct NumberRange {
    const char* group;  // absolute path with a trailing '/', as "/Preferences/"
    const char* key;
    double min;
    double max;
    OutOfRange hold;
};

// Every numeric key of the settings file with a fixed range. The club flags
// ("Club<code>") and the booleans take any number (non-zero is on); a host
// index is held to its club's host list (config_clubs.cpp).
enum class SettingNumber {
    RegistryVersion,
    Language,
    CardLanguage,
    ViewMode,
    SizeIndex,
    ChatSizeIndex,
    CardOrder,
    CardSpacing,
    CardFace,
    MoveTrumps,
    TarveloScoringMethod,
    MaxPanelOffsetToHand,
    Instance,
};

struct SettingNumberRow {
    SettingNumber number;
    NumberRange range;    // of the value as the file holds it
    double defaultValue;  // in memory; the machine may choose another at start
    int storedOffset;     // the file holds the value in memory plus this
};

inline constexpr SettingNumberRow SETTING_NUMBERS[] = {
    // The layout of the settings (1 when absent); one that is not known is
    // taken as the present one (no migration).
    {SettingNumber::RegistryVersion, {PREFERENCES_GROUP, "RegistryVersion", 1, 2, OutOfRange::Default}, 1, 0},
    // 1 English, 2 Dutch; the machine's language decides the default.
    {SettingNumber::Language, {PREFERENCES_GROUP, "Language", 1, 2, OutOfRange::Default}, 1, 0},
    {SettingNumber::CardLanguage, {PREFERENCES_GROUP, "CardLanguage", 1, 2, OutOfRange::Clamp}, 1, 0},
    // Cards view, diagram view.
    {SettingNumber::ViewMode, {PREFERENCES_GROUP, "ViewMode", 0, 1, OutOfRange::Default}, 0, 0},
    // 0 small, 1 standard, stored as the index plus one; the display decides
    // the default.
    {SettingNumber::SizeIndex, {PREFERENCES_GROUP, "SizeIndex", 1, 2, OutOfRange::Clamp}, 0, 1},
    // 0 small, 1 regular, 2 large.
    {SettingNumber::ChatSizeIndex, {PREFERENCES_GROUP, "ChatSizeIndex", 0, 2, OutOfRange::Clamp}, 1, 0},
    // Alternating colours, by rank.
    {SettingNumber::CardOrder, {PREFERENCES_GROUP, "CardOrder", 1, 2, OutOfRange::Default}, 1, 0},
    // Far beyond what the options offer; sizes are computed from it.
    {SettingNumber::CardSpacing, {PREFERENCES_GROUP, "CardSpacing", 0, 100, OutOfRange::Clamp}, 15, 0},
    // Classic, modern.
    {SettingNumber::CardFace, {PREFERENCES_GROUP, "CardFace", 0, 1, OutOfRange::Default}, 1, 0},
    // None, dummy, all hands.
    {SettingNumber::MoveTrumps, {PREFERENCES_GROUP, "MoveTrumps", 0, 2, OutOfRange::Default}, 2, 0},
    // -1 none, 1 match points, 2 butler.
    {SettingNumber::TarveloScoringMethod, {PREFERENCES_GROUP, "TarveloScoringMethod", -1, 2, OutOfRange::Default}, 1, 0},
    // A side panel's largest offset from a hand, in hand widths: beyond two
    // the table is too narrow for it anyway. The one real number.
    {SettingNumber::MaxPanelOffsetToHand, {PREFERENCES_GROUP, "MaxPanelOffsetToHand", 0, 2, OutOfRange::Clamp}, 0.5, 0},
    // Running copies.
    {SettingNumber::Instance, {DEBUG_GROUP, "Instance", 0, 1000000, OutOfRange::Clamp}, 0, 0},
};
inline constexpr std::size_t SETTING_NUMBER_COUNT = sizeof SETTING_NUMBERS / sizeof SETTING_NUMBERS[0];

constexpr const SettingNumberRow& RowOf(SettingNumber number)
{
    return SETTING_NUMBERS[static_cast<std::size_t>(number)];
}
constexpr const NumberRange& RangeOf(SettingNumber number)
{
    return RowOf(number).range;
}
constexpr const char* KeyOf(SettingNumber number)
{
    return RowOf(number).range.key;
}
constexpr int WholeDefault(SettingNumber number)
{
    return static_cast<int>(RowOf(number).defaultValue);
}
// The top of a whole number's range as the program holds it.
constexpr int WholeMax(SettingNumber number)
{
    return static_cast<int>(RowOf(number).range.max) - RowOf(number).storedOffset;
}

namespace settingnumbers_detail {
constexpr bool RowsInOrder()
{
    for (std::size_t i = 0; i < SETTING_NUMBER_COUNT; ++i)
        if (static_cast<std::size_t>(SETTING_NUMBERS[i].number) != i)
            return false;
    return SETTING_NUMBER_COUNT == static_cast<std::size_t>(SettingNumber::Instance) + 1;
}
}  // namespace settingnumbers_detail
static_assert(settingnumbers_detail::RowsInOrder(), "one row per SettingNumber, in the enum's order");

// The rows of the window geometry: an entry's x and y, its width and height
// (-1: not stored) and an integer layout value of "FormSettings/" such as a
// splitter position (-1: absent).
extern const NumberRange GEOMETRY_POSITION_RANGE;
extern const NumberRange GEOMETRY_SIZE_RANGE;
extern const NumberRange LAYOUT_VALUE_RANGE;

// `stored` when it lies in the range, else the nearest end or `fallback` as
// the row says, with a log line naming the key (or `name`, for the rows that
// stand for many keys).
long HoldNumber(const NumberRange& range, long stored, long fallback, const wxString& name = wxString());
// The same for a real number; one that is not finite gives `fallback`.
double HoldReal(const NumberRange& range, double stored, double fallback);

// Reads the row's key (in the row's group) into `value`, held to its range.
// An absent key, or a value that is no number (logged), leaves `value` as
// it is. True when a number was read.
bool ReadHeldNumber(wxConfigBase& config, const NumberRange& range, int& value);
bool ReadHeldReal(wxConfigBase& config, const NumberRange& range, double& value);

// The numbers of "Preferences/" that a load reads, each starting at its
// row's default. The settings store is made of them (CConfig), so a load
// reads straight into its fields.
struct PreferenceNumbers {
    int languageInEffect = WholeDefault(SettingNumber::Language);  // fixed for the run
    int cardLanguage = WholeDefault(SettingNumber::CardLanguage);
    int viewMode = WholeDefault(SettingNumber::ViewMode);  // in effect
    int sizeIndex = WholeDefault(SettingNumber::SizeIndex);  // the index: the file holds it plus one
    int chatSizeIndex = WholeDefault(SettingNumber::ChatSizeIndex);
    int cardOrder = WholeDefault(SettingNumber::CardOrder);
    int cardSpacing = WholeDefault(SettingNumber::CardSpacing);
    int cardFace = WholeDefault(SettingNumber::CardFace);
    int moveTrumps = WholeDefault(SettingNumber::MoveTrumps);
    int tarveloScoringMethod = WholeDefault(SettingNumber::TarveloScoringMethod);
    double maxPanelOffsetToHand = RowOf(SettingNumber::MaxPanelOffsetToHand).defaultValue;

    // The field of a row: one of the two, or neither for the rows that are
    // no preference field (the layout version, the running copies).
    struct Field {
        int* whole = nullptr;
        double* real = nullptr;
    };
    Field FieldOf(SettingNumber number);
};
// Reads every row that has a field, held to its range.
void ReadPreferenceNumbers(wxConfigBase& config, PreferenceNumbers& numbers);

// A colour of the settings written in the CSS form "rgb(r, g, b)" or
// "rgba(r, g, b, a)" (any letter case, blanks allowed): true with each
// channel clipped to 0..255 (alpha: a real number clipped to 0..1, then
// scaled) when the text is such a form with whole numbers; false for any
// other text. The toolkit reads names and "#rrggbb".
struct ColourChannels {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 255;
};
bool IsCssColourText(const wxString& text);
bool ReadCssColour(const wxString& text, ColourChannels& colour);
