/*
 * Lays out and paints one hand as a small bridge diagram. The window is a grid of five rows: a
 * blank caption row and four suit rows whose cells are created hidden and shown as the hand needs
 * them. UpdateCards settles the void cells and then calls UpdateAppearance, which derives
 * rowHeight from the window's height and the cell widths from the number of cells on show.
 * Painting runs from PaintTitle through DrawTitle to DrawCaptionText and uses the same rowHeight,
 * so the painted frame and the laid-out rows meet.
 */
#include "table/dghandpanel.h"

#include "app/bitmaps.h"
#include "app/config.h"
#include "app/dip.h"
#include "app/fonts.h"
#include "app/language.h"
#include "controls/unitlines.h"
#include "table/dgcardpanel.h"
#include "table/handrules.h"
#include "table/symbolpanel.h"
#include "table/tabledrawing.h"

#include <wx/dcmemory.h>
#include <wx/sizer.h>

DGHandPanel::DGHandPanel()
{
    Clear();
}

DGHandPanel::DGHandPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    // Must come before Create: Clear drops captionSpacer, so a later call would cut the panel off
    // from a grid already built.
    Clear();
    Create(parent, id, pos, size, style);
}

bool DGHandPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    SetBackgroundColour(*wxWHITE);
    SetForegroundColour(*wxBLACK);
    HandPanel::Create(parent, id, pos, size, style);
    // Kept for DrawTitle, which fills the corners outside the rounded frame with it.
    background = parent->GetBackgroundColour();
    return true;
}

void DGHandPanel::Clear()
{
    HandPanel::Clear();
    // Null means that the grid is not built yet; UpdateAppearance and OnSize test it before they
    // touch the rows.
    captionSpacer = nullptr;
}

void DGHandPanel::CreateControls()
{
    grid = new wxFlexGridSizer(5, 2, 1, 0);
    grid->AddGrowableCol(1);
    title = new DGTitlePanel(this, wxDefaultPosition, DipSize(10, 10));
    title->Hide();
    for (int k = 0; k < 4; ++k) {
        symbols[k] = new SymbolPanel(this, wxID_ANY, k + 1, wxDefaultPosition, wxDefaultSize, 0, "staticText");
        rows[k] = new wxBoxSizer(wxHORIZONTAL);
        for (int i = 0; i < 13; ++i) {
            // Card numbers run from 1 to 52, and card n sits at cards[n - 1]: with k = 3 and i = 0
            // this is card 40 at index 39. UpdateAppearance relies on that order when it collects
            // the cells of a suit.
            auto* panel = Adopt(new DGCardPanel(this, Card(13 * k + i + 1), wxDefaultPosition, wxDefaultSize,
                                                wxTAB_TRAVERSAL, "DGCardPanel"));
            panel->Hide();
            panel->AddTo(rows[k], wxEXPAND);
            cards[13 * k + i] = panel;
        }
        // A cell without a card stands last in the row and takes the place of the ranks when the
        // suit is empty.
        voids[k] = Adopt(new DGCardPanel(this, Card(), wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                                         "DGCardPanel"));
        voids[k]->Hide();
        voids[k]->AddTo(rows[k], wxEXPAND);
    }
    captionSpacer = grid->Add(10, 10);
    // Fills the second column of the caption row. Without it the first suit symbol would land
    // there and shift the rows below by one cell.
    grid->AddStretchSpacer(1);
    // Counts down because the arrays start with clubs while the diagram has spades on top.
    for (int k = 3; k >= 0; --k) {
        grid->Add(symbols[k], 0, wxEXPAND | wxLEFT | wxRIGHT, SYMBOL_BORDER);
        grid->Add(rows[k], 0, 0, 0);
    }
    SetSizer(grid);
    HandPanel::CreateControls();
}

DGCardPanel* DGHandPanel::GetVoidPanel(int suit) const
{
    return suit >= 1 && suit <= 4 ? voids[suit - 1] : nullptr;
}

SymbolPanel* DGHandPanel::GetSymbolPanel(int suit) const
{
    return suit >= 1 && suit <= 4 ? symbols[suit - 1] : nullptr;
}

void DGHandPanel::UpdateAppearance()
{
    background = GetParent()->GetBackgroundColour();
    SetBackgroundColour(*wxWHITE);
    const wxSize size = GetSize();
    // Five rows and the four gaps of 1 between them must fit: a height of 130 gives 125 / 5 = 25,
    // and 5 x 25 + 4 = 129. A window lower than 5 gives 0, not a negative height.
    rowHeight = std::max(0, (size.y - 5) / 5);
    SetFont(TheFonts().GetRelativeFont(GetParent(), 0, 400));
    if (captionSpacer) {
        captionSpacer->AssignSpacer(wxSize(rowHeight, rowHeight));
        if (title)
            title->SetSize(wxSize(size.x, rowHeight));
        for (int k = 0; k < 4; ++k) {
            symbols[k]->SetMinSize(wxSize(rowHeight, rowHeight));
            std::array<CardPanel*, 14> row{};
            for (int i = 0; i < 13; ++i)
                row[i] = cards[13 * k + i];
            row[13] = voids[k];
            // The void cell counts too, since it needs room like a card. Hidden cells get the same
            // minimum size below, but the sizer passes over them.
            int shown = 0;
            for (const CardPanel* cell : row)
                if (cell && cell->IsShown())
                    ++shown;
            const double width = handrules::DiagramCellWidth(rowHeight, size.x, shown);
            for (CardPanel* cell : row)
                if (cell)
                    cell->SetMinSize(wxSize(static_cast<int>(width), rowHeight));
        }
    }
    Layout();
    Refresh(false);
}

