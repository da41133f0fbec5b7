// The image store under a real display: every face and back at its stated
// pixel size with transparent corners, the lookups that follow the settings,
// and the classic and modern layouts. With TOLVENMARK_CARD_SHEETS set to a
// folder, also writes a sheet of each card design there as PNG.
#include "app/bitmapartwork.h"
#include "app/bitmapfactory.h"
#include "app/bitmaps.h"
#include "app/displaysettings.h"
#include "app/fonts.h"
#include "model/card.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/log.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The store, the fonts and the settings are shared by the tests of this suite. Tests steer the
// lookups by changing the settings object, which the store consults at each lookup, and compare
// the result with a picture fetched by its table indexes.
class BitmapsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Sends log messages to stderr instead of a dialog, which would hold up an unattended run.
        wxLog::SetActiveTarget(new wxLogStderr);
        wxLog::SetLogLevel(wxLOG_Warning);
        settings = new FixedDisplaySettings;
        // Set before the fonts and the store are built from these settings. It holds just until
        // the first SetUp, which overwrites the whole object.
        settings->hiDPI = false;
        fontService = new Fonts(*settings);
        store = new Bitmaps(*fontService, *settings);
    }
    static void TearDownTestSuite() {
        // Deleted in the reverse order of creation, as the store was built on the fonts and the
        // settings.
        delete store;
        delete fontService;
        delete settings;
    }
    // Assigns into the existing object instead of making a new one, because the store keeps using
    // the object it was given. Without this reset, a design or deck chosen by one test would carry
    // over into the next.
    void SetUp() override { *settings = FixedDisplaySettings(); }

    static FixedDisplaySettings* settings;
    static Fonts* fontService;
    static Bitmaps* store;
};
FixedDisplaySettings* BitmapsTest::settings = nullptr;
Fonts* BitmapsTest::fontService = nullptr;
Bitmaps* BitmapsTest::store = nullptr;

// A card of suit and rank (1 ace .. 13 two).
Card MakeCard(int suit, int rank) {
    Card card;
    card.suit = suit;
    card.rank = rank;
    return card;
}

// Checks the four corner pixels and the centre. The opaque centre matters: a picture that is blank
// throughout would otherwise pass. An image without an alpha channel fails at once, before
// GetAlpha is asked for values it does not have.
bool CornersTransparent(const wxBitmap& bitmap) {
    const wxImage image = bitmap.ConvertToImage();
    if (!image.HasAlpha()) return false;
    const int w = image.GetWidth() - 1, h = image.GetHeight() - 1;
    return image.GetAlpha(0, 0) == 0 && image.GetAlpha(w, 0) == 0 && image.GetAlpha(0, h) == 0 &&
           image.GetAlpha(w, h) == 0 && image.GetAlpha(w / 2, h / 2) == 255;
}

