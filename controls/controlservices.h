#pragma once
// The one place where the shared controls reach the application's services:
// translations, fonts, colours, the display-scaling flags, the suit-symbol
// images and the version. Every function works without the service behind it
// (tests, start-up): a missing translation shows its key, fonts and colours
// fall back to the toolkit's defaults and the program's palette, scaling is
// off, and no image is offered.
#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

#include <exception>

namespace controlsvc {

// Translation of `key`; the key itself when there is no translation service.
wxString Text(const char* key);
// Translation of `key` with "\1" filled from `arg`.
wxString Text(const char* key, const wxString& arg);

// The font service's default font (weight 400 asks for the user's weight).
wxFont DefaultFont(int weight = 400);
// The font of table index `index` (0-6).
wxFont FontOfIndex(int index, int weight = 400);

// Display scaling as start-up decided it: the high-resolution flag, the
// display scale factor and the self-scaling flag.
bool HiDpi();
double DisplayScale();
bool SelfScaling();

// Colour of a suit symbol on a light background, and on a given background.
wxColour SuitSymbolColour(wxUniChar symbol);
wxColour SuitSymbolColourOn(wxUniChar symbol, const wxColour& background);
// Text colour of a user or line kind.
wxColour UserKindColour(int kind);

// The image of a suit symbol (type 1 clubs, 2 diamonds, 3 hearts, 4 spades)
// for a font of `pointSize` (window units), made for a device context of
// `scale`: its logical size is the same at every scale, its pixels those of
// the scale; an invalid bitmap when there is no image store.
wxBitmap SuitSymbolBitmap(int pointSize, int type, double scale = 1.0);

// The program's version text ("6.3.37").
wxString VersionString();


// A table name with its markers ("#LOBBY#", "#open#", ...) translated.
wxString TableLabel(const wxString& label);

}  // namespace controlsvc