void DGHandPanel::UpdateCards(const CHand* hand)
{
    HandPanel::UpdateCards(hand);
    // The marks are all taken down first, so one left from the previous hand cannot stay beside
    // new cards or show on a hidden hand.
    for (DGCardPanel* placeholder : voids)
        placeholder->Hide();
    if (faceUp) {
        // The dash needs a record that is no longer live. Otherwise the cell of an empty suit is
        // still shown, but without the dash.
        const bool finished = Record() && !IsLive();
        for (int k = 0; k < 4; ++k) {
            if (suitCounts[k] != 0)
                continue;
            voids[k]->SetShowDash(finished);
            voids[k]->Show();
            voids[k]->Refresh(false);
        }
    }
    // Comes last because the cell widths depend on how many cells are now shown.
    UpdateAppearance();
}

wxRect DGHandPanel::GetTitleRect() const
{
    const wxSize size = GetClientSize();
    // Equals rowHeight when client and window height agree: 130 / 5 - 1 = 25. The dividing line at
    // y = 24 is therefore part of the caption.
    return wxRect(0, 0, size.x, size.y / 5 - 1);
}

void DGHandPanel::ShowCards()
{
    for (SymbolPanel* symbol : symbols)
        symbol->Show();
    if (!faceUp)
        ShowCardsFaceUp();
}

void DGHandPanel::HideCards()
{
    for (SymbolPanel* symbol : symbols)
        symbol->Hide();
    if (faceUp) {
        // Cleared before UpdateCards, which reads it and then leaves the void cells hidden.
        faceUp = false;
        if (Record())
            UpdateCards(RecordHand());
        Refresh(false);
    }
}

bool DGHandPanel::RemoveCard(const Card& card)
{
    const bool changed = HandPanel::RemoveCard(card);
    if (changed) {
        // Closes the gap left by the removed card; the cell widths are not worked out again here.
        Layout();
        Refresh(false);
    }
    RefreshTitle();
    return changed;
}

void DGHandPanel::OnSize(wxSizeEvent& event)
{
    // Small changes of height cost nothing: going from 130 to 132 keeps the row height at 25,
    // since 127 / 5 is also 25.
    if (captionSpacer && (GetSize().y - 5) / 5 != rowHeight)
        UpdateAppearance();
    event.Skip();
}

void DGHandPanel::RefreshTitle()
{
    RefreshRect(GetTitleRect(), false);
}

void DGHandPanel::PaintTitle(wxDC& dc)
{
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    // The box and its caption show the same pixels while what they show
    // stays: a repaint of the hand copies them.
    const wxColour fill = background.IsOk() ? background : GetParent()->GetBackgroundColour();
    // The key must name whatever DrawTitle and DrawCaptionText read, apart from the size and scale
    // passed beside it. A value they use but the key lacks would leave an outdated picture on
    // screen. The bars keep neighbouring numbers apart, so 1 and 23 differ from 12 and 3.
    wxString key;
    key << rowHeight << '|' << fill.GetRGBA() << '|'
        << handrules::SeatBoxColour(vulnerable).GetRGBA() << '|' << GetTurnColour().GetRGBA() << '|'
        << GetCaptionTextColour().GetRGBA() << '|' << GetFont().GetNativeFontInfoDesc() << '|'
        << wxString::FromUTF8(TheLanguage().GetChairName(chair)) << '|'
        << (controller && bitmaps) << (controller && bitmaps && IsPairFixed()) << (controller && bitmaps && PlaysOwnCard())
        << '|' << GetCaptionText();
    titlePicture.Paint(dc, size, dc.GetContentScaleFactor(), key, [this](wxDC& box) { DrawTitle(box); });
    NoteCaptionPainted();
}

