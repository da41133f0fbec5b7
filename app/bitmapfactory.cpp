/*
 * Builds the finished card and back bitmaps and stores them by resolution, card set, size, row and
 * column. GenerateRows copies a blank card, pastes one cell of the value atlas into two of its
 * corners and stores the result as a wxBitmap. The atlas and back picture come from CardArt on
 * first use. The free functions do the pixel work on wxImage data. Rows have two orders, atlas
 * order while drawing and store order in the tables, and StoreRowOfAtlasRow leads from one to the
 * other. Callers borrow bitmaps with the Get methods or take them over with the Take methods.
 */
#include "app/bitmapfactory.h"

#include "app/bitmapartwork.h"

#include <wx/dc.h>
#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/pen.h>
#include <wx/log.h>

#include <algorithm>
#include <cstring>

const wxColour CARD_BACK_BLUE(0, 82, 156);

namespace {
bool InRange(int v, int n) {
    return v >= 0 && v < n;
}
}  // namespace

// --- shared helpers ---------------------------------------------------------

int StoreRowOfAtlasRow(int atlasRow) {
    // For the first four rows the store row is the suit number less one: spades, suit 4, go from
    // atlas row 0 to row 3. Green clubs (atlas row 5) go to 4 and blue diamonds (row 4) to 5,
    // which keeps clubs before diamonds.
    static const int rows[BitmapFactory::ROWS] = {3, 2, 1, 0, 5, 4};
    return rows[std::clamp(atlasRow, 0, BitmapFactory::ROWS - 1)];
}

wxImage MakeCardTemplate(int width, int height, int d, int outline) {
    const int pw = width * d, ph = height * d;
    wxImage card = CardArt::TransparentImage(pw, ph);
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(card));
        if (gc) {
            // The pen is centred on the path, so the path moves in by half the outline to keep the
            // whole stroke on the image. The outline is in pixels, while width and height are card
            // units.
            const double half = outline / 2.0;
            wxGraphicsPath path = gc->CreatePath();
            path.AddRoundedRectangle(half, half, pw - outline, ph - outline, width * 0.05 * d);
            gc->SetBrush(*wxWHITE_BRUSH);
            gc->SetPen(wxPen(*wxBLACK, outline));
            gc->DrawPath(path);
        }
    }
    return card;
}

// Adds 15 percent of the picture's brightness to the colour. White on CARD_BACK_BLUE adds
// int(38.25) = 38 to each channel and gives (38, 120, 194); black leaves the colour as it is.
wxImage MakeTintedPicture(const wxImage& picture, const wxRect& rect, int d, const wxColour& colour) {
    const int w = rect.width * d, h = rect.height * d;
    wxImage out(w, h);
    const int picW = picture.GetWidth(), picH = picture.GetHeight();
    const unsigned char* src = picture.GetData();
    const unsigned char* alpha = picture.HasAlpha() ? picture.GetAlpha() : nullptr;
    unsigned char* dst = out.GetData();
    const int c[3] = {colour.Red(), colour.Green(), colour.Blue()};
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            // The rectangle's offset also selects the part of the picture that is read, so the
            // picture must be laid out in card coordinates at d pixels a unit.
            const int sx = px + rect.x * d, sy = py + rect.y * d;
            double weight = 0.0;
            const unsigned char* s = nullptr;
            // Pixels outside the picture, or an image without data, fall back to the plain colour.
            if (src && InRange(sx, picW) && InRange(sy, picH)) {
                const int i = sy * picW + sx;
                s = src + 3 * i;
                weight = alpha ? 0.15 * (alpha[i] / 255.0) : 0.15;
            }
            unsigned char* o = dst + 3 * (py * w + px);
            for (int k = 0; k < 3; ++k) {
                const int v = c[k] + (s ? static_cast<int>(s[k] * weight) : 0);
                o[k] = static_cast<unsigned char>(std::min(v, 255));
            }
        }
    }
    return out;
}

