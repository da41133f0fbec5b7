#pragma once
// What the owner-drawn panels of the table share: the scale they draw at,
// whether suit symbols are pictures, and the card pictures of the current
// settings. Each panel paints into an off-screen bitmap of its logical size
// at that scale and copies it to the window in one operation.
#include "model/card.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/gdicmn.h>

#include <functional>

namespace tabledraw {

// The display scale when the settings' high-resolution mode is in effect,
// else the device context's own content scale; never below 1.
double Scale(const wxDC& dc);
// The settings' display scale (1.0 or 2.0); pen widths follow it.
double DisplayScale();
// Suit symbols are drawn as pictures (true unless the system scales the
// program's drawing), else as text.
bool SymbolPictures();
// Pixel size of a card picture at the SizeIndex setting.
wxSize CardSize();
// The picture of the card (the back for a card of rank 0) at the SizeIndex
// setting and the scale; a plain drawn card when there is no image store.
wxBitmap CardPicture(const Card& card, double scale);
// The suit symbol picture (types 1-4 clubs to spades) for a point size; an
// invalid bitmap when there is none.
wxBitmap SymbolPicture(int pointSize, int type);
// A buffer bitmap of logical size `size` drawn at `scale`.
wxBitmap MakeBuffer(const wxSize& size, double scale);

// The off-screen drawing of one paint: a bitmap of the client size at the
// scale, cleared with the background colour; what was drawn on `dc` is
// copied to the target in one operation when the buffer goes.
class PaintBuffer {
public:
    PaintBuffer(wxDC& target, const wxSize& size, double scale, const wxColour& background);
    ~PaintBuffer();
    PaintBuffer(const PaintBuffer&) = delete;
    PaintBuffer& operator=(const PaintBuffer&) = delete;

    wxMemoryDC dc;

private:
    wxDC& target;
    wxBitmap bitmap;
};

// Draws a line of text like wxDC::DrawText, without measuring it: the
// device context of the toolkit measures every text it draws to keep a
// bounding box that the table never asks for.
void DrawText(wxDC& dc, const wxString& text, int x, int y);

// A picture kept while what it shows stays the same: Paint copies it to a
// device context and draws it again (with `draw`, on a device context of
// the picture with its origin at the top left) only when its size, scale or
// key changed. The key names everything the drawing depends on.
class KeptPicture {
public:
    void Paint(wxDC& dc, const wxSize& size, double scale, const wxString& key,
               const std::function<void(wxDC&)>& draw);

private:
    wxBitmap bitmap;
    wxString drawnKey;
};

}  // namespace tabledraw