// Gives the colour alone; a fully transparent pixel still has one, and some tests below read it.
wxColour Pixel(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

TEST_F(BitmapsTest, EveryFaceAndBackHasItsSizeAndTransparentCorners) {
    struct Design {
        int design, dpiIndex;
        wxSize sizes[2];
    };
    // The 2x pictures have twice the pixels and the scale factor 2: each
    // covers the card's size in window units, as the 1x one does.
    const Design designs[] = {
        {0, 0, {wxSize(74, 96), wxSize(92, 130)}},
        {0, 1, {wxSize(148, 192), wxSize(184, 260)}},
        {1, 0, {wxSize(68, 104), wxSize(88, 130)}},
        {1, 1, {wxSize(136, 208), wxSize(176, 260)}},
    };
    // Four table rows by two sizes make eight rounds, each with one back and 2 x 6 x 13 = 156
    // faces.
    for (const Design& d : designs) {
        for (int s = 0; s < 2; ++s) {
            // The faces share the same few checks, so the trace is what names the design,
            // resolution and size of a failure.
            SCOPED_TRACE(testing::Message() << "design " << d.design << " x" << d.dpiIndex + 1 << " size " << s);
            const wxBitmap* back = store->GetBack(d.design, d.dpiIndex, s);
            ASSERT_TRUE(back && back->IsOk());
            EXPECT_EQ(back->GetSize(), d.sizes[s]);
            EXPECT_EQ(back->GetScaleFactor(), d.dpiIndex + 1);
            // The logical size is the pixel size divided by the scale factor: 148 x 192 at factor
            // 2 gives 74 x 96, the same as the 1x picture.
            EXPECT_EQ(back->GetLogicalSize(), Bitmaps::CardPixelSize(d.design, s));
            EXPECT_TRUE(CornersTransparent(*back));
            // k is the letter set, 0 for English and 1 for Dutch. The rows are clubs, diamonds,
            // hearts, spades, then the clubs and diamonds of the four-colour deck; the columns run
            // from ace to two.
            for (int k = 0; k < 2; ++k)
                for (int row = 0; row < 6; ++row)
                    for (int col = 0; col < 13; ++col) {
                        const wxBitmap* face = store->GetFace(d.design, d.dpiIndex, k, s, row, col);
                        ASSERT_TRUE(face && face->IsOk()) << k << "/" << row << "/" << col;
                        EXPECT_EQ(face->GetSize(), d.sizes[s]);
                        EXPECT_EQ(face->GetLogicalSize(), Bitmaps::CardPixelSize(d.design, s));
                        EXPECT_TRUE(CornersTransparent(*face)) << k << "/" << row << "/" << col;
                    }
        }
    }
    EXPECT_EQ(store->GetFace(0, 2, 0, 0, 0, 0), nullptr);  // no third resolution
}

TEST_F(BitmapsTest, BackFollowsDesignSizeAndScale) {
    // A card without suit and rank is shown by its back.
    const Card none;
    settings->cardFace = 0;
    // IsSameAs compares the shared bitmap data, not the pixels: the lookup must return the stored
    // picture itself. A scale of 1.5 still takes the 1x picture; from 2.0 on it is the 2x one.
    EXPECT_TRUE(store->GetCard(none, 0, 1.5).IsSameAs(*store->GetBack(0, 0, 0)));
    for (double scale : {2.0, 3.0}) {
        EXPECT_TRUE(store->GetCard(none, 0, scale).IsSameAs(*store->GetBack(0, 1, 0))) << scale;
    }
    EXPECT_EQ(store->GetCardSize(1), wxSize(92, 130));
    EXPECT_EQ(store->GetCard(MakeCard(SUIT_HEARTS, 2), 1, 2.0).GetSize(), wxSize(184, 260));
    EXPECT_EQ(store->GetCard(MakeCard(SUIT_HEARTS, 2), 1, 2.0).GetLogicalSize(), wxSize(92, 130));

    settings->cardFace = 1;
    EXPECT_TRUE(store->GetCard(none, 1, 1.5).IsSameAs(*store->GetBack(1, 0, 1)));
    EXPECT_TRUE(store->GetCard(none, 1, 2.0).IsSameAs(*store->GetBack(1, 1, 1)));
    EXPECT_EQ(store->GetCardSize(0), wxSize(68, 104));
    // The pixel size follows the scale, 68 x 104 at 1.5 and 136 x 208 at 2.0, while the logical
    // size stays 68 x 104, so a layout does not shift with the display.
    EXPECT_EQ(store->GetCard(MakeCard(SUIT_SPADES, 1), 0, 1.5).GetSize(), wxSize(68, 104));
    EXPECT_EQ(store->GetCard(MakeCard(SUIT_SPADES, 1), 0, 2.0).GetSize(), wxSize(136, 208));
    EXPECT_EQ(store->GetCard(MakeCard(SUIT_SPADES, 1), 0, 2.0).GetLogicalSize(), wxSize(68, 104));
}

TEST_F(BitmapsTest, CardLookupFollowsSuitRankDeckAndLetters) {
    settings->cardFace = 1;
    struct Case {
        int suit, rank;
        bool fourColour;
        int cardLanguage;
        int row, cardSet;
    };
    // The four-colour deck moves clubs from row 0 to 4 and diamonds from row 1 to 5; hearts and
    // spades keep rows 2 and 3. Card language 1 selects letter set 0 and language 2 selects set 1.
    const Case cases[] = {
        {SUIT_CLUBS, 7, false, 1, 0, 0},    {SUIT_DIAMONDS, 7, false, 1, 1, 0}, {SUIT_HEARTS, 7, false, 1, 2, 0},
        {SUIT_SPADES, 7, false, 1, 3, 0},   {SUIT_CLUBS, 7, true, 1, 4, 0},     {SUIT_DIAMONDS, 7, true, 1, 5, 0},
        {SUIT_HEARTS, 7, true, 1, 2, 0},    {SUIT_SPADES, 7, true, 1, 3, 0},    {SUIT_HEARTS, 2, false, 2, 2, 1},
    };
    for (const Case& c : cases) {
        settings->fourColourDeck = c.fourColour;
        settings->cardLanguage = c.cardLanguage;
        const wxBitmap& got = store->GetCard(MakeCard(c.suit, c.rank), 1, 1.0);
        // The column is the rank less one, so rank 7 is column 6.
        EXPECT_TRUE(got.IsSameAs(*store->GetFace(1, 0, c.cardSet, 1, c.row, c.rank - 1)))
            << "suit " << c.suit << " four colour " << c.fourColour;
    }
}

// The four-colour deck's clubs and diamonds are drawn when first shown, the
// same as when the whole group is drawn at once; the other faces stay.
TEST_F(BitmapsTest, FourColourFacesMadeLaterMatchTheGroupDrawnAtOnce) {
    // This test has its own settings and store, because it depends on which faces have been drawn
    // so far, and the shared store may already hold the four-colour ones.
    FixedDisplaySettings own;
    own.hiDPI = false;
    own.cardFace = 1;
    own.sizeIndex = 1;
    own.fourColourDeck = false;
    Bitmaps later(*fontService, own);
    later.PrepareCurrentCards();
    // The address is kept for the comparison at the end: if it is unchanged, switching the deck
    // did not replace the spade.
    const wxBitmap* spade = later.GetFace(1, 0, 0, 1, 3, 0);
    ASSERT_NE(nullptr, spade);

    ModernBitmapFactory whole;
    // Draws the whole group in a separate factory, as the reference for the faces that the store
    // draws one by one.
    whole.GenerateCards(0, 0, 1);
    // Changed after the cards were prepared, so the store first learns of the four-colour deck in
    // the GetCard calls below.
    own.fourColourDeck = true;
    for (int suit : {SUIT_CLUBS, SUIT_DIAMONDS}) {
        // Both ends and the middle of a row: columns 0, 6 and 12.
        for (int rank : {1, 7, 13}) {
            SCOPED_TRACE(suit * 100 + rank);
            const wxImage got = later.GetCard(MakeCard(suit, rank), 1, 1.0).ConvertToImage();
            const wxBitmap* expected = whole.GetCard(0, 0, 1, suit == SUIT_CLUBS ? 4 : 5, rank - 1);
            ASSERT_NE(nullptr, expected);
            const wxImage want = expected->ConvertToImage();
            // Must hold before the memory comparisons, which read both images with the length
            // taken from one of them.
            ASSERT_EQ(want.GetSize(), got.GetSize());
            const size_t bytes = static_cast<size_t>(want.GetWidth()) * want.GetHeight();
            // An image has three colour bytes per pixel and keeps its alpha in a separate array of
            // one byte per pixel, hence the two comparisons with different lengths.
            EXPECT_EQ(0, std::memcmp(want.GetData(), got.GetData(), bytes * 3));
            EXPECT_EQ(0, std::memcmp(want.GetAlpha(), got.GetAlpha(), bytes));
        }
    }
    EXPECT_EQ(spade, later.GetFace(1, 0, 0, 1, 3, 0));
}

TEST_F(BitmapsTest, OutOfRangeSettingsAreKeptInsideTheTables) {
    // Values too high take the last entry: design 7 becomes 1, language 9 gives letter set 1 and
    // size 5 becomes 1. Negative ones take the first, as the second half shows.
    settings->cardFace = 7;
    settings->cardLanguage = 9;
    EXPECT_TRUE(store->GetCard(MakeCard(SUIT_HEARTS, 1), 5, 1.0).IsSameAs(*store->GetFace(1, 0, 1, 1, 2, 0)));
    settings->cardFace = -3;
    settings->cardLanguage = -1;
    EXPECT_TRUE(store->GetCard(MakeCard(SUIT_HEARTS, 1), -2, 1.0).IsSameAs(*store->GetFace(0, 0, 0, 0, 2, 0)));
    // The design is still -3 here and counts as 0, so this is the classic card's larger size.
    EXPECT_EQ(store->GetCardSize(9), wxSize(92, 130));
    // A card record with a rank outside 1-13 shows the back instead of reading past the table.
    EXPECT_TRUE(store->GetCard(MakeCard(SUIT_HEARTS, 20), 0, 1.0).IsSameAs(*store->GetBack(0, 0, 0)));
}

TEST_F(BitmapsTest, DutchLettersChangeOnlyTheFigureCards) {
    // Row 3 is spades; column 1 is the king and column 4 the ten.
    const wxImage kingEn = store->GetFace(1, 0, 0, 1, 3, 1)->ConvertToImage();
    const wxImage kingNl = store->GetFace(1, 0, 1, 1, 3, 1)->ConvertToImage();
    const wxImage tenEn = store->GetFace(1, 0, 0, 1, 3, 4)->ConvertToImage();
    const wxImage tenNl = store->GetFace(1, 0, 1, 1, 3, 4)->ConvertToImage();
    // One length serves both pairs, as the four pictures have the same design and size.
    const size_t bytes = static_cast<size_t>(kingEn.GetWidth()) * kingEn.GetHeight() * 3;
    EXPECT_NE(0, memcmp(kingEn.GetData(), kingNl.GetData(), bytes));
    // The ten is the counterpart: its index is a number, so the two letter sets must give
    // identical pixels.
    EXPECT_EQ(0, memcmp(tenEn.GetData(), tenNl.GetData(), bytes));
}

TEST_F(BitmapsTest, ClassicCentrePictureAndFigureFrame) {
    // Size 0: centre cell 38 x 77 at (18, 9); a figure has a frame one pixel outside it.
    const wxImage ace = store->GetFace(0, 0, 0, 0, 3, 0)->ConvertToImage();
    const wxImage king = store->GetFace(0, 0, 0, 0, 2, 1)->ConvertToImage();
    // The ace has no frame, so the places where the king has one are white.
    EXPECT_EQ(Pixel(ace, 17, 8), *wxWHITE);
    EXPECT_EQ(Pixel(ace, 17, 48), *wxWHITE);
    // The frame's lines follow from the cell: left 18 - 1 = 17, right 18 + 38 = 56, top 9 - 1 = 8
    // and bottom 9 + 77 = 86. The points are its four corners and one more on the left and bottom
    // lines.
    for (const wxPoint& p : {wxPoint(17, 8), wxPoint(56, 8), wxPoint(17, 86), wxPoint(56, 86), wxPoint(17, 48),
                             wxPoint(40, 86)}) {
        EXPECT_EQ(Pixel(king, p.x, p.y), *wxBLACK) << p.x << "," << p.y;
    }
    EXPECT_NE(Pixel(king, 18, 9), *wxBLACK);  // inside the frame: the figure's background
}

// Corner cells: classic bottom right is the top left turned over, modern is
// the same cell; only the card's rounded outline differs there.
TEST_F(BitmapsTest, CornerIndexesOfBothDesigns) {
    const wxImage classic = store->GetFace(0, 0, 0, 1, 2, 0)->ConvertToImage();  // ace of hearts
    const int cw = 20, ch = 50, W = 92, H = 130;
    int differ = 0;
    // Starts at 2 to leave out the card's own edge.
    for (int y = 2; y < ch; ++y)
        for (int x = 2; x < cw; ++x) {
            if (x < 6 && y < 6) continue;  // the rounded outline itself
            // Turning by 180 degrees takes (x, y) to (91 - x, 129 - y) on this 92 x 130 card: (2,
            // 10) is compared with (89, 119).
            if (Pixel(classic, x, y) != Pixel(classic, W - 1 - x, H - 1 - y)) ++differ;
        }
    EXPECT_EQ(differ, 0);

    const wxImage modern = store->GetFace(1, 0, 0, 1, 2, 0)->ConvertToImage();
    const int mw = 34, mh = 70, MW = 88, MH = 130;
    differ = 0;
    int ink = 0;
    for (int y = 2; y < mh - 2; ++y)
        for (int x = 2; x < mw - 2; ++x) {
            // The second condition leaves out the far end of the cell. In the bottom right copy
            // that part lies on the card's rounded corner, although it is plain in the top left
            // one.
            if ((x < 6 && y < 6) || (x >= mw - 6 && y >= mh - 6)) continue;  // the rounded outline
            // The copy is shifted, not turned: the bottom right cell begins at (88 - 34, 130 - 70)
            // = (54, 60), so (10, 10) is compared with (64, 70).
            if (Pixel(modern, x, y) != Pixel(modern, MW - mw + x, MH - mh + y)) ++differ;
            // Counts the pixels that are not white, because two blank cells would also show no
            // differences.
            if (Pixel(modern, x, y) != *wxWHITE) ++ink;
        }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(ink, 100);
}

TEST_F(BitmapsTest, BackFramesAreInsetByTheirDesign) {
    const wxColour blue(0, 82, 156);
    struct Case {
        int design, blueInset, whiteInset, pictureInset;
    };
    // Going inwards from the left edge, the classic back is white up to pixel 3, blue from 4,
    // white again at 6 and picture from 7. The modern one has each step one pixel earlier.
    for (const Case& c : {Case{0, 4, 6, 7}, Case{1, 3, 5, 6}}) {
        const wxImage back = store->GetBack(c.design, 0, 0)->ConvertToImage();
        // Half the height keeps the samples clear of the rounded corners and of the frame's
        // horizontal lines.
        const int y = back.GetHeight() / 2;
        EXPECT_EQ(Pixel(back, c.blueInset - 1, y), *wxWHITE) << c.design;
        EXPECT_EQ(Pixel(back, c.blueInset, y), blue) << c.design;
        EXPECT_EQ(Pixel(back, c.whiteInset, y), *wxWHITE) << c.design;
        const wxColour picture = Pixel(back, c.pictureInset, y);
        // Ranges, because the picture's own pixel is not known here. A picture added at 15 percent
        // to this blue can raise a channel by 38 at most, which gives a blue of 156 to 194 and a
        // red of 0 to 38.
        EXPECT_GE(picture.Blue(), 156) << c.design;
        EXPECT_LT(picture.Red(), 60) << c.design;
    }
}

TEST_F(BitmapsTest, SymbolsBySizeTypeAndDeck) {
    const wxBitmap& largest = store->GetSymbol(fontService->GetFontSize(6), 4);
    // A text size beyond the table takes the nearest end: 200 points gives the largest symbol and
    // 1 point the smallest.
    EXPECT_TRUE(store->GetSymbol(200, 4).IsSameAs(largest));
    EXPECT_TRUE(store->GetSymbol(1, 4).IsSameAs(store->GetSymbol(fontService->GetFontSize(0), 4)));

    const wxImage block = store->GetSymbol(12, 9).ConvertToImage();
    // An unknown type such as 9 falls back to type 0, a solid black block.
    EXPECT_TRUE(store->GetSymbol(12, 9).IsSameAs(store->GetSymbol(12, 0)));
    EXPECT_EQ(block.GetAlpha(block.GetWidth() / 2, block.GetHeight() / 2), 255);
    EXPECT_EQ(Pixel(block, 0, 0), *wxBLACK);

    settings->fourColourDeck = true;
    // With the four-colour deck on, types 1 and 2 give the pictures of types 6 and 7, so callers
    // can go on asking for the ordinary types.
    EXPECT_TRUE(store->GetSymbol(12, 1).IsSameAs(store->GetSymbol(12, 6)));
    EXPECT_TRUE(store->GetSymbol(12, 2).IsSameAs(store->GetSymbol(12, 7)));
    // The corner pixel can be used to read the colour even if the glyph leaves it transparent: the
    // colour fills the whole bitmap and the shape is in the alpha channel.
    EXPECT_EQ(Pixel(store->GetSymbol(12, 1).ConvertToImage(), 0, 0), wxColour(0, 150, 0));

    // A glyph has ink and stands on the text's baseline, so its lower rows are empty.
    const wxImage heart = store->GetSymbol(12, 3).ConvertToImage();
    int inked = 0;
    // Pixels more than half opaque count as ink, which leaves out the faint edges of the glyph.
    for (int y = 0; y < heart.GetHeight(); ++y)
        for (int x = 0; x < heart.GetWidth(); ++x) inked += heart.GetAlpha(x, y) > 128;
    EXPECT_GT(inked, 10);
    EXPECT_EQ(heart.GetAlpha(heart.GetWidth() / 2, heart.GetHeight() - 1), 0);
}

// For a context drawn at twice the pixels, a symbol is drawn at twice the
// pixels for the same text size: it covers the place of the 1x symbol beside
// the text, and its ink is about four times as many pixels, not a copy of
// the 1x pixels enlarged.
TEST_F(BitmapsTest, SymbolsForTwiceThePixelsCoverTheSamePlace) {
    for (int d = 0; d < Bitmaps::SYMBOL_SIZES; ++d) {
        const int points = fontService->GetFontSize(d);
        for (int type = 1; type <= 4; ++type) {
            SCOPED_TRACE(testing::Message() << points << " points, type " << type);
            const wxBitmap& one = store->GetSymbol(points, type, 1.0);
            const wxBitmap two = store->GetSymbol(points, type, 2.0);
            EXPECT_EQ(one.GetScaleFactor(), 1.0);
            EXPECT_EQ(two.GetScaleFactor(), 2.0);
            EXPECT_EQ(two.GetLogicalSize(), one.GetSize());
            EXPECT_EQ(two.GetSize(), one.GetSize() * 2);
            // Symbols switch resolution as the cards do: a scale of 3.0 shares the 2x bitmap and
            // 1.5 shares the 1x one.
            EXPECT_TRUE(store->GetSymbol(points, type, 3.0).IsSameAs(two));
            EXPECT_TRUE(store->GetSymbol(points, type, 1.5).IsSameAs(store->GetSymbol(points, type, 1.0)));
            // Adds up the alpha values and divides by 255, so a half covered edge pixel counts as
            // half a pixel of ink.
            auto ink = [](const wxBitmap& bitmap) {
                const wxImage image = bitmap.ConvertToImage();
                long sum = 0;
                for (int y = 0; y < image.GetHeight(); ++y)
                    for (int x = 0; x < image.GetWidth(); ++x) sum += image.GetAlpha(x, y);
                return sum / 255.0;
            };
            // Twice the width and height give about four times the ink. The tolerance of 1.2
            // accepts ratios from 2.8 to 5.2, since small glyphs are rounded differently, and the
            // floor of 1.0 avoids dividing by zero.
            EXPECT_NEAR(ink(two) / std::max(1.0, ink(one)), 4.0, 1.2);
            // Not the 1x pixels doubled: somewhere a pair of 2x pixels that
            // one 1x pixel would cover differ.
            const wxImage big = two.ConvertToImage();
            bool finer = false;
            // Steps through blocks of 2 x 2 pixels and compares the diagonal pair in each. In an
            // enlarged 1x picture the pixels of a block would be equal, so one unequal pair is
            // enough and ends both loops.
            for (int y = 0; y + 1 < big.GetHeight() && !finer; y += 2)
                for (int x = 0; x + 1 < big.GetWidth() && !finer; x += 2)
                    finer = big.GetAlpha(x, y) != big.GetAlpha(x + 1, y + 1);
            EXPECT_TRUE(finer);
        }
    }
}

TEST_F(BitmapsTest, HigherDpiTakesTheNextGlyphAtlas) {
    // Glyph widths: atlas 3 is 15 pixels wide, atlas 4 is 19, atlas 6 is 27.
    Fonts highDpi(*settings);
    // The resolution is set before the store is built on these fonts. 120 is 1.25 times the usual
    // 96, enough to move size 3 from the 15 pixel atlas to the 19 pixel one.
    highDpi.SetDPI(120);
    Bitmaps store120(highDpi, *settings);
    Fonts normal(*settings);
    normal.SetDPI(96);
    Bitmaps store96(normal, *settings);
    EXPECT_EQ(store96.GetSymbol(normal.GetFontSize(3), 4).GetWidth(), 15);
    EXPECT_EQ(store120.GetSymbol(highDpi.GetFontSize(3), 4).GetWidth(), 19);
    // Size 6 already uses the last atlas at 96, so the higher resolution cannot take a larger one
    // and the width stays 27.
    EXPECT_EQ(store120.GetSymbol(highDpi.GetFontSize(6), 4).GetWidth(), 27);
    EXPECT_EQ(store96.GetSymbol(normal.GetFontSize(6), 4).GetWidth(), 27);
}

TEST_F(BitmapsTest, IconsHaveTheirSizes) {
    struct Case {
        int sizeIndex;
        double scale;
        wxSize link, document;
    };
    // The sizes are written out because they cannot all be had by doubling: the document icon goes
    // from 13 x 15 to 25 x 30. A scale of 2.5 uses the 2x icons.
    for (const Case& c : {Case{0, 1.0, {18, 7}, {13, 15}}, Case{1, 1.0, {21, 8}, {14, 17}},
                          Case{0, 2.0, {36, 14}, {25, 30}}, Case{1, 2.5, {42, 16}, {30, 35}}}) {
        settings->sizeIndex = c.sizeIndex;
        EXPECT_EQ(store->GetLinkIcon(c.scale).GetSize(), c.link);
        EXPECT_EQ(store->GetDocumentIcon(c.scale).GetSize(), c.document);
        // The 2x icons cover the 1x icons' place.
        EXPECT_EQ(store->GetLinkIcon(c.scale).GetLogicalSize(), store->GetLinkIcon(1.0).GetSize());
    }
    EXPECT_EQ(store->GetShoppingCart(0, 1.0).GetSize(), wxSize(14, 14));
    EXPECT_EQ(store->GetShoppingCart(2, 2.0).GetSize(), wxSize(36, 36));
    // Index 5 is past the end and takes the last size, 18 x 18, the same that index 2 shows at 2x
    // as 36 x 36.
    EXPECT_EQ(store->GetShoppingCart(5, 1.0).GetSize(), wxSize(18, 18));
    for (const wxBitmapBundle& bundle : store->videoIcons) {
        ASSERT_TRUE(bundle.IsOk());
        EXPECT_EQ(bundle.GetDefaultSize(), wxSize(16, 16));
        // A bundle must deliver the size asked for, here four times its default.
        EXPECT_EQ(bundle.GetBitmap(wxSize(64, 64)).GetSize(), wxSize(64, 64));
    }
    const wxImage orange = store->videoIcons[0].GetBitmap(wxSize(32, 32)).ConvertToImage();
    // The centre of the icon, away from any smoothed edge, shows the plain fill colour.
    EXPECT_EQ(Pixel(orange, 16, 16), wxColour(253, 143, 63));
}

TEST(TintImageTest, MultipliesByTheColourExceptTheMask) {
    wxImage image(2, 1);
    image.SetRGB(0, 0, 255, 255, 255);
    image.SetRGB(1, 0, 255, 0, 255);
    image.SetMaskColour(255, 0, 255);
    // TintImage changes the image it is given, so the white case works on a copy and the original
    // stays fresh for the grey one.
    wxImage copy = image.Copy();
    TintImage(copy, *wxWHITE);
    EXPECT_EQ(Pixel(copy, 0, 0), *wxWHITE);
    TintImage(image, wxColour(160, 160, 160));
    // Each channel is multiplied and divided by 255: white, 255 x 160 / 255, becomes 160. The
    // masked pixel keeps its exact colour, as it would no longer match the mask otherwise.
    EXPECT_EQ(Pixel(image, 0, 0), wxColour(160, 160, 160));
    EXPECT_EQ(Pixel(image, 1, 0), wxColour(255, 0, 255));
}

TEST(TintedBitmapTest, RedChannelBecomesAlpha) {
    wxImage shape(2, 1);
    shape.SetRGB(0, 0, 255, 0, 0);
    shape.SetRGB(1, 0, 40, 0, 0);
    const wxImage tinted = MakeTintedBitmap(wxColour(10, 20, 30), shape).ConvertToImage();
    EXPECT_EQ(tinted.GetAlpha(0, 0), 255);
    EXPECT_EQ(tinted.GetAlpha(1, 0), 40);
    // The colour stays at full strength where the alpha is just 40; it is not multiplied by the
    // alpha.
    EXPECT_EQ(Pixel(tinted, 1, 0), wxColour(10, 20, 30));
}

TEST(ModernFactoryTest, WrongAtlasIsReportedAndStillGivesEveryCard) {
    ModernBitmapFactory factory;
    // An atlas of 100 x 100 does not have the dimensions the factory expects.
    factory.SetAtlas(0, CardArt::TransparentImage(100, 100));
    factory.GenerateCards(0, 0, 0);
    factory.GenerateCards(0, 0, 1);
    // Two groups were generated from the same wrong atlas, yet it counts as one error.
    EXPECT_EQ(factory.GetDimensionErrors(), 1);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 13; ++col) {
            const wxBitmap* card = factory.GetCard(0, 0, 0, row, col);
            ASSERT_TRUE(card && card->IsOk());
            EXPECT_EQ(card->GetSize(), wxSize(68, 104));
        }
    // Taking a card hands the picture to the caller and empties its place, so a later GetCard for
    // it returns null.
    auto taken = factory.TakeCard(0, 0, 0, 0, 0);
    EXPECT_TRUE(taken && taken->IsOk());
    EXPECT_EQ(factory.GetCard(0, 0, 0, 0, 0), nullptr);
}

