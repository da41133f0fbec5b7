#include "table/dgcardpanel.h"

#include "app/fonts.h"
#include "app/language.h"
#include "table/tabledrawing.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/window.h>

namespace {

// The font of the hand's cells.
wxFont CellFont(const wxWindow* hand)
{
    return TheFonts().GetRelativeFont(hand, 0, 400);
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
    // Painted with the next paint of the hand, not at once: painting now
    // would paint the whole window in the middle of a change of the game.
    Refresh(false);
}

void DGCardPanel::Unhighlight()
{
    if (!highlighted)
        return;
    CardPanel::Unhighlight();
    // Painted with the next paint of the hand, not at once: painting now
    // would paint the whole window in the middle of a change of the game.
    Refresh(false);
}

wxString DGCardPanel::GetText() const
{
    if (card.IsCard())
        return wxString::FromUTF8(TheLanguage().GetRankLetter(card));
    return showDash ? wxString("-") : wxString();
}

wxSize DGCardPanel::DoGetBestClientSize() const
{
    if (!GetParent())
        return wxSize(0, 0);
    const wxFont font = CellFont(GetParent());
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
    wxClientDC dc(GetParent());
    dc.SetFont(font);
    const wxSize text = dc.GetTextExtent("pP");
    int height = std::max(baseHeight, text.y);
    if (height != -1)
        height = static_cast<int>(height * 1.1);
    return wxSize(baseWidth + text.x, height);
}

const DGCardPanel::Metrics& DGCardPanel::MetricsFor(wxDC& dc)
{
    // The font and the text sizes only change with the hand's font and the
    // text: measuring text is most of a cell's drawing.
    // (Fonts are told apart by their description: comparing wxFonts
    // measures them.)
    const wxFont font = CellFont(GetParent());
    const wxString key = font.GetNativeFontInfoDesc();
    const wxString text = GetText();
    if (!metrics.font.IsOk() || metrics.key != key || metrics.text != text) {
        metrics.font = font;
        metrics.key = key;
        metrics.text = text;
        dc.SetFont(font);
        metrics.letter = dc.GetTextExtent("W");
        metrics.extent = text.empty() ? wxSize() : dc.GetTextExtent(text);
    }
    return metrics;
}

void DGCardPanel::Paint(wxDC& dc)
{
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    // A cell shows the same pixels while its text, state, colours and font
    // stay: a repaint of the hand copies them.
    wxString key;
    key << GetText() << '|' << CellFont(GetParent()).GetNativeFontInfoDesc() << '|' << backShown << card.played
        << highlighted << '|' << GetForegroundColour().GetRGBA() << '|' << GetBackgroundColour().GetRGBA();
    picture.Paint(dc, size, tabledraw::Scale(dc), key, [this](wxDC& cell) { PaintCell(cell); });
}

void DGCardPanel::PaintCell(wxDC& dc)
{
    const wxSize size = GetClientSize();
    const wxColour foreground = GetForegroundColour();
    const wxColour background = GetBackgroundColour();
    const double s = tabledraw::Scale(dc);
    // The hand gives a dc with the origin at the card and clipped to it.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(background));
    dc.DrawRectangle(0, 0, size.x, size.y);
    if (backShown)
        return;
    const Metrics& measured = MetricsFor(dc);
    dc.SetFont(measured.font);
    const wxSize& w = measured.letter;
    const int half = static_cast<int>(0.5 * s);
    // The box of a card neither played nor highlighted is drawn in the
    // background colour on the background: it shows nothing.
    if (card.played || highlighted) {
        if (card.played) {
            dc.SetPen(wxPen(background, 1));
            dc.SetBrush(wxBrush(background.ChangeLightness(96)));
        } else {
            dc.SetPen(wxPen(HighlightColour()));
            dc.SetBrush(wxBrush(HighlightColour()));
        }
        const int boxWidth = static_cast<int>(w.x * 1.5);
        const int boxHeight = static_cast<int>(w.y * 1.3);
        dc.DrawRoundedRectangle((size.x - boxWidth) >> 1, (size.y + half - boxHeight) >> 1, boxWidth, boxHeight,
                                boxHeight * 0.25);
    }
    if (!measured.text.empty()) {
        dc.SetTextForeground(card.played ? HighlightColour() : foreground);
        tabledraw::DrawText(dc, measured.text, (size.x - measured.extent.x) / 2, (size.y - half - w.y) / 2);
    }
}
