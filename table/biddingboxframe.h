#pragma once
// BiddingBoxFrame: the floating bidding box in which the seated user chooses
// and sends his call: the grid of call cells, a one-line explanation and the
// buttons OK and OK + Alert. The table controller owns the one box, readies
// it with Prepare before each of the user's calls, shows it, and hides it
// when the turn has passed, the game pauses or the table is reset.
//
// After a jump bid by the opponents both buttons stay disabled for the
// bidding delay while OK counts down ("Stop 5" .. "Stop 1"). A call with an
// explanation can only be sent alerted; an alert needs an explanation when
// the preparation asked for one. A call sent here is not entered into the
// auction: it shows when the server echoes it.
#include "model/bid.h"
#include "table/biddingboxpanel.h"

#include <wx/frame.h>
#include <wx/timer.h>

#include <functional>
#include <memory>

class BidPanel;
class TextCtrl;
class wxButton;
class wxBoxSizer;
class wxStaticText;

class BiddingBoxFrame : public wxFrame, public BiddingBoxCallback {
public:
    enum {
        ID_PANEL = 10229,
        ID_GRID = 10211,
        ID_EXPLANATION = 10233,
        ID_OK = 10231,
        ID_OK_ALERT = 10232,
    };

    BiddingBoxFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                    long style);
    ~BiddingBoxFrame() override;

    // Readies the box for one call of the user (see the class comment).
    void Prepare(const ::Bid& defaultCall, const ::Bid& contract, bool canDouble, bool canRedouble,
                 bool explanationRequired, bool afterJump);
    // Sends the selected call, alerted or not, with the explanation; then
    // clears the explanation and hides the box. Nothing while the countdown
    // runs or without a selected call.
    void Bid(bool alert);
    // Re-applies the configured size and fonts.
    void UpdateSize();
    void UpdateButtons();
    void UpdateTexts();
    // The first showing without stored geometry puts the box in the main
    // window's lower right corner (the main window has its size by then).
    bool Show(bool show = true) override;
    // Who sends the call (the table controller).
    void SetCallHandler(std::function<void(const ::Bid&)> handler) { onCall = std::move(handler); }
    // Told once the user has selected a call (the table's account).
    void SetSelectionWatcher(std::function<void()> watcher) { onSelected = std::move(watcher); }

    void OnBidSelected(const ::Bid& call) override;
    void OnBidConfirmed(const ::Bid& call) override;

    void OnOK(wxCommandEvent& event);
    void OnAlert(wxCommandEvent& event);
    // The countdown's once-a-second tick.
    void OnTimer(wxTimerEvent& event);

    BiddingBoxPanel* GetGrid() const { return grid; }
    BidPanel* GetCell(int code) const { return grid->GetCell(code); }
    wxButton* GetOkButton() const { return okButton; }
    wxButton* GetAlertButton() const { return alertButton; }
    TextCtrl* GetExplanation() const { return explanation; }
    int GetCountdown() const { return countdown; }
    const ::Bid& GetCurrentBid() const { return current; }
    // The call that Prepare selected by default (code 0 for none).
    int GetDefaultCode() const { return defaultCode; }
    bool IsCountdownRunning() const { return timer && timer->IsRunning(); }
    // Where the box goes without stored geometry: the lower right corner of
    // the main window, 10 pixels in.
    static wxPoint DefaultPosition(const wxRect& mainWindow, const wxSize& box);

private:
    void CreateControls();
    void ApplyConfiguredSize();
    void OnMove(wxMoveEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnTextChanged(wxCommandEvent& event);
    // Tab and Shift+Tab go round the box's controls: the call grid, the
    // explanation, OK and OK + Alert (a disabled button is passed by).
    void OnCharHook(wxKeyEvent& event);

    BiddingBoxPanel* grid = nullptr;
    wxStaticText* caption = nullptr;
    TextCtrl* explanation = nullptr;
    wxBoxSizer* buttonRow = nullptr;
    wxButton* okButton = nullptr;
    wxButton* alertButton = nullptr;
    bool explanationRequired = true;
    ::Bid current;
    int defaultCode = 0;
    std::unique_ptr<wxTimer> timer;
    int countdown = 0;
    bool ready = false;
    bool placeAtFirstShow = false;
    // The place the first show gave the box, given again once it is shown.
    wxPoint firstPlace;
    bool placeOnceShown = false;
    std::function<void(const ::Bid&)> onCall;
    std::function<void()> onSelected;

    wxDECLARE_CLASS(BiddingBoxFrame);
};
