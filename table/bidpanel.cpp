/*
 * Draws a call as text with suit symbols and keeps the finished picture between paints. Changing
 * the call or the focus mark asks for a repaint; the paint then builds a key from what the picture
 * depends on and redraws the text only if the key, size or scale differs. Background, text
 * position and focus mark are applied afresh at every paint, so moving the mark does not cost a
 * new picture.
 */
#include "table/bidpanel.h"

#include "app/language.h"
#include "controls/controlservices.h"
#include "controls/labelctrl.h"
#include "controls/suitsymbols.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>

const wxColour BidPanel::NORMAL_COLOUR(255, 255, 255);
const wxColour BidPanel::HOVER_COLOUR(170, 255, 255);
const wxColour BidPanel::SELECTED_COLOUR(0, 255, 255);
const wxColour BidPanel::DISABLED_COLOUR(224, 224, 224);

BidPanel::BidPanel(wxWindow* parent, const Bid& call, const wxPoint& pos, const wxSize& size, long style,
                   const wxString& name)
    : call(call)
{
    // With this style wxWidgets does not erase the background first, which avoids flicker, but
    // Paint then has to fill the whole cell itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, pos, size, style, name);
    if (parent) {
        SetBackgroundColour(parent->GetBackgroundColour());
        SetForegroundColour(parent->GetForegroundColour());
    }
    SetToolTip(wxString::FromUTF8(call.explanation));
    Bind(wxEVT_PAINT, &BidPanel::OnPaint, this);
    Bind(wxEVT_SIZE, &BidPanel::OnSize, this);
}

// Restores flags without asking for a repaint; the call, the focus mark and the kept picture stay.
// The auction list calls SetBid after it, which does refresh.
void BidPanel::Reset()
{
    hideAlertMark = false;
    callEnabled = true;
    alignment = wxALIGN_CENTRE;
}

void BidPanel::SetBid(const Bid& value)
{
    call = value;
    SetToolTip(wxString::FromUTF8(call.explanation));
    Refresh(false);
}

void BidPanel::SetFocusMark(int sides)
{
    if (sides == focusMark)
        return;
    focusMark = sides;
    Refresh(false);
}

wxString BidPanel::GetText() const
{
    if (!call.IsValid())
        return "-";
    wxString text = wxString::FromUTF8(TheLanguage().GetBidText(call, false));
    text.Trim(true).Trim(false);
    // The star is part of the text and so of the picture's key: hiding or showing the mark leads
    // to a new picture at the next paint.
    if (call.alerted && !hideAlertMark)
        text += "*";
    return text;
}

void BidPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Paint(dc);
}

