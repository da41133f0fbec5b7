#pragma once
// The image store (global `bitmaps`): the one owner of every picture the
// client draws itself: card faces and backs of the classic and the modern
// design in two sizes (the modern design also at double resolution), the
// suit symbols drawn inline with text at each font size, and the small
// icons. The icons are built when the store is made. The symbols of one font
// size, and the cards of one design, card set, size and resolution, are
// composed together the first time one of them is asked for (Prepare does
// that ahead for what the current settings show, for example when the
// program is idle after start-up), and are kept for the rest of the run. Each lookup is an index into a table, chosen by the
// settings as they are at the time of the call (design, card letters,
// four-colour deck, size index), so a changed preference shows at the next
// redraw.
//
// Settings values are kept inside the tables: a size index, design or card
// letter choice out of range picks the nearest table entry.
#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/colour.h>
#include <wx/image.h>

#include <memory>
#include <vector>

class Card;
class DisplaySettings;
class Fonts;
class ModernBitmapFactory;

class Bitmaps {
public:
    static constexpr int CARD_SETS = 2;
    static constexpr int SIZES = 2;
    static constexpr int ROWS = 6;
    static constexpr int COLUMNS = 13;
    static constexpr int SYMBOL_SIZES = 7;
    static constexpr int SYMBOL_TYPES = 8;
    static constexpr int MAX_SHOPPINGCART_SIZES = 3;

    Bitmaps(const Fonts& fonts, const DisplaySettings& settings);
    ~Bitmaps();
    Bitmaps(const Bitmaps&) = delete;
    Bitmaps& operator=(const Bitmaps&) = delete;

    // The card's picture, or the back of the current design for no card.
    // The reference is to one shared result bitmap that the next call
    // replaces: copy it before asking for a second card. At a scale of 2 or
    // more the picture has twice the pixels and the scale factor 2: drawn,
    // it covers the card's size in window units.
    const wxBitmap& GetCard(const Card& card, int sizeIndex, double scale);
    // Pixel size of the current design's card at 1x (0 x 0 when missing).
    wxSize GetCardSize(int sizeIndex) const;
    // Suit symbol for the smallest font size at least `pointSize`; types 0
    // and 5 are black blocks, 1 clubs, 2 diamonds, 3 hearts, 4 spades, 6
    // green clubs, 7 blue diamonds. The empty bitmap when missing.
    // `pointSize` is the size of the text font in window units; at a scale
    // of 2 or more the symbol is drawn at twice the pixels and carries the
    // scale factor 2, so that it covers the same window area as at 1x.
    const wxBitmap& GetSymbol(int pointSize, int type, double scale = 1.0);
    // Icons; the 2x icons (scale 2 or more) carry the scale factor 2.
    const wxBitmap& GetLinkIcon(double scale) const;
    const wxBitmap& GetDocumentIcon(double scale) const;
    // Icon sizes 0 to 2; a larger index gives the largest icon.
    const wxBitmap& GetShoppingCart(int index, double scale) const;

    // Video-camera icons of the lobby's table list: orange, blue, green.
    wxBitmapBundle videoIcons[3];

    // Card size in pixels of a design (0 classic, 1 modern) and size index at 1x.
    static wxSize CardPixelSize(int cardFace, int sizeIndex);

    // Direct lookups by table index (for painting code that has them, and
    // for checks). Design 0 classic, 1 modern, each at 1x and 2x; null
    // outside the tables.
    const wxBitmap* GetFace(int design, int dpiIndex, int cardSet, int sizeIndex, int row, int column);
    const wxBitmap* GetBack(int design, int dpiIndex, int sizeIndex);

    // Composes the symbols of every font size and the cards that the current
    // settings show at 1x.
    void Prepare();
    void PrepareCurrentCards();

private:
    // The symbols of font-size index d at resolution p (0 1x, 1 2x), placed
    // on the baseline of that font.
    void CreateSymbols(int d, int p);
    // The glyph atlas that font-size index d takes: the next larger one when
    // the fonts are drawn at more than 100 DPI a window unit.
    int GlyphAtlasOf(int d) const;
    void CreateIcons();
    // Composes one group of the classic design (78 faces, and the back of
    // its size) at resolution p (0 1x, 1 2x).
    void CreateClassicCards(int dpiIndex, int cardSet, int sizeIndex);
    // The modern group's four suits and back, and with fourColourRows the
    // four-colour deck's clubs and diamonds (made when first needed: most
    // players never show them).
    void CreateModernCards(int dpiIndex, int cardSet, int sizeIndex, bool fourColourRows);
    void EnsureGroup(int design, int dpiIndex, int cardSet, int sizeIndex, bool fourColourRows);

    int SizeIndexOf(int sizeIndex) const;
    int CardSet() const;
    int IconSizeIndex() const;

    std::unique_ptr<wxBitmap> symbols[2][SYMBOL_SIZES][SYMBOL_TYPES];
    bool symbolsDone[2][SYMBOL_SIZES] = {};
    std::unique_ptr<wxBitmap> classicCards[2][CARD_SETS][SIZES][ROWS][COLUMNS];
    std::unique_ptr<wxBitmap> classicBacks[2][SIZES];
    std::unique_ptr<wxBitmap> modernCards[2][CARD_SETS][SIZES][ROWS][COLUMNS];
    std::unique_ptr<wxBitmap> modernBacks[2][SIZES];
    bool classicDone[2][CARD_SETS][SIZES] = {};
    bool modernDone[2][CARD_SETS][SIZES] = {};
    bool modernFourColourDone[2][CARD_SETS][SIZES] = {};
    std::unique_ptr<ModernBitmapFactory> modernFactory;
    // link 1x/2x x size 0-1, document likewise, cart 1x/2x x size 0-2
    wxBitmap linkIcons[2][2];
    wxBitmap documentIcons[2][2];
    wxBitmap cartIcons[2][MAX_SHOPPINGCART_SIZES];
    wxBitmap result;
    wxBitmap empty;
    const Fonts& fonts;
    const DisplaySettings& settings;
};

// Multiplies every pixel by the colour (channel x colour / 255); pixels equal
// to the image's mask colour keep their value.
void TintImage(wxImage& image, const wxColour& colour);
// A bitmap of the shape's size in `colour`, with the shape's red channel as
// alpha. `scale` does not change the result.
wxBitmap MakeTintedBitmap(const wxColour& colour, const wxImage& shape, double scale = 1.0);
wxBitmap MakeTintedBitmap(const wxColour& colour, const char* const* xpm, double scale = 1.0);
wxBitmapBundle MakeTintedBundle(const wxColour& colour, const std::vector<wxImage>& shapes);

extern Bitmaps* bitmaps;
