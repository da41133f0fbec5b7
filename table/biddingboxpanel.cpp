/*
 * Shows the calls as a grid of cells and keeps at most one of them selected. Prepare resets the
 * cells for a turn and selects the default call. The cells send their mouse, key and focus events
 * to the panel's handlers; clicks and arrow keys end in SelectCell, which repaints the cells,
 * moves the focus mark and tells the callback, while a double click is reported as a confirmed
 * call. DoLayout places the cells from the panel's client size, and OnPaint draws the black lines
 * around them.
 */
#include "table/biddingboxpanel.h"

#include "app/dip.h"
#include "app/fonts.h"
#include "table/bidpanel.h"

#include <wx/dcclient.h>
#include <wx/utils.h>

wxIMPLEMENT_DYNAMIC_CLASS(BiddingBoxPanel, wxPanel);

bool BiddingBoxPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    if (!wxPanel::Create(parent, id, pos, size, style | wxWANTS_CHARS | wxTAB_TRAVERSAL, "panel"))
        return false;
    SetMinSize(DipSize(150, 120));
    auto add = [this](int code) {
        auto* cell = new BidPanel(this, Bid(code), wxDefaultPosition, wxDefaultSize, 0, "BidPanel");
        cell->SetBackgroundColour(BidPanel::NORMAL_COLOUR);
        cell->SetForegroundColour(*wxBLACK);
        // Mouse, key and focus events do not travel up to the parent window, so each cell has to
        // bind them to the panel.
        cell->Bind(wxEVT_LEFT_DOWN, &BiddingBoxPanel::OnCellMouse, this);
        cell->Bind(wxEVT_LEFT_DCLICK, &BiddingBoxPanel::OnCellMouse, this);
        cell->Bind(wxEVT_ENTER_WINDOW, &BiddingBoxPanel::OnCellMouse, this);
        cell->Bind(wxEVT_LEAVE_WINDOW, &BiddingBoxPanel::OnCellMouse, this);
        cell->Bind(wxEVT_MOTION, &BiddingBoxPanel::OnCellMouse, this);
        cell->Bind(wxEVT_KEY_DOWN, &BiddingBoxPanel::OnKeyDown, this);
        cell->Bind(wxEVT_SET_FOCUS, &BiddingBoxPanel::OnFocus, this);
        cell->Bind(wxEVT_KILL_FOCUS, &BiddingBoxPanel::OnFocus, this);
        cells[code] = cell;
        return cell;
    };
    // The code is ten times the level plus the strain: level 3 with strain 5 gives 35, and the 35
    // bids run from 11 to 75.
    for (int level = 1; level <= 7; ++level)
        for (int strain = 1; strain <= 5; ++strain)
            add(level * 10 + strain);
    passCell = add(Bid::CODE_PASS);
    doubleCell = add(Bid::CODE_DOUBLE);
    redoubleCell = add(Bid::CODE_REDOUBLE);
    Bind(wxEVT_SIZE, &BiddingBoxPanel::OnSize, this);
    Bind(wxEVT_PAINT, &BiddingBoxPanel::OnPaint, this);
    Bind(wxEVT_CHAR, [](wxKeyEvent& event) { event.Skip(); });
    Bind(wxEVT_KEY_DOWN, &BiddingBoxPanel::OnKeyDown, this);
    Bind(wxEVT_SET_FOCUS, &BiddingBoxPanel::OnFocus, this);
    Bind(wxEVT_KILL_FOCUS, &BiddingBoxPanel::OnFocus, this);
    CentreOnParent();
    return true;
}

BidPanel* BiddingBoxPanel::GetCell(int code) const
{
    auto found = cells.find(code);
    return found == cells.end() ? nullptr : found->second;
}

