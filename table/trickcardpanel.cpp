/*
 * Draws one card, or an empty cell, as a rounded box with suit and rank, in one of two ways: with
 * suit pictures, or with suit text in the suit's colour. The setters store state that Paint reads,
 * and painting changes none of it. Measuring and painting choose between the two ways by the same
 * test and take their font from the same helper, so the best size fits what is drawn.
 */
#include "table/trickcardpanel.h"

#include "app/colours.h"
#include "app/fonts.h"
#include "app/language.h"
#include "table/tabledrawing.h"

#include <wx/dcclient.h>

#include <algorithm>

namespace {

// The font derives from the parent's, or from the window itself when it has no parent.
wxFont CellFont(const wxWindow& window)
{
    const wxWindow* parent = window.GetParent() ? window.GetParent() : &window;
    return TheFonts().GetRelativeFont(parent, 0, 400);
}

}  // namespace

TrickCardPanel::TrickCardPanel(wxWindow* parent, const wxPoint& pos, const wxSize& size, long style,
                               const wxString& name)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, pos, size, style, name);
    SetBackgroundColour(parent->GetBackgroundColour());
    SetForegroundColour(parent->GetForegroundColour());
    Bind(wxEVT_PAINT, &TrickCardPanel::OnPaint, this);
}

// The card stays as it was, so a caller that wants an empty cell follows with SetCard(Card()),
// which also asks for the repaint.
void TrickCardPanel::Reset()
{
    framed = true;
    leadMarker = false;
}

void TrickCardPanel::SetCard(const Card& value)
{
    card = value;
    Refresh(false);
}

void TrickCardPanel::SetFramed(bool value)
{
    framed = value;
    Refresh(false);
    // Update carries out the pending paint now instead of leaving it to the event loop.
    Update();
}

wxString TrickCardPanel::GetText() const
{
    if (!card.IsCard())
        return wxString();
    return wxString::FromUTF8(TheLanguage().GetCardText(card, false));
}

// The size does not depend on the card held, so cells keep their size as cards come and go. A
// spade picture 16 high gives 40 x 20; in text mode a character height of 20 gives 56 x 28.
wxSize TrickCardPanel::DoGetBestSize() const
{
    const wxFont font = CellFont(*this);
    int height = 0;
    if (tabledraw::SymbolPictures()) {
        const wxBitmap spade = tabledraw::SymbolPicture(font.GetPointSize(), SUIT_SPADES);
        height = (spade.IsOk() ? spade.GetLogicalHeight() : 0) + 4;
    } else {
        // wxClientDC takes a non-const window; the context is used here for measuring only.
        wxClientDC dc(const_cast<TrickCardPanel*>(this));
        dc.SetFont(font);
        height = static_cast<int>(dc.GetCharHeight() * 1.4);
    }
    return wxSize(2 * height, height);
}

void TrickCardPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Paint(dc);
}

void TrickCardPanel::Paint(wxDC& dc)
{
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    const double s = tabledraw::Scale(dc);
    const wxColour background = GetBackgroundColour();
    const wxColour foreground = GetForegroundColour();
    tabledraw::PaintBuffer buffer(dc, size, s, background);
    wxMemoryDC& mdc = buffer.dc;
    const wxFont font = CellFont(*this);
    mdc.SetFont(font);
    // An unframed cell draws the same box with a pen of the background colour, so the outline
    // vanishes while the geometry stays the same.
    mdc.SetPen(wxPen(framed ? foreground : background, 1));
    mdc.SetBrush(wxBrush(background));
    // Truncated: 0 at scale 1, 1 at scale 2. It enters the vertical centring below.
    const int half = static_cast<int>(s * 0.5);
    wxRect box;
    int textHeight = mdc.GetCharHeight();
    const wxBitmap symbol = tabledraw::SymbolPictures() && card.IsCard()
                                ? tabledraw::SymbolPicture(font.GetPointSize(), card.suit, s)
                                : wxBitmap();
    const wxBitmap spade = tabledraw::SymbolPictures() ? tabledraw::SymbolPicture(font.GetPointSize(), SUIT_SPADES)
                                                       : wxBitmap();
    if (tabledraw::SymbolPictures()) {
        // The spade sets the box height for every suit, so boxes line up across cells. In a 40 x
        // 20 cell with a spade 16 high, h is 18 and the box is 36 x 18 at (2, 1).
        const int h = (spade.IsOk() ? spade.GetLogicalHeight() : 0) + 2;
        box = wxRect((size.x - 2 * h) / 2, (size.y + half - h) / 2, 2 * h, h);
        mdc.DrawRoundedRectangle(box, h * 0.25);
        mdc.SetTextForeground(foreground);
        const wxString rank = card.IsCard() ? wxString::FromUTF8(TheLanguage().GetRankLetter(card)) : wxString("-");
        const wxSize text = mdc.GetTextExtent(rank);
        textHeight = text.y;
        if (card.IsCard() && symbol.IsOk()) {
            const wxBitmap& shown = symbol;
            const int width = shown.GetLogicalWidth();
            // Symbol, one pixel of gap and rank are centred as one group: in a width of 40, a
            // symbol of 12 and a rank of 9 start at x = 9, and the rank follows at 22.
            const int x = (size.x - (width + 1) - text.x) / 2;
            const int y = (size.y - text.y) / 2;
            mdc.DrawBitmap(shown, x, y, true);
            tabledraw::DrawText(mdc, rank, x + width + 1, y);
        } else {
            // Also taken for a card whose symbol picture could not be had: the rank then stands
            // alone.
            tabledraw::DrawText(mdc, rank, (size.x - text.x) / 2, (size.y - text.y) / 2);
        }
    } else {
        const wxString text = card.IsCard() ? GetText() : wxString("-");
        const int tw = static_cast<int>(mdc.GetTextExtent(text).x + s);
        const int th = mdc.GetCharHeight();
        const int bh = static_cast<int>(th * 1.3);
        const int bw = static_cast<int>(tw * 1.5);
        box = wxRect((size.x - bw) / 2, (size.y - bh + half) / 2, bw, bh);
        mdc.DrawRoundedRectangle(box, bh / 4);
        const int ty = (size.y - 2 - half - th) / 2;
        int tx = (size.x - tw) / 2;
        if (card.IsCard()) {
            // Suit and rank are drawn separately because only the suit takes the suit colour; tx
            // moves on by the suit's width between them.
            const wxString suit = wxString::FromUTF8(TheLanguage().GetSuitText(card.suit, false));
            mdc.SetTextForeground(GetSuitColourOn(card.suit, background));
            tabledraw::DrawText(mdc, suit, tx, ty);
            tx += static_cast<int>(mdc.GetTextExtent(suit).x + s);
            mdc.SetTextForeground(foreground);
            tabledraw::DrawText(mdc, wxString::FromUTF8(TheLanguage().GetRankLetter(card)), tx, ty);
        }
    }
    if (leadMarker) {
        // A triangle pointing right, half as high as the text, placed left of the box and centred
        // on its height. With a text height of 16, m is 8: a box at x = 20 puts it at 5, while a
        // box at x = 2 would put it outside the cell, so it is held at 0.
        const int m = textHeight / 2;
        const wxPoint corners[3] = {{0, 0}, {m, m / 2}, {0, m}};
        mdc.SetPen(wxPen(foreground, 1));
        mdc.SetBrush(wxBrush(background));
        mdc.DrawPolygon(3, corners, std::max(0, static_cast<int>(box.x - m * 1.8)), box.y + box.height / 2 - m / 2);
    }
}
