/*
 * Serves card faces, backs, suit symbols and icons from tables and composes the missing ones on
 * demand. A lookup turns the settings and the display scale into table indexes, then EnsureGroup
 * or CreateSymbols fills the whole group around the wanted entry, and a done flag keeps that group
 * from being composed twice. Classic cards are pasted together here from atlases; modern ones come
 * from a ModernBitmapFactory that is made late and released after its last group. A table entry is
 * not replaced once set, so pointers from GetFace and GetBack stay valid as long as the store
 * lives.
 */
#include "app/bitmaps.h"

#include "app/bitmapartwork.h"
#include "app/bitmapfactory.h"
#include "app/colours.h"
#include "app/displaysettings.h"
#include "app/fonts.h"
#include "model/card.h"

#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/log.h>

#include <algorithm>
#include <cstring>

// Starts null, and the constructor does not set it: making a Bitmaps object alone leaves this
// pointer unchanged.
Bitmaps* bitmaps = nullptr;

namespace {
// Half-open test: 0 to n - 1 pass, n itself does not.
bool InRange(int v, int n) {
    return v >= 0 && v < n;
}

// Size in pixels of the finished icon, already counted at its own resolution.
struct IconSize {
    int w, h;
};
// These tables are indexed by resolution first (0 is 1x, 1 is 2x), then by size. The 2x rows are
// spelled out, so a changed 1x size needs its 2x partner changed too.
const IconSize kLinkSizes[2][2] = {{{18, 7}, {21, 8}}, {{36, 14}, {42, 16}}};
const IconSize kDocumentSizes[2][2] = {{{13, 15}, {14, 17}}, {{25, 30}, {30, 35}}};
const IconSize kCartSizes[2][3] = {{{14, 14}, {16, 16}, {18, 18}}, {{28, 28}, {32, 32}, {36, 36}}};
const int kCameraSizes[4] = {16, 24, 32, 64};

// Classic material sizes by size index.
const wxSize kClassicCard[2] = {wxSize(74, 96), wxSize(92, 130)};
// Centre and corner cells are in card units; CreateClassicCards multiplies them by the pixels per
// unit, and the atlases must be cut to the same grid.
const wxSize kClassicCentre[2] = {wxSize(38, 77), wxSize(50, 93)};
const wxSize kClassicCorner[2] = {wxSize(16, 33), wxSize(20, 50)};

// Only two resolutions exist, so a scale of 1.5 takes the 1x pictures and 2.0 or 3.0 the 2x ones.
int ScaleIndex(double scale) {
    return scale < 2.0 ? 0 : 1;
}
}  // namespace

void TintImage(wxImage& image, const wxColour& colour) {
    if (!image.IsOk()) return;
    const bool masked = image.HasMask();
    const unsigned char mr = image.GetMaskRed(), mg = image.GetMaskGreen(), mb = image.GetMaskBlue();
    const float f[3] = {colour.Red() / 255.0f, colour.Green() / 255.0f, colour.Blue() / 255.0f};
    unsigned char* p = image.GetData();
    const long n = static_cast<long>(image.GetWidth()) * image.GetHeight();
    for (long i = 0; i < n; ++i, p += 3) {
        // A masked pixel must keep its exact value: once tinted it would no longer match the mask
        // colour and would become visible.
        if (masked && p[0] == mr && p[1] == mg && p[2] == mb) continue;
        // The product is cut off, not rounded: a channel of 200 under a colour channel of 128
        // gives 100.39 and is stored as 100.
        for (int k = 0; k < 3; ++k) p[k] = static_cast<unsigned char>(static_cast<int>(p[k] * f[k]));
    }
}

wxBitmap MakeTintedBitmap(const wxColour& colour, const wxImage& shape, double /*scale*/) {
    if (!shape.IsOk()) return wxBitmap();
    const int w = shape.GetWidth(), h = shape.GetHeight();
    wxImage image(w, h);
    image.SetRGB(wxRect(0, 0, w, h), colour.Red(), colour.Green(), colour.Blue());
    image.SetAlpha();
    unsigned char* alpha = image.GetAlpha();
    const unsigned char* src = shape.GetData();
    // The shape works as a stencil: white becomes opaque, black transparent, and grey edges partly
    // transparent, which keeps them smooth on any background. Only the first of each three colour
    // bytes is read, hence 3 * i.
    for (long i = 0; i < static_cast<long>(w) * h; ++i) alpha[i] = src[3 * i];
    return wxBitmap(image);
}

