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
// The table below is the one list of the numeric keys and their ranges. The
// settings store reads its numbers through it (ReadPreferenceNumbers,
// HoldNumber), the window geometry holds its entries and layout values to
// the screen's bounds, and the tests and the fuzz target check what a load
// gives against the same rows. Plain wx base code: no GUI header.
#include <wx/string.h>

#include <vector>

class wxConfigBase;

// Positions and sizes of windows are bounded by what a screen can hold: the
// X protocol's coordinates are 16-bit.
constexpr long MIN_SCREEN_COORDINATE = -32768;
constexpr long MAX_SCREEN_EXTENT = 32767;

// Ends of ranges that other code computes with.
namespace settingrange {
constexpr int MAX_CHAT_SIZE_INDEX = 2;
// Far beyond what the options offer; sizes are computed from it.
constexpr int MAX_CARD_SPACING = 100;
constexpr int MAX_INSTANCE_COUNT = 1000000;
}  // namespace settingrange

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
const std::vector<NumberRange>& SettingNumberRanges();
// The row of a key, or null.
const NumberRange* FindNumberRange(const wxString& group, const wxString& key);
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

// The numbers of "Preferences/" that a load reads; what comes in is the
// default of each.
struct PreferenceNumbers {
    int language = 1;
    int cardOrder = 1;
    int cardSpacing = 15;
    int cardFace = 1;
    int cardLanguage = 1;
    int moveTrumps = 2;
    int sizeIndex = 0;  // the index: the file holds it plus one
    int chatSizeIndex = 1;
    int viewMode = 0;
    int tarveloScoringMethod = 1;
    double maxPanelOffsetToHand = 0.5;
};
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
