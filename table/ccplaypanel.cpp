/*
 * Paints the cards of a trick around the centre of the play area. Painting goes round the table
 * from the leader, turns each chair into a place relative to the top chair, and the place into a
 * position. One shrink factor, taken from the area's size against its minimum size, reduces card
 * size and picture alike. The area reported for a card uses the same position and size steps, so
 * it must be changed along with the painting.
 */
#include "table/ccplaypanel.h"

#include "app/config.h"
#include "table/tabledrawing.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>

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
    // For a 400 x 300 area, cards of 100 x 140 and cardFace 0, the places are (155, 10), (180,
    // 87), (145, 150) and (120, 73): top and bottom cards meet at the centre line and the side
    // cards overlap by 40. Other faces leave a gap of 28 between top and bottom and overlap the
    // sides by 10.
    switch (place & 3) {
    case 0: return wxPoint(Trunc(cx - 0.45 * cw), Trunc(cy - (1 + yOffset) * ch));
    case 1: return wxPoint(Trunc(cx + xOffset * cw), Trunc(cy - 0.45 * ch));
    case 2: return wxPoint(Trunc(cx - 0.55 * cw), Trunc(cy + yOffset * ch));
    default: return wxPoint(Trunc(cx - (1 + xOffset) * cw), Trunc(cy - 0.55 * ch));
    }
}

double CCPlayPanel::CardShrink() const
{
    const wxSize design = GetMinSize();
    const wxSize client = GetClientSize();
    // The smaller ratio counts for both directions, so cards keep their proportions: 300 x 150 for
    // a design of 400 x 300 gives 0.5. A design size that is not positive is ignored, and 0.1 is
    // the floor.
    double shrink = 1.0;
    if (design.x > 0 && client.x < design.x)
        shrink = std::min(shrink, static_cast<double>(client.x) / design.x);
    if (design.y > 0 && client.y < design.y)
        shrink = std::min(shrink, static_cast<double>(client.y) / design.y);
    return std::max(shrink, 0.1);
}

wxSize CCPlayPanel::ShownCardSize() const
{
    const wxSize card = tabledraw::CardSize();
    const double shrink = CardShrink();
    if (shrink >= 1.0)
        return card;
    return wxSize(std::max(1, Trunc(card.x * shrink)), std::max(1, Trunc(card.y * shrink)));
}

wxBitmap CCPlayPanel::ShownPicture(const Card& card, double scale) const
{
    const wxBitmap picture = tabledraw::CardPicture(card, scale);
    const double shrink = CardShrink();
    if (shrink >= 1.0 || !picture.IsOk())
        return picture;
    wxImage image = picture.ConvertToImage();
    const wxSize shown = ShownCardSize();
    // The image is sized in device pixels and the bitmap carries the scale, so its logical size
    // matches ShownCardSize: 70 units at scale 1.5 become 105 pixels.
    image.Rescale(std::max(1, static_cast<int>(shown.x * scale + 0.5)),
                  std::max(1, static_cast<int>(shown.y * scale + 0.5)), wxIMAGE_QUALITY_HIGH);
    return wxBitmap(image, -1, scale);
}

wxRect CCPlayPanel::CardArea(const Chair& chair) const
{
    const Card& shown = cards[chair.GetValue()];
    if (!shown.IsCard())
        return wxRect();
    const wxSize client = GetClientSize();
    const wxSize card = ShownCardSize();
    const double s = GetContentScaleFactor() > 0 ? GetContentScaleFactor() : 1.0;
    const wxPoint at = CardPosition((chair.GetValue() - TopChair().GetValue() + 4) % 4, client, card,
                                    TheConfig().cardFace);
    // A shrunk picture is rescaled to the card size, so that rectangle is enough. At full size the
    // picture is drawn in its own size, which may differ, and the union covers both.
    if (CardShrink() < 1.0)
        return wxRect(at, card);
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
    const wxSize card = ShownCardSize();
    const int top = TopChair().GetValue();
    const int cardFace = TheConfig().cardFace;
    // Starting at the leader makes later cards cover earlier ones. Without a valid leader the
    // round starts at North, so all four chairs are still visited.
    Chair chair = leader.isPlayer() ? leader : Chair(Chair::NORTH);
    for (int i = 0; i < 4; ++i, chair = chair.Next()) {
        const Card& shown = cards[chair.GetValue()];
        if (!shown.IsCard() || !shown.played)
            continue;
        const wxBitmap picture = ShownPicture(shown, s);
        // Adding 4 keeps the remainder from going negative: chair 0 with top chair 3 gives place
        // 1, the right side.
        const int place = (chair.GetValue() - top + 4) % 4;
        mdc.DrawBitmap(picture, CardPosition(place, size, card, cardFace), true);
    }
}
