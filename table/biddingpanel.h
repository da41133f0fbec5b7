#pragma once
// BiddingPanel: the auction list. The calls of a board in the four seat
// columns, starting in the dealer's column (empty cells fill the places
// before the dealer's first call), in at most 53 cells, made as the auction
// first reaches them and kept: at most three empty cells and the at most 50
// calls of an auction. During play a player does not see his partner's alert
// marks; spectators and anyone looking at a finished record see them all.
#include "model/chair.h"
#include "table/btbasepanel.h"

#include <string>
#include <vector>

class Bid;
class BidPanel;

class BiddingPanel : public BTBasePanel {
public:
    static constexpr int CELL_COUNT = 53;

    // Creation is left to BTBasePanel::Create.
    BiddingPanel();
    BiddingPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                 const wxString& name);

    void CreateControls() override;
    void Clear() override;
    void Rebuild() override;
    // Docks the auction again when this is the floating frame's list.
    void OnFrameClose() override;
    bool SetFont(const wxFont& font) override;
    std::vector<std::string> GetCellTexts() const override;

    // Appends a call of the next chair; false (nothing shown) for an invalid
    // call or when every cell is in use. With relayout the list is laid out
    // again.
    bool AddBid(const Bid& call, bool relayout);

    int GetCellsInUse() const { return count; }
    // Null for a cell no auction has reached yet.
    BidPanel* GetCell(int index) const;
    Chair GetNextChair() const { return nextChair; }

private:
    void InitCells();
    // The cell at index, made (with those before it) when it is not yet.
    BidPanel* MakeCell(int index);

    int count = 0;
    int made = 0;
    // The font of the cells, given to those made later.
    wxFont cellFont;
    BidPanel* cells[CELL_COUNT] = {};
    Chair nextChair = Chair(Chair::NORTH);
};
