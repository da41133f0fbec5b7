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
    if (fonts) return fonts->GetDefaultFont(weight);
    wxFont font = *wxNORMAL_FONT;
    if (weight != 400) font.SetNumericWeight(weight);
    return font;
}

wxFont FontOfIndex(int index, int weight)
{
    if (fonts) return fonts->GetFont(index, weight);
    static const int sizes[] = {8, 9, 11, 13, 16, 18, 19};
    wxFont font = DefaultFont(weight);
    font.SetPointSize(index >= 0 && index < 7 ? sizes[index] : 50);
    return font;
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
