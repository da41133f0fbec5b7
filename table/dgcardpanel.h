#pragma once
// DGCardPanel: a card of the diagram view: the rank letter centred in a
// small rounded box; the suit is the row the hand puts the panel in. A
// panel with no card can show a dash (the hand's mark of a void); a panel
// with its back shown is an empty cell.
#include "table/cardpanel.h"
#include "table/tabledrawing.h"

#include <wx/font.h>

class DGCardPanel : public CardPanel {
public:
    DGCardPanel(wxWindow* parent, const Card& card, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "DGCardPanel");

    void Reset() override;
    void Paint(wxDC& dc) override;
    // Repaint at once when the flag changes.
    void Highlight() override;
    void Unhighlight() override;

    void SetShowDash(bool show) { showDash = show; }
    bool GetShowDash() const { return showDash; }
    // The text the cell shows: the rank letter, "-" or nothing.
    wxString GetText() const;

    static wxColour HighlightColour() { return wxColour(224, 224, 224); }

protected:
    wxSize DoGetBestClientSize() const override;

private:
    struct Metrics {
        wxFont font;
        wxString key;  // the font's description
        wxString text;
        wxSize letter;  // of "W": the size of the box
        wxSize extent;  // of the text
    };
    const Metrics& MetricsFor(wxDC& dc);
    // Draws the cell; Paint copies it from the kept picture.
    void PaintCell(wxDC& dc);

    bool showDash = false;
    Metrics metrics;
    tabledraw::KeptPicture picture;
};
