#pragma once
// TrickCardPanel: one cell of the trick list: the card in a rounded box
// (suit symbol and rank letter), the lead card marked with a small triangle
// at its left, the trick's winning card framed.
#include "model/card.h"

#include <wx/panel.h>

class TrickCardPanel : public wxPanel {
public:
    TrickCardPanel(wxWindow* parent, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxTAB_TRAVERSAL, const wxString& name = "TrickCardPanel");

    // Framed, no lead marker; nothing is redrawn.
    virtual void Reset();
    virtual void SetCard(const Card& card);
    virtual void Paint(wxDC& dc);
    // Redraws at once.
    void SetFramed(bool framed);
    void SetLeadMarker(bool lead) { leadMarker = lead; }

    const Card& GetCard() const { return card; }
    bool IsFramed() const { return framed; }
    bool HasLeadMarker() const { return leadMarker; }
    // What the cell shows ("" without a card).
    wxString GetText() const;

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);

    Card card;
    bool framed = true;
    bool leadMarker = false;
};
