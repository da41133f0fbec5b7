#include "table/tablelayout.h"

#include <algorithm>

namespace {

int Trunc(double value) { return static_cast<int>(value); }

wxRect Centred(const wxPoint& centre, const wxSize& size)
{
    return wxRect(wxPoint(centre.x - size.x / 2, centre.y - size.y / 2), size);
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

    // Centre, moved down by half the spare height.
    const int cx = Trunc(W * 0.5);
    int cy = Trunc(g + 8 + Hh + Ph * 0.5);
    const int spare = Trunc(H - ((Hh + g) * 1.8 + Ph * 0.5 + cy));
    if (spare > 0)
        cy = Trunc(spare * 0.5 + cy);
    out.centre = wxPoint(cx, cy);

    const int px = Trunc(cx - Pw * 0.5);
    const int py = Trunc(cy - Ph * 0.5);
    out.playArea = wxPoint(px, py);

    // Hands: top, right, bottom, left, clockwise from the top chair.
    const wxPoint top(Trunc(px - (Hw - Pw) * 0.5), py - Hh - g);
    const wxPoint right(px + Pw + g, Trunc(py - (Hh - Ph) * 0.5));
    const wxPoint bottom(top.x, py + Ph + g);
    const wxPoint left(px - Hw - g, right.y);
    const wxPoint places[4] = {top, right, bottom, left};
    const int first = in.topChair.isPlayer() ? in.topChair.GetValue() : Chair::NORTH;
    for (int i = 0; i < 4; ++i)
        out.hands[(first + i) % 4] = places[i];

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
    out.gameInfo = wxRect(leftX, 8, Iw, Ih);
    out.scoreInfo = wxRect(rightX, 8, Iw, Ih);

    // Review column under them.
    const int Rw2 = std::min(Rw, (W - 32 - Hw) / 2 + 1);
    const int rx = leftX + Iw - Rw2;
    const int ry = bottom.y + std::min(0, H - bottom.y - Hh - 8 - Hh / 4);
    const int Rh2 = H - ry - 8;
    out.biddingList = wxRect(rx, ry, Rw2, Rh2);
    out.tricksList = wxRect(rightX, ry, Rw2, Rh2);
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
