/*
 * Paints the card artwork as wxImage pictures: the classic and modern atlases, card backs, suit
 * glyphs and icons. The atlas functions walk a grid of rank columns and suit rows, look up a
 * cell's suit and colour, and pass its box to a helper that draws there. Shapes go through a
 * wxGraphicsContext, which writes its pixels back to the image when it is destroyed, so code that
 * reads or blends pixels directly has to run after that. Rank signs sit in two static caches
 * without a lock, so make pictures with signs on one thread at a time.
 */
#include "app/bitmapartwork.h"

#include <wx/font.h>
#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace CardArt {
namespace {

// DrawCourtHalf compares the robe with kRed by value to choose the tunic, so another row colour
// with the same numbers would get the blue tunic as well.
const wxColour kBlack(0, 0, 0);
const wxColour kRed(208, 0, 24);
const wxColour kBlue(16, 48, 255);
const wxColour kGreen(48, 160, 16);
const wxColour kWhite(255, 255, 255);
const wxColour kGold(230, 178, 34);
const wxColour kCream(255, 247, 222);
const wxColour kSkin(250, 221, 184);
const wxColour kInk(40, 30, 20);

const double kPi = 3.14159265358979323846;

// Doubles let a cell be split at fractions: half of a cell 77 high is 38.5.
struct Box {
    double x, y, w, h;
};

// The result can be null, so callers test it before drawing. The image has to outlive the context.
std::unique_ptr<wxGraphicsContext> ContextOn(wxImage& image) {
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
    if (gc) {
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        gc->SetInterpolationQuality(wxINTERPOLATION_GOOD);
    }
    return gc;
}

// Suit outlines in a unit box, mapped onto `b`.
void AddSuitPath(wxGraphicsPath& p, int suit, const Box& b) {
    // Outlines are given in fractions of the box: with b.x = 10 and b.w = 20, X(0.25) is 15. A box
    // that is not square stretches the suit with it.
    auto X = [&](double u) { return b.x + u * b.w; };
    auto Y = [&](double v) { return b.y + v * b.h; };
    // Any number other than 2, 3 and 4 ends in the club.
    switch (suit) {
        case 2:  // diamond with slightly drawn-in sides
            p.MoveToPoint(X(0.5), Y(0.0));
            // The middle of the straight edge would be (0.71, 0.25); the control point lies a
            // little nearer the centre and so bends the side inwards.
            p.AddQuadCurveToPoint(X(0.68), Y(0.28), X(0.92), Y(0.5));
            p.AddQuadCurveToPoint(X(0.68), Y(0.72), X(0.5), Y(1.0));
            p.AddQuadCurveToPoint(X(0.32), Y(0.72), X(0.08), Y(0.5));
            p.AddQuadCurveToPoint(X(0.32), Y(0.28), X(0.5), Y(0.0));
            p.CloseSubpath();
            break;
        case 3:  // heart
            // Runs from the lower tip up the left side and down the right. The right half repeats
            // the left with u replaced by 1 - u, so a change to one half needs the same change in
            // the other.
            p.MoveToPoint(X(0.5), Y(1.0));
            p.AddCurveToPoint(X(0.12), Y(0.72), X(0.0), Y(0.47), X(0.0), Y(0.28));
            p.AddCurveToPoint(X(0.0), Y(0.1), X(0.13), Y(0.0), X(0.27), Y(0.0));
            p.AddCurveToPoint(X(0.38), Y(0.0), X(0.46), Y(0.07), X(0.5), Y(0.18));
            p.AddCurveToPoint(X(0.54), Y(0.07), X(0.62), Y(0.0), X(0.73), Y(0.0));
            p.AddCurveToPoint(X(0.87), Y(0.0), X(1.0), Y(0.1), X(1.0), Y(0.28));
            p.AddCurveToPoint(X(1.0), Y(0.47), X(0.88), Y(0.72), X(0.5), Y(1.0));
            p.CloseSubpath();
            break;
        case 4:  // spade: a turned heart on a flared stem
            p.MoveToPoint(X(0.5), Y(0.0));
            p.AddCurveToPoint(X(0.86), Y(0.3), X(1.0), Y(0.46), X(1.0), Y(0.62));
            p.AddCurveToPoint(X(1.0), Y(0.78), X(0.88), Y(0.86), X(0.75), Y(0.86));
            p.AddCurveToPoint(X(0.65), Y(0.86), X(0.57), Y(0.81), X(0.53), Y(0.73));
            // The stem leaves the right lobe at (0.53, 0.73) and meets the left one at (0.47,
            // 0.73), so lobes and stem are one closed outline.
            p.AddQuadCurveToPoint(X(0.55), Y(0.91), X(0.7), Y(1.0));
            p.AddLineToPoint(X(0.3), Y(1.0));
            p.AddQuadCurveToPoint(X(0.45), Y(0.91), X(0.47), Y(0.73));
            p.AddCurveToPoint(X(0.43), Y(0.81), X(0.35), Y(0.86), X(0.25), Y(0.86));
            p.AddCurveToPoint(X(0.12), Y(0.86), X(0.0), Y(0.78), X(0.0), Y(0.62));
            p.AddCurveToPoint(X(0.0), Y(0.46), X(0.14), Y(0.3), X(0.5), Y(0.0));
            p.CloseSubpath();
            break;
        default: {  // club: three leaves and a flared stem
            const double r = 0.225;
            p.AddEllipse(X(0.5 - r), Y(0.03), 2 * r * b.w, 2 * r * b.h);
            p.AddEllipse(X(0.02), Y(0.35), 2 * r * b.w, 2 * r * b.h);
            p.AddEllipse(X(0.98 - 2 * r), Y(0.35), 2 * r * b.w, 2 * r * b.h);
            // The three leaves leave the point (0.5, 0.5) uncovered; this smaller ellipse closes
            // that gap.
            p.AddEllipse(X(0.36), Y(0.36), 0.28 * b.w, 0.28 * b.h);
            p.MoveToPoint(X(0.46), Y(0.55));
            p.AddQuadCurveToPoint(X(0.45), Y(0.88), X(0.28), Y(1.0));
            p.AddLineToPoint(X(0.72), Y(1.0));
            p.AddQuadCurveToPoint(X(0.55), Y(0.88), X(0.54), Y(0.55));
            p.CloseSubpath();
            break;
        }
    }
}

// Leaves the transparent pen and the suit's brush set in the context, so a caller that strokes
// lines afterwards has to set its own pen again.
void FillSuit(wxGraphicsContext& gc, int suit, const Box& b, const wxColour& colour) {
    wxGraphicsPath p = gc.CreatePath();
    AddSuitPath(p, suit, b);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(colour));
    // The club's ellipses overlap and run in the same direction, so the winding rule fills their
    // overlaps; the odd-even rule would punch holes there.
    gc.FillPath(p, wxWINDING_RULE);
}