wxBitmap MakeTintedBitmap(const wxColour& colour, const char* const* xpm, double scale) {
    return MakeTintedBitmap(colour, wxImage(xpm), scale);
}

// The shapes should be one picture at several sizes. The bundle chooses among them by the
// display's scale, and the smallest sets its default size.
wxBitmapBundle MakeTintedBundle(const wxColour& colour, const std::vector<wxImage>& shapes) {
    wxVector<wxBitmap> list;
    for (const wxImage& shape : shapes) list.push_back(MakeTintedBitmap(colour, shape, 1.0));
    return wxBitmapBundle::FromBitmaps(list);
}

// Any face value of 0 or less counts as classic, the same rule that GetCard and
// PrepareCurrentCards use; the three must agree or the layout would not fit the drawn cards.
wxSize Bitmaps::CardPixelSize(int cardFace, int sizeIndex) {
    sizeIndex = std::clamp(sizeIndex, 0, 1);
    return cardFace <= 0 ? kClassicCard[sizeIndex] : ModernBitmapFactory::CardSize(sizeIndex);
}

// Both arguments are kept as references and read at later lookups, so they must outlive the store.
// Only the icons are made here; symbols and cards wait for their first use.
Bitmaps::Bitmaps(const Fonts& fontsIn, const DisplaySettings& settingsIn) : fonts(fontsIn), settings(settingsIn) {
    wxLogInfo("Initialized bitmap buffers.");
    CreateIcons();
    wxLogInfo("Created symbol bitmaps.");
}

// Defined here because the header only declares ModernBitmapFactory, and the unique_ptr holding it
// needs the full type to delete it.
Bitmaps::~Bitmaps() = default;

int Bitmaps::GlyphAtlasOf(int d) const {
    // The fonts' DPI is that of the display's pixels; on a desktop scaled
    // twice the toolkit draws a point of text over twice the pixels of a
    // window unit, so the glyphs follow the DPI of one window unit.
    double unitScale = 1.0;
    if (wxDisplay::GetCount() > 0) unitScale = std::max(1.0, wxDisplay(0u).GetScaleFactor());
    // With 120 DPI on an unscaled display, index 2 takes atlas 3; with 192 DPI on a display scaled
    // twice, 192 / 2 = 96 keeps atlas 2. The last index has no larger atlas and stays.
    return fonts.GetDPI() / unitScale > 100 ? std::min(d + 1, SYMBOL_SIZES - 1) : d;
}

