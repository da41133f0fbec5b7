#pragma once
// DGHandPanel: a hand of the diagram view: a framed box with a caption row
// (seat box, name area) and four suit rows, spades to clubs top down, each a
// suit symbol followed by the rank letters. A void shows "-" on a finished
// board and an empty cell during live play. The box paints its caption
// itself; DGTitlePanel is only an invisible stand-in for the caption window.
// The played-board view uses it too, made with the default constructor.
#include "table/handpanel.h"
#include "table/tabledrawing.h"
#include "table/titlepanel.h"

class DGCardPanel;
class SymbolPanel;
class wxFlexGridSizer;
class wxSizerItem;

class DGHandPanel : public HandPanel {
public:
    static constexpr int SYMBOL_BORDER = 2;

    DGHandPanel();
    DGHandPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) override;
    void Clear() override;
    void CreateControls() override;
    void UpdateAppearance() override;
    void UpdateCards(const CHand* hand) override;
    wxRect GetTitleRect() const override;
    void ShowCards() override;
    void HideCards() override;
    bool RemoveCard(const Card& card) override;
    // The rows follow the height of the box.
    void OnSize(wxSizeEvent& event) override;
    void PaintTitle(wxDC& dc) override;
    void RefreshTitle() override;

    int GetRowHeight() const { return rowHeight; }
    // The void mark of a suit (1 clubs .. 4 spades).
    DGCardPanel* GetVoidPanel(int suit) const;
    SymbolPanel* GetSymbolPanel(int suit) const;

protected:
    std::array<int, 4> ShownSuitOrder() const override
    {
        return {SUIT_SPADES, SUIT_HEARTS, SUIT_DIAMONDS, SUIT_CLUBS};
    }

private:
    void DrawCaptionText(wxDC& dc, int c, int r, int w);
    // Draws the box and its caption; PaintTitle copies them from the kept
    // pictures (the caption on turn and off turn).
    void DrawTitle(wxDC& dc);

    wxFlexGridSizer* grid = nullptr;
    wxSizerItem* captionSpacer = nullptr;
    int rowHeight = 0;
    std::array<SymbolPanel*, 4> symbols{};
    std::array<DGCardPanel*, 4> voids{};
    tabledraw::KeptPictures titlePicture{2};
};

// The diagram hand's caption window: hidden, sized to the caption row, draws
// nothing.
class DGTitlePanel : public TitlePanel {
public:
    DGTitlePanel(wxWindow* parent, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxTAB_TRAVERSAL, const wxString& name = "DGTitlePanel");
    void Paint(wxDC& dc) override;
    wxSize GetMinSize() const override { return wxDefaultSize; }
};