// Suit turned by 180 degrees about the box centre.
void FillSuitTurned(wxGraphicsContext& gc, int suit, const Box& b, const wxColour& colour) {
    // With the origin at the box centre, a half turn maps the box onto itself. Without the shift
    // the suit would swing round the context's origin and out of its cell.
    gc.PushState();
    gc.Translate(b.x + b.w / 2, b.y + b.h / 2);
    gc.Rotate(kPi);
    FillSuit(gc, suit, Box{-b.w / 2, -b.h / 2, b.w, b.h}, colour);
    gc.PopState();
}

// --- rank signs -----------------------------------------------------------

// A rank sign drawn large once, cut to its ink: white RGB, coverage in alpha.
const wxImage& RankInk(const wxString& sign, bool serif) {
    // The colour is not part of the key, because BlendMask adds it later and one picture can serve
    // every suit row. Inserting into a std::map does not move its entries, so references returned
    // earlier stay valid.
    static std::map<std::pair<wxString, bool>, wxImage> cache;
    const auto key = std::make_pair(sign, serif);
    auto found = cache.find(key);
    if (found != cache.end()) return found->second;

    wxImage canvas = TransparentImage(320, 200);
    {
        // The enclosing braces end the context before the alpha channel is read below; read
        // earlier, it could still be empty.
        auto gc = ContextOn(canvas);
        if (gc) {
            wxFont font(wxFontInfo(90).Family(serif ? wxFONTFAMILY_ROMAN : wxFONTFAMILY_SWISS).Bold());
            font.SetFaceName(serif ? "Liberation Serif" : "DejaVu Sans");
            gc->SetFont(font, kWhite);
            gc->DrawText(sign, 10, 10);
        }
    }
    // Cut to the ink's bounding box.
    const int w = canvas.GetWidth(), h = canvas.GetHeight();
    const unsigned char* a = canvas.GetAlpha();
    // The box starts inside out, so the first inked pixel sets all four sides, and x1 stays at -1
    // when there is no ink.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Alpha of 8 or less out of 255 counts as empty, so the faintest antialiased fringe
            // does not widen the box.
            if (a[y * w + x] > 8) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    // Both ends are inclusive, hence the + 1: ink from x = 14 to x = 63 is 50 wide. An empty
    // drawing becomes a single transparent pixel, which is cached too and which DrawRankSign
    // recognises by its height.
    wxImage ink = x1 < 0 ? TransparentImage(1, 1) : canvas.GetSubImage(wxRect(x0, y0, x1 - x0 + 1, y1 - y0 + 1));
    return cache.emplace(key, ink).first->second;
}

