#pragma once
// The program's own pictures, drawn here at start-up instead of being loaded:
// the rank-and-suit atlases and back pictures of both card designs, the suit
// glyph atlases of inline text and the small icons. Every atlas keeps the
// grid that the card generators cut it by: 13 rank columns (ace, king, queen,
// jack, ten ... two) by 6 suit rows (spades, hearts, diamonds, clubs, blue
// diamonds, green clubs). Greyscale pictures (glyph atlases, icons, back
// pictures) are white ink on black; coloured atlases carry an alpha channel.
#include <wx/colour.h>
#include <wx/image.h>
#include <wx/string.h>

namespace CardArt {

constexpr int RANK_COLUMNS = 13;
constexpr int ATLAS_ROWS = 6;

// Suit drawn in an atlas row (1 clubs, 2 diamonds, 3 hearts, 4 spades).
int SuitOfAtlasRow(int row);
// Ink colour of an atlas row.
wxColour ColourOfAtlasRow(int row);
// Rank sign of a rank column: card set 0 English (A K Q J), 1 Dutch (A H V B).
wxString RankSign(int cardSet, int column);

// A transparent RGBA image.
wxImage TransparentImage(int width, int height);

// Classic material; d pixels a card unit (1, or 2 for a desktop scaled
// twice: the same drawing with twice the pixels).
wxImage ClassicCentreAtlas(int sizeIndex, int d = 1);
wxImage ClassicCornerAtlas(int cardSet, int sizeIndex, int d = 1);
wxImage ClassicBackPicture(int sizeIndex, int d = 1);

// Modern material; dpiIndex 0 is 1x, 1 is 2x (twice the pixels).
wxImage ModernAtlas(int dpiIndex, int cardSet, int sizeIndex);
wxImage ModernBackPicture(int dpiIndex, int sizeIndex);

// Suit glyph atlas `index` (0-6) of inline text: six cells (spade, club,
// diamond, heart, club, diamond) on one row, each glyph standing on the
// atlas's baseline row.
struct GlyphAtlasLayout {
    int width, height, cellWidth, cellHeight, baseline, leftTrim, rightTrim;
};
constexpr int GLYPH_ATLAS_COUNT = 7;
const GlyphAtlasLayout& GlyphAtlasDescriptor(int index);
// The layout of atlas `index` drawn at `factor` pixels a unit: every size
// multiplied.
GlyphAtlasLayout GlyphAtlasDescriptor(int index, int factor);
// The atlas at `factor` pixels a unit (1: the sizes of the descriptor; 2:
// twice the pixels, drawn for a desktop scaled twice).
wxImage GlyphAtlas(int index, int factor = 1);

// Icons, greyscale at the given pixel size (the double-resolution variants
// are the same drawing at twice the pixels).
enum class Icon { Link, Document, ShoppingCart, VideoCamera };
wxImage IconPicture(Icon icon, int width, int height);

}  // namespace CardArt
