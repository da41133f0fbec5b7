#pragma once
// CCHandPanel: a hand of the cards view: the cards in one horizontal fan of
// card pictures, centred, in the suit order of the CardOrder setting with the
// trump suit moved to the left after the auction (MoveTrumps setting). The
// caption (CCTitlePanel) lies over the lower part of the cards; the cards
// leave the screen under it alone.
#include "table/handpanel.h"
#include "table/tabledrawing.h"
#include "table/titlepanel.h"

#include <wx/bitmap.h>

#include <memory>

class CCHandPanel : public HandPanel {
public:
    CCHandPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxCLIP_SIBLINGS);

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) override;
    void CreateControls() override;
    void UpdateAppearance() override;
    void UpdateCards(const CHand* hand) override;
    wxRect GetTitleRect() const override;
    bool RemoveCard(const Card& card) override;
    // A hand that gives way in a short table is lowered: the cards follow
    // its height and the caption keeps its place on them.
    void OnSize(wxSizeEvent& event) override;
    void PaintTitle(wxDC& dc) override;
    void RefreshTitle() override;

    // Orders the suit rows (with rebuild: puts them into the main sizer
    // again) and links each shown card to its left neighbour.
    void ArrangeSuits(bool rebuild);
    // Places the caption over the cards and keeps the cards off it.
    void ArrangeTitle();
    TitlePanel* GetTitle() const { return title; }

protected:
    std::array<int, 4> ShownSuitOrder() const override { return order; }

private:
    // Lays the fan out again after its cards changed.
    void Rearrange();

    wxBoxSizer* mainSizer = nullptr;
    std::array<int, 4> order{{SUIT_SPADES, SUIT_HEARTS, SUIT_CLUBS, SUIT_DIAMONDS}};
};

// The caption of a cards-view hand: seat letter in the seat box (red when
// vulnerable), the player's name (or "Free"/"Reserved") in the name area
// (cyan on turn), a long name fading out, and the quick-play link and own-card
// icons.
class CCTitlePanel : public TitlePanel {
public:
    CCTitlePanel(wxWindow* parent, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxCLIP_SIBLINGS, const wxString& name = "CCTitlePanel");
    void Paint(wxDC& dc) override;

protected:
    wxSize DoGetBestSize() const override;

private:
    // Draws the caption with its origin at the top left.
    void Draw(wxDC& dc, double scale);

    // The caption on turn and off turn.
    tabledraw::KeptPictures pictures{2};
};