// Blends a coverage mask (alpha of `mask`) in `colour` onto `dst` at (x, y).
void BlendMask(wxImage& dst, int x, int y, const wxImage& mask, const wxColour& colour) {
    const int mw = mask.GetWidth(), mh = mask.GetHeight();
    const int dw = dst.GetWidth(), dh = dst.GetHeight();
    const unsigned char* ma = mask.GetAlpha();
    unsigned char* rgb = dst.GetData();
    // A target without an alpha channel counts as opaque and takes the simpler mix in the else
    // branch.
    unsigned char* da = dst.HasAlpha() ? dst.GetAlpha() : nullptr;
    const int c[3] = {colour.Red(), colour.Green(), colour.Blue()};
    for (int j = 0; j < mh; ++j) {
        const int ty = y + j;
        // Rows off the target are skipped, as are columns below, so the mask may hang over an edge
        // or start at a negative position.
        if (ty < 0 || ty >= dh) continue;
        for (int i = 0; i < mw; ++i) {
            const int tx = x + i;
            if (tx < 0 || tx >= dw) continue;
            // A mask without alpha covers its whole rectangle.
            const int cov = ma ? ma[j * mw + i] : 255;
            if (cov == 0) continue;
            const int t = ty * dw + tx;
            if (da) {
                // "over" compositing onto a possibly transparent pixel
                const int aDst = da[t];
                // Coverage 128 on an empty pixel gives aOut = 128 and a colour of c * 128 / 128 =
                // c, so soft edges keep the pure ink colour. On an opaque pixel aOut is 128 + 127
                // = 255.
                const int aOut = cov + aDst * (255 - cov) / 255;
                for (int k = 0; k < 3; ++k) {
                    const int dstC = rgb[t * 3 + k];
                    // wxImage stores colour that is not multiplied by alpha, so the weighted sum
                    // is divided by the resulting alpha again.
                    rgb[t * 3 + k] = static_cast<unsigned char>(
                        aOut == 0 ? 0 : (c[k] * cov + dstC * aDst * (255 - cov) / 255) / aOut);
                }
                da[t] = static_cast<unsigned char>(aOut);
            } else {
                for (int k = 0; k < 3; ++k) {
                    rgb[t * 3 + k] = static_cast<unsigned char>((c[k] * cov + rgb[t * 3 + k] * (255 - cov)) / 255);
                }
            }
        }
    }
}

// Draws a rank sign fitted into box (x, y, w, h): full box height, centred,
// narrowed when it would be wider than the box.
void DrawRankSign(wxImage& dst, const wxString& sign, bool serif, int x, int y, int w, int h, const wxColour& colour) {
    const wxImage& ink = RankInk(sign, serif);
    // Ink one pixel high is the empty picture from RankInk. Leaving early for a box without width
    // also keeps the clamp below valid, since its upper bound w must not be less than 1.
    if (h <= 0 || w <= 0 || ink.GetHeight() <= 1) return;
    // Keeps the ink's proportions at the box height: ink of 50 by 60 in a box 18 high becomes 15
    // wide. If the box is only 12 wide, the clamp squeezes the sign to 12 and the height stays 18.
    int sw = static_cast<int>(std::lround(ink.GetWidth() * static_cast<double>(h) / ink.GetHeight()));
    sw = std::clamp(sw, 1, w);
    // Every suit row of an atlas uses the same signs: scale each once.
    static std::map<std::tuple<wxString, bool, int, int>, wxImage> scaledCache;
    // The key uses the width after clamping, so boxes that lead to the same final size share one
    // picture.
    const auto key = std::make_tuple(sign, serif, sw, h);
    auto found = scaledCache.find(key);
    if (found == scaledCache.end()) found = scaledCache.emplace(key, ink.Scale(sw, h, wxIMAGE_QUALITY_HIGH)).first;
    BlendMask(dst, x + (w - sw) / 2, y, found->second, colour);
}

// --- court figures --------------------------------------------------------

