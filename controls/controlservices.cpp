#include "controls/controlservices.h"

#include "app/bitmaps.h"
#include "app/colours.h"
#include "app/config.h"
#include "app/err.h"
#include "app/fonts.h"
#include "app/language.h"
#include "app/version.h"
#include "protocol/translator.h"

#include <wx/settings.h>

namespace controlsvc {

wxString Text(const char* key)
{
    if (language) return Language::Wx(language->Get(key));
    if (translator) return wxString::FromUTF8(translator->Text(key));
    return wxString::FromUTF8(key);
}

wxString Text(const char* key, const wxString& arg)
{
    if (language) return language->Tr(key, arg);
    if (translator) return wxString::FromUTF8(translator->Format(key, {arg.utf8_string()}));
    wxString text = wxString::FromUTF8(key);
    text.Replace("\\1", arg);
    return text;
}

wxFont DefaultFont(int weight)
{
    return TheFonts().GetDefaultFont(weight);
}

wxFont FontOfIndex(int index, int weight)
{
    return TheFonts().GetFont(index, weight);
}

bool HiDpi() { return config && config->hiDPI; }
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

wxBitmap SuitSymbolBitmap(int pointSize, int type)
{
    if (!bitmaps) return wxBitmap();
    return bitmaps->GetSymbol(pointSize, type);
}

wxString VersionString() { return getVersionString(); }

wxString TableLabel(const wxString& label)
{
    if (language) return Language::Wx(language->TranslateTableLabel(label.utf8_string()));
    return label;
}

}  // namespace controlsvc
