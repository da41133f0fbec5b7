#pragma once
// CCPlayPanel: the play area of the cards view: the trick's card pictures
// around the centre, each on its chair's side as seen from the top chair,
// later cards of the trick covering earlier ones.
#include "table/playpanel.h"

class CCPlayPanel : public PlayPanel {
public:
    CCPlayPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) override;
    void Paint(wxDC& dc) override;

    // Top left of the card at `place` (0 top, 1 right, 2 bottom, 3 left) in
    // an area of `client` size, for cards of `card` size and the CardFace
    // setting.
    static wxPoint CardPosition(int place, const wxSize& client, const wxSize& card, int cardFace);

protected:
    wxRect CardArea(const Chair& chair) const override;

private:
    // A play area lower or narrower than its design size (a short table)
    // draws the trick's cards smaller, down to the share of its size that it
    // has: the cards stay whole.
    double CardShrink() const;
    wxSize ShownCardSize() const;
    wxBitmap ShownPicture(const Card& card, double scale) const;
};
