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
#include <wx/window.h>

#include <cstddef>
#include <functional>
#include <vector>

namespace tabledraw {

// The display scale when the settings' high-resolution mode is in effect,
// else the device context's own content scale; never below 1.
double Scale(const wxDC& dc);
// Suit symbols are drawn as pictures (true unless the system scales the
// program's drawing), else as text.
bool SymbolPictures();
// Pixel size of a card picture at the SizeIndex setting.
wxSize CardSize();
// The picture of the card (the back for a card of rank 0) at the SizeIndex
// setting and the scale; a plain drawn card when there is no image store.
wxBitmap CardPicture(const Card& card, double scale);
// The suit symbol picture (types 1-4 clubs to spades) for a point size in
// window units, made for drawing at `scale` (its logical size is the same at
// every scale); an invalid bitmap when there is none.
wxBitmap SymbolPicture(int pointSize, int type, double scale = 1.0);
// A buffer bitmap of logical size `size` drawn at `scale`.
wxBitmap MakeBuffer(const wxSize& size, double scale);

// The part of a window that its paint must draw: the box around the damaged
// region inside the client area, the whole client area outside a paint
// event (a picture taken of the window).
wxRect PaintArea(const wxWindow& window);

// The off-screen drawing of one paint: a bitmap of `area` (in client
// coordinates, by default the whole client size) at the scale, cleared with
// the background colour; `dc` draws in client coordinates, and what it drew
// inside the area is copied to the target in one operation when the buffer
// goes. A paint that damaged a card's place clears and copies that place
// only.
class PaintBuffer {
public:
    PaintBuffer(wxDC& target, const wxSize& size, double scale, const wxColour& background);
    PaintBuffer(wxDC& target, const wxRect& area, double scale, const wxColour& background);
    ~PaintBuffer();
    PaintBuffer(const PaintBuffer&) = delete;
    PaintBuffer& operator=(const PaintBuffer&) = delete;

    wxMemoryDC dc;

private:
    wxDC& target;
    wxPoint origin;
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
    // The picture kept is the one Paint would copy for these.
    bool Shows(const wxSize& size, double scale, const wxString& key) const;

private:
    wxBitmap bitmap;
    wxString drawnKey;
};

// A few kept pictures of one place, the most recently shown first: a place
// that goes back and forth between looks (a caption on turn and off turn)
// copies each look instead of drawing it again.
class KeptPictures {
public:
    explicit KeptPictures(std::size_t count = 2) : slots(count > 0 ? count : 1) {}
    void Paint(wxDC& dc, const wxSize& size, double scale, const wxString& key,
               const std::function<void(wxDC&)>& draw);

private:
    std::vector<KeptPicture> slots;
};

}  // namespace tabledraw