// Measures where the text font puts the foot of a letter, then shifts the glyph atlas so that its
// baseline falls on the same pixel row. All eight types are made in one pass, since they share
// that measurement and the atlas.
void Bitmaps::CreateSymbols(int d, int p) {
    struct TypeInfo {
        wxColour colour;
        int glyphColumn;  // -1: a black block
    };
    // Indexed by symbol type. The atlas supplies only the shape and the colour comes from here, so
    // types 6 and 7 reuse the columns of types 1 and 2.
    const TypeInfo types[SYMBOL_TYPES] = {
        {*wxBLACK, -1}, {*wxBLACK, 1}, {wxColour(255, 0, 0), 2}, {wxColour(255, 0, 0), 3},
        {*wxBLACK, 0},  {*wxBLACK, -1}, {wxColour(0, 150, 0), 1}, {wxColour(0, 0, 255), 2},
    };
    {
        // f pixels a window unit: the atlas and the measured letter at that
        // resolution, so that a 2x symbol is drawn for its pixels, not
        // enlarged.
        const int f = p == 0 ? 1 : 2;
        const int t = GlyphAtlasOf(d);
        const wxImage atlas = CardArt::GlyphAtlas(t, f);
        const CardArt::GlyphAtlasLayout l = CardArt::GlyphAtlasDescriptor(t, f);

        // Where the text font of this size puts its baseline.
        wxBitmap probe;
        // The probe covers 100 x 100 window units, thus 200 x 200 pixels at f = 2. Clamping the
        // text extent to 100 before multiplying by f keeps the scan below inside the picture.
        probe.CreateWithDIPSize(100, 100, f, 24);
        int hw = 0, hh = 0;
        {
            // The inner block ends the device context before the probe is converted, so that the
            // bitmap is no longer selected into it when its pixels are read.
            wxMemoryDC dc(probe);
            dc.SetFont(fonts.GetFont(d, Fonts::DEFAULT_WEIGHT));
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.SetTextBackground(*wxWHITE);
            dc.SetTextForeground(*wxBLACK);
            dc.Clear();
            dc.DrawText("H", 0, 0);
            wxCoord w = 0, h = 0;
            dc.GetTextExtent("H", &w, &h);
            hw = std::clamp(static_cast<int>(w), 1, 100) * f;
            hh = std::clamp(static_cast<int>(h), 1, 100) * f;
        }
        const wxImage drawn = probe.ConvertToImage();
        int n = 0;
        // Scans upwards for the lowest dark row of the "H", a letter without a descender, so that
        // row is the baseline. The limit of 128 passes over faint smoothed edges. If no dark pixel
        // turns up, n stays 0.
        for (int y = hh - 1; y >= 0 && n == 0; --y) {
            for (int x = 0; x < hw; ++x) {
                if (drawn.GetRed(x, y) < 128) {
                    n = y;
                    break;
                }
            }
        }

        const int gw = std::max(1, l.cellWidth - l.leftTrim - l.rightTrim);
        // Rows to shift the glyph. With an atlas baseline of 20 and n = 14, o is 6: copying starts
        // at atlas row 6, and output row 14 shows row 20. With a baseline of 10, o is -4: the top
        // four rows stay empty and output row 14 shows row 10.
        const int o = l.baseline - n;
        const int sourceTop = o < 0 ? 0 : o;
        const int sourceHeight = std::min(l.cellHeight - sourceTop, hh);
        for (int type = 0; type < SYMBOL_TYPES; ++type) {
            const TypeInfo& info = types[type];
            wxImage image(gw, hh);
            image.SetRGB(wxRect(0, 0, gw, hh), info.colour.Red(), info.colour.Green(), info.colour.Blue());
            image.SetAlpha();
            unsigned char* alpha = image.GetAlpha();
            for (int y = 0; y < hh; ++y) {
                for (int x = 0; x < gw; ++x) {
                    unsigned char a = 0;
                    if (info.glyphColumn < 0) {
                        a = 255;
                    } else {
                        const int sy = o < 0 ? y + o : y;
                        const int ax = l.cellWidth * info.glyphColumn + l.leftTrim + x;
                        const int ay = sourceTop + sy;
                        // Positions outside the glyph cell or the atlas stay transparent, so a
                        // text line taller than the cell is padded rather than filled from
                        // elsewhere.
                        if (sy >= 0 && sy < sourceHeight && InRange(ax, atlas.GetWidth()) &&
                            InRange(ay, atlas.GetHeight()))
                            a = atlas.GetRed(ax, ay);
                    }
                    alpha[y * gw + x] = a;
                }
            }
            // The symbol is as tall as the text line and carries f as its scale factor, so it can
            // be drawn at the text's own top edge and its foot meets the baseline.
            symbols[p][d][type] = std::make_unique<wxBitmap>(image, -1, f);
        }
    }
    symbolsDone[p][d] = true;
}

