/*
 * Lays out a hand as one horizontal fan with its caption on top. The card panels are created once,
 * in a row for each suit, and those that are shown make up the fan. After a change of cards the
 * rows are ordered and neighbours linked, then the sizer places the cards, and last the caption is
 * placed and the cards learn which part of them it covers. That last step reads the card
 * positions, so it must follow the layout. The caption paints from kept pictures, looked up by a
 * key of what it shows.
 */
#include "table/cchandpanel.h"

#include "app/bitmaps.h"
#include "app/colours.h"
#include "app/config.h"
#include "app/err.h"
#include "app/fonts.h"
#include "app/language.h"
#include "controls/unitlines.h"
#include "model/history.h"
#include "table/cccardpanel.h"
#include "table/handrules.h"
#include "table/tablecontroller.h"
#include "table/tabledrawing.h"

#include <wx/dcmemory.h>
#include <wx/log.h>
#include <wx/sizer.h>

#include <algorithm>
#include <cmath>
#include <exception>

CCHandPanel::CCHandPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    Clear();
    Create(parent, id, pos, size, style);
}

bool CCHandPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    HandPanel::Create(parent, id, pos, size, style);
    // PaintTitle fills with this field, so it changes together with the window's own colour, here
    // and in UpdateAppearance.
    background = parent->GetBackgroundColour();
    SetBackgroundColour(background);
    return true;
}

void CCHandPanel::CreateControls()
{
    mainSizer = new wxBoxSizer(wxHORIZONTAL);
    for (int k = 0; k < 4; ++k) {
        rows[k] = new wxBoxSizer(wxHORIZONTAL);
        for (int i = 0; i < 13; ++i) {
            // Cards are numbered from 1, suit by suit: k = 2 and i = 4 make card 31 at index 30.
            // ArrangeSuits relies on this layout when it looks up suit 3, rank 5 as 2 * 13 + 4 =
            // 30.
            auto* panel = Adopt(new CCCardPanel(this, Card(13 * k + i + 1), wxDefaultPosition, wxDefaultSize,
                                                wxTAB_TRAVERSAL | wxCLIP_CHILDREN, "CCCardPanel"));
            // A sizer gives hidden windows no room, so cards that are not in the hand leave no gap
            // in the fan.
            panel->Hide();
            panel->AddTo(rows[k], wxEXPAND);
            cards[13 * k + i] = panel;
        }
    }
    ArrangeSuits(true);
    SetSizer(mainSizer);
    title = new CCTitlePanel(this);
    title->SetSize(title->GetBestSize());
    title->Centre(wxBOTH);
    title->Show();
    HandPanel::CreateControls();
}

void CCHandPanel::ArrangeSuits(bool rebuild)
{
    int lead = SUIT_SPADES;
    if (Record())
        lead = handrules::LeadingSuit(Record()->auctionClosed, Record()->contract.bid, TheConfig().moveTrumps,
                                      chair, Record()->declarer);
    order = handrules::SuitOrder(TheConfig().cardOrder, lead);
    if (rebuild && mainSizer) {
        // Detach takes the rows out without deleting them, so they can be added again in the new
        // order. Clear would delete the nested row sizers.
        while (mainSizer->GetItemCount() > 0)
            mainSizer->Detach(0);
        // This spacer and its twin at the other end share the spare width equally, which centres
        // the fan.
        mainSizer->AddStretchSpacer(1);
        for (int suit : order)
            mainSizer->Add(rows[suit - 1], 0, wxEXPAND, 0);
        mainSizer->AddStretchSpacer(1);
    }
    // Every shown card but the rightmost one is overlapped by the next.
    CardPanel* previous = nullptr;
    for (int suit : order)
        for (int rank = 1; rank <= 13; ++rank) {
            CardPanel* panel = cards[(suit - 1) * 13 + rank - 1];
            if (!panel || !panel->IsShown())
                continue;
            // Each shown card is first placed as the rightmost one and becomes overlapped only
            // when another follows. With A, B and C shown, A ends overlapped without a neighbour,
            // B overlapped with A on its left, and C whole with B on its left. A single card stays
            // whole.
            if (previous)
                previous->SetFanPlace(true, previous->GetLeftNeighbour());
            panel->SetFanPlace(false, previous);
            previous = panel;
        }
}

