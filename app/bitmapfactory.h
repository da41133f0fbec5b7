#pragma once
// Card generators. Card faces and backs are composed at start-up: white
// rounded cards with transparent corners, onto which cells of the rank-and-
// suit atlases are laid, and backs of a blue frame with a faint picture.
// `BitmapFactory` holds the tables that a generator fills: card set (English
// or Dutch rank letters) x size index x suit row x rank column, at 1x and 2x;
// `ModernBitmapFactory` draws the modern design (two corner indexes on
// white). The image store takes the finished bitmaps over and the generator
// goes. The helpers below are shared with the classic design, which the
// image store draws itself.
#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

#include <memory>

class wxDC;

class BitmapFactory {
public:
    static constexpr int RESOLUTIONS = 2;
    static constexpr int CARD_SETS = 2;
    static constexpr int SIZES = 2;
    static constexpr int ROWS = 6;
    static constexpr int COLUMNS = 13;

    BitmapFactory();
    virtual ~BitmapFactory();
    BitmapFactory(const BitmapFactory&) = delete;
    BitmapFactory& operator=(const BitmapFactory&) = delete;

    // Draws the 78 faces of one card set and size at one resolution (dpiIndex
    // 0 is 1x, 1 is 2x) and the back of that size and resolution.
    virtual void GenerateCards(int dpiIndex, int cardSet, int sizeIndex) = 0;
    // GenerateCards for dpiIndex 0 then 1, card set 0 then 1, size 0 then 1.
    virtual void GenerateAllCards();

    // Row is the image store's row (0 clubs, 1 diamonds, 2 hearts, 3 spades,
    // 4 green clubs, 5 blue diamonds); column is rank - 1. Null until made.
    const wxBitmap* GetCard(int dpiIndex, int cardSet, int sizeIndex, int row, int column) const;
    const wxBitmap* GetBack(int dpiIndex, int sizeIndex) const;
    // Hands a finished bitmap over to the caller.
    std::unique_ptr<wxBitmap> TakeCard(int dpiIndex, int cardSet, int sizeIndex, int row, int column);
    std::unique_ptr<wxBitmap> TakeBack(int dpiIndex, int sizeIndex);

protected:
    std::unique_ptr<wxBitmap> cards[RESOLUTIONS][CARD_SETS][SIZES][ROWS][COLUMNS];
    std::unique_ptr<wxBitmap> backs[RESOLUTIONS][SIZES];
    // Atlas slot dpiIndex x 4 + card set x 2 + size index.
    wxImage atlases[8];
    // Back picture slot size index + 2 x dpiIndex.
    wxImage backPictures[4];
};

// Which of the 2 x 2 x 2 card groups (resolution, card set, size) a generator
// has drawn.
struct CardGroupFlags {
    bool done[BitmapFactory::RESOLUTIONS][BitmapFactory::CARD_SETS][BitmapFactory::SIZES] = {};
};

class ModernBitmapFactory : public BitmapFactory {
public:
    // The atlases and back pictures are drawn when a card group first needs
    // them, so that making the generator costs nothing.
    ModernBitmapFactory();
    void GenerateCards(int dpiIndex, int cardSet, int sizeIndex) override;
    // Draws the faces of atlas rows firstRow to endRow - 1 only (rows 4 and 5
    // are the four-colour deck's clubs and diamonds), and the back with row 0.
    void GenerateRows(int dpiIndex, int cardSet, int sizeIndex, int firstRow, int endRow);

    // Card size and corner cell size in card units of a size index.
    static wxSize CardSize(int sizeIndex);
    static wxSize CornerSize(int sizeIndex);

    // Replaces an atlas (for checks of the dimension test).
    void SetAtlas(int slot, const wxImage& atlas);
    // How many GenerateCards calls found an atlas of the wrong size.
    int GetDimensionErrors() const { return dimensionErrors; }

private:
    const wxImage& Atlas(int slot);
    const wxImage& BackPicture(int slot);

    // Card width and height of sizes 0 and 1, the font sizes of both, and the
    // corner cell sizes of both.
    int sizeTable[10] = {68, 104, 88, 130, 30, 38, 26, 55, 34, 70};
    int dimensionErrors = 0;
};

// Atlas row (spades, hearts, diamonds, clubs, blue diamonds, green clubs) to
// the image store's row.
int StoreRowOfAtlasRow(int atlasRow);

// A white card of W x H units at d pixels a unit with a rounded outline of
// `outline` pixels; transparent outside the rounded corners.
wxImage MakeCardTemplate(int width, int height, int d, int outline);
// The back: frame in blue, white inset, and the picture showing through
// faintly, on the card template.
wxImage MakeBackImage(int width, int height, int d, int outline, const wxImage& picture);
// The picture area `rect` (in card units) of `picture` laid over `colour` at
// 15 percent.
wxImage MakeTintedPicture(const wxImage& picture, const wxRect& rect, int d, const wxColour& colour);
// The picture turned by 180 degrees.
wxImage Rotated180(const wxImage& image);
// Lays cell `cell` of `atlas` over the card at (x, y) pixels; the card keeps
// its own transparency.
void PasteCell(wxImage& card, int x, int y, const wxImage& atlas, const wxRect& cell);
// A one-pixel black frame.
void FrameRect(wxImage& card, const wxRect& rect);

// Device-context forms of the helpers above.
void DrawTintedPicture(wxDC& dc, int x, int y, const wxImage& picture, const wxRect& rect, const wxColour& colour);
void DrawRotatedBitmap(wxDC& dc, const wxBitmap& bitmap, int x, int y);

// Blue of the card backs.
extern const wxColour CARD_BACK_BLUE;
