#pragma once
// The floating bidding box: a button for every bid from one club to seven no
// trump and for pass, double and redouble. Prepare readies it for the user's
// call: bids at or below the current contract are disabled, double and
// redouble follow the permissions, and the default call (pass, or none) is
// the default button. A click hands the call to the controller.
#include "model/bid.h"

#include <wx/frame.h>

#include <functional>
#include <map>

class wxButton;

class BiddingBoxFrame : public wxFrame {
public:
    BiddingBoxFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                    long style);

    void Prepare(const Bid& defaultCall, const Bid& contract, bool doubleAllowed, bool redoubleAllowed, bool enable,
                 bool jumpPause);
    void UpdateSizes();
    void SetCallHandler(std::function<void(const Bid&)> handler) { onCall = std::move(handler); }

    // The button of a call code (11 .. 75, 81 .. 83); null for another code.
    wxButton* GetButton(int code) const;
    bool IsJumpPause() const { return jumpPause; }
    int GetDefaultCode() const { return defaultCode; }

private:
    void OnButton(int code);

    std::map<int, wxButton*> buttons;
    std::function<void(const Bid&)> onCall;
    bool jumpPause = false;
    int defaultCode = 0;
};
