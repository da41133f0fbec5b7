/*
 * Answers colour questions from fixed tables and from the display settings. Text, user-kind and
 * row colours depend on their number alone, while table and suit colours ask Settings() on each
 * call, so a changed setting shows at the next drawing. Light, highlight and table-text colours
 * are worked out from GetTableColour, and the suit functions taking a background pick the light or
 * dark set by its luminance.
 */
#include "app/colours.h"

#include "app/displaysettings.h"

#include <wx/gdicmn.h>

namespace {
// Not owned: the object has to outlive its use here, or be replaced through
// UseColourSettings(nullptr) before it goes.
const DisplaySettings* gSettings = nullptr;

const DisplaySettings& Settings() {
    static const FixedDisplaySettings defaults;
    return gSettings ? *gSettings : defaults;
}

const wxColour kDefaultText(17, 17, 17);
const wxColour kBlue(0, 0, 240);
const wxColour kMaroon(128, 0, 0);
const wxColour kPurple(128, 0, 128);
const wxColour kGreen(48, 160, 16);
const wxColour kDarkGreen(16, 192, 16);
const wxColour kDeckBlue(16, 48, 255);
const wxColour kDarkDeckBlue(84, 130, 255);
}  // namespace

void UseColourSettings(const DisplaySettings* settings) {
    gSettings = settings;
}

double Luminance(const wxColour& c) {
    return (0.3 * c.Red() + 0.59 * c.Green() + 0.11 * c.Blue()) / 255.0;
}

bool IsDarkBackground(const wxColour& background) {
    // Green (0, 128, 0) comes to 0.59 * 128 / 255, about 0.30, and so counts as dark.
    return Luminance(background) < 0.5;
}

wxColour GetTextColour(int role) {
    switch (role) {
        case 1: return wxColour(51, 17, 51);
        case 4: case 8: case 10: return wxColour(0, 0, 0);
        case 9: case 17: case 18: case 21: case 22: case 23: case 26: return kBlue;
        case 11: case 13: return kMaroon;
        case 12: case 14: case 20: return kPurple;
        case 15: return *wxBLACK;
        case 16: return wxColour(192, 64, 0);
        case 19: return wxColour(0, 80, 0);
        case 24: case 25: return wxColour(192, 0, 0);
        case 27: return wxColour(128, 128, 128);
        case 28: return wxColour(54, 160, 35);
        case 29: return kGreen;
        case 30: return kDeckBlue;
        case 31: return wxColour(253, 143, 63);
        default: return kDefaultText;  // 0, 2, 3, 5, 6, 7 and any other
    }
}

wxColour GetRoleTextColour(int role) {
    return GetTextColour(role);
}

wxColour GetUserKindColour(int kind) {
    switch (kind) {
        case 0: case 4: return wxColour(0, 0, 0);
        case 1: return wxColour(192, 0, 0);
        case 3: case 9: return kPurple;
        case 5: return kBlue;
        case 6: case 7: return kMaroon;
        // Kinds without a case, such as 2 and 8, share the black of text role 8.
        default: return GetTextColour(8);
    }
}

wxColour GetRowBackgroundColour(int kind) {
    switch (kind) {
        case 1: case 2: return wxColour(247, 247, 247);
        case 3: return wxColour(238, 238, 238);
        case 4: return wxColour(0, 255, 255);
        case 24: return wxColour(95, 95, 255);
        default: return wxColour(255, 255, 255);
    }
}

wxColour GetTableColour() {
    const DisplaySettings& s = Settings();
    // Only mode 1 takes the DG colour; every other value falls to the CC colour.
    return s.GetViewMode() == 1 ? s.GetDGBackgroundColour() : s.GetCCBackgroundColour();
}

wxColour GetTableBackgroundColour() {
    return GetTableColour();
}

wxColour GetLightTableColour() {
    wxColour colour = GetTableColour();
    // Each pass moves a tenth of the way to white; bounded for safety.
    for (int pass = 0; pass < 200 && Luminance(colour) < 0.6; ++pass) colour = colour.ChangeLightness(110);
    return colour;
}

wxColour GetTableHighlightColour() {
    const wxColour table = GetTableColour();
    // This one green gets pure white; other colours go halfway to white.
    if (table == wxColour(0, 128, 0)) return *wxWHITE;
    return table.ChangeLightness(150);
}

wxColour GetTableTextColour() {
    // The text is chosen against the highlight, not the table itself: a black table has a mid-grey
    // highlight of about 0.5, which gives white text.
    return Luminance(GetTableHighlightColour()) < 0.6 ? *wxWHITE : *wxBLACK;
}

wxColour GetSuitColour(int suit, bool dark) {
    const bool fourColour = Settings().GetFourColourDeck();
    // Clubs and diamonds are renumbered to 6 and 7 only in four-colour mode; a caller passing 6 or
    // 7 itself gets those colours whatever the setting.
    if (fourColour && suit == 1) suit = 6;
    if (fourColour && suit == 2) suit = 7;
    switch (suit) {
        case 1: case 4: return dark ? wxColour(160, 160, 160) : *wxBLACK;
        case 2: case 3: return dark ? wxColour(252, 106, 93) : wxColour(255, 8, 8);
        case 6: return dark ? kDarkGreen : kGreen;
        case 7: return dark ? kDarkDeckBlue : kDeckBlue;
        default: return *wxBLACK;
    }
}

wxColour GetSuitColourOn(int suit, const wxColour& background) {
    return GetSuitColour(suit, IsDarkBackground(background));
}

int SuitOfSymbol(wchar_t symbol) {
    switch (symbol) {
        case 0x2663: return 1;
        case 0x2666: return 2;
        case 0x2665: return 3;
        default: return 4;
    }
}

wxColour GetSymbolSuitColour(wchar_t symbol, bool dark) {
    return GetSuitColour(SuitOfSymbol(symbol), dark);
}

wxColour GetSuitSymbolColour(wchar_t symbol) {
    // Takes the background as light; GetSuitSymbolColourOn is the one that looks at it.
    return GetSymbolSuitColour(symbol, false);
}

wxColour GetSuitSymbolColourOn(wchar_t symbol, const wxColour& background) {
    return GetSymbolSuitColour(symbol, IsDarkBackground(background));
}
