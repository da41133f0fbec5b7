#include "table/tablelayout.h"

#include <algorithm>

namespace {

int Trunc(double value) { return static_cast<int>(value); }

wxRect Centred(const wxPoint& centre, const wxSize& size)
{
    return wxRect(wxPoint(centre.x - size.x / 2, centre.y - size.y / 2), size);
}

// The part of a panel's place within the table's width.
wxRect InsideWidth(wxRect rect, int width)
{
    if (rect.x < 0) {
        rect.width += rect.x;
        rect.x = 0;
    }
    rect.width = std::max(0, std::min(rect.width, width - rect.x));
    return rect;
}

// A panel's place cut back so that it leaves the hand's rectangle free: it
// keeps the side of the hand where most of it lies.
wxRect ClearOf(wxRect panel, const wxRect& hand)
{
    if (panel.IsEmpty() || !panel.Intersects(hand))
        return panel;
    const int keepAbove = hand.y - 4 - panel.y;
    const int keepBelow = panel.GetBottom() - (hand.GetBottom() + 4);
    const int keepLeft = hand.x - 4 - panel.x;
    const int keepRight = panel.GetRight() - (hand.GetRight() + 4);
    const int best = std::max({keepAbove, keepBelow, keepLeft, keepRight});
    if (best <= 0)
        return wxRect(panel.GetPosition(), wxSize(0, 0));
    if (best == keepAbove)
        panel.height = keepAbove;
    else if (best == keepBelow)
        panel = wxRect(panel.x, hand.GetBottom() + 5, panel.width, keepBelow);
    else if (best == keepLeft)
        panel.width = keepLeft;
    else
        panel = wxRect(hand.GetRight() + 5, panel.y, keepRight, panel.height);
    return panel;
}

}  // namespace