void DGHandPanel::DrawTitle(wxDC& dc)
{
    const wxSize size = GetClientSize();
    const int W = size.x;
    const int H = size.y;
    // Before the first UpdateAppearance rowHeight is 0; the same formula then stands in, with at
    // least 1.
    const int r = rowHeight > 0 ? rowHeight : std::max(1, (H - 5) / 5);
    // The width of the symbol column, a symbol plus its border on both sides: 25 + 2 x 2 = 29. The
    // painted divider thus lines up with the suit symbols below.
    const int c = r + 2 * SYMBOL_BORDER;
    // The hand's paint gives an off-screen dc: the caption is drawn on it.
    wxDC& mdc = dc;
    mdc.SetPen(*wxTRANSPARENT_PEN);
    mdc.SetBrush(wxBrush(background.IsOk() ? background : GetParent()->GetBackgroundColour()));
    mdc.DrawRectangle(0, 0, W, H);
    mdc.SetFont(GetFont());
    const wxRect frame(0, 0, W, H);
    // In window units: the toolkit draws the corners and the lines, a unit
    // wide, with the display's pixels.
    const double radius = 4;
    // The frame's three areas, each clipped out of the rounded box so the
    // corners stay round: seat box, name area, card rows.
    const struct {
        wxRect area;
        wxColour fill;
    } areas[] = {
        {wxRect(0, 0, c, r - 1), handrules::SeatBoxColour(vulnerable)},
        {wxRect(c, 0, W - c, r - 1), GetTurnColour()},
        {wxRect(0, r - 1, W, H - r + 1), *wxWHITE},
    };
    for (const auto& part : areas) {
        mdc.SetClippingRegion(part.area);
        mdc.SetBrush(wxBrush(part.fill));
        mdc.DrawRoundedRectangle(frame, radius);
        // A new clipping region is intersected with the current one, so without this the second
        // area would be clipped to nothing.
        mdc.DestroyClippingRegion();
    }
    {
        UnitLines lines(mdc);
        mdc.SetPen(wxPen(*wxBLACK, 1));
        // The outline goes over the three fills and must not paint them out.
        mdc.SetBrush(*wxTRANSPARENT_BRUSH);
        mdc.DrawRoundedRectangle(frame, radius);
        mdc.DrawLine(0, r - 1, W, r - 1);
        mdc.DrawLine(c, 0, c, r - 1);
    }
    DrawCaptionText(mdc, c, r, W);
}

void DGHandPanel::DrawCaptionText(wxDC& dc, int c, int r, int W)
{
    wxString seat = wxString::FromUTF8(TheLanguage().GetChairName(chair));
    seat = seat.Left(1);
    const wxSize seatExtent = dc.GetTextExtent(seat);
    dc.SetTextForeground(*wxBLACK);
    // Centred in the seat box: with c = 29 and a letter 9 wide it starts at 10, or at 11 when the
    // rows are lower than 18.
    tabledraw::DrawText(dc, seat, (c - seatExtent.x) / 2 + (rowHeight < 18 ? 1 : 0), (r - seatExtent.y) / 2);

    const int x = c + 4;
    const wxString text = GetCaptionText();
    const wxSize extent = dc.GetTextExtent(text);
    dc.SetTextForeground(GetCaptionTextColour());
    tabledraw::DrawText(dc, text, x, (r - extent.y) / 2);
    const int fade = static_cast<int>(c * 1.5);
    // A caption too long for its area fades into the turn colour at the right edge. The image
    // needs a positive height, hence r > 2.
    if (extent.x + 2 > W - x && fade < W && r > 2) {
        wxImage image(fade, r - 2);
        const wxColour turn = GetTurnColour();
        image.SetRGB(wxRect(0, 0, fade, r - 2), turn.Red(), turn.Green(), turn.Blue());
        image.InitAlpha();
        for (int i = 0; i < fade; ++i)
            for (int j = 0; j < r - 2; ++j)
                image.SetAlpha(i, j, static_cast<unsigned char>((i * 255) / fade));
        // With r - 2 rows from y = 1, and ending one unit short of W, the fade leaves the outline
        // and the dividing line visible.
        dc.DrawBitmap(wxBitmap(image), W - fade - 1, 1, true);
    }
    if (controller && bitmaps) {
        const double s = dc.GetContentScaleFactor();
        // Icons are placed from the right, on top of any fade. With W = 200 and icons 16 wide the
        // link starts at 176 and the document at 156; without the link the document starts at 172.
        int iconX = W - 8;
        if (IsPairFixed()) {
            const wxBitmap& link = bitmaps->GetLinkIcon(s);
            iconX -= link.GetLogicalWidth();
            dc.DrawBitmap(link, iconX, (r - link.GetLogicalHeight()) / 2, false);
        }
        if (PlaysOwnCard()) {
            const wxBitmap& document = bitmaps->GetDocumentIcon(s);
            dc.DrawBitmap(document, static_cast<int>(iconX - document.GetLogicalWidth() * 1.2),
                          (r - document.GetLogicalHeight()) / 2, false);
        }
    }
}

DGTitlePanel::DGTitlePanel(wxWindow* parent, const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    Clear();
    Create(parent, pos, size, style, name);
}

void DGTitlePanel::Paint(wxDC& dc)
{
    // Only the clipping is set; the visible caption comes from DGHandPanel::PaintTitle.
    dc.SetClippingRegion(wxRect(GetClientSize()));
}
