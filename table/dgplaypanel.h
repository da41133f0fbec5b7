#pragma once
// DGPlayPanel: the play area of the diagram view: each card of the trick as
// a small white box with the suit symbol and the rank letter, on its chair's
// side as seen from the top chair.
#include "table/playpanel.h"

class DGPlayPanel : public PlayPanel {
public:
    DGPlayPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) override;
    void Paint(wxDC& dc) override;

    // Size of a card box in an area `width` wide whose font is
    // `charHeight` high: never smaller than 3 x 3.
    static wxSize CellSize(int width, int charHeight);
    // Top left of the box at `place` (0 top, 1 right, 2 bottom, 3 left).
    static wxPoint CellPosition(int place, const wxSize& client, const wxSize& cell);

protected:
    wxRect CardArea(const Chair& chair) const override;

private:
    // The box size of the last paint and the client size it was for: the
    // box follows the font's height as the paint measures it.
    wxSize paintedCell;
    wxSize paintedClient;
};
