#pragma once
// CCCardPanel: a card of the cards view, drawn from the image store. In a
// hand the pictures overlap in one fan made of side-by-side places: an
// overlapped card's place is only as wide as the card spacing and shows the
// left strip of its picture, the rightmost card's place is the whole
// picture. So the mouse always lies over the place of the card it sees. A
// card with rank 0 shows the back.
#include "table/cardpanel.h"

#include <wx/bitmap.h>
#include <wx/region.h>

class CCCardPanel : public CardPanel {
public:
    CCCardPanel(wxWindow* parent, const Card& card, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "CCCardPanel");

    void Reset() override;
    void SetCard(const Card& card) override;
    void ShowFace() override;
    void ShowBack() override;
    void Paint(wxDC& dc) override;

    // The part of the card that painting leaves alone (the hand's caption
    // lies there), in the card's coordinates. With a reference window the
    // region is given in that window's coordinates.
    void SetExcludedRegion(const wxRegion& region, const wxWindow* reference);
    const wxRegion& GetExcludedRegion() const { return excluded; }

    // Tints of a played and of a highlighted card.
    static wxColour PlayedTint() { return wxColour(160, 160, 160); }
    static wxColour HighlightTint() { return wxColour(204, 255, 255); }

protected:
    wxSize DoGetBestClientSize() const override;

private:
    void LoadBitmap();

    double displayScale = 1.0;
    bool needsLoading = true;
    wxBitmap picture;
    wxRegion excluded;
};
