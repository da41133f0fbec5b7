/*
 * Paints a single suit or no-trump symbol in the middle of a small control. Each paint event goes
 * through Draw, which tries a ready picture first and falls back to a text glyph when pictures are
 * off or the wanted one is missing.
 */
#include "table/symbolpanel.h"

#include "app/colours.h"
#include "app/fonts.h"
#include "app/language.h"
#include "table/tabledrawing.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/log.h>

wxIMPLEMENT_DYNAMIC_CLASS(SymbolPanel, wxControl);

SymbolPanel::SymbolPanel(wxWindow* parent, wxWindowID id, int symbolIn, const wxPoint& pos, const wxSize& size,
                         long style, const wxString& name)
{
    Create(parent, id, symbolIn, pos, size, style, name);
}

bool SymbolPanel::Create(wxWindow* parent, wxWindowID id, int symbolIn, const wxPoint& pos, const wxSize& size,
                         long style, const wxString& name)
{
    // With this style the paint handler is responsible for the whole area, background included,
    // which is why the parent's colour is taken over here and handed to the paint buffer in Draw.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (parent)
        SetBackgroundColour(parent->GetBackgroundColour());
    wxControl::Create(parent, id, pos, size, style | wxBORDER_NONE, wxDefaultValidator, name);
    InheritAttributes();
    symbol = symbolIn;
    Bind(wxEVT_PAINT, &SymbolPanel::OnPaint, this);
    Refresh();
    return true;
}

void SymbolPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Draw(dc);
}

void SymbolPanel::Draw(wxDC& dc)
{
    // Zero passes this check, but the text branch accepts only 1 to 5, so without a picture no
    // symbol appears for it.
    if (symbol < 0 || symbol >= 6)
        wxLogDebug("SymbolPanel::Draw: (symbol >= 0) && (symbol < 6)");
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    const double s = tabledraw::Scale(dc);
    const wxColour background = GetBackgroundColour();
    tabledraw::PaintBuffer buffer(dc, size, s, background);
    wxMemoryDC& mdc = buffer.dc;
    const wxFont font = GetParent() ? TheFonts().GetRelativeFont(GetParent(), 0, 400) : GetFont();
    mdc.SetFont(font);
    bool drawn = false;
    if (tabledraw::SymbolPictures()) {
        const wxBitmap shown = tabledraw::SymbolPicture(font.GetPointSize(), symbol, s);
        if (shown.IsOk()) {
            mdc.DrawBitmap(shown, (size.x - shown.GetLogicalWidth()) / 2, (size.y - shown.GetLogicalHeight()) / 2,
                           true);
            drawn = true;
        }
    }
    if (!drawn && symbol >= 1 && symbol <= 5) {
        // Text: every symbol in the same W-wide slot.
        const wxString text = wxString::FromUTF8(symbol == 5 ? TheLanguage().Get("STR_SUIT_NOTRUMPS")
                                                             : TheLanguage().GetSuitText(symbol, false));
        // Measured in the regular weight before the light font is set, so the slot does not depend
        // on the glyph.
        const wxSize w = mdc.GetTextExtent("W");
        wxFont light = font;
        light.SetNumericWeight(300);
        mdc.SetFont(light);
        mdc.SetTextForeground(symbol <= 4 ? GetSuitColourOn(symbol, background) : *wxBLACK);
        // With height 20 and a W 16 high, scale 1 gives y = 2; scale 2 takes off one more pixel
        // and gives y = 1.
        tabledraw::DrawText(mdc, text, (size.x - w.x) / 2, (size.y - static_cast<int>(s * 0.5) - w.y) / 2);
    }
}
