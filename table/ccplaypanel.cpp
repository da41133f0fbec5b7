#include "table/ccplaypanel.h"

#include "app/config.h"
#include "table/tabledrawing.h"

#include <wx/dcmemory.h>

namespace {

// Truncation toward zero that ignores the rounding noise of the factors
// (0.45 x 140 must give 63, not 62.99...).
int Trunc(double value)
{
    return static_cast<int>(value + (value >= 0 ? 1e-9 : -1e-9));
}

}  // namespace

CCPlayPanel::CCPlayPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    ResetTrick();
    SetName("CCPlayPanel");
    Create(parent, id, pos, size, style);
}

bool CCPlayPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    SetName("CCPlayPanel");
    return PlayPanel::Create(parent, id, pos, size, style);
}

wxPoint CCPlayPanel::CardPosition(int place, const wxSize& client, const wxSize& card, int cardFace)
{
    const double xOffset = cardFace == 0 ? -0.2 : -0.05;
    const double yOffset = cardFace == 0 ? 0.0 : 0.1;
    const int cx = client.x / 2;
    const int cy = client.y / 2;
    const double cw = card.x;
    const double ch = card.y;
    switch (place & 3) {
    case 0: return wxPoint(Trunc(cx - 0.45 * cw), Trunc(cy - (1 + yOffset) * ch));
    case 1: return wxPoint(Trunc(cx + xOffset * cw), Trunc(cy - 0.45 * ch));
    case 2: return wxPoint(Trunc(cx - 0.55 * cw), Trunc(cy + yOffset * ch));
    default: return wxPoint(Trunc(cx - (1 + xOffset) * cw), Trunc(cy - 0.55 * ch));
    }
}

wxRect CCPlayPanel::CardArea(const Chair& chair) const
{
    const Card& shown = cards[chair.GetValue()];
    if (!shown.IsCard())
        return wxRect();
    const wxSize client = GetClientSize();
    const wxSize card = tabledraw::CardSize();
    const double s = GetContentScaleFactor() > 0 ? GetContentScaleFactor() : 1.0;
    const wxPoint at = CardPosition((chair.GetValue() - TopChair().GetValue() + 4) % 4, client, card,
                                    TheConfig().cardFace);
    return wxRect(at, card).Union(wxRect(at, tabledraw::CardPicture(shown, s).GetLogicalSize()));
}

void CCPlayPanel::Paint(wxDC& dc)
{
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    const double s = dc.GetContentScaleFactor() > 0 ? dc.GetContentScaleFactor() : 1.0;
    const wxRect area = tabledraw::PaintArea(*this);
    if (area.IsEmpty())
        return;
    tabledraw::PaintBuffer buffer(dc, area, s, GetBackgroundColour());
    wxMemoryDC& mdc = buffer.dc;
    const wxSize card = tabledraw::CardSize();
    const int top = TopChair().GetValue();
    const int cardFace = TheConfig().cardFace;
    Chair chair = leader.isPlayer() ? leader : Chair(Chair::NORTH);
    for (int i = 0; i < 4; ++i, chair = chair.Next()) {
        const Card& shown = cards[chair.GetValue()];
        if (!shown.IsCard() || !shown.played)
            continue;
        const wxBitmap picture = tabledraw::CardPicture(shown, s);
        const int place = (chair.GetValue() - top + 4) % 4;
        mdc.DrawBitmap(picture, CardPosition(place, size, card, cardFace), true);
    }
}
