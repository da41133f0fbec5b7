#pragma once
// BidPanel: one cell that shows one call: the level and suit symbol, or the
// pass, double or redouble word, "*" after an alerted call (unless the alert
// mark is hidden from this viewer) and the explanation as its tooltip. The
// bidding box, the auction list and the played-board view use it. A cell
// without a valid call (the auction list's places before the dealer's first
// call) shows "-".
#include "model/bid.h"

#include <wx/panel.h>

class BidPanel : public wxPanel {
public:
    static const wxColour NORMAL_COLOUR;     // white
    static const wxColour HOVER_COLOUR;      // under the mouse
    static const wxColour SELECTED_COLOUR;   // the bidding box's selection
    static const wxColour DISABLED_COLOUR;   // a call the user may not make

    BidPanel(wxWindow* parent, const Bid& call, const wxPoint& pos = wxDefaultPosition,
             const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "BidPanel");

    // Alert mark shown, enabled, text centred.
    virtual void Reset();
    virtual void Paint(wxDC& dc);

    void SetBid(const Bid& call);
    const Bid& GetBid() const { return call; }
    void SetHideAlertMark(bool hide) { hideAlertMark = hide; }
    bool IsAlertMarkHidden() const { return hideAlertMark; }
    // Whether the user may choose the call (a disabled cell is grey); the
    // window itself stays enabled so that it still shows its tooltip.
    void SetCallEnabled(bool on) { callEnabled = on; }
    bool IsCallEnabled() const { return callEnabled; }
    void SetAlignment(int value) { alignment = value; }
    // The dotted keyboard mark of the bidding box: the sides of the cell it
    // runs along (FOCUS_ALL: round the cell, the grid's chosen cell; some
    // sides: the outer edge of the whole grid; 0: none).
    enum FocusSide { FOCUS_LEFT = 1, FOCUS_TOP = 2, FOCUS_RIGHT = 4, FOCUS_BOTTOM = 8, FOCUS_ALL = 15 };
    void SetFocusMark(int sides);
    int GetFocusMark() const { return focusMark; }
    // The text the cell shows: the call's text trimmed, "*" when its alert
    // mark is due; "-" without a valid call.
    wxString GetText() const;

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);

    int alignment = wxALIGN_CENTRE;
    Bid call;
    bool hideAlertMark = false;
    bool callEnabled = true;
    int focusMark = 0;
    // The drawn text, kept while what it depends on (the key) stays.
    struct {
        wxBitmap bitmap;
        wxString key;
        wxSize extent;
    } kept;
};
