#pragma once
// BiddingFrame: the floating window that holds the second auction list,
// used when the auction is not docked in the table view. It is made once
// with the table view and never destroyed by its close box: closing it
// switches the auction review off. Its first appearance takes the stored
// geometry, else 60 pixels left of the table view and at 70% of its height;
// later appearances return to where the user left it.
//
// The frame is hidden rather than parked off screen when not in use: a
// window manager may pull a parked window back into view.
#include <wx/frame.h>

class BiddingPanel;

class BiddingFrame : public wxFrame {
public:
    enum { ID_LIST = 10079 };

    BiddingFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                 long style);

    BiddingPanel* GetPanel() const { return list; }
    // Shown: on the screen for the user.
    bool IsOnScreen() const { return IsShown(); }
    // Puts the frame on the screen (at its place) or takes it away.
    void ShowAuction(bool show);
    void UpdateAppearance();
    // Where the first appearance without stored geometry puts the frame, for
    // a table view at `table` (screen coordinates).
    static wxPoint FirstPosition(const wxRect& table);

private:
    void OnMove(wxMoveEvent& event);
    void OnClose(wxCloseEvent& event);

    bool firstShow = true;
    wxPoint saved = wxDefaultPosition;
    BiddingPanel* list = nullptr;

    wxDECLARE_CLASS(BiddingFrame);
};