// The upper half of a court card: a figure of the given rank column (1 king,
// 2 queen, 3 jack) in a robe of the row's colour, drawn in box b.
void DrawCourtHalf(wxGraphicsContext& gc, int column, int suit, const wxColour& robe, const Box& b) {
    auto X = [&](double u) { return b.x + u * b.w; };
    auto Y = [&](double v) { return b.y + v * b.h; };
    // Pen widths, eyes and jewel follow the shorter side, so they do not grow when only one side
    // does: a half of 38 by 38.5 gives 38.
    const double unit = std::min(b.w, b.h);
    wxPen outline(kInk, 1);
    // The parts are painted from back to front and later ones cover earlier ones: robe, tunic,
    // collar, hair, face, headwear. Moving a block changes what stays visible.
    gc.SetPen(outline);

    // robe
    wxGraphicsPath body = gc.CreatePath();
    body.MoveToPoint(X(0.22), Y(0.66));
    body.AddCurveToPoint(X(0.3), Y(0.6), X(0.7), Y(0.6), X(0.78), Y(0.66));
    body.AddLineToPoint(X(0.96), Y(1.0));
    body.AddLineToPoint(X(0.04), Y(1.0));
    body.CloseSubpath();
    gc.SetBrush(wxBrush(robe));
    gc.DrawPath(body);
    // a tunic of a contrasting colour under the robe
    const wxColour tunic = robe == kRed ? kBlue : kRed;
    wxGraphicsPath front = gc.CreatePath();
    front.MoveToPoint(X(0.4), Y(0.64));
    front.AddLineToPoint(X(0.6), Y(0.64));
    front.AddLineToPoint(X(0.68), Y(1.0));
    front.AddLineToPoint(X(0.32), Y(1.0));
    front.CloseSubpath();
    // Black, blue and green robes get a red tunic and the red robe a blue one, so the two differ
    // for each row colour.
    gc.SetBrush(wxBrush(tunic));
    gc.DrawPath(front);
    // collar and front trim
    wxGraphicsPath collar = gc.CreatePath();
    collar.MoveToPoint(X(0.3), Y(0.63));
    collar.AddLineToPoint(X(0.5), Y(0.82));
    collar.AddLineToPoint(X(0.7), Y(0.63));
    collar.AddLineToPoint(X(0.6), Y(0.62));
    collar.AddLineToPoint(X(0.5), Y(0.72));
    collar.AddLineToPoint(X(0.4), Y(0.62));
    collar.CloseSubpath();
    gc.SetBrush(wxBrush(kGold));
    gc.DrawPath(collar);
    // wxPen takes a whole width, so the fraction is dropped: 38 / 20 = 1.9 becomes 1 and 46.5 / 20
    // = 2.3 becomes 2. The lower limit of 1.0 keeps small figures from getting a pen of width 0.
    gc.SetPen(wxPen(kGold, std::max(1.0, unit / 20)));
    gc.StrokeLine(X(0.5), Y(0.82), X(0.5), Y(1.0));
    gc.SetPen(outline);

    // hair behind the face
    const wxColour hair = column == 2 ? wxColour(214, 160, 60) : wxColour(120, 72, 30);
    gc.SetBrush(wxBrush(hair));
    if (column == 2) {
        // Spans 0.3 to 0.7 across and down to 0.66, while the face spans 0.37 to 0.63 and ends at
        // 0.6, so this hair shows at both sides and below the chin.
        gc.DrawRoundedRectangle(X(0.3), Y(0.26), 0.4 * b.w, 0.4 * b.h, unit * 0.12);
    } else {
        // Ends at 0.54, above the chin at 0.6, so this hair stays short.
        gc.DrawEllipse(X(0.33), Y(0.24), 0.34 * b.w, 0.3 * b.h);
    }
    // face
    gc.SetBrush(wxBrush(kSkin));
    gc.DrawEllipse(X(0.37), Y(0.3), 0.26 * b.w, 0.3 * b.h);
    // eyes and mouth
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(kInk));
    // A half with unit 38 gets eyes of 1.71; half of that is taken off each position to centre the
    // eye on its point.
    const double eye = std::max(1.0, unit * 0.045);
    gc.DrawEllipse(X(0.44) - eye / 2, Y(0.42) - eye / 2, eye, eye);
    gc.DrawEllipse(X(0.56) - eye / 2, Y(0.42) - eye / 2, eye, eye);
    gc.SetPen(wxPen(wxColour(180, 40, 40), 1));
    gc.StrokeLine(X(0.46), Y(0.52), X(0.54), Y(0.52));
    if (column == 1) {  // the king's beard
        gc.SetPen(outline);
        gc.SetBrush(wxBrush(hair));
        wxGraphicsPath beard = gc.CreatePath();
        beard.MoveToPoint(X(0.38), Y(0.5));
        // Two curves between the same end points enclose a crescent. At its middle it runs from
        // 0.55 to 0.62, which is below the mouth at 0.52 and just past the chin at 0.6.
        beard.AddQuadCurveToPoint(X(0.5), Y(0.74), X(0.62), Y(0.5));
        beard.AddQuadCurveToPoint(X(0.5), Y(0.6), X(0.38), Y(0.5));
        beard.CloseSubpath();
        gc.DrawPath(beard);
    }
    gc.SetPen(outline);

    // headwear
    if (column == 1 || column == 2) {
        wxGraphicsPath crown = gc.CreatePath();
        // The outer points stand at top + 0.06, that is 0.12 for the king and 0.18 for the queen.
        // Both lie above the notches at 0.2; a top of 0.14 or more would flatten the crown.
        const double top = column == 1 ? 0.06 : 0.12;
        crown.MoveToPoint(X(0.34), Y(0.3));
        crown.AddLineToPoint(X(0.34), Y(top + 0.06));
        crown.AddLineToPoint(X(0.42), Y(0.2));
        crown.AddLineToPoint(X(0.5), Y(top));
        crown.AddLineToPoint(X(0.58), Y(0.2));
        crown.AddLineToPoint(X(0.66), Y(top + 0.06));
        crown.AddLineToPoint(X(0.66), Y(0.3));
        crown.CloseSubpath();
        gc.SetBrush(wxBrush(kGold));
        gc.DrawPath(crown);
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(column == 1 ? kRed : kBlue));
        const double jewel = std::max(1.5, unit * 0.06);
        gc.DrawEllipse(X(0.5) - jewel / 2, Y(0.24) - jewel / 2, jewel, jewel);
    } else {  // the jack's cap with a feather
        gc.SetBrush(wxBrush(robe));
        wxGraphicsPath cap = gc.CreatePath();
        cap.MoveToPoint(X(0.3), Y(0.31));
        cap.AddCurveToPoint(X(0.3), Y(0.12), X(0.7), Y(0.12), X(0.72), Y(0.31));
        cap.CloseSubpath();
        gc.DrawPath(cap);
        gc.SetPen(wxPen(kGold, std::max(1.0, unit / 18)));
        gc.StrokeLine(X(0.62), Y(0.2), X(0.84), Y(0.04));
    }

    // suit sign held beside the figure
    const double s = 0.2 * b.w;
    // The sign spans 0.06 to 0.26 of the width, clear of hair and cap, which start at 0.3 or
    // further right.
    FillSuit(gc, suit, Box{X(0.06), Y(0.06), s, s * 1.05}, robe == kBlack ? kBlack : robe);
}

