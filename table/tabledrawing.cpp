#include "table/tabledrawing.h"

#include "app/bitmaps.h"
#include "app/colours.h"
#include "app/config.h"
#include "app/language.h"

#include <wx/dcmemory.h>

namespace tabledraw {

double Scale(const wxDC& dc)
{
    const double s = config && config->hiDPI ? TheSession().scaleFactor : dc.GetContentScaleFactor();
    return s >= 1.0 ? s : 1.0;
}

double DisplayScale()
{
    return TheSession().scaleFactor > 0 ? TheSession().scaleFactor : 1.0;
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
    wxBitmap drawn(size.x > 0 ? size.x : 1, size.y > 0 ? size.y : 1);
    wxMemoryDC dc(drawn);
    dc.SetBackground(wxBrush(GetTableColour()));
    dc.Clear();
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(card.IsCard() ? *wxWHITE_BRUSH : wxBrush(wxColour(40, 60, 140)));
    dc.DrawRoundedRectangle(0, 0, size.x, size.y, 4);
    if (card.IsCard()) {
        dc.SetTextForeground(GetSuitColourOn(card.suit, *wxWHITE));
        dc.DrawText(language ? wxString::FromUTF8(language->GetCardText(card, false)) : wxString(card.ToString()), 3,
                    2);
    }
    dc.SelectObject(wxNullBitmap);
    return drawn;
}

wxBitmap SymbolPicture(int pointSize, int type)
{
    if (!bitmaps)
        return wxBitmap();
    const wxBitmap& symbol = bitmaps->GetSymbol(pointSize, type);
    return symbol.IsOk() ? symbol : wxBitmap();
}

wxBitmap MakeBuffer(const wxSize& size, double scale)
{
    wxBitmap buffer;
    buffer.CreateWithDIPSize(size, scale);
    return buffer;
}

PaintBuffer::PaintBuffer(wxDC& targetDc, const wxSize& size, double scale, const wxColour& background)
    : target(targetDc), bitmap(MakeBuffer(size, scale))
{
    dc.SelectObject(bitmap);
    dc.SetBackground(wxBrush(background));
    dc.Clear();
}

PaintBuffer::~PaintBuffer()
{
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
    dc.SelectObject(wxNullBitmap);
    target.DrawBitmap(bitmap, 0, 0, false);
}

}  // namespace tabledraw