namespace {
void FillRect(wxImage& image, int x, int y, int w, int h, const wxColour& colour) {
    const int iw = image.GetWidth(), ih = image.GetHeight();
    unsigned char* rgb = image.GetData();
    // The loop bounds clip the rectangle to the image. Only RGB is written, so a transparent pixel
    // stays transparent.
    for (int j = std::max(0, y); j < std::min(ih, y + h); ++j) {
        for (int i = std::max(0, x); i < std::min(iw, x + w); ++i) {
            unsigned char* p = rgb + 3 * (j * iw + i);
            p[0] = colour.Red();
            p[1] = colour.Green();
            p[2] = colour.Blue();
        }
    }
}

// Ignores the source's alpha and leaves the target's alpha unchanged.
void PasteOpaque(wxImage& dst, int x, int y, const wxImage& src) {
    const int dw = dst.GetWidth(), dh = dst.GetHeight(), sw = src.GetWidth(), sh = src.GetHeight();
    for (int j = 0; j < sh; ++j) {
        const int ty = y + j;
        if (!InRange(ty, dh)) continue;
        for (int i = 0; i < sw; ++i) {
            const int tx = x + i;
            if (!InRange(tx, dw)) continue;
            std::memcpy(dst.GetData() + 3 * (ty * dw + tx), src.GetData() + 3 * (j * sw + i), 3);
        }
    }
}
}  // namespace

wxImage MakeBackImage(int width, int height, int d, int outline, const wxImage& picture) {
    wxImage back = MakeCardTemplate(width, height, d, outline);
    // For a width of 68 these are 3, 5 and 6: blue from 3, white from 5, the picture from 6. Each
    // layer covers the middle of the one before, so the order of the calls makes the rings.
    const int i = width / 18, white = width / 12, inset = width / 10;
    FillRect(back, i * d, i * d, (width - 2 * i) * d, (height - 2 * i) * d, CARD_BACK_BLUE);
    FillRect(back, white * d, white * d, (width - 2 * white) * d, (height - 2 * white) * d, *wxWHITE);
    const wxRect area(inset, inset, width - 2 * inset, height - 2 * inset);
    PasteOpaque(back, inset * d, inset * d, MakeTintedPicture(picture, area, d, CARD_BACK_BLUE));
    return back;
}

wxImage Rotated180(const wxImage& image) {
    return image.Rotate180();
}

// Mixes the cell into the card by the atlas's alpha but keeps the card's own alpha, so ink over a
// transparent corner stays invisible. Parts outside either image are skipped.
void PasteCell(wxImage& card, int x, int y, const wxImage& atlas, const wxRect& cell) {
    const int cw = card.GetWidth(), ch = card.GetHeight(), aw = atlas.GetWidth(), ah = atlas.GetHeight();
    const unsigned char* src = atlas.GetData();
    const unsigned char* srcAlpha = atlas.HasAlpha() ? atlas.GetAlpha() : nullptr;
    unsigned char* dst = card.GetData();
    for (int j = 0; j < cell.height; ++j) {
        const int sy = cell.y + j, ty = y + j;
        if (!InRange(sy, ah) || !InRange(ty, ch)) continue;
        for (int i = 0; i < cell.width; ++i) {
            const int sx = cell.x + i, tx = x + i;
            if (!InRange(sx, aw) || !InRange(tx, cw)) continue;
            const int si = sy * aw + sx;
            const int a = srcAlpha ? srcAlpha[si] : 255;
            if (a == 0) continue;
            unsigned char* o = dst + 3 * (ty * cw + tx);
            const unsigned char* s = src + 3 * si;
            // Black ink with alpha 128 on white gives 255 * 127 / 255 = 127.
            for (int k = 0; k < 3; ++k) o[k] = static_cast<unsigned char>((s[k] * a + o[k] * (255 - a)) / 255);
        }
    }
}

