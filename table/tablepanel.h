#pragma once
// TablePanel: the live table view, the base of the cards view (CCTablePanel)
// and the diagram view (DGTablePanel). The style creates the four hands
// ("hand[0]" .. "hand[3]", by chair) and the play area ("playArea") and
// chooses the gap of the layout; this base owns and places every other child
// (information and score panels, trick counter, docked and floating auction
// and trick lists, quick menu, carousel panels, convention-card choice),
// forwards the game events that the controller hands it, switches the table
// centre, and handles the mouse and the context menu.
//
// A card played changes only the windows it touches (the play area, one
// hand, the lists, the counters); the whole table is laid out again only on
// a resize, an appearance change or a new top chair.
#include "model/bid.h"
#include "model/card.h"
#include "model/chair.h"
#include "table/tablelayout.h"

#include <wx/panel.h>

#include <array>
#include <string>
#include <vector>

class BiddingFrame;
class BiddingPanel;
class BTBasePanel;
class CarouselEndRoundPanel;
class CarouselStatusPanel;
class CCPlayChoicePanel;
class CHistory;
class GameInfoPanel;
class HandPanel;
class PlayPanel;
class QuickMenuPanel;
class ScoreInfoPanel;
class TableController;
class TrickCounterPanel;
class TricksFrame;
class TricksPanel;
class User;

class TablePanel : public wxPanel {
public:
    enum {
        ID_CONTEXT_CLAIM = 6076,
        ID_CONTEXT_PREVIOUS_TRICK = 6077,
        ID_GAME_INFO = 10007,
        ID_TRICK_COUNTER = 10235,
        ID_FLOATING_LIST = 10078,
        ID_CAROUSEL_STATUS = 10249,
        ID_QUICK_MENU = 10300,
        ID_CENTRE_PANEL = 10000,
    };

    TablePanel();
    ~TablePanel() override;

    // The controller is set before the window exists.
    void SetController(TableController* controller) { delegate = controller; }
    TableController* GetController() const { return delegate; }

    virtual bool CreateControls1st(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                   long style, const wxString& name);
    virtual void Init();
    virtual void CreateControls();
    virtual void UpdateAppearance();
    virtual void ArrangeHands() = 0;
    virtual void DoLayout(int gap);

    // ---- game events ----
    void NewBoard();
    void AddBid(const Bid& call, const Chair& chair);
    void PlayCard(const Card& card, const Chair& chair);
    void PlayCardTentative(const Card& card, const Chair& chair);
    void RedrawAll();
    void ClearBoard();
    void Reset();
    void RefreshInfo();
    void ShowHandFaceUp(const Chair& chair, bool faceUp);
    void ShowHand(const Chair& chair);
    void SetPlayer(const User* user, const Chair& chair);
    void RemovePlayer(const User* user);
    void ClearPlayers();
    std::string GetPlayerName(const Chair& chair) const;
    void ArrangeChairs();
    void UpdateSidePanels();
    void RefreshPanels();

    // ---- centre and side ----
    void UpdateCentre();
    void SetEndRoundShown(bool shown);
    void SetCardChoiceShown(bool shown);
    void ShowCarouselStatus(bool show);
    void ShowQuickMenu(bool show);
    // False (and nothing changes) for a request to hide while the auction runs.
    bool ShowBidding(bool show);
    bool ShowTricks(bool show);
    void SetBiddingDocked(bool dock);
    void SetTricksDocked(bool dock);
    bool ShowPreviousTrick(bool show);
    bool IsShowingPreviousTrick() const;
    bool IsBiddingShown() const;
    bool AreTricksShown() const;
    // Whether the docked list (true) or the floating window is in use.
    bool IsBiddingDocked() const { return biddingDocked; }
    bool IsTricksDocked() const { return tricksDocked; }

    // ---- children ----
    HandPanel* GetHand(const Chair& chair) const;
    PlayPanel* GetPlayArea() const { return playArea; }
    BiddingPanel* GetBiddingPanel() const { return biddingPanel; }
    BiddingPanel* GetFrameBiddingPanel() const { return frameBiddingPanel; }
    TricksPanel* GetTricksPanel() const { return tricksPanel; }
    TricksPanel* GetFrameTricksPanel() const { return frameTricksPanel; }
    BiddingFrame* GetBiddingFrame() const { return biddingFrame; }
    TricksFrame* GetTricksFrame() const { return tricksFrame; }
    GameInfoPanel* GetGameInfoPanel() const { return gameInfo; }
    ScoreInfoPanel* GetScoreInfoPanel() const { return scoreInfo; }
    TrickCounterPanel* GetTrickCounter() const { return trickCounter; }
    QuickMenuPanel* GetQuickMenu() const { return quickMenu; }
    CarouselStatusPanel* GetCarouselStatus() const { return carouselStatus; }
    CarouselEndRoundPanel* GetEndRoundPanel() const { return endRound; }
    CCPlayChoicePanel* GetCardChoicePanel() const { return cardChoice; }
    Chair GetStoredTopChair() const { return topChair; }
    // How often the whole table was laid out (a card played must not add one).
    int GetLayoutCount() const { return layoutCount; }
    // How often everything was redrawn from the game record.
    int GetRedrawCount() const { return redrawCount; }
    // What the last layout computed.
    const TableLayout& GetLastLayout() const { return lastLayout; }
    // The debug size box (panel coordinates) and the sizes it shows (none
    // without the debug switch).
    wxRect GetDebugBox() const;
    const std::vector<wxString>& GetDebugSizes() const { return debugSizes; }

    void OnMouse(wxMouseEvent& event);
    void ShowContextMenu(const wxPoint& at);
    void OnMenu(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);

protected:
    // Sizes the hands and the play area from the settings and applies
    // their appearance (both styles).
    void UpdateStyleAppearance();
    // Design pixels to display pixels.
    wxSize Display(const wxSize& design) const;
    // The four lists, docked and floating.
    std::array<BTBasePanel*, 4> Lists() const;

    TableController* delegate = nullptr;
    PlayPanel* playArea = nullptr;
    HandPanel* hands[4] = {};
    BiddingPanel* frameBiddingPanel = nullptr;
    BiddingPanel* biddingPanel = nullptr;
    BiddingFrame* biddingFrame = nullptr;
    TricksPanel* tricksPanel = nullptr;
    TricksPanel* frameTricksPanel = nullptr;
    TricksFrame* tricksFrame = nullptr;
    TrickCounterPanel* trickCounter = nullptr;
    CarouselStatusPanel* carouselStatus = nullptr;
    QuickMenuPanel* quickMenu = nullptr;
    CarouselEndRoundPanel* endRound = nullptr;
    CCPlayChoicePanel* cardChoice = nullptr;
    Chair topChair;
    GameInfoPanel* gameInfo = nullptr;
    ScoreInfoPanel* scoreInfo = nullptr;
    bool endRoundShown = false;
    bool cardChoiceShown = false;
    bool diagram = false;
    bool biddingDocked = true;
    bool tricksDocked = true;

private:
    // With the debug switch: the main window's size and the panel's, as
    // "width x height", written in a 70 x 30 box in the lower right corner
    // at each resize.
    void ShowDebugSizes();
    void OnDebugPaint(wxPaintEvent& event);

    // The dummy of the board shown once its auction has ended; none before.
    Chair ShownDummy() const;
    // Lays the table out again when the dummy differs from the last layout's.
    void FollowDummy();

    Chair lastDummy;
    int layoutCount = 0;
    int redrawCount = 0;
    TableLayout lastLayout;
    std::vector<wxString> debugSizes;
    bool debugPaintBound = false;
};