void Bitmaps::CreateIcons() {
    using CardArt::Icon;
    for (int scale = 0; scale < 2; ++scale) {
        for (int s = 0; s < 2; ++s) {
            linkIcons[scale][s] = MakeTintedBitmap(
                *wxBLACK, CardArt::IconPicture(Icon::Link, kLinkSizes[scale][s].w, kLinkSizes[scale][s].h));
            documentIcons[scale][s] = MakeTintedBitmap(
                *wxBLACK,
                CardArt::IconPicture(Icon::Document, kDocumentSizes[scale][s].w, kDocumentSizes[scale][s].h));
        }
        for (int s = 0; s < MAX_SHOPPINGCART_SIZES; ++s) {
            cartIcons[scale][s] = MakeTintedBitmap(
                *wxBLACK,
                CardArt::IconPicture(Icon::ShoppingCart, kCartSizes[scale][s].w, kCartSizes[scale][s].h));
        }
        // The 2x icons have twice the pixels of the 1x ones and cover the
        // same window area.
        for (wxBitmap* icon : {&linkIcons[scale][0], &linkIcons[scale][1], &documentIcons[scale][0],
                               &documentIcons[scale][1], &cartIcons[scale][0], &cartIcons[scale][1],
                               &cartIcons[scale][2]})
            icon->SetScaleFactor(scale + 1);
    }
    std::vector<wxImage> cameras;
    for (int size : kCameraSizes) cameras.push_back(CardArt::IconPicture(Icon::VideoCamera, size, size));
    // The bundles share four shapes and differ only in colour. Slot numbers run against the colour
    // numbers: slot 0 takes 31 and slot 2 takes 29.
    videoIcons[2] = MakeTintedBundle(GetTextColour(29), cameras);
    videoIcons[1] = MakeTintedBundle(GetTextColour(30), cameras);
    videoIcons[0] = MakeTintedBundle(GetTextColour(31), cameras);
}

void Bitmaps::CreateClassicCards(int p, int k, int s) {
    // d pixels a card unit; the finished pictures carry d as their scale
    // factor, so that they cover the card's size in window units.
    const int d = p == 0 ? 1 : 2;
    const int width = kClassicCard[s].x, height = kClassicCard[s].y;
    const wxSize centre = kClassicCentre[s] * d, corner = kClassicCorner[s] * d;
    // The back does not depend on the card set. Whichever set is composed first makes it and the
    // other keeps it, so a pointer already given out by GetBack remains good.
    if (!classicBacks[p][s])
        classicBacks[p][s] =
            std::make_unique<wxBitmap>(MakeBackImage(width, height, d, d, CardArt::ClassicBackPicture(s, d)), -1, d);

    const wxImage centreAtlas = CardArt::ClassicCentreAtlas(s, d);
    const wxImage blank = MakeCardTemplate(width, height, d, d);
    // The halving comes before the multiplication, so the 2x position is exactly double the 1x
    // one: for size 1, (130 - 93) / 2 gives 18, then 36 at 2x, not 37.
    const int x0 = (width - kClassicCentre[s].x) / 2 * d, y0 = (height - kClassicCentre[s].y) / 2 * d;
    const wxImage cornerAtlas = CardArt::ClassicCornerAtlas(k, s, d);
    const wxImage turnedAtlas = Rotated180(cornerAtlas);
    for (int r = 0; r < ROWS; ++r) {
        for (int c = 0; c < COLUMNS; ++c) {
            // Assigning a wxImage shares its pixels; each face needs a real copy so that drawing
            // on it cannot reach the blank card.
            wxImage card = blank.Copy();
            if (c >= 1 && c <= 3)
                for (int i = 0; i < d; ++i)
                    FrameRect(card, wxRect(x0 - d + i, y0 - d + i, centre.x + 2 * (d - i), centre.y + 2 * (d - i)));
            PasteCell(card, x0, y0, centreAtlas, wxRect(c * centre.x, r * centre.y, centre.x, centre.y));
            PasteCell(card, 0, 0, cornerAtlas, wxRect(c * corner.x, r * corner.y, corner.x, corner.y));
            // The same cell turned over: in the turned atlas it sits at the
            // mirrored column and row.
            PasteCell(card, width * d - corner.x, height * d - corner.y, turnedAtlas,
                      wxRect((COLUMNS - 1 - c) * corner.x, (ROWS - 1 - r) * corner.y, corner.x, corner.y));
            classicCards[p][k][s][StoreRowOfAtlasRow(r)][c] = std::make_unique<wxBitmap>(card, -1, d);
        }
    }
    // All six rows are made at once, so the classic design needs no separate flag for the
    // four-colour rows.
    classicDone[p][k][s] = true;
    wxLogInfo("Created classic card bitmaps (dpi index %d, card set %d, size %d).", p, k, s);
}

