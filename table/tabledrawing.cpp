/*
 * Supplies the table's panels with scaled card and symbol pictures and with two ways to draw
 * without flicker. PaintBuffer collects one paint in an off-screen bitmap and copies it to the
 * target in its destructor, so the drawing shows only once the buffer goes out of scope.
 * KeptPicture holds on to a finished drawing and repeats it while size, scale and key stay equal,
 * and KeptPictures keeps several of these in order of use. Sizes are logical throughout, with the
 * scale passed separately to the bitmaps.
 */
#include "table/tabledrawing.h"

#include "app/bitmaps.h"
#include "app/colours.h"
#include "app/config.h"
#include "app/language.h"

#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/region.h>

#include <algorithm>

namespace tabledraw {

double Scale(const wxDC& dc)
{
    const double s = TheConfig().hiDPI ? TheSession().scaleFactor : dc.GetContentScaleFactor();
    return s >= 1.0 ? s : 1.0;
}

bool SymbolPictures()
{
    return TheSession().selfScaling;
}

wxSize CardSize()
{
    const int sizeIndex = TheConfig().sizeIndex;
    if (bitmaps)
        return bitmaps->GetCardSize(sizeIndex);
    return Bitmaps::CardPixelSize(TheConfig().cardFace, sizeIndex);
}

wxBitmap CardPicture(const Card& card, double scale)
{
    if (bitmaps) {
        const wxBitmap& picture = bitmaps->GetCard(card, TheConfig().sizeIndex, scale);
        if (picture.IsOk())
            return picture;
    }
    // No image store (tests, a failed start): a plain card with its letters.
    const wxSize size = CardSize();
    // A bitmap needs at least one pixel each way to be valid, so a size of zero is raised to 1.
    wxBitmap drawn(size.x > 0 ? size.x : 1, size.y > 0 ? size.y : 1);
    wxMemoryDC dc(drawn);
    dc.SetBackground(wxBrush(GetTableColour()));
    dc.Clear();
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(card.IsCard() ? *wxWHITE_BRUSH : wxBrush(wxColour(40, 60, 140)));
    dc.DrawRoundedRectangle(0, 0, size.x, size.y, 4);
    if (card.IsCard()) {
        dc.SetTextForeground(GetSuitColourOn(card.suit, *wxWHITE));
        dc.DrawText(wxString::FromUTF8(TheLanguage().GetCardText(card, false)), 3, 2);
    }
    // The bitmap is released from the device context before it is handed out, since a bitmap
    // should not be used elsewhere while it is still selected.
    dc.SelectObject(wxNullBitmap);
    return drawn;
}

wxBitmap SymbolPicture(int pointSize, int type, double scale)
{
    if (!bitmaps)
        return wxBitmap();
    const wxBitmap& symbol = bitmaps->GetSymbol(pointSize, type, scale);
    return symbol.IsOk() ? symbol : wxBitmap();
}

wxBitmap MakeBuffer(const wxSize& size, double scale)
{
    wxBitmap buffer;
    buffer.CreateWithDIPSize(size, scale);
    return buffer;
}

wxRect PaintArea(const wxWindow& window)
{
    const wxRect client(window.GetClientSize());
    const wxRegion& damaged = window.GetUpdateRegion();
    if (damaged.IsEmpty())
        return client;
    return damaged.GetBox().Intersect(client);
}

PaintBuffer::PaintBuffer(wxDC& targetDc, const wxSize& size, double scale, const wxColour& background)
    : PaintBuffer(targetDc, wxRect(size), scale, background)
{
}

PaintBuffer::PaintBuffer(wxDC& targetDc, const wxRect& area, double scale, const wxColour& background)
    : target(targetDc), origin(area.GetPosition()),
      bitmap(MakeBuffer(wxSize(std::max(1, area.width), std::max(1, area.height)), scale))
{
    dc.SelectObject(bitmap);
    dc.SetBackground(wxBrush(background));
    dc.Clear();
    // Shifts the drawing so that callers keep using client coordinates. With an area starting at
    // (100, 50), the client point (120, 80) lands at (20, 30) of the bitmap.
    dc.SetLogicalOrigin(origin.x, origin.y);
}

PaintBuffer::~PaintBuffer()
{
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
    // The bitmap must leave the device context before it is drawn to the target. It is also
    // declared after the device context and so destroyed first, which must not happen while it is
    // selected.
    dc.SelectObject(wxNullBitmap);
    target.DrawBitmap(bitmap, origin.x, origin.y, false);
}

void DrawText(wxDC& dc, const wxString& text, int x, int y)
{
    wxGraphicsContext* graphics = dc.GetGraphicsContext();
    // The direct route is only for a single line on a transparent background. Text with line
    // breaks or a filled background goes through the ordinary call, which handles both.
    if (graphics && dc.GetBackgroundMode() == wxBRUSHSTYLE_TRANSPARENT && text.find('\n') == wxString::npos) {
        if (!text.empty()) graphics->DrawText(text, x, y);
        return;
    }
    dc.DrawText(text, x, y);
}

bool KeptPicture::Shows(const wxSize& size, double scale, const wxString& key) const
{
    // IsOk comes first because the size and scale of an invalid bitmap must not be asked for. A
    // picture that was never drawn therefore never matches.
    return bitmap.IsOk() && bitmap.GetLogicalSize() == size && bitmap.GetScaleFactor() == scale && drawnKey == key;
}

void KeptPicture::Paint(wxDC& dc, const wxSize& size, double scale, const wxString& key,
                        const std::function<void(wxDC&)>& draw)
{
    if (size.x <= 0 || size.y <= 0)
        return;
    if (!Shows(size, scale, key)) {
        bitmap.CreateWithDIPSize(size, scale);
        wxMemoryDC picture(bitmap);
        // The new bitmap is not cleared here, so the drawing function has to fill the whole area
        // itself.
        draw(picture);
        picture.SetPen(wxNullPen);
        picture.SetBrush(wxNullBrush);
        picture.SelectObject(wxNullBitmap);
        drawnKey = key;
    }
    dc.DrawBitmap(bitmap, 0, 0, false);
}

void KeptPictures::Paint(wxDC& dc, const wxSize& size, double scale, const wxString& key,
                         const std::function<void(wxDC&)>& draw)
{
    auto kept = std::find_if(slots.begin(), slots.end(),
                             [&](const KeptPicture& slot) { return slot.Shows(size, scale, key); });
    // Without a picture of this look, the least recently shown one is drawn over.
    if (kept == slots.end())
        kept = slots.end() - 1;
    // Moves the chosen slot to the front and shifts those before it back by one: with A, B, C and
    // a match on C the order becomes C, A, B. The last slot is thus the one shown longest ago.
    std::rotate(slots.begin(), kept, kept + 1);
    slots.front().Paint(dc, size, scale, key, draw);
}

}  // namespace tabledraw