// Fills the cell with an opaque ground, then draws the same half figure twice, the second time
// upside down, so the card reads the same from both ends.
void DrawCourt(wxGraphicsContext& gc, int column, int suit, const wxColour& colour, const Box& cell) {
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(kCream));
    gc.DrawRectangle(cell.x, cell.y, cell.w, cell.h);
    const Box half{cell.x, cell.y, cell.w, cell.h / 2};
    DrawCourtHalf(gc, column, suit, colour, half);
    gc.PushState();
    // After the shift and half turn, local (0, 0) is the cell's lower right corner and both axes
    // run backwards: local (u, v) lands at (x + w - u, y + h - v). The box at the origin therefore
    // fills the lower half.
    gc.Translate(cell.x + cell.w, cell.y + cell.h);
    gc.Rotate(kPi);
    DrawCourtHalf(gc, column, suit, colour, Box{0, 0, cell.w, cell.h / 2});
    gc.PopState();
    // The pen has to be set again because DrawCourtHalf ends with FillSuit, which makes it
    // transparent.
    gc.SetPen(wxPen(kInk, 1));
    // The slanted line crosses the seam at the cell's centre, and its ends at 0.56 and 0.44 swap
    // places under a half turn, so the symmetry holds.
    gc.StrokeLine(cell.x + 1, cell.y + cell.h * 0.56, cell.x + cell.w - 1, cell.y + cell.h * 0.44);
}

// Pip positions of the number cards: (column 0 left, 1 middle, 2 right; row
// 0 top to 1 bottom).
struct Pip {
    int col;
    double row;
};

// Gives the pip positions for values 2 to 10; any other value gets the layout of the ten. The
// number of pips equals the value, for example 8 at the sides and 2 in the middle for a ten.
std::vector<Pip> PipLayout(int value) {
    const double third = 1.0 / 3, twoThirds = 2.0 / 3;
    std::vector<Pip> pips;
    // Adds a left and a right pip for each given row, so sides({0, 0.5, 1}) makes six.
    auto sides = [&](std::initializer_list<double> rows) {
        for (double r : rows) {
            pips.push_back({0, r});
            pips.push_back({2, r});
        }
    };
    switch (value) {
        case 2: pips.push_back({1, 0}); pips.push_back({1, 1}); break;
        case 3: pips.push_back({1, 0}); pips.push_back({1, 0.5}); pips.push_back({1, 1}); break;
        case 4: sides({0, 1}); break;
        case 5: sides({0, 1}); pips.push_back({1, 0.5}); break;
        case 6: sides({0, 0.5, 1}); break;
        case 7: sides({0, 0.5, 1}); pips.push_back({1, 0.25}); break;
        case 8: sides({0, 0.5, 1}); pips.push_back({1, 0.25}); pips.push_back({1, 0.75}); break;
        case 9: sides({0, third, twoThirds, 1}); pips.push_back({1, 0.5}); break;
        default: sides({0, third, twoThirds, 1}); pips.push_back({1, 1.0 / 6}); pips.push_back({1, 5.0 / 6}); break;
    }
    return pips;
}

void DrawPips(wxGraphicsContext& gc, int column, int suit, const wxColour& colour, const Box& cell) {
    if (column == 0) {  // the ace: one large symbol
        // A cell of 38 by 77 gives min(32.68, 38.5) = 32.68, so here the width sets the size.
        const double s = std::min(cell.w * 0.86, cell.h * 0.5);
        FillSuit(gc, suit, Box{cell.x + (cell.w - s) / 2, cell.y + (cell.h - s) / 2, s, s}, colour);
        return;
    }
    // Columns run downwards from the ten: column 4 is 10 and column 12 is 2. The court columns 1
    // to 3 must not come here, and ClassicCentreAtlas sends them to DrawCourt.
    const int value = 14 - column;
    const double pw = cell.w * 0.3;
    // The height limit leaves room for the four side rows of a nine or ten. In a cell of 38 by 77
    // the pip is 11.4 by 12.3 and the rows lie 20.9 apart.
    const double ph = std::min(pw * 1.08, cell.h / 5.6);
    // The centres are 0.3 of the width apart, exactly one pip width, so neighbouring columns touch
    // but do not overlap.
    const double xs[3] = {cell.x + cell.w * 0.2, cell.x + cell.w * 0.5, cell.x + cell.w * 0.8};
    // These are the centres of the first and last row, placed so that the outer pips keep one unit
    // to the cell's edge.
    const double top = cell.y + ph / 2 + 1, bottom = cell.y + cell.h - ph / 2 - 1;
    for (const Pip& pip : PipLayout(value)) {
        const double cx = xs[pip.col];
        const double cy = top + (bottom - top) * pip.row;
        const Box b{cx - pw / 2, cy - ph / 2, pw, ph};
        // Pips below the middle stand on their heads; a pip at exactly 0.5 stays upright.
        if (pip.row > 0.5) {
            FillSuitTurned(gc, suit, b, colour);
        } else {
            FillSuit(gc, suit, b, colour);
        }
    }
}