TableLayout ComputeTableLayout(const TableLayoutInput& in)
{
    TableLayout out;
    const int W = in.client.x;
    const int H = in.client.y;
    const int Pw = in.playArea.x, Ph = in.playArea.y;
    const int Hw = in.hand.x, Hh = in.hand.y;
    const int g = in.gap;

    // The chairs at the top, right, bottom and left places, clockwise from
    // the top chair; the bottom one and the dummy keep their hands whole.
    const int first = in.topChair.isPlayer() ? in.topChair.GetValue() : Chair::NORTH;
    int chairAt[4];
    for (int i = 0; i < 4; ++i)
        chairAt[i] = (first + i) % 4;
    out.whole[chairAt[2]] = true;
    if (in.dummy.isPlayer())
        out.whole[in.dummy.GetValue()] = true;
    const bool wholeTop = out.whole[chairAt[0]];
    // Short: the hands and the play area do not fit one above the other.
    out.shortTable = H < 8 + Hh + g + Ph + g + Hh;

    // Centre, moved down by half the spare height.
    int cx = Trunc(W * 0.5);
    // A side hand kept whole moves the table away from its edge rather than
    // leave it; the bottom hand stays inside the other edge.
    if (out.whole[chairAt[3]] && cx - Pw / 2 - g - Hw < 0)
        cx = std::min(Hw + g + Pw / 2, W - Hw / 2);
    else if (out.whole[chairAt[1]] && cx + (Pw - Pw / 2) + g + Hw > W)
        cx = std::max(W - Hw - g - (Pw - Pw / 2), Hw / 2);
    int cy = Trunc(g + 8 + Hh + Ph * 0.5);
    int ph = Ph;
    wxPoint top, right, bottom, left;
    wxSize topSize(Hw, Hh), sideSize(Hw, Hh);
    if (!out.shortTable) {
        const int spare = Trunc(H - ((Hh + g) * 1.8 + Ph * 0.5 + cy));
        if (spare > 0)
            cy = Trunc(spare * 0.5 + cy);
        const int px = Trunc(cx - Pw * 0.5);
        const int py = Trunc(cy - Ph * 0.5);
        // Hands: top, right, bottom, left.
        top = wxPoint(Trunc(px - (Hw - Pw) * 0.5), py - Hh - g);
        right = wxPoint(px + Pw + g, Trunc(py - (Hh - Ph) * 0.5));
        bottom = wxPoint(top.x, py + Ph + g);
        left = wxPoint(px - Hw - g, right.y);
        out.playArea = wxPoint(px, py);
    } else {
        // Too short: the bottom hand sits on the bottom edge; the play area
        // keeps the height it can down to its least (its cards drawn
        // smaller), the top hand gets what remains above it, and the side
        // hands fit between the top hand and the bottom one. A hand that gives way is
        // lowered (its cards cut at their foot); a whole one keeps its size.
        const int px = Trunc(cx - Pw * 0.5);
        const int bottomY = std::max(0, H - Hh - g);
        const int above = std::max(0, bottomY - g);  // the others end here
        const int least = in.playAreaLeast > 0 ? std::min(in.playAreaLeast, Ph) : Ph;
        int py;
        if (wholeTop) {
            ph = std::max(0, std::min(Ph, above - Hh - g));
            py = above - ph;
            top = wxPoint(Trunc(px - (Hw - Pw) * 0.5), std::max(0, py - g - Hh));
        } else {
            // The trick before the top hand's cards: that hand keeps a third
            // of its height (its caption) while the play area can give way.
            ph = std::max(0, std::min(above, std::clamp(above - g - Hh / 3, least, Ph)));
            py = above - ph;
            topSize.y = std::max(0, std::min(Hh, py - g));
            top = wxPoint(Trunc(px - (Hw - Pw) * 0.5), py - g - topSize.y);
        }
        // The side hands beside the play area, below a whole top hand.
        const int sideTop = wholeTop ? top.y + Hh + g : 0;
        sideSize.y = std::max(0, std::min(Hh, above - sideTop));
        const int sideY = std::clamp(py + (ph - sideSize.y) / 2, sideTop, std::max(sideTop, above - sideSize.y));
        right = wxPoint(px + Pw + g, sideY);
        bottom = wxPoint(top.x, bottomY);
        left = wxPoint(px - Hw - g, sideY);
        out.playArea = wxPoint(px, py);
        cy = py + ph / 2;
    }
    out.centre = wxPoint(cx, cy);
    out.playAreaSize = wxSize(Pw, ph);

    const wxPoint places[4] = {top, right, bottom, left};
    const wxSize sizes[4] = {topSize, sideSize, wxSize(Hw, Hh), sideSize};
    for (int i = 0; i < 4; ++i) {
        out.hands[chairAt[i]] = places[i];
        out.handSizes[chairAt[i]] = out.whole[chairAt[i]] ? wxSize(Hw, Hh) : sizes[i];
    }
    // A whole side hand keeps its height above the bottom hand; the top hand
    // gives way to it.
    for (int i : {1, 3}) {
        const int chair = chairAt[i];
        if (!out.whole[chair] || !out.shortTable)
            continue;
        out.hands[chair].y = std::clamp(out.hands[chair].y, 0, std::max(0, bottom.y - g - Hh));
        if (!wholeTop) {
            wxSize& size = out.handSizes[chairAt[0]];
            size.y = std::max(0, std::min(size.y, out.hands[chair].y - g - top.y));
        }
    }

    // Trick counter under the bottom hand, or 8 pixels above the bottom edge.
    // Where the table is too short for it, it shrinks to the room left under
    // the hand, keeping its shape, so that it never reaches under the panels
    // below the table.
    int Tw = in.diagram ? Hw : Trunc(Hw * 0.75);
    int Th = in.counterHeight;
    int ty = bottom.y + std::max(g, 8) + Hh;
    const int room = std::max(0, H - ty - 8);
    if (Th > room) {
        Tw = Th > 0 ? Trunc(static_cast<double>(Tw) * room / Th) : Tw;
        Th = room;
    }
    if (Th < H - ty - 8)
        ty = H - Th - 8;
    out.trickCounter = wxRect(cx - Tw / 2, ty, Tw, Th);

    // Information panels left and right of the top hand.
    const int Ih = in.info.y < 0 ? in.scorePanelHeight : in.info.y;
    const int Rw = in.review.x;
    const int Iw = std::min(Rw, (W - 32 - Hw) / 2);
    const double m = in.maxOffset;
    const int leftX = std::max(top.x - Trunc(Hw * m) - Iw - 8, std::min(top.x - Iw - 8, Rw - Iw + 8));
    const int rightX = std::min(std::max(top.x + Hw + 8, W - Rw - 8), top.x + 8 + Trunc((m + 1) * Hw));
    out.gameInfo = InsideWidth(wxRect(leftX, 8, Iw, Ih), W);
    out.scoreInfo = InsideWidth(wxRect(rightX, 8, Iw, Ih), W);

    // Review column under them; in a short table beside the bottom hand.
    const int Rw2 = std::min(Rw, (W - 32 - Hw) / 2 + 1);
    const int rx = leftX + Iw - Rw2;
    int ry = bottom.y + std::min(0, H - bottom.y - Hh - 8 - Hh / 4);
    if (out.shortTable)
        ry = std::max(ry, bottom.y);
    const int Rh2 = H - ry - 8;
    out.biddingList = InsideWidth(wxRect(rx, ry, Rw2, Rh2), W);
    out.tricksList = InsideWidth(wxRect(rightX, ry, Rw2, Rh2), W);

    // Nothing lies over a whole hand.
    for (int c = 0; c < 4; ++c) {
        if (!out.whole[c])
            continue;
        const wxRect hand(out.hands[c], out.handSizes[c]);
        for (wxRect* panel : {&out.gameInfo, &out.scoreInfo, &out.biddingList, &out.tricksList, &out.trickCounter})
            *panel = ClearOf(*panel, hand);
    }
    out.carouselStatus = out.biddingList;
    out.quickMenu = out.tricksList;

    out.endRound = Centred(out.centre, in.endRound);
    out.cardChoice = Centred(out.centre, in.cardChoice);
    return out;
}

wxSize TableLayoutMinimumSize(const TableLayoutInput& in)
{
    // Across: the left hand, the play area and the right hand with their
    // gaps. Down: the top hand 8 pixels from the top, the play area, the
    // bottom hand, and the trick counter at half its height 8 pixels above
    // the bottom edge (one more pixel each way for halves rounded down).
    const int g = in.gap;
    return wxSize(in.hand.x + g + in.playArea.x + g + in.hand.x + 1,
                  8 + in.hand.y + g + in.playArea.y + g + in.hand.y + std::max(g, 8) + in.counterHeight / 2 + 8 + 1);
}