void Bitmaps::CreateModernCards(int p, int k, int s, bool fourColourRows) {
    if (!modernFactory) modernFactory = std::make_unique<ModernBitmapFactory>();
    // A group that already has its four suits gets only rows 4 and 5 added; redoing rows 0 to 3
    // would replace bitmaps whose pointers may be in use.
    const int firstRow = modernDone[p][k][s] ? 4 : 0;
    const int endRow = fourColourRows ? ROWS : 4;
    if (firstRow >= endRow) return;
    modernFactory->GenerateRows(p, k, s, firstRow, endRow);
    // Atlas rows 0-3 are the store's rows 0-3 in another order, rows 4-5 its
    // rows 4-5.
    for (int r = firstRow; r < endRow; ++r)
        for (int c = 0; c < COLUMNS; ++c) modernCards[p][k][s][r][c] = modernFactory->TakeCard(p, k, s, r, c);
    if (firstRow == 0) {
        auto back = modernFactory->TakeBack(p, s);
        // The factory's back is taken out in any case, but kept only if the other card set has not
        // already supplied one.
        if (!modernBacks[p][s]) modernBacks[p][s] = std::move(back);
        modernDone[p][k][s] = true;
    }
    if (endRow == ROWS) modernFourColourDone[p][k][s] = true;
    wxLogInfo("Created modern card bitmaps (dpi index %d, card set %d, size %d, rows %d-%d).", p, k, s, firstRow,
              endRow - 1);

    bool all = true;
    for (auto& res : modernFourColourDone)
        for (auto& set : res)
            for (bool done : set) all = all && done;
    // The four-colour flag is set only when rows 0 to 3 exist too, so all eight flags mean that
    // EnsureGroup will not need the factory again.
    if (all) modernFactory.reset();  // its atlases are no longer needed
}

void Bitmaps::EnsureGroup(int design, int p, int k, int s, bool fourColourRows) {
    if (design == 0) {
        if (!classicDone[p][k][s]) CreateClassicCards(p, k, s);
    } else if (!modernDone[p][k][s] || (fourColourRows && !modernFourColourDone[p][k][s])) {
        CreateModernCards(p, k, s, fourColourRows || modernFourColourDone[p][k][s]);
    }
}

void Bitmaps::Prepare() {
    // Symbols are prepared at 1x only; the 2x ones are left to GetSymbol. Repeated calls skip
    // whatever is done.
    for (int d = 0; d < SYMBOL_SIZES; ++d)
        if (!symbolsDone[0][d]) CreateSymbols(d, 0);
    PrepareCurrentCards();
}

// The card set of the card language, bounded before it is turned into an
// index: the settings file may hold any number.
int Bitmaps::CardSet() const {
    // Languages 1 and 2 give sets 0 and 1; a stored 0 also gives 0, and 7 gives 1.
    return std::clamp(settings.GetCardLanguage(), 1, CARD_SETS) - 1;
}

void Bitmaps::PrepareCurrentCards() {
    const int design = settings.GetCardFace() <= 0 ? 0 : 1;
    const int cardSet = CardSet();
    EnsureGroup(design, 0, cardSet, SizeIndexOf(settings.GetSizeIndex()), settings.GetFourColourDeck());
}

int Bitmaps::SizeIndexOf(int sizeIndex) const {
    return std::clamp(sizeIndex, 0, SIZES - 1);
}

// Link and document icons follow the size preference, while the cart icon's size is chosen by its
// caller.
int Bitmaps::IconSizeIndex() const {
    return std::clamp(settings.GetSizeIndex(), 0, 1);
}