// Rank sign above a suit symbol, in one atlas cell.
void DrawIndexCell(wxImage& atlas, wxGraphicsContext* gc, bool drawSymbol, const wxString& sign, bool serif,
                   int suit, const wxColour& colour, int x, int y, int cw, int ch, double signHeight,
                   double symbolHeight) {
    // In a cell 16 wide, 16 / 12 is 1 and the lower limit raises the margin to 2.
    const int margin = std::max(2, cw / 12);
    const int signTop = static_cast<int>(std::lround(ch * 0.07));
    const int signH = static_cast<int>(std::lround(ch * signHeight));
    // Each call draws only one of the two parts. The symbol pass needs a valid gc and leaves the
    // image alone; the sign pass ignores gc, which may then be null.
    if (!drawSymbol) {
        DrawRankSign(atlas, sign, serif, x + margin, y + signTop, cw - 2 * margin, signH, colour);
        return;
    }
    const double s = std::min<double>(cw - 2 * margin, ch * symbolHeight);
    // Starts from the same signTop and signH as the sign pass, so both parts fit together. For a
    // cell 33 high with heights 0.34 and 0.28 the sign fills rows 2 to 12 and the symbol runs from
    // 14.98 to 24.22.
    const double top = signTop + signH + ch * 0.06;
    FillSuit(*gc, suit, Box{x + (cw - s) / 2, y + top, s, s}, colour);
}

wxImage IndexAtlas(int cardSet, int cw, int ch, bool serif, double signHeight, double symbolHeight) {
    wxImage atlas = TransparentImage(cw * RANK_COLUMNS, ch * ATLAS_ROWS);
    {
        // All symbols are drawn in one context, which is closed before the signs are blended in. A
        // context still open would later copy its own pixels over the signs.
        auto gc = ContextOn(atlas);
        if (gc) {
            for (int r = 0; r < ATLAS_ROWS; ++r)
                for (int c = 0; c < RANK_COLUMNS; ++c)
                    DrawIndexCell(atlas, gc.get(), true, RankSign(cardSet, c), serif, SuitOfAtlasRow(r),
                                  ColourOfAtlasRow(r), c * cw, r * ch, cw, ch, signHeight, symbolHeight);
        }
    }
    for (int r = 0; r < ATLAS_ROWS; ++r)
        for (int c = 0; c < RANK_COLUMNS; ++c)
            DrawIndexCell(atlas, nullptr, false, RankSign(cardSet, c), serif, SuitOfAtlasRow(r),
                          ColourOfAtlasRow(r), c * cw, r * ch, cw, ch, signHeight, symbolHeight);
    return atlas;
}

// A lattice with a rosette: white lines on black. The back shows the picture
// in card coordinates, so the rosette is centred on the card's centre.
wxImage BackPicture(int size, double centreX, double centreY) {
    // The size and the centre are in pixels. The lattice and rings scale with size / 120, so a
    // picture of 240 has the pattern of one of 120 with twice the pixels.
    wxImage picture(size, size);
    picture.Clear(0);
    auto gc = ContextOn(picture);
    if (!gc) return picture;
    const double unit = size / 120.0;
    gc->SetPen(wxPen(kWhite, std::max(1, static_cast<int>(std::lround(1.5 * unit)))));
    const double step = 10 * unit;
    // A line moves sideways by the full size on its way across the picture, so the first ones must
    // start at -size for the left corners to be covered.
    for (double d = -size; d < 2 * size; d += step) {
        gc->StrokeLine(d, 0, d + size, size);
        gc->StrokeLine(d, size, d + size, 0);
    }
    gc->SetPen(wxPen(kWhite, std::max(1, static_cast<int>(std::lround(3 * unit)))));
    gc->SetBrush(*wxTRANSPARENT_BRUSH);
    for (int ring = 1; ring <= 4; ++ring) {
        // At size 120 the radii are 12, 24, 36 and 48; parts beyond the picture's edge are cut
        // off.
        const double r = ring * 12 * unit;
        gc->DrawEllipse(centreX - r, centreY - r, 2 * r, 2 * r);
    }
    return picture;
}

}  // namespace

int SuitOfAtlasRow(int row) {
    // A row outside 0 to 5 is clamped to the nearest end: -1 gives a spade, 9 a club.
    static const int suits[ATLAS_ROWS] = {4, 3, 2, 1, 2, 1};
    return suits[std::clamp(row, 0, ATLAS_ROWS - 1)];
}

wxColour ColourOfAtlasRow(int row) {
    switch (row) {
        case 1: case 2: return kRed;
        case 4: return kBlue;
        case 5: return kGreen;
        // Rows 0 and 3, and numbers outside the grid, are black.
        default: return kBlack;
    }
}