void CCHandPanel::ArrangeTitle()
{
    if (!title)
        return;
    const wxSize hand = GetSize();
    const wxSize caption = title->GetSize();
    // The caption's centre lies 7 or 9 twelfths down the hand. With 7, a hand 144 high and a
    // caption 30 high give a top of 12 * 7 - 15 = 69. The height is divided first, so the centre
    // moves in steps: 155 gives the same result as 144. For a hand 40 high and 9 twelfths, 3 * 9 -
    // 15 = 12 is cut to 40 - 30 = 10.
    const int twelfths = TheConfig().cardFace != 0 ? 9 : 7;
    // A lowered hand keeps the whole caption inside.
    const int y = std::max(0, std::min((hand.y / 12) * twelfths - caption.y / 2, hand.y - caption.y));
    title->Move(hand.x / 2 - caption.x / 2, y);
    // The region is in the hand's coordinates; each card shifts it by its own position. The cast
    // below holds because CreateControls fills `cards` with CCCardPanel objects only.
    const wxRegion region(title->GetRect());
    for (CardPanel* panel : cards)
        if (panel && panel->IsShown())
            static_cast<CCCardPanel*>(panel)->SetExcludedRegion(region, this);
    title->Raise();
}

void CCHandPanel::Rearrange()
{
    ArrangeSuits(true);
    Layout();
    ArrangeTitle();
    Refresh(false);
}

void CCHandPanel::OnSize(wxSizeEvent& event)
{
    // The cards must have their new places now, not in the default handling that Skip allows
    // afterwards, because ArrangeTitle reads their positions.
    Layout();
    ArrangeTitle();
    event.Skip();
}

void CCHandPanel::UpdateCards(const CHand* hand)
{
    Freeze();
    Err::Guard("void CCHandPanel::UpdateCards(const Card*)", [&] {
        HandPanel::UpdateCards(hand);
        Rearrange();
    });
    // Thaw stands outside the guarded block, so an error that the guard absorbs cannot leave the
    // hand frozen.
    Thaw();
}

bool CCHandPanel::RemoveCard(const Card& card)
{
    const bool changed = HandPanel::RemoveCard(card);
    if (changed) {
        Freeze();
        Rearrange();
        Thaw();
    }
    RefreshTitle();
    return changed;
}

void CCHandPanel::UpdateAppearance()
{
    background = GetParent()->GetBackgroundColour();
    SetBackgroundColour(background);
    SetFont(TheFonts().GetRelativeFont(GetParent(), 0, 700));
    Layout();
    if (title) {
        // The caption's best size follows from its font, so the font comes first, then the cached
        // size is dropped and the new one taken. ArrangeTitle needs that size to centre the
        // caption.
        title->SetFont(GetFont());
        title->InvalidateBestSize();
        title->SetSize(title->GetBestSize());
    }
    ArrangeTitle();
    Refresh(false);
}

wxRect CCHandPanel::GetTitleRect() const
{
    return title ? title->GetRect() : wxRect();
}

void CCHandPanel::PaintTitle(wxDC& dc)
{
    dc.SetPen(wxPen(background));
    dc.SetBrush(wxBrush(background));
    dc.DrawRectangle(wxRect(GetClientSize()));
}

void CCHandPanel::RefreshTitle()
{
    if (title)
        title->Refresh(false);
}

// ---- caption ------------------------------------------------------------------------

namespace {

int FontPixelHeight(const wxWindow& window)
{
    // The character height stands in where the font reports no positive pixel size.
    const int pixels = window.GetFont().GetPixelSize().y;
    return pixels > 0 ? pixels : window.GetCharHeight();
}

// A strip of `colour` whose alpha grows from 0 at the left to opaque at the
// right: a long name fades into the name area.
wxBitmap Fade(const wxColour& colour, int width, int height)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    image.InitAlpha();
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            image.SetAlpha(x, y, static_cast<unsigned char>((x * 255) / width));
    return wxBitmap(image);
}

}  // namespace

CCTitlePanel::CCTitlePanel(wxWindow* parent, const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    Clear();
    Create(parent, pos, size, style, name);
}

wxSize CCTitlePanel::DoGetBestSize() const
{
    const float pixels = static_cast<float>(FontPixelHeight(*this));
    // A font 20 pixels high gives 286 x 44. The seat box takes a square of the height, 44, and the
    // name area the other 242.
    return wxSize(std::abs(static_cast<int>(1.1f * pixels * 13)), std::abs(static_cast<int>(2 * 1.1f * pixels)));
}