// The lines are one pixel thick and lie inside r, hence the - 1 at the right and lower sides.
void FrameRect(wxImage& card, const wxRect& r) {
    FillRect(card, r.x, r.y, r.width, 1, *wxBLACK);
    FillRect(card, r.x, r.y + r.height - 1, r.width, 1, *wxBLACK);
    FillRect(card, r.x, r.y, 1, r.height, *wxBLACK);
    FillRect(card, r.x + r.width - 1, r.y, 1, r.height, *wxBLACK);
}

void DrawTintedPicture(wxDC& dc, int x, int y, const wxImage& picture, const wxRect& rect, const wxColour& colour) {
    // The scale is cut to a whole number of at least 1, so 1.5 gives 1. The picture has to match
    // that many pixels a unit.
    const int d = std::max(1, static_cast<int>(dc.GetContentScaleFactor()));
    dc.DrawBitmap(wxBitmap(MakeTintedPicture(picture, rect, d, colour)), x, y, false);
}

void DrawRotatedBitmap(wxDC& dc, const wxBitmap& bitmap, int x, int y) {
    // The turn is done on a wxImage, so each call converts the bitmap there and back. The last
    // argument keeps transparent parts from being painted.
    dc.DrawBitmap(wxBitmap(Rotated180(bitmap.ConvertToImage())), x, y, true);
}

// --- BitmapFactory ----------------------------------------------------------

BitmapFactory::BitmapFactory() {
    const long blockSize = static_cast<long>(sizeof(cards) + sizeof(backs));
    wxLogInfo("Setting bitmap pointers to null. Blocksize = %ld", blockSize);
}

BitmapFactory::~BitmapFactory() = default;

void BitmapFactory::GenerateAllCards() {
    for (int dpiIndex = 0; dpiIndex < RESOLUTIONS; ++dpiIndex)
        for (int cardSet = 0; cardSet < CARD_SETS; ++cardSet)
            for (int size = 0; size < SIZES; ++size) GenerateCards(dpiIndex, cardSet, size);
}

// Row counts in store order, not atlas order. The factory keeps ownership; the result is null for
// an index out of range and for a card not yet generated or already taken.
const wxBitmap* BitmapFactory::GetCard(int p, int k, int s, int row, int column) const {
    if (!InRange(p, RESOLUTIONS) || !InRange(k, CARD_SETS) || !InRange(s, SIZES) || !InRange(row, ROWS) ||
        !InRange(column, COLUMNS))
        return nullptr;
    return cards[p][k][s][row][column].get();
}

const wxBitmap* BitmapFactory::GetBack(int p, int s) const {
    if (!InRange(p, RESOLUTIONS) || !InRange(s, SIZES)) return nullptr;
    return backs[p][s].get();
}

// Hands the bitmap to the caller and leaves the slot empty, so GetCard returns null for it until
// the group is generated again.
std::unique_ptr<wxBitmap> BitmapFactory::TakeCard(int p, int k, int s, int row, int column) {
    if (!InRange(p, RESOLUTIONS) || !InRange(k, CARD_SETS) || !InRange(s, SIZES) || !InRange(row, ROWS) ||
        !InRange(column, COLUMNS))
        return nullptr;
    return std::move(cards[p][k][s][row][column]);
}

std::unique_ptr<wxBitmap> BitmapFactory::TakeBack(int p, int s) {
    if (!InRange(p, RESOLUTIONS) || !InRange(s, SIZES)) return nullptr;
    return std::move(backs[p][s]);
}

// --- ModernBitmapFactory ----------------------------------------------------

ModernBitmapFactory::ModernBitmapFactory() {
    wxLogDebug("Loading XPM bitmaps");
}

const wxImage& ModernBitmapFactory::Atlas(int slot) {
    // Undoes the slot number p * 4 + k * 2 + s: slot 5 is resolution 1, card set 0, size 1. The
    // slot must be 0 to 7.
    if (!atlases[slot].IsOk()) atlases[slot] = CardArt::ModernAtlas(slot / 4, (slot / 2) % 2, slot % 2);
    return atlases[slot];
}