TEST(CardHelpersTest, TintedPictureShowsThePictureAtFifteenPercent) {
    wxImage picture(4, 4);
    picture.SetRGB(wxRect(0, 0, 4, 4), 200, 100, 0);
    // One white pixel in the flat picture shows which source pixel is sampled: with the area
    // starting at (1, 1), it must turn up at (1, 0) in the result.
    picture.SetRGB(2, 1, 255, 255, 255);
    // Area (1, 1, 2, 2) in card units, 1x: samples picture pixels (1..2, 1..2).
    const wxImage tinted = MakeTintedPicture(picture, wxRect(1, 1, 2, 2), 1, wxColour(0, 82, 156));
    ASSERT_EQ(tinted.GetSize(), wxSize(2, 2));
    EXPECT_EQ(Pixel(tinted, 0, 0), wxColour(30, 97, 156));   // 0 + 200 x 0.15, 82 + 15, 156 + 0
    EXPECT_EQ(Pixel(tinted, 1, 0), wxColour(38, 120, 194));  // white: 255 x 0.15 = 38
    // Channels stop at 255.
    const wxImage bright = MakeTintedPicture(picture, wxRect(0, 0, 1, 1), 1, wxColour(250, 250, 250));
    // 250 + 30 and 250 + 15 both pass 255 and are cut off there instead of wrapping round; blue
    // gets nothing added and stays 250.
    EXPECT_EQ(Pixel(bright, 0, 0), wxColour(255, 255, 250));
    // An alpha channel weakens the picture; at 2x the area has twice the pixels.
    picture.SetAlpha();
    // 16 is one alpha byte for each pixel of the 4 x 4 picture. With all of them zero the picture
    // adds nothing, and the plain tint colour must remain.
    memset(picture.GetAlpha(), 0, 16);
    const wxImage faint = MakeTintedPicture(picture, wxRect(0, 0, 2, 2), 2, wxColour(0, 82, 156));
    EXPECT_EQ(faint.GetSize(), wxSize(4, 4));
    EXPECT_EQ(Pixel(faint, 3, 3), wxColour(0, 82, 156));
}

