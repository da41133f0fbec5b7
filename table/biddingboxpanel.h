#pragma once
// BiddingBoxPanel: the grid of the bidding box: 38 call cells (the 35 bids,
// then pass and one shared place for double and redouble), separated by
// one-pixel black lines. Cells at or below the contract are grey and cannot
// be chosen; double and redouble show only when allowed. A click selects a
// cell, a double click confirms its call, the arrow keys move the selection.
// Selections and confirmations go to the BiddingBoxCallback.
#include "model/bid.h"
#include "table/biddingboxrules.h"

#include <wx/panel.h>

#include <map>

class BidPanel;

// What the grid reports. The frame implements it.
class BiddingBoxCallback {
public:
    virtual void OnBidSelected(const Bid& call) = 0;
    virtual void OnBidConfirmed(const Bid& call) = 0;

protected:
    ~BiddingBoxCallback() = default;
};

class BiddingBoxPanel : public wxPanel {
public:
    BiddingBoxPanel() = default;
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    // Shows double and redouble as allowed, enables the bids above the
    // contract and selects the default call (none for code 0).
    void Prepare(const Bid& defaultCall, const Bid& contract, bool canDouble, bool canRedouble);
    // The selected call, or no call.
    Bid GetSelectedBid() const;
    // Selects a cell (null: none); false, with nothing changed, for a cell
    // whose call may not be chosen or that is not shown.
    bool SelectCell(BidPanel* cell);
    void SetCallback(BiddingBoxCallback* callback) { this->callback = callback; }
    void DoLayout();
    // While the grid (or one of its cells) has the keyboard it shows where:
    // a dotted mark round the selected cell, or round the whole grid when
    // no cell is selected.
    bool HasKeyboard() const { return keyboard; }
    // The call of the cell that carries the mark; 0 when the mark runs round
    // the whole grid, -1 when there is none.
    int GetFocusMarkCode() const;

    BidPanel* GetCell(int code) const;
    BidPanel* GetSelectedCell() const { return selected; }
    const Bid& GetContract() const { return limit; }

    void OnKeyDown(wxKeyEvent& event);
    void OnCellMouse(wxMouseEvent& event);

private:
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);
    void Paint(BidPanel* cell, const wxColour& colour);
    void OnFocus(wxFocusEvent& event);
    void MarkFocus();

    Bid limit = Bid(0);
    std::map<int, BidPanel*> cells;
    BidPanel* passCell = nullptr;
    BidPanel* doubleCell = nullptr;
    BidPanel* redoubleCell = nullptr;
    BidPanel* selected = nullptr;
    BiddingBoxCallback* callback = nullptr;
    int spacing = 1;
    bool keyboard = false;
    // Where the pointer rested when the box was prepared, until it moves
    // (screen coordinates; wxDefaultPosition once it has moved).
    wxPoint restingPointer = wxDefaultPosition;

    wxDECLARE_DYNAMIC_CLASS(BiddingBoxPanel);
};
