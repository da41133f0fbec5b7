#include "table/biddingpanel.h"

#include "model/board.h"
#include "model/clientuser.h"
#include "model/history.h"
#include "table/bidpanel.h"
#include "table/tablecontroller.h"
#include "table/tablehost.h"

#include <wx/sizer.h>

BiddingPanel::BiddingPanel()
{
    InitCells();
}

BiddingPanel::BiddingPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                           const wxString& name)
{
    InitCells();
    Create(parent, id, pos, size, style, name);
}

void BiddingPanel::InitCells()
{
    Init();
    count = 0;
    for (auto& cell : cells)
        cell = nullptr;
    nextChair = Chair(Chair::NORTH);
}

void BiddingPanel::CreateControls()
{
    BTBasePanel::CreateControls();
    made = 0;
}

BidPanel* BiddingPanel::MakeCell(int index)
{
    // The cells are made in order as the auction first needs them: a hidden
    // cell takes no room in the grid, so the list looks the same as with all
    // of them made at once, without the windows most auctions never use.
    while (made <= index && made < CELL_COUNT && GetGrid()) {
        if (made % 4 == 0)
            GetGrid()->Add(0, 0);
        auto* cell = new BidPanel(GetScrolledArea(), Bid(), wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN,
                                  "BidPanel");
        cell->Hide();
        // The colours come from the list (the cell takes its parent's); the
        // font is the one the others were given.
        if (cellFont.IsOk())
            cell->SetFont(cellFont);
        GetGrid()->Add(cell, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 1);
        cells[made++] = cell;
    }
    return index >= 0 && index < made ? cells[index] : nullptr;
}

BidPanel* BiddingPanel::GetCell(int index) const
{
    return index >= 0 && index < CELL_COUNT ? cells[index] : nullptr;
}

void BiddingPanel::Clear()
{
    BTBasePanel::Clear();
    const CHistory* record = Record();
    nextChair = record && record->board ? record->board->dealer : Chair(Chair::NORTH);
    if (!nextChair.isPlayer())
        nextChair = Chair(Chair::NORTH);
    for (BidPanel* cell : cells) {
        if (!cell || !cell->IsShown())
            break;
        cell->Hide();
        cell->Reset();
        cell->SetBid(Bid());
    }
    count = 0;
    // The places before the dealer's first call, from the first column on.
    for (Chair chair = SeatOfColumn(viewChair, 0); chair != nextChair && count < CELL_COUNT; chair = chair.Next()) {
        if (BidPanel* cell = MakeCell(count))
            cell->Show();
        ++count;
    }
}

void BiddingPanel::Rebuild()
{
    if (!GetGrid())
        return;
    Clear();
    if (const CHistory* record = Record()) {
        for (const Bid& call : record->auction) {
            if (!call.IsValid() || !AddBid(call, false))
                break;
        }
    }
    Relayout();
}

bool BiddingPanel::AddBid(const Bid& call, bool relayout)
{
    // Past the last cell a call is refused rather than written beyond it.
    BidPanel* cell = call.IsValid() && count < CELL_COUNT ? MakeCell(count) : nullptr;
    if (!cell)
        return false;
    cell->Reset();
    cell->SetBid(call);
    const ClientUser* user = User();
    cell->SetHideAlertMark(IsLiveRecord() && user && user->chair.isPlayer() && user->chair.Partner() == nextChair);
    cell->Refresh(false);
    cell->Show();
    ++count;
    nextChair = nextChair.Next();
    if (relayout)
        Relayout();
    return true;
}

void BiddingPanel::OnFrameClose()
{
    if (controller)
        controller->GetHost().DockBidding(GetParent() && GetParent()->GetName() == "BiddingFrame");
}

bool BiddingPanel::SetFont(const wxFont& font)
{
    cellFont = font;
    for (BidPanel* cell : cells)
        if (cell)
            cell->SetFont(font);
    return BTBasePanel::SetFont(font);
}

std::vector<std::string> BiddingPanel::GetCellTexts() const
{
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i)
        texts.push_back(cells[i]->GetText().utf8_string());
    return texts;
}