TEST(CardHelpersTest, RotationAndRowOrder) {
    wxImage image(3, 2);
    image.SetRGB(0, 0, 1, 2, 3);
    image.SetRGB(2, 1, 9, 8, 7);
    const wxImage turned = Rotated180(image);
    // In a 3 x 2 image, (x, y) moves to (2 - x, 1 - y), so the two marked corners change places.
    EXPECT_EQ(Pixel(turned, 2, 1), wxColour(1, 2, 3));
    EXPECT_EQ(Pixel(turned, 0, 0), wxColour(9, 8, 7));
    // Atlas rows spades, hearts, diamonds, clubs, blue diamonds, green clubs.
    const int expected[] = {3, 2, 1, 0, 5, 4};
    // The first four rows are in reverse order and the last two are swapped: the store has clubs
    // before diamonds in both groups, while the atlas has them after.
    for (int row = 0; row < 6; ++row) EXPECT_EQ(StoreRowOfAtlasRow(row), expected[row]) << row;
}

TEST(CardHelpersTest, PastedCellKeepsTheCardsTransparency) {
    wxImage card = MakeCardTemplate(68, 104, 1, 1);
    wxImage cell(4, 4);
    cell.SetRGB(wxRect(0, 0, 4, 4), 255, 0, 0);
    // Read before pasting, since the corner's smoothed edge is compared with it afterwards.
    const unsigned char edge = card.GetAlpha(1, 1);
    PasteCell(card, 0, 0, cell, wxRect(0, 0, 4, 4));
    EXPECT_EQ(card.GetAlpha(0, 0), 0);  // the rounded corner stays transparent
    EXPECT_EQ(card.GetAlpha(1, 1), edge);
    // (3, 3) is the last pixel of the 4 x 4 cell and lies inside the rounded corner, so it is red
    // and opaque.
    EXPECT_EQ(Pixel(card, 3, 3), wxColour(255, 0, 0));
    EXPECT_EQ(card.GetAlpha(3, 3), 255);
    EXPECT_EQ(Pixel(card, 30, 50), *wxWHITE);
    // A cell partly outside the card is cut off, not written past the image.
    PasteCell(card, 66, 102, cell, wxRect(0, 0, 4, 4));
    // At (66, 102) just 2 x 2 pixels of the cell fit on the 68 x 104 card. The corner pixel among
    // them takes the colour but stays transparent.
    EXPECT_EQ(Pixel(card, 66, 102), wxColour(255, 0, 0));
    EXPECT_EQ(card.GetAlpha(67, 103), 0);
}