const wxBitmap* Bitmaps::GetFace(int design, int p, int k, int s, int row, int column) {
    if (!InRange(design, 2) || !InRange(p, 2) || !InRange(k, CARD_SETS) || !InRange(s, SIZES) ||
        !InRange(row, ROWS) || !InRange(column, COLUMNS))
        return nullptr;
    // Asking for row 4 or 5 is what brings in the four-colour rows, whatever the deck setting
    // says.
    EnsureGroup(design, p, k, s, row >= 4);
    return design == 0 ? classicCards[p][k][s][row][column].get() : modernCards[p][k][s][row][column].get();
}

const wxBitmap* Bitmaps::GetBack(int design, int p, int s) {
    if (!InRange(design, 2) || !InRange(p, 2) || !InRange(s, SIZES)) return nullptr;
    std::unique_ptr<wxBitmap>& back = design == 0 ? classicBacks[p][s] : modernBacks[p][s];
    if (!back) {
        // Any card set's group brings the back of its size; take the one in use.
        const int cardSet = CardSet();
        EnsureGroup(design, p, cardSet, s, false);
    }
    return back.get();
}

const wxBitmap& Bitmaps::GetCard(const Card& card, int sizeIndex, double scale) {
    const int s = SizeIndexOf(sizeIndex);
    const int design = settings.GetCardFace() <= 0 ? 0 : 1;
    const int p = ScaleIndex(scale);
    const wxBitmap* chosen = nullptr;
    // An index of 0 or a rank or suit outside the deck shows the back, which also keeps the table
    // indexes computed below within bounds.
    if (card.GetIndex() == 0 || card.rank < 1 || card.rank > COLUMNS || card.suit < 1 || card.suit > 4) {
        chosen = GetBack(design, p, s);
    } else {
        int row = card.suit - 1;
        if (settings.GetFourColourDeck()) {
            if (card.suit == SUIT_DIAMONDS) row = 5;
            if (card.suit == SUIT_CLUBS) row = 4;
        }
        const int cardSet = CardSet();
        chosen = GetFace(design, p, cardSet, s, row, card.rank - 1);
    }
    // Copying a wxBitmap shares its pixel data, so refilling this slot at each call is cheap.
    result = chosen ? *chosen : empty;
    return result;
}

wxSize Bitmaps::GetCardSize(int sizeIndex) const {
    // Every back is made at exactly this size, so the answer does not wait
    // for the cards to be composed.
    return CardPixelSize(settings.GetCardFace(), SizeIndexOf(sizeIndex));
}

// The search takes the first size that is large enough, so it relies on font sizes rising with the
// index; a text larger than all of them gets the last size.
const wxBitmap& Bitmaps::GetSymbol(int pointSize, int type, double scale) {
    int i = SYMBOL_SIZES - 1;
    for (int d = 0; d < SYMBOL_SIZES; ++d) {
        if (fonts.GetFontSize(d) >= pointSize) {
            i = d;
            break;
        }
    }
    if (settings.GetFourColourDeck()) {
        if (type == 1) type = 6;
        if (type == 2) type = 7;
    }
    // The cast turns a negative type into a huge number, so one comparison catches both ends and
    // falls back to the black block of type 0.
    if (static_cast<unsigned>(type) >= static_cast<unsigned>(SYMBOL_TYPES)) type = 0;
    const int p = ScaleIndex(scale);
    if (!symbolsDone[p][i]) CreateSymbols(i, p);
    const wxBitmap* symbol = symbols[p][i][type].get();
    return symbol ? *symbol : empty;
}

const wxBitmap& Bitmaps::GetLinkIcon(double scale) const {
    return linkIcons[ScaleIndex(scale)][IconSizeIndex()];
}

const wxBitmap& Bitmaps::GetDocumentIcon(double scale) const {
    return documentIcons[ScaleIndex(scale)][IconSizeIndex()];
}

const wxBitmap& Bitmaps::GetShoppingCart(int index, double scale) const {
    if (!InRange(index, MAX_SHOPPINGCART_SIZES)) {
        wxLogDebug("[Bitmaps::GetShoppingCart] index < MAX_SHOPPINGCART_SIZES failed (%d)", index);
        index = std::clamp(index, 0, MAX_SHOPPINGCART_SIZES - 1);
    }
    return cartIcons[ScaleIndex(scale)][index];
}