const wxImage& ModernBitmapFactory::BackPicture(int slot) {
    // The slot is s + 2 * p. Unlike the atlases, this picture is kept after use.
    if (!backPictures[slot].IsOk()) backPictures[slot] = CardArt::ModernBackPicture(slot / 2, slot % 2);
    return backPictures[slot];
}

wxSize ModernBitmapFactory::CardSize(int sizeIndex) {
    return sizeIndex == 0 ? wxSize(68, 104) : wxSize(88, 130);
}

wxSize ModernBitmapFactory::CornerSize(int sizeIndex) {
    return sizeIndex == 0 ? wxSize(26, 55) : wxSize(34, 70);
}

void ModernBitmapFactory::SetAtlas(int slot, const wxImage& atlas) {
    // A valid image set here is used in place of the drawn atlas, but only for the next
    // GenerateRows call of its group, which clears the slot at its end.
    if (InRange(slot, 8)) atlases[slot] = atlas;
}

void ModernBitmapFactory::GenerateCards(int p, int k, int s) {
    GenerateRows(p, k, s, 0, ROWS);
}

// Draws atlas rows firstRow up to but not including endRow, so a group can be made in parts.
void ModernBitmapFactory::GenerateRows(int p, int k, int s, int firstRow, int endRow) {
    if (!InRange(p, RESOLUTIONS) || !InRange(k, CARD_SETS) || !InRange(s, SIZES)) return;
    firstRow = std::max(firstRow, 0);
    endRow = std::min(endRow, static_cast<int>(ROWS));
    // The table holds two card sizes at 0 to 3, the font sizes at 4 and 5 and two corner cell
    // sizes from 6 on.
    const int width = sizeTable[2 * s], height = sizeTable[2 * s + 1];
    const int m = sizeTable[6 + 2 * s], n = sizeTable[7 + 2 * s];
    const int d = p == 0 ? 1 : 2;
    wxLogDebug("Creating modern cards with dpi index %d of size %d x %d with font size %d.", p, width, height,
               sizeTable[4 + s]);

    const wxImage& values = Atlas(p * 4 + k * 2 + s);
    // A mismatch is only counted and logged. Drawing goes on, and PasteCell skips whatever lies
    // outside the atlas.
    if (!(values.IsOk() && values.GetWidth() == (p + 1) * m * 13 && values.GetHeight() == (p + 1) * n * 6)) {
        ++dimensionErrors;
        wxLogDebug("\nDimensions of cards are incorrect! Compiled XPM files are outdated?");
    }

    const int outline = d;
    // Only the part that starts at row 0 makes the back. Backs have no card set index, so a run
    // for another set replaces the same one.
    if (firstRow == 0)
        backs[p][s] =
            std::make_unique<wxBitmap>(MakeBackImage(width, height, d, outline, BackPicture(s + 2 * p)), -1, d);

    const wxImage blank = MakeCardTemplate(width, height, d, outline);
    for (int r = firstRow; r < endRow; ++r) {
        for (int c = 0; c < COLUMNS; ++c) {
            // Copy duplicates the pixels. A plain assignment would share them, and PasteCell would
            // then draw into the blank as well.
            wxImage card = blank.Copy();
            const wxRect cell(c * m * d, r * n * d, m * d, n * d);
            if (values.IsOk()) {
                PasteCell(card, 0, 0, values, cell);
                // The second corner is pasted upright, not turned. A cell of 26 by 55 on a card of
                // 68 by 104 lands at (42, 49) in card units.
                PasteCell(card, (width - m) * d, (height - n) * d, values, cell);
            }
            // d pixels a card unit: the picture covers the card's size in
            // window units at every resolution.
            cards[p][k][s][StoreRowOfAtlasRow(r)][c] = std::make_unique<wxBitmap>(card, -1, d);
        }
    }
    // Each atlas serves one group only: once its cards are drawn it is let go
    // (made again for rows of the group drawn later).
    atlases[p * 4 + k * 2 + s] = wxImage();
}
