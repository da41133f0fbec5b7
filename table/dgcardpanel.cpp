#include "table/dgcardpanel.h"

#include "app/fonts.h"
#include "app/language.h"
#include "table/tabledrawing.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

namespace {

wxFont CellFont(const wxWindow* window)
{
    const wxWindow* parent = window->GetParent() ? window->GetParent() : window;
    return fonts ? fonts->GetRelativeFont(parent, 0, 400) : parent->GetFont();
}

}  // namespace

DGCardPanel::DGCardPanel(wxWindow* parent, const Card& value, const wxPoint& pos, const wxSize& size, long style,
                         const wxString& name)
{
    Reset();
    Create(parent, value, pos, size, style, name);
    SetForegroundColour(parent->GetForegroundColour());
    SetBackgroundColour(parent->GetBackgroundColour());
}

void DGCardPanel::Reset()
{
    CardPanel::Reset();
    showDash = false;
}

void DGCardPanel::Highlight()
{
    if (highlighted)
        return;
    CardPanel::Highlight();
    Refresh(false);
    Update();
}

void DGCardPanel::Unhighlight()
{
    if (!highlighted)
        return;
    CardPanel::Unhighlight();
    Refresh(false);
    Update();
}

wxString DGCardPanel::GetText() const
{
    if (card.IsCard())
        return language ? wxString::FromUTF8(language->GetRankLetter(card)) : wxString(card.ToString().substr(1));
    return showDash ? wxString("-") : wxString();
}

wxSize DGCardPanel::DoGetBestClientSize() const
{
    const wxFont font = CellFont(this);
    const int points = font.GetPointSize();
    int baseWidth = points;
    int baseHeight = points;
    if (tabledraw::SymbolPictures()) {
        const wxBitmap spade = tabledraw::SymbolPicture(points, SUIT_SPADES);
        if (spade.IsOk()) {
            baseWidth = spade.GetLogicalWidth();
            baseHeight = spade.GetLogicalHeight() - 1;
        }
    }
    wxClientDC dc(const_cast<DGCardPanel*>(this));
    dc.SetFont(font);
    const wxSize text = dc.GetTextExtent("pP");
    int height = std::max(baseHeight, text.y);
    if (height != -1)
        height = static_cast<int>(height * 1.1);
    return wxSize(baseWidth + text.x, height);
}

void DGCardPanel::Paint(wxDC& dc)
{
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    const wxColour foreground = GetForegroundColour();
    const wxColour background = GetBackgroundColour();
    const double s = tabledraw::Scale(dc);
    tabledraw::PaintBuffer buffer(dc, size, s, background);
    wxMemoryDC& mdc = buffer.dc;
    if (!backShown) {
        mdc.SetFont(CellFont(this));
        if (card.played) {
            mdc.SetPen(wxPen(background, 1));
            mdc.SetBrush(wxBrush(background.ChangeLightness(96)));
        } else if (highlighted) {
            mdc.SetPen(wxPen(HighlightColour()));
            mdc.SetBrush(wxBrush(HighlightColour()));
        } else {
            mdc.SetPen(wxPen(background));
            mdc.SetBrush(wxBrush(background));
        }
        const wxSize w = mdc.GetTextExtent("W");
        const int boxWidth = static_cast<int>(w.x * 1.5);
        const int boxHeight = static_cast<int>(w.y * 1.3);
        const int half = static_cast<int>(0.5 * s);
        mdc.DrawRoundedRectangle((size.x - boxWidth) >> 1, (size.y + half - boxHeight) >> 1, boxWidth, boxHeight,
                                 boxHeight * 0.25);
        const wxString text = GetText();
        if (!text.empty()) {
            mdc.SetTextForeground(card.played ? HighlightColour() : foreground);
            const wxSize extent = mdc.GetTextExtent(text);
            mdc.DrawText(text, (size.x - extent.x) / 2, (size.y - half - w.y) / 2);
        }
    }
}
