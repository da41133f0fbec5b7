#include "controls/controlservices.h"

#include "app/config.h"
#include "app/language.h"
#include "app/version.h"
#include "protocol/translator.h"

#include <wx/log.h>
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
    wxFont font = *wxNORMAL_FONT;
    if (weight != 400) font.SetNumericWeight(weight);
    return font;
}

wxFont FontOfIndex(int index, int weight)
{
    static const int sizes[] = {8, 9, 11, 13, 16, 18, 19};
    wxFont font = DefaultFont(weight);
    font.SetPointSize(index >= 0 && index < 7 ? sizes[index] : 50);
    return font;
}

bool HiDpi() { return config && config->hiDPI; }
double DisplayScale() { return config && config->scaleFactor > 0 ? config->scaleFactor : 1.0; }
bool SelfScaling() { return !config || config->selfScaling; }

wxColour SuitSymbolColour(wxUniChar symbol)
{
    return SuitSymbolColourOn(symbol, *wxWHITE);
}

wxColour SuitSymbolColourOn(wxUniChar symbol, const wxColour& background)
{
    const bool dark = (0.3 * background.Red() + 0.59 * background.Green() + 0.11 * background.Blue()) / 255 < 0.5;
    const bool red = symbol == 0x2665 || symbol == 0x2666;
    if (red) return dark ? wxColour(252, 106, 93) : wxColour(255, 8, 8);
    return dark ? wxColour(160, 160, 160) : *wxBLACK;
}

wxColour UserKindColour(int kind)
{
    switch (kind) {
        case 1: return wxColour(192, 0, 0);
        case 3: case 9: return wxColour(128, 0, 128);
        case 5: return wxColour(0, 0, 240);
        case 6: case 7: return wxColour(128, 0, 0);
        default: return wxColour(0, 0, 0);
    }
}

wxBitmap SuitSymbolBitmap(int, int) { return wxBitmap(); }

wxString VersionString() { return getVersionString(); }

void ReportFailure(const char* place, const std::exception& e)
{
    wxLogMessage("[%s] %s", place, wxString::FromUTF8(e.what()));
}

wxString TableLabel(const wxString& label)
{
    if (language) return Language::Wx(language->TranslateTableLabel(label.utf8_string()));
    return label;
}

}  // namespace controlsvc
