/*
 * Shows one card of the cards view with a picture fetched for the display's scale. Setting or
 * turning a card fetches the picture and drops the cached best size, which is worked out from that
 * picture and gives the card its place in the fan. Painting fetches it again if the device's scale
 * has changed, then builds the card up in layers: table colour, a patch for the left neighbour,
 * and the picture, tinted where needed.
 */
#include "table/cccardpanel.h"

#include "app/bitmaps.h"
#include "app/colours.h"
#include "app/config.h"
#include "table/tabledrawing.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/window.h>

#include <algorithm>

CCCardPanel::CCCardPanel(wxWindow* parent, const Card& value, const wxPoint& pos, const wxSize& size, long style,
                         const wxString& name)
{
    Reset();
    Create(parent, value, pos, size, style, name);
    wxClientDC dc(parent);
    displayScale = std::max(1.0, dc.GetContentScaleFactor());
    SetCard(value);
}

void CCCardPanel::Reset()
{
    CardPanel::Reset();
    excluded.Clear();
}

void CCCardPanel::SetCard(const Card& value)
{
    // The same card (played or not) keeps its picture.
    const bool same = picture.IsOk() && value == card && value.IsCard() == card.IsCard();
    // The comparison above needs the old card, so it has to come before this call.
    CardPanel::SetCard(value);
    if (!same)
        LoadBitmap();
}

void CCCardPanel::ShowFace()
{
    CardPanel::ShowFace();
    LoadBitmap();
}

void CCCardPanel::ShowBack()
{
    CardPanel::ShowBack();
    LoadBitmap();
}

void CCCardPanel::LoadBitmap()
{
    picture = tabledraw::CardPicture(card, displayScale);
    InvalidateBestSize();
    Refresh(false);
}

wxSize CCCardPanel::DoGetBestClientSize() const
{
    // The picture's logical size: a 2x picture covers the same area.
    const double scale = picture.IsOk() ? picture.GetScaleFactor() : 1.0;
    const int height = picture.IsOk() ? static_cast<int>(picture.GetHeight() / scale) : 0;
    int width = picture.IsOk() ? static_cast<int>(picture.GetWidth() / scale) : 0;
    if (overlapped)
        width = TheConfig().GetCardSpacing();
    // An overlapped card asks for the card spacing as its width even without a picture; only its
    // height is 0 then.
    return wxSize(width, height);
}

void CCCardPanel::SetExcludedRegion(const wxRegion& region, const wxWindow* reference)
{
    wxRegion moved(region);
    if (reference) {
        // The parent's coordinates differ from the card's just by the card's position: a region at
        // x 100 comes to x 20 for a card at x 80. Other windows are compared on the screen. The
        // shift is made on a copy, so a caller can hand the same region to several cards.
        const wxPoint offset = reference == GetParent() ? -GetPosition()
                                                        : reference->GetScreenPosition() - GetScreenRect().GetPosition();
        moved.Offset(offset.x, offset.y);
    }
    excluded = moved;
}

void CCCardPanel::Paint(wxDC& dc)
{
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    const double scale = tabledraw::Scale(dc);
    if (scale != displayScale) {
        displayScale = scale;
        needsLoading = true;
    }
    if (needsLoading) {
        needsLoading = false;
        picture = tabledraw::CardPicture(card, displayScale);
        InvalidateBestSize();
    }
    // The hand gives a dc with the origin at the card and clipped to it.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(GetTableColour()));
    dc.DrawRectangle(0, 0, size.x, size.y);
    if (leftNeighbour) {
        // The neighbour's card continues under this card's rounded corners,
        // so the fan looks like one piece.
        const wxColour under = leftNeighbour->IsPlayed()        ? PlayedTint()
                               : leftNeighbour->IsHighlighted() ? HighlightTint()
                                                                : *wxWHITE;
        dc.SetBrush(wxBrush(under));
        dc.SetPen(*wxBLACK_PEN);
        // Starting at -1 puts the left border outside the clip, so only the neighbour's top and
        // bottom edges seem to run on. Half the width is enough, as the picture covers the rest.
        dc.DrawRectangle(-1, 0, size.x / 2, size.y);
    }
    if (picture.IsOk()) {
        // The tint goes on a copy and `picture` stays plain, which is why SetCard need not reload
        // when only the played flag changes. Played wins over highlighted.
        if (card.played || highlighted) {
            wxImage image = picture.ConvertToImage();
            TintImage(image, card.played ? PlayedTint() : HighlightTint());
            dc.DrawBitmap(wxBitmap(image, -1, picture.GetScaleFactor()), 0, 0, true);
        } else {
            dc.DrawBitmap(picture, 0, 0, true);
        }
    }
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}