// Writes a sheet of every card of a design: four suit rows, the four-colour
// rows, the Dutch figures and the backs, on the table's green.
void WriteSheet(Bitmaps& store, int design, const wxString& path) {
    const int s = 1, gap = 6;
    const wxSize card = Bitmaps::CardPixelSize(design, s);
    // Puts the store's rows in the order spades, hearts, diamonds, clubs, green clubs, blue
    // diamonds.
    const int rows[] = {3, 2, 1, 0, 4, 5};
    // Seven rows: six of faces and one for the figures, backs and small cards. A classic sheet is
    // 6 + 13 x 98 = 1280 wide and 6 + 7 x 136 = 958 high.
    const int width = gap + 13 * (card.x + gap), height = gap + 7 * (card.y + gap);
    wxBitmap sheet(width, height, 24);
    {
        // The inner block destroys the context before the sheet is saved; until then the bitmap is
        // still selected into it and drawing may not be complete.
        wxMemoryDC dc(sheet);
        dc.SetBackground(wxBrush(wxColour(0, 128, 0)));
        dc.Clear();
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 13; ++c)
                dc.DrawBitmap(*store.GetFace(design, 0, 0, s, rows[r], c), gap + c * (card.x + gap),
                              gap + r * (card.y + gap), true);
        int x = gap;
        const int y = gap + 6 * (card.y + gap);
        // Columns 1 to 3 are king, queen and jack, the cards whose letters depend on the language.
        for (int c = 1; c <= 3; ++c, x += card.x + gap) dc.DrawBitmap(*store.GetFace(design, 0, 1, s, 3, c), x, y, true);
        for (int size = 0; size < 2; ++size, x += card.x + gap)
            dc.DrawBitmap(*store.GetBack(design, 0, size), x, y, true);
        const wxSize small = Bitmaps::CardPixelSize(design, 0);
        // Four faces in the smaller size, alternating hearts and diamonds in columns 0, 3, 6 and
        // 9: ace, jack, eight and five.
        for (int c = 0; c < 4; ++c, x += small.x + gap)
            dc.DrawBitmap(*store.GetFace(design, 0, 0, 0, 2 - c % 2, c * 3), x, y, true);
    }
    sheet.SaveFile(path, wxBITMAP_TYPE_PNG);
}

TEST_F(BitmapsTest, WritesCardSheetsWhenAsked) {
    const char* folder = std::getenv("TOLVENMARK_CARD_SHEETS");
    // Leaves the test as skipped, so an ordinary run writes no files.
    if (!folder) GTEST_SKIP() << "TOLVENMARK_CARD_SHEETS not set";
    // Saving as PNG needs this handler. It is added just once, and wxImage then owns it.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    WriteSheet(*store, 0, wxString(folder) + "/cards-classic.png");
    WriteSheet(*store, 1, wxString(folder) + "/cards-modern.png");
}

}  // namespace