wxString RankSign(int cardSet, int column) {
    static const char* const english[RANK_COLUMNS] = {"A", "K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3", "2"};
    static const char* const dutch[RANK_COLUMNS] = {"A", "H", "V", "B", "10", "9", "8", "7", "6", "5", "4", "3", "2"};
    // Out of range columns take the nearest sign, an ace or a two; a card set other than 1 counts
    // as English.
    column = std::clamp(column, 0, RANK_COLUMNS - 1);
    return cardSet == 1 ? dutch[column] : english[column];
}

wxImage TransparentImage(int width, int height) {
    wxImage image(width, height);
    image.SetAlpha();
    // SetAlpha without an argument only allocates the channel, so it must be cleared here. The
    // cast makes the multiplication run in size_t instead of int.
    std::memset(image.GetAlpha(), 0, static_cast<size_t>(width) * height);
    return image;
}

wxImage ClassicCentreAtlas(int sizeIndex, int d) {
    const int cw = sizeIndex == 0 ? 38 : 50;
    const int ch = sizeIndex == 0 ? 77 : 93;
    d = std::max(1, d);
    wxImage atlas = TransparentImage(cw * RANK_COLUMNS * d, ch * ATLAS_ROWS * d);
    auto gc = ContextOn(atlas);
    if (!gc) return atlas;
    // Drawn in card units: lines and figures keep their proportions.
    gc->Scale(d, d);
    for (int r = 0; r < ATLAS_ROWS; ++r) {
        for (int c = 0; c < RANK_COLUMNS; ++c) {
            const Box cell{static_cast<double>(c * cw), static_cast<double>(r * ch), static_cast<double>(cw),
                           static_cast<double>(ch)};
            // Columns 1 to 3 are king, queen and jack; the ace and the number cards go to
            // DrawPips.
            if (c >= 1 && c <= 3) {
                DrawCourt(*gc, c, SuitOfAtlasRow(r), ColourOfAtlasRow(r), cell);
            } else {
                DrawPips(*gc, c, SuitOfAtlasRow(r), ColourOfAtlasRow(r), cell);
            }
        }
    }
    return atlas;
}

wxImage ClassicCornerAtlas(int cardSet, int sizeIndex, int d) {
    d = std::max(1, d);
    // IndexAtlas works in pixels and sets no scale on its context, so d goes into the cell size
    // itself.
    const int cw = (sizeIndex == 0 ? 16 : 20) * d;
    const int ch = (sizeIndex == 0 ? 33 : 50) * d;
    return IndexAtlas(cardSet, cw, ch, true, 0.34, 0.28);
}

wxImage ClassicBackPicture(int sizeIndex, int d) {
    d = std::max(1, d);
    // The second and third numbers are the rosette's centre, multiplied by d like the size because
    // BackPicture expects pixels.
    return sizeIndex == 0 ? BackPicture(120 * d, 37 * d, 48 * d) : BackPicture(150 * d, 46 * d, 65 * d);
}

wxImage ModernAtlas(int dpiIndex, int cardSet, int sizeIndex) {
    // Any index other than 0 means two pixels a unit.
    const int d = dpiIndex == 0 ? 1 : 2;
    const int cw = (sizeIndex == 0 ? 26 : 34) * d;
    const int ch = (sizeIndex == 0 ? 55 : 70) * d;
    return IndexAtlas(cardSet, cw, ch, false, 0.36, 0.34);
}

wxImage ModernBackPicture(int dpiIndex, int sizeIndex) {
    const int d = dpiIndex == 0 ? 1 : 2;
    // The centres are half the sizes in ModernBitmapFactory::CardSize: 34 and 52 for 68 by 104, 44
    // and 65 for 88 by 130. Change them together or the rosette moves off centre.
    return sizeIndex == 0 ? BackPicture(120 * d, 34 * d, 52 * d) : BackPicture(150 * d, 44 * d, 65 * d);
}

const GlyphAtlasLayout& GlyphAtlasDescriptor(int index) {
    static const GlyphAtlasLayout layouts[GLYPH_ATLAS_COUNT] = {
        {90, 18, 15, 18, 12, 1, 2},  {90, 18, 15, 18, 12, 1, 2},  {102, 20, 17, 20, 14, 0, 2},
        {126, 25, 21, 25, 17, 1, 5}, {150, 29, 25, 29, 20, 1, 5}, {174, 34, 29, 34, 25, 1, 5},
        {180, 40, 34, 40, 28, 2, 5},
    };
    return layouts[std::clamp(index, 0, GLYPH_ATLAS_COUNT - 1)];
}

GlyphAtlasLayout GlyphAtlasDescriptor(int index, int factor) {
    // Works on a copy, so the shared static table keeps its unscaled numbers.
    GlyphAtlasLayout l = GlyphAtlasDescriptor(index);
    factor = std::max(1, factor);
    // Lists each field of the struct by hand; a field added to GlyphAtlasLayout has to be added
    // here to be scaled.
    for (int* v : {&l.width, &l.height, &l.cellWidth, &l.cellHeight, &l.baseline, &l.leftTrim, &l.rightTrim})
        *v *= factor;
    return l;
}

