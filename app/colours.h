#pragma once
// The program's colour palette: text colours by role number and by user kind,
// list-row backgrounds, the table colours and the suit colours, so that every
// window draws with the same colours. The table colours come from the user's
// settings and the colours drawn on the table are derived from them by
// luminance. The settings are read at each call through the source given to
// UseColourSettings (the program's defaults while none is given).
#include <wx/colour.h>

class DisplaySettings;

// Installs the settings the table and suit colours follow (null: defaults).
void UseColourSettings(const DisplaySettings* settings);

// (0.3 red + 0.59 green + 0.11 blue) / 255.
double Luminance(const wxColour& colour);
// A background is dark when its luminance is below 0.5.
bool IsDarkBackground(const wxColour& background);

wxColour GetTextColour(int role);
wxColour GetRoleTextColour(int role);
wxColour GetUserKindColour(int kind);
wxColour GetRowBackgroundColour(int kind);

wxColour GetTableColour();
wxColour GetTableBackgroundColour();
wxColour GetLightTableColour();
wxColour GetTableHighlightColour();
wxColour GetTableTextColour();

// Suits 1 clubs, 2 diamonds, 3 hearts, 4 spades; 6 and 7 the green clubs and
// blue diamonds of the four-colour deck.
wxColour GetSuitColour(int suit, bool darkBackground);
wxColour GetSuitColourOn(int suit, const wxColour& background);
// The suit a symbol character shows: U+2663 clubs, U+2666 diamonds, U+2665
// hearts, anything else spades.
int SuitOfSymbol(wchar_t symbol);
wxColour GetSymbolSuitColour(wchar_t symbol, bool darkBackground);
wxColour GetSuitSymbolColour(wchar_t symbol);
wxColour GetSuitSymbolColourOn(wchar_t symbol, const wxColour& background);