void BiddingBoxPanel::Prepare(const Bid& defaultCall, const Bid& contract, bool canDouble, bool canRedouble)
{
    // Double and redouble are allowed or not by being shown or hidden; the enabled state set below
    // concerns only the bids.
    doubleCell->Show(canDouble);
    redoubleCell->Show(canRedouble);
    limit = contract;
    // No cell keeps the look of the last turn: a cell the pointer was over
    // when the box closed never saw the pointer leave.
    for (auto& [code, cell] : cells) {
        if (code < Bid::CODE_PASS)
            cell->SetCallEnabled(IsCellEnabled(cell->GetBid(), contract));
        cell->SetBackgroundColour(BidPanel::NORMAL_COLOUR);
        cell->Refresh(false);
    }
    // The loop has already given the old cell its normal colour. Clearing the pointer also means
    // that a refused default call leaves nothing selected, not the call of the last turn.
    selected = nullptr;
    // The box comes up where the pointer rests (after a double click, over
    // the call just made): a cell shows the hover colour only once the
    // pointer moves, or it would look chosen.
    restingPointer = wxGetMousePosition();
    // A code without a cell gives null, which SelectCell takes as clearing the selection, and the
    // callback then gets an empty call.
    SelectCell(GetCell(defaultCall.GetCode()));
    // SelectCell returns before marking when it refuses the cell, so the marks are brought up to
    // date here.
    MarkFocus();
}

Bid BiddingBoxPanel::GetSelectedBid() const
{
    return selected ? selected->GetBid() : Bid();
}

void BiddingBoxPanel::Paint(BidPanel* cell, const wxColour& colour)
{
    cell->SetBackgroundColour(colour);
    cell->Refresh(false);
}

bool BiddingBoxPanel::SelectCell(BidPanel* cell)
{
    // A hidden double or redouble counts as not allowed, also for the keys.
    if (cell && (!cell->IsCallEnabled() || !cell->IsShown()))
        return false;
    const Bid call = cell ? cell->GetBid() : Bid();
    // Selecting the same call again skips the needless change to the normal colour. A refused cell
    // never gets this far, so the former selection and its colour stay.
    if (selected && selected->GetBid().GetCode() != call.GetCode())
        Paint(selected, BidPanel::NORMAL_COLOUR);
    selected = cell;
    if (selected)
        Paint(selected, BidPanel::SELECTED_COLOUR);
    MarkFocus();
    // Told last, so that a callback asking GetSelectedBid already gets the new call.
    if (callback)
        callback->OnBidSelected(call);
    return true;
}

void BiddingBoxPanel::OnFocus(wxFocusEvent& event)
{
    if (event.GetEventType() == wxEVT_SET_FOCUS) {
        keyboard = true;
    } else {
        // From one cell to another, or between a cell and the grid, the
        // keyboard stays in the grid.
        const wxWindow* next = event.GetWindow();
        // When focus is lost, the event names the window that receives it. It can be null, for
        // instance when another program takes the keyboard, and the marks then go.
        keyboard = next && (next == this || next->GetParent() == this);
    }
    MarkFocus();
    event.Skip();
}

void BiddingBoxPanel::MarkFocus()
{
    const wxSize size = GetClientSize();
    for (auto& [code, cell] : cells) {
        int sides = 0;
        if (keyboard && cell->IsShown()) {
            // With a selection, only that cell is marked on all sides. Without one, the cells at
            // the border each draw their outer side, which together frame the whole grid.
            if (selected) {
                sides = cell == selected ? BidPanel::FOCUS_ALL : 0;
            } else {
                const wxRect rect = cell->GetRect();
                if (rect.x <= 0)
                    sides |= BidPanel::FOCUS_LEFT;
                if (rect.y <= spacing)
                    sides |= BidPanel::FOCUS_TOP;
                // GetRight is the last pixel inside the cell: in a grid 200 wide, a cell at x 160
                // with width 40 ends at 199 and so touches the edge.
                if (rect.GetRight() >= size.x - 1)
                    sides |= BidPanel::FOCUS_RIGHT;
                if (code >= Bid::CODE_PASS)
                    sides |= BidPanel::FOCUS_BOTTOM;
            }
        }
        cell->SetFocusMark(sides);
    }
}

int BiddingBoxPanel::GetFocusMarkCode() const
{
    // -1 means that the grid lacks the keyboard, 0 that the grid as a whole is marked, and another
    // value is the code of the marked cell.
    if (!keyboard)
        return -1;
    return selected ? selected->GetBid().GetCode() : 0;
}