wxImage GlyphAtlas(int index, int factor) {
    const GlyphAtlasLayout l = GlyphAtlasDescriptor(index, factor);
    wxImage atlas(l.width, l.height);
    atlas.Clear(0);
    auto gc = ContextOn(atlas);
    if (!gc) return atlas;
    static const int cellSuits[6] = {4, 1, 2, 3, 1, 2};
    const double gw = l.cellWidth - l.leftTrim - l.rightTrim;
    // Atlas 0 at factor 1 leaves 15 - 1 - 2 = 12 for the glyph. The height is min(12, floor(9.6))
    // = 9 and the width 8.55, so the glyph spans y = 3 to the baseline at 12.
    const double gh = std::min(gw, std::floor(l.baseline * 0.8));
    const double w = std::min(gw, gh * 0.95);
    for (int cell = 0; cell < 6; ++cell) {
        const double x = cell * l.cellWidth + l.leftTrim + (gw - w) / 2;
        FillSuit(*gc, cellSuits[cell], Box{x, l.baseline - gh, w, gh}, kWhite);
    }
    return atlas;
}

wxImage IconPicture(Icon icon, int width, int height) {
    wxImage picture(width, height);
    picture.Clear(0);
    auto gc = ContextOn(picture);
    if (!gc) return picture;
    const double w = width, h = height;
    // The stroke is an eighth of the shorter side, but at least one pixel.
    const double line = std::max(1.0, std::min(w, h) / 8.0);
    gc->SetPen(wxPen(kWhite, static_cast<int>(std::lround(line))));
    gc->SetBrush(*wxTRANSPARENT_BRUSH);
    // Without a default case, an icon added to the enum stays a black picture until it gets a case
    // here.
    switch (icon) {
        case Icon::Link: {
            const double half = line / 2;
            // For 32 by 16 the line is 2 and each ring 18.56 wide. They run from 1 to 19.56 and
            // from 12.44 to 31, so they interlock in the middle, and the inset of half a line
            // keeps the stroke inside the picture.
            const double rw = w * 0.58, rh = h - line;
            gc->DrawRoundedRectangle(half, half, rw, rh, rh / 2);
            gc->DrawRoundedRectangle(w - rw - half, half, rw, rh, rh / 2);
            break;
        }
        case Icon::Document: {
            const double half = line / 2;
            wxGraphicsPath page = gc->CreatePath();
            // The same length is used along the top and down the right side, so the corner is cut
            // at roughly 45 degrees.
            const double fold = w * 0.3;
            page.MoveToPoint(half, half);
            page.AddLineToPoint(w - fold, half);
            page.AddLineToPoint(w - half, fold);
            page.AddLineToPoint(w - half, h - half);
            page.AddLineToPoint(half, h - half);
            page.CloseSubpath();
            gc->StrokePath(page);
            for (int i = 1; i <= 3; ++i) {
                const double y = h * (0.25 + 0.2 * i);
                gc->StrokeLine(w * 0.22, y, w * 0.78, y);
            }
            break;
        }
        case Icon::ShoppingCart: {
            wxGraphicsPath cart = gc->CreatePath();
            cart.MoveToPoint(0, h * 0.12);
            cart.AddLineToPoint(w * 0.2, h * 0.12);
            cart.AddLineToPoint(w * 0.32, h * 0.66);
            cart.AddLineToPoint(w * 0.86, h * 0.66);
            cart.AddLineToPoint(w * 0.96, h * 0.28);
            cart.AddLineToPoint(w * 0.24, h * 0.28);
            gc->StrokePath(cart);
            gc->SetPen(*wxTRANSPARENT_PEN);
            gc->SetBrush(wxBrush(kWhite));
            const double r = std::max(1.5, w * 0.09);
            gc->DrawEllipse(w * 0.38 - r, h * 0.84 - r, 2 * r, 2 * r);
            gc->DrawEllipse(w * 0.8 - r, h * 0.84 - r, 2 * r, 2 * r);
            // Grey is weaker ink in a greyscale picture, so the load looks fainter than the cart
            // around it.
            gc->SetBrush(wxBrush(wxColour(150, 150, 150)));
            gc->DrawRectangle(w * 0.28, h * 0.34, w * 0.6, h * 0.26);
            break;
        }
        case Icon::VideoCamera: {
            gc->SetPen(*wxTRANSPARENT_PEN);
            gc->SetBrush(wxBrush(kWhite));
            gc->DrawRoundedRectangle(w * 0.04, h * 0.25, w * 0.62, h * 0.5, std::max(1.0, w * 0.08));
            wxGraphicsPath lens = gc->CreatePath();
            lens.MoveToPoint(w * 0.7, h * 0.5);
            lens.AddLineToPoint(w * 0.96, h * 0.28);
            lens.AddLineToPoint(w * 0.96, h * 0.72);
            lens.CloseSubpath();
            gc->FillPath(lens);
            break;
        }
    }
    return picture;
}

}  // namespace CardArt
