#pragma once
// GameDetailPanel: the detail page of the board-results window, one played
// game of a board in full: the four hands turned so that the user's own seat
// at that board is at the bottom (for every game of the board), the board
// label with dealer and vulnerability, the auction and the tricks, the
// result and the score from the user's side, the directors' buttons (score
// correction, the server's log) and two links to outside analysis pages (a
// board replay service and a double-dummy solver).
//
// The board-results window creates it on its notebook, sets itself as the
// owner and decides which game is shown. The shown game is borrowed from
// the activity's board store; the owner calls Clear before it goes.
#include "app/dip.h"
#include "table/gamedetailrules.h"

#include <wx/panel.h>

class BiddingPanel;
class CHistory;
class DGHandPanel;
class GameDetailOwner;
class HandPanel;
class TricksPanel;
class wxButton;
class wxHyperlinkCtrl;
class wxScrolledWindow;
class wxStaticText;

class GameDetailPanel : public wxPanel {
public:
    enum {
        ID_PANEL = 10063,
        ID_EDIT_SCORE = 10000,
        ID_SHOW_LOG = 10001,
        ID_REPLAY_LINK = 10002,
        ID_DOUBLE_DUMMY_LINK = 10003,
        ID_BOARD_BOX = 10065,
        ID_HAND_TOP = 10066,
        ID_FILLER_TOP = 10067,
        ID_HAND_LEFT = 10068,
        ID_CENTRE = 10069,
        ID_HAND_RIGHT = 10070,
        ID_FILLER_BOTTOM_LEFT = 10071,
        ID_HAND_BOTTOM = 10072,
        ID_FILLER_BOTTOM_RIGHT = 10073,
        ID_AUCTION = 10074,
        ID_RESULT = 10075,
        ID_TRICKS = 10076,
        ID_SCROLLED = 10077,
    };

    GameDetailPanel();
    GameDetailPanel(wxWindow* parent, wxWindowID id = ID_PANEL, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = DipSize(100, 100), long style = wxBORDER_NONE);
    bool Create(wxWindow* parent, wxWindowID id = ID_PANEL, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = DipSize(100, 100), long style = wxBORDER_NONE);

    void SetOwner(GameDetailOwner* owner) { this->owner = owner; }

    // Shows a game; null hides the page's contents (the game is kept, so are
    // the links' addresses). Without force the same complete game is not
    // filled again.
    void ShowGame(const CHistory* game, bool force);
    // Forgets the shown game.
    void Clear();
    void UpdateFonts();
    void UpdateTexts();
    // The directors' buttons by the user's rights, then the links.
    void UpdateButtons();
    // The links' addresses for the shown game; hidden without one.
    void SetHyperlinks();

    const CHistory* GetGame() const { return game; }
    wxScrolledWindow* GetScrolledArea() const { return scrolled; }
    HandPanel* GetHand(gamedetail::Position position) const;
    BiddingPanel* GetAuctionList() const { return auction; }
    TricksPanel* GetTricksList() const { return tricks; }
    wxStaticText* GetBoardLabel() const { return boardLabel; }
    wxStaticText* GetDealerLabel() const { return dealerLabel; }
    wxStaticText* GetResultCaption() const { return resultCaption; }
    wxStaticText* GetResultValue() const { return resultValue; }
    wxStaticText* GetScoreCaption() const { return scoreCaption; }
    wxStaticText* GetScoreValue() const { return scoreValue; }
    wxButton* GetEditScoreButton() const { return editScoreButton; }
    wxButton* GetShowLogButton() const { return showLogButton; }
    wxHyperlinkCtrl* GetReplayLink() const { return replayLink; }
    wxHyperlinkCtrl* GetDoubleDummyLink() const { return doubleDummyLink; }

private:
    void Init();
    void CreateControls();
    void FillGame();
    void FillResult(const Chair& bottom);
    void ShowButtonsByRights();

    void OnEditScore(wxCommandEvent& event);
    void OnShowLog(wxCommandEvent& event);

    wxScrolledWindow* scrolled = nullptr;
    wxSizer* column = nullptr;
    wxStaticText* boardLabel = nullptr;
    wxStaticText* hiddenLabel = nullptr;
    wxStaticText* dealerLabel = nullptr;
    DGHandPanel* topHand = nullptr;
    DGHandPanel* leftHand = nullptr;
    DGHandPanel* rightHand = nullptr;
    DGHandPanel* bottomHand = nullptr;
    BiddingPanel* auction = nullptr;
    wxStaticText* resultCaption = nullptr;
    wxStaticText* resultValue = nullptr;
    wxStaticText* scoreCaption = nullptr;
    wxStaticText* scoreValue = nullptr;
    wxButton* editScoreButton = nullptr;
    wxButton* showLogButton = nullptr;
    TricksPanel* tricks = nullptr;
    wxHyperlinkCtrl* replayLink = nullptr;
    wxHyperlinkCtrl* doubleDummyLink = nullptr;
    // Top, right, bottom, left.
    HandPanel* hands[4] = {};
    const CHistory* game = nullptr;
    GameDetailOwner* owner = nullptr;

    wxDECLARE_DYNAMIC_CLASS(GameDetailPanel);
    wxDECLARE_EVENT_TABLE();
};