void CCTitlePanel::Paint(wxDC& dc)
{
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0 || !owner)
        return;
    const double s = tabledraw::Scale(dc);
    // Two cards in every four turn a caption on or off: each look is drawn
    // once and copied after.
    const Chair chair = owner->GetChair();
    // The key has to hold whatever Draw reads apart from size and scale, which are passed
    // separately. If Draw comes to depend on something else, add it here, or an outdated picture
    // is copied.
    wxString key;
    key << handrules::SeatBoxColour(owner->IsVulnerable()).GetRGBA() << '|' << owner->GetTurnColour().GetRGBA()
        << '|' << owner->GetCaptionTextColour().GetRGBA() << '|' << GetFont().GetNativeFontInfoDesc() << '|'
        << wxString::FromUTF8(TheLanguage().GetChairName(chair)) << '|'
        << (owner->GetController() && bitmaps) << (owner->GetController() && bitmaps && owner->IsPairFixed())
        << (owner->GetController() && bitmaps && owner->PlaysOwnCard()) << '|' << owner->GetCaptionText();
    pictures.Paint(dc, size, s, key, [this, s](wxDC& picture) { Draw(picture, s); });
    owner->NoteCaptionPainted();
}

void CCTitlePanel::Draw(wxDC& mdc, double s)
{
    const wxSize size = GetClientSize();
    const int w = size.x;
    const int h = size.y;
    // The frame is a window unit wide at every scale: the toolkit gives it
    // the display's pixels.
    mdc.SetPen(wxPen(*wxBLACK, 1));
    {
        UnitLines lines(mdc);
        mdc.SetBrush(*wxWHITE_BRUSH);
        mdc.DrawRectangle(0, 0, w, h);
        mdc.DrawLine(h, 0, h, h);
        // Seat box and name area.
        mdc.SetBrush(wxBrush(handrules::SeatBoxColour(owner->IsVulnerable())));
        // The box is drawn two units too wide on purpose: the name area then covers it from x = h,
        // and its left border becomes the dividing line.
        mdc.DrawRectangle(0, 0, h + 2, h);
        mdc.SetBrush(wxBrush(owner->GetTurnColour()));
        mdc.DrawRectangle(h, 0, w - h, h);
    }
    mdc.SetFont(GetFont());

    // Seat letter.
    const Chair chair = owner->GetChair();
    wxString seat = wxString::FromUTF8(TheLanguage().GetChairName(chair));
    // Cutting after the conversion from UTF-8 keeps a first letter of several bytes whole.
    seat = seat.Left(1);
    const wxSize seatExtent = mdc.GetTextExtent(seat);
    mdc.SetTextForeground(*wxBLACK);
    tabledraw::DrawText(mdc, seat, ((h - seatExtent.x) >> 1) + (h < 18 ? 1 : 0), (h - seatExtent.y) >> 1);

    // Name.
    const wxColour turn = owner->GetTurnColour();
    const wxString text = owner->GetCaptionText();
    mdc.SetTextForeground(owner->GetCaptionTextColour());
    const int x = static_cast<int>(h * 1.33);
    const wxSize extent = mdc.GetTextExtent(text);
    tabledraw::DrawText(mdc, text, x, (h - extent.y) >> 1);
    const int fade = static_cast<int>(h * 1.5);
    // With w = 195 and h = 30 the name starts at 39, which leaves 156 units, so a text wider than
    // 154 fades. The strip is 45 wide and 28 high at (149, 1), which leaves the frame visible at
    // the right, top and bottom. The tests on `fade` and `h` keep the strip inside the caption and
    // its image size positive.
    if (extent.x + 2 > w - x && fade < w && h > 2)
        mdc.DrawBitmap(Fade(turn, fade, h - 2), w - fade - 1, 1, true);

    // Icons.
    if (owner->GetController() && bitmaps) {
        // Icons are set from right to left and drawn after the fade, so they lie over a long name.
        // With w = 195, h = 30 and icons 16 wide, the link goes to 188 - 16 = 172 and the document
        // to 172 - 19.2, cut to 152. Without a link the document moves right into the free room.
        int iconX = w - h / 4;
        if (owner->IsPairFixed()) {
            const wxBitmap& link = bitmaps->GetLinkIcon(s);
            iconX -= link.GetLogicalWidth();
            mdc.DrawBitmap(link, iconX, (h - link.GetLogicalHeight() - 1) / 2 + 1, false);
        }
        if (owner->PlaysOwnCard()) {
            const wxBitmap& document = bitmaps->GetDocumentIcon(s);
            mdc.DrawBitmap(document, static_cast<int>(iconX - document.GetLogicalWidth() * 1.2),
                           (h - document.GetLogicalHeight() - 1) / 2 + 1, false);
        }
    }
}