void BiddingBoxPanel::OnCellMouse(wxMouseEvent& event)
{
    auto* cell = dynamic_cast<BidPanel*>(event.GetEventObject());
    if (!cell)
        return;
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_ENTER_WINDOW || type == wxEVT_MOTION) {
        // Compared in screen coordinates, as Prepare stored the pointer; the cell's own
        // coordinates would not match.
        const wxPoint at = cell->ClientToScreen(event.GetPosition());
        if (at == restingPointer)
            return;
        // After the first real movement the stored place is dropped, so passing over that point
        // later shows the hover colour as usual.
        restingPointer = wxDefaultPosition;
        // Motion events come in quick succession, so a cell that already has the hover colour is
        // not painted again.
        if (cell->IsCallEnabled() && cell != selected && cell->GetBackgroundColour() != BidPanel::HOVER_COLOUR)
            Paint(cell, BidPanel::HOVER_COLOUR);
    } else if (type == wxEVT_LEAVE_WINDOW) {
        if (cell->IsCallEnabled() && cell != selected)
            Paint(cell, BidPanel::NORMAL_COLOUR);
    } else if (type == wxEVT_LEFT_DOWN) {
        // The click gives the grid the keyboard, for the arrow keys and Tab.
        if (wxWindow::FindFocus() != this)
            SetFocus();
        SelectCell(cell);
    } else if (type == wxEVT_LEFT_DCLICK) {
        // The first click of the pair has already selected the cell, which matters because the
        // frame sends the grid's selection.
        if (cell->IsCallEnabled() && callback)
            callback->OnBidConfirmed(cell->GetBid());
    }
}

void BiddingBoxPanel::OnKeyDown(wxKeyEvent& event)
{
    GridKey key;
    switch (event.GetKeyCode()) {
    case WXK_LEFT:
        key = GridKey::LEFT;
        break;
    case WXK_RIGHT:
        key = GridKey::RIGHT;
        break;
    case WXK_UP:
        key = GridKey::UP;
        break;
    case WXK_DOWN:
        key = GridKey::DOWN;
        break;
    default:
        // Other keys are left to the toolkit and the box.
        event.Skip();
        return;
    }
    const Bid from = selected ? selected->GetBid() : Bid();
    // If the target is disabled or hidden, SelectCell refuses it and the selection stays where it
    // was.
    SelectCell(GetCell(MoveSelection(from, key)));
}

void BiddingBoxPanel::DoLayout()
{
    const wxSize size = GetClientSize();
    const BiddingGridLayout layout = ComputeBiddingGrid(size.x, size.y);
    // Without a usable point size the cells keep their present font.
    if (layout.pointSize > 0) {
        const wxFont font = TheFonts().GetFontForSize(layout.pointSize, 400);
        SetFont(font);
        for (auto& [code, cell] : cells)
            cell->SetFont(font);
    }
    for (auto& [code, cell] : cells) {
        // The layout has to hold a place for each cell's code, including hidden cells, since at()
        // throws for a missing one.
        const GridCell& place = layout.cells.at(code);
        // A very small panel could give negative sizes, and the toolkit reads -1 as "default", not
        // as a size.
        cell->SetSize(place.x, place.y, std::max(0, place.width), std::max(0, place.height));
    }
    // The border marks depend on where the cells lie, so they are worked out after the cells are
    // placed.
    MarkFocus();
    Refresh(false);
}

void BiddingBoxPanel::OnSize(wxSizeEvent& event)
{
    DoLayout();
    event.Skip();
}

void BiddingBoxPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetBackground(wxBrush(GetParent() ? GetParent()->GetBackgroundColour() : *wxWHITE));
    dc.Clear();
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    for (auto& [code, cell] : cells) {
        if (!cell->IsShown())
            continue;
        const wxRect rect = cell->GetRect();
        // The cell covers the middle of its black rectangle and leaves a line as wide as the
        // spacing: with a spacing of 1, a 40 x 20 cell at (10, 10) gets 42 x 22 at (9, 9). Hidden
        // cells are passed over, so no black block shows in their place.
        dc.DrawRectangle(rect.x - spacing, rect.y - spacing, rect.width + 2 * spacing, rect.height + 2 * spacing);
    }
}
