/*
 * Paints the current trick as up to four small card boxes around the centre of the panel. Paint
 * measures the font, gets the box size from CellSize and places the boxes with CellPosition,
 * turned so that the top chair's card is uppermost. It also stores the box size and the client
 * size it used, and CardArea answers from these, so its rectangles match what was last painted.
 */
#include "table/dgplaypanel.h"

#include "app/colours.h"
#include "app/config.h"
#include "app/language.h"
#include "controls/unitlines.h"
#include "table/tabledrawing.h"

#include <wx/dcmemory.h>

#include <algorithm>

namespace {

// Truncation toward zero that ignores the rounding noise of the factors
// (0.45 x 140 must give 63, not 62.99...).
int Trunc(double value)
{
    // The nudge follows the sign, so a value of -62.9999999999 becomes -63 just as its positive
    // twin becomes 63.
    return static_cast<int>(value + (value >= 0 ? 1e-9 : -1e-9));
}

}  // namespace

DGPlayPanel::DGPlayPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    ResetTrick();
    SetName("DGPlayPanel");
    Create(parent, id, pos, size, style);
}

bool DGPlayPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    SetName("DGPlayPanel");
    return PlayPanel::Create(parent, id, pos, size, style);
}

// The box is based on four character heights, 1.75 times as wide as high, and limited to 90% of
// the width; a cell is 0.4 of that. For a character height of 16 and a width of 600 the base is
// 112 x 64 and the cell 44 x 25. At a width of 100 the base shrinks to 90 x 51.4 and the cell to
// 36 x 20.
wxSize DGPlayPanel::CellSize(int width, int charHeight)
{
    const double b = 4.0 * charHeight;
    double boxWidth = 1.75 * b;
    double boxHeight = b;
    if (1.75 * b > width) {
        boxWidth = 0.9 * width;
        boxHeight = boxWidth / 1.75;
    }
    return wxSize(std::max(static_cast<int>(boxWidth / 3 * 1.2), 3), std::max(static_cast<int>(boxHeight / 3 * 1.2), 3));
}

// For a client of 300 x 200 and a cell of 44 x 25 the centre is (151, 100), and the corners are
// top (129, 71), right (164, 87), bottom (129, 103) and left (93, 87). The side boxes overlap the
// corners of the top and bottom ones, so the order of painting decides which lies above.
wxPoint DGPlayPanel::CellPosition(int place, const wxSize& client, const wxSize& cell)
{
    const int cx = client.x / 2 + 1;
    const int cy = client.y / 2;
    const double cw = cell.x;
    const double ch = cell.y;
    switch (place & 3) {
    case 0: return wxPoint(Trunc(cx - 0.5 * cw), Trunc(cy - 1.3 * ch + 4));
    case 1: return wxPoint(Trunc(cx + 0.3 * cw), Trunc(cy - 0.5 * ch));
    case 2: return wxPoint(Trunc(cx - 0.5 * cw), Trunc(cy + 0.3 * ch - 4));
    default: return wxPoint(Trunc(cx - 1.3 * cw), Trunc(cy - 0.5 * ch));
    }
}

wxRect DGPlayPanel::CardArea(const Chair& chair) const
{
    // Before the first paint, or after a resize not yet painted, the stored sizes do not describe
    // the screen, and the answer is an empty rectangle.
    if (paintedClient != GetClientSize() || paintedCell.x <= 0)
        return wxRect();
    // The box's outline may reach a unit beyond it.
    return wxRect(CellPosition((chair.GetValue() - TopChair().GetValue() + 4) % 4, paintedClient, paintedCell),
                  paintedCell)
        .Inflate(1);
}

void DGPlayPanel::Paint(wxDC& dc)
{
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    const double s = tabledraw::Scale(dc);
    const wxRect area = tabledraw::PaintArea(*this);
    if (area.IsEmpty())
        return;
    tabledraw::PaintBuffer buffer(dc, area, s, GetBackgroundColour());
    wxMemoryDC& mdc = buffer.dc;
    // Must precede CellSize, because the character height is measured with the font set here.
    mdc.SetFont(GetFont());
    const wxSize cell = CellSize(size.x, mdc.GetCharHeight());
    // Stored even when no card is drawn, so CardArea can already answer for the next card.
    paintedCell = cell;
    paintedClient = size;
    mdc.SetBrush(*wxWHITE_BRUSH);
    // A window unit wide: the toolkit draws it with the display's pixels.
    mdc.SetPen(wxPen(*wxBLACK, 1));
    const int top = TopChair().GetValue();
    const int points = GetFont().GetPointSize();
    // Starting from the leader puts later cards over earlier ones where boxes overlap. Without a
    // leader the round starts at North.
    Chair chair = leader.isPlayer() ? leader : Chair(Chair::NORTH);
    for (int i = 0; i < 4; ++i, chair = chair.Next()) {
        const Card& card = cards[chair.GetValue()];
        if (!card.IsCard() || !card.played)
            continue;
        // Adding 4 keeps the remainder from going negative: chair 0 with top chair 3 gives place
        // 1.
        const wxPoint at = CellPosition((chair.GetValue() - top + 4) % 4, size, cell);
        {
            UnitLines lines(mdc);
            mdc.DrawRoundedRectangle(at.x, at.y, cell.x - 1, cell.y - 1, cell.x / 8);
        }
        const wxString rank = wxString::FromUTF8(TheLanguage().GetRankLetter(card));
        const wxBitmap symbol =
            tabledraw::SymbolPictures() ? tabledraw::SymbolPicture(points, card.suit, s) : wxBitmap();
        if (symbol.IsOk()) {
            const wxBitmap& shown = symbol;
            const int y = at.y + cell.y / 2 - shown.GetLogicalHeight() / 2;
            // Symbol and rank stand on either side of the box's middle: the symbol starts 3 plus
            // the point size to the left, the rank 3 to the right.
            mdc.DrawBitmap(shown, at.x + cell.x / 2 - 3 - points, y, true);
            mdc.SetTextForeground(*wxBLACK);
            tabledraw::DrawText(mdc, rank, at.x + cell.x / 2 + 3, y);
        } else {
            const wxString suit = wxString::FromUTF8(TheLanguage().GetSuitText(card.suit, false));
            wxFont light = GetFont();
            light.SetNumericWeight(300);
            mdc.SetFont(light);
            // Suit and rank are measured together in the light font, so that the pair is centred
            // as one text.
            const wxSize text = mdc.GetTextExtent(suit + rank);
            // Rounds the half height by the display scale: a text 20 high is raised by 10 at scale
            // 1 and by 11 at scale 2.
            const int y = at.y + cell.y / 2 - ((text.y + 1 - static_cast<int>(-0.5 * s)) >> 1);
            mdc.SetTextForeground(GetSuitColourOn(card.suit, *wxWHITE));
            tabledraw::DrawText(mdc, suit, at.x + cell.x / 2 - 1 - text.x / 2, y);
            // Measured while the light font is still set, as the suit was drawn with it; the rank
            // then follows in the panel's own font.
            const int suitWidth = mdc.GetTextExtent(suit).x;
            mdc.SetFont(GetFont());
            mdc.SetTextForeground(*wxBLACK);
            tabledraw::DrawText(mdc, rank, at.x + cell.x / 2 - text.x / 2 + suitWidth, y);
        }
    }
}