void BidPanel::Paint(wxDC& dc)
{
    const wxSize size = GetClientSize();
    // A bitmap cannot be made with an empty size.
    if (size.x < 1 || size.y < 1)
        return;
    // Grey wins over whatever background colour was set on the cell, so a disabled cell does not
    // show a selection or hover colour.
    const wxColour background = callEnabled ? GetBackgroundColour() : DISABLED_COLOUR;
    // The list or the grid sets the cells' font.
    const wxFont font = GetFont();

    // Drawn off screen at the display's scale, then copied once. The
    // picture is kept while the text, font, colours and size stay.
    const wxString text = GetText();
    const double scale = BitmapScale(dc);
    wxString key;
    // Whatever else the drawing comes to depend on must join this key, or a stale picture stays on
    // screen. Size and scale are left out because they are compared with the bitmap itself.
    key << text << '|' << font.GetNativeFontInfoDesc() << '|' << GetForegroundColour().GetRGBA() << '|'
        << background.GetRGBA() << '|' << controlsvc::SelfScaling();
    // The suit colours depend on the background. All four go in, which saves working out which
    // symbol the text holds.
    for (const wchar_t symbol : {suitsymbol::CLUBS, suitsymbol::DIAMONDS, suitsymbol::HEARTS, suitsymbol::SPADES})
        key << '|' << controlsvc::SuitSymbolColourOn(symbol, background).GetRGBA();
    wxBitmap& bitmap = kept.bitmap;
    if (!bitmap.IsOk() || bitmap.GetLogicalSize() != size || bitmap.GetScaleFactor() != scale || kept.key != key) {
        // The size is logical: a 40 by 20 cell at scale 2 gets 80 by 40 real pixels.
        bitmap.CreateWithDIPSize(size.x, size.y, scale);
        wxMemoryDC mem(bitmap);
        mem.SetBackground(wxBrush(background));
        mem.Clear();
        mem.SetFont(font);
        mem.SetTextForeground(GetForegroundColour());
        mem.SetTextBackground(background);
        mem.SetPen(wxPen(GetForegroundColour(), 1));
        kept.extent = DrawTextWithSymbols(mem, text, 0, 0);
        // The bitmap must be released from the memory DC before it can be drawn onto another one.
        mem.SelectObject(wxNullBitmap);
        kept.key = key;
    }
    const wxSize extent = kept.extent;

    // Half a pixel of the drawing scale higher: the text sits on the cell's
    // middle at every scale.
    const int y0 = ((size.y - static_cast<int>(0.5 * scale) - extent.y) >> 1) - 1;
    // An extent of 21 in a width of 50 starts at 14. Text wider than the cell gets a negative
    // start and loses a part on both sides. Alignments without the horizontal centre bit start at
    // the left edge.
    const int x0 = (alignment & wxALIGN_CENTRE_HORIZONTAL) ? (size.x - extent.x) >> 1 : 0;
    // The picture is as large as the cell but drawn shifted, so strips along the edges stay
    // uncovered; clearing fills them with the same colour.
    dc.SetBackground(wxBrush(background));
    dc.Clear();
    dc.DrawBitmap(bitmap, x0, y0);
    if (focusMark != 0) {
        // A side that is not marked lies outside the cell, where the
        // window cuts it off.
        const int left = (focusMark & FOCUS_LEFT) ? 1 : -3;
        const int top = (focusMark & FOCUS_TOP) ? 1 : -3;
        // In a cell 40 wide the marked sides lie at 1 and 38, one pixel inside the edge. Both ends
        // count, hence the + 1 in the rectangle's size: 38 - 1 + 1 = 38.
        const int right = (focusMark & FOCUS_RIGHT) ? size.x - 2 : size.x + 2;
        const int bottom = (focusMark & FOCUS_BOTTOM) ? size.y - 2 : size.y + 2;
        dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(left, top, right - left + 1, bottom - top + 1);
        // The null pen and brush put back the DC's original ones, as the DC belongs to the caller.
        dc.SetPen(wxNullPen);
        dc.SetBrush(wxNullBrush);
    }
}

void BidPanel::OnSize(wxSizeEvent& event)
{
    // Centring depends on the full size, so the whole cell is repainted, not just the newly
    // uncovered part.
    Refresh(false);
    event.Skip();
}

wxSize BidPanel::DoGetBestSize() const
{
    wxClientDC dc(const_cast<BidPanel*>(this));
    dc.SetFont(GetFont());
    const wxSize letters = dc.GetTextExtent("pP");
    // The spade's picture for the font's size, as the cell draws the suits;
    // its character without an image store.
    const wxBitmap spade = controlsvc::SuitSymbolBitmap(GetFont().GetPointSize(), 4, dc.GetContentScaleFactor());
    const wxSize symbol = spade.IsOk() ? spade.GetLogicalSize() : dc.GetTextExtent(wxString(suitsymbol::SPADES));
    // Room for one symbol and two letters, whatever the call, so cells with the same font ask for
    // the same size. A 12 by 14 symbol and 15 by 16 letters give 27 by 16.
    return wxSize(symbol.x + letters.x, std::max(symbol.y - 1, letters.y));
}
