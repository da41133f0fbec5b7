/*
 * Passes each request of the shared controls on to the application's language, font, colour,
 * session and bitmap services, converting arguments and results on the way. Nothing is cached
 * here, so each call asks the service afresh. The `bitmaps` and `language` pointers are tested
 * before use, as either may be null.
 */
#include "controls/controlservices.h"

#include "app/bitmaps.h"
#include "app/colours.h"
#include "app/config.h"
#include "app/err.h"
#include "app/fonts.h"
#include "app/language.h"
#include "app/version.h"

#include <wx/settings.h>

namespace controlsvc {

wxString Text(const char* key)
{
    return Language::Wx(TheLanguage().Get(key));
}

wxString Text(const char* key, const wxString& arg)
{
    return TheLanguage().Tr(key, arg);
}

wxFont DefaultFont(int weight)
{
    return TheFonts().GetDefaultFont(weight);
}

wxFont FontOfIndex(int index, int weight)
{
    return TheFonts().GetFont(index, weight);
}

bool HiDpi() { return TheConfig().hiDPI; }
// A factor of zero or less counts as not set and gives 1.0, so the result can be multiplied or
// divided by; 1.5 passes through unchanged.
double DisplayScale() { return TheSession().scaleFactor > 0 ? TheSession().scaleFactor : 1.0; }
bool SelfScaling() { return TheSession().selfScaling; }

wxColour SuitSymbolColour(wxUniChar symbol)
{
    return GetSuitSymbolColour(static_cast<wchar_t>(symbol.GetValue()));
}

wxColour SuitSymbolColourOn(wxUniChar symbol, const wxColour& background)
{
    return GetSuitSymbolColourOn(static_cast<wchar_t>(symbol.GetValue()), background);
}

wxColour UserKindColour(int kind)
{
    return GetUserKindColour(kind);
}

wxBitmap SuitSymbolBitmap(int pointSize, int type, double scale)
{
    // Callers have to check IsOk() before drawing, since without the store they get an invalid
    // bitmap.
    if (!bitmaps) return wxBitmap();
    return bitmaps->GetSymbol(pointSize, type, scale);
}

wxString VersionString() { return getVersionString(); }

wxString TableLabel(const wxString& label)
{
    // Without a translation service the markers ("#LOBBY#") stay as sent.
    if (language) return Language::Wx(language->TranslateTableLabel(label.utf8_string()));
    return label;
}

}  // namespace controlsvc
