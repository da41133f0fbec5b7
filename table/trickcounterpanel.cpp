/*
 * Turns the play record into a row of overlapping card shapes and paints them. Shapes computes the
 * layout for both the drawing and Look, which writes everything the picture depends on into one
 * string. Repaint compares that string with the one it last asked for, and Paint hands it to the
 * kept picture as its key. Anything new that affects the drawing must therefore enter Look as
 * well, or the old picture stays on screen.
 */
#include "table/trickcounterpanel.h"

#include "app/colours.h"
#include "app/config.h"
#include "model/history.h"
#include "table/tabledrawing.h"

#include <wx/dcclient.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(TrickCounterPanel, wxPanel);

TrickCounterPanel::TrickCounterPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                     long style)
{
    Create(parent, id, pos, size, style);
}

bool TrickCounterPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxPanel::Create(parent, id, pos, size, style | wxTAB_TRAVERSAL, "panel"))
        return false;
    Bind(wxEVT_SIZE, &TrickCounterPanel::OnSize, this);
    Bind(wxEVT_PAINT, &TrickCounterPanel::OnPaint, this);
    return true;
}

int TrickCounterPanel::GetBestClientHeight(int width)
{
    // The factor is 5 / 29 and the result is truncated: a width of 300 gives 51.
    return static_cast<int>(width * 0.17241379310344826);
}

void TrickCounterPanel::OnSize(wxSizeEvent& event)
{
    // The layout follows the client size, so the whole panel is repainted; Skip lets the other
    // size handling go on.
    Refresh(false);
    event.Skip();
}

void TrickCounterPanel::Repaint()
{
    wxString look = Look(GetClientSize());
    if (look == askedLook)
        return;
    // Remembers what was asked for, not what was painted, so repeated calls before the paint
    // arrives ask only once.
    askedLook = std::move(look);
    Refresh(false);
}

wxString TrickCounterPanel::Look(const wxSize& client) const
{
    const bool shown = GetHistory() && TheConfig().showTrickCounter;
    wxString look = wxString::Format("%d %d %d %u|", client.x, client.y, shown ? 1 : 0,
                                     static_cast<unsigned>(GetTableColour().GetRGB()));
    // The shapes are left out while the counter is hidden, so tricks that end then cause no
    // repaint.
    if (shown)
        for (const Shape& shape : Shapes(client))
            look << wxString::Format("%d %d %d %d %d|", shape.outer.x, shape.outer.y, shape.outer.width,
                                     shape.outer.height, shape.upright ? 1 : 0);
    return look;
}

void TrickCounterPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Paint(dc);
}

std::vector<TrickCounterPanel::Shape> TrickCounterPanel::Shapes(const wxSize& client) const
{
    std::vector<Shape> shapes;
    const CHistory* history = GetHistory();
    if (!history)
        return shapes;
    // H is the long side of a card, E the short side, P the step between neighbours, and Y puts
    // the row at the bottom edge. A client of 300 x 60 gives H = 51, E = 37, P = 14, Y = 9.
    const int H = GetBestClientHeight(client.x);
    const int E = static_cast<int>(H * 0.73);
    const int P = static_cast<int>(E * 0.4);
    const int Y = client.y > H ? client.y - H : 0;
    // The tallies serve as the number of tricks to read from the record, held to the thirteen of a
    // board.
    const int completed = std::clamp(history->tricksNS + history->tricksEW, 0, 13);
    int x = 1;
    for (int i = 0; i < completed; ++i) {
        const Chair winner = history->tricks[i].winner;
        // With no chair set, or a trick without a winner, the shape lies on its side.
        const bool ours = chair.isPlayer() && winner.isPlayer() && (winner == chair || winner == chair.Partner());
        if (ours) {
            shapes.push_back({wxRect(x, Y, E, H), true});
            x += P;
        } else {
            // A lying card starts half a step further left, and the next x makes up for it, so the
            // net step is again P. With P = 14, x = 15 gives x2 = 8 and then x = 29. A lying first
            // card would start at -6 and is held at 0.
            const int x2 = std::max(0, static_cast<int>(x - P * 0.5));
            shapes.push_back({wxRect(x2, Y + H - E, H, E), false});
            x = static_cast<int>(P * 1.5 + x2);
        }
    }
    return shapes;
}

void TrickCounterPanel::Paint(wxDC& dc)
{
    const wxSize size = GetClientSize();
    if (size.x < 1 || size.y < 1)
        return;
    const double s = dc.GetContentScaleFactor() > 0 ? dc.GetContentScaleFactor() : 1.0;
    const int H = GetBestClientHeight(size.x);
    // The wanted height depends on the width, so the minimum is renewed at each paint; the width
    // stays free.
    SetMinSize(wxSize(-1, H));
    // The rounded cards are the costly part of the drawing: a paint whose
    // look did not change copies the picture kept from the last one.
    picture.Paint(dc, size, s, Look(size), [this, size, H](wxDC& mdc) {
        // Cleared before the test below, so that a hidden counter still shows the table colour.
        mdc.SetBackground(wxBrush(GetTableColour()));
        mdc.Clear();
        if (!GetHistory() || !TheConfig().showTrickCounter)
            return;
        const int E = static_cast<int>(H * 0.73);
        const double R = E * 0.13;
        const int F = std::max(2, static_cast<int>(E * 0.12));
        mdc.SetPen(*wxBLACK_PEN);
        const wxBrush inner(wxColour(0, 82, 156));
        // Play order matters here: each later card covers part of the one before it.
        for (const Shape& shape : Shapes(size)) {
            mdc.SetBrush(*wxWHITE_BRUSH);
            mdc.DrawRoundedRectangle(shape.outer, R);
            mdc.SetBrush(inner);
            // Deflate changes the rectangle it is called on, hence the copy.
            mdc.DrawRectangle(wxRect(shape.outer).Deflate(F));
        }
    });
}
