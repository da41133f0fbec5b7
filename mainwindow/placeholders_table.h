#pragma once
// Stand-ins for the table side that the main window makes and drives: the
// controller of the user's live table with its table view, the server-log
// controller and the leave-table warning. They keep the main window's build
// order, ownership and calls in place with the least behaviour each call
// needs, until the table folder brings the real ones (same class names and
// calls, so the main window does not change).
#include "model/gameobserver.h"
#include "model/table.h"
#include "protocol/tablecontrollerservices.h"

#include <wx/dialog.h>
#include <wx/panel.h>

#include <memory>
#include <string>

class Carousel;
class Chair;
class GameObserverHandler;
class Tournament;
class User;

// The table view: one panel that the main window shows above the
// communication area while the user is at a table.
class TablePanel : public wxPanel {
public:
    explicit TablePanel(wxWindow* parent);
    // Whether the change was accepted (hiding is refused while the auction
    // runs).
    bool ShowBidding(bool show);
    void ShowTricks(bool show);
    void SetBiddingDocked(bool docked) { biddingDocked = docked; }
    void SetTricksDocked(bool docked) { tricksDocked = docked; }
    // Whether the previous trick is now shown (only once a trick is complete).
    bool ShowPreviousTrick(bool show);
    bool IsBiddingShown() const { return biddingShown; }
    bool AreTricksShown() const { return tricksShown; }
    bool IsShowingPreviousTrick() const { return previousTrickShown; }

    bool biddingDocked = true;
    bool tricksDocked = true;
    // Tests set it: hiding the auction is refused (while the auction runs).
    bool refuseBiddingChange = false;

private:
    bool biddingShown = false;
    bool tricksShown = false;
    bool previousTrickShown = false;
};

// The table's message window that pauses the game while it is open.
class TableMessageDialog {
public:
    void ShowAndPauseGame(const wxString& text, const wxString& caption)
    {
        lastText = text;
        lastCaption = caption;
        ++shown;
    }

    wxString lastText;
    wxString lastCaption;
    int shown = 0;
};

class TableController : public Table, public GameObserver, public TableControllerServices {
public:
    // Registers itself as the first observer of the game.
    explicit TableController(GameObserverHandler* observers);
    ~TableController() override;

    void SetCarousel(Carousel* carousel) { this->carousel = carousel; }
    // Makes the table view in the parent (hidden).
    void CreateTablePanel(wxWindow* parent);
    TablePanel* GetTablePanel() const { return tablePanel; }
    TableMessageDialog* GetTableMessageDialog() { return &tableMessage; }

    void Reset();
    void UpdateSizes(int sizeIndex);
    void SetRoundTimer(int seconds) { roundTimer = seconds; }
    void SetScoreInfoMode(bool tournament) { scoreInfoTournament = tournament; }
    void ClearPlayers();
    void OnUserMoved(User* user, int chair);
    void RemovePlayer(User* user);
    bool CanLeaveWithoutWarning() const { return canLeaveWithoutWarning; }
    void RedrawAll();
    // The player in a seat (empty: free or no seat).
    std::string GetPlayerName(const Chair& chair) const;
    bool CanUndo() const { return canUndo; }
    bool CanTransferHost() const { return canTransferHost; }
    bool IsShowingPreviousTrick() const { return tablePanel && tablePanel->IsShowingPreviousTrick(); }
    bool GetDeclarerView() const { return declarerView; }
    bool GetHideCardsDuringKibitz() const { return hideCardsDuringKibitz; }
    void ViewFromChair(const Chair& chair);
    void SetDeclarerView(bool on) { declarerView = on; }
    void ShowBiddingBox(bool show) { biddingBoxShown = show; }
    void RefreshInfo() { ++infoRefreshes; }
    void UpdateTurn() { ++turnUpdates; }
    void SetRoundInfo(const Tournament&) { ++roundInfoUpdates; }
    void OnCommandAborted() { ++abortsSeen; }

    bool showPlayedCards = false;
    // False while a game is in progress (tests set it; the real controller
    // decides from the game).
    bool canLeaveWithoutWarning = true;
    int roundTimer = -1;
    bool scoreInfoTournament = false;
    // What the real controller decides from the game and the user; tests
    // set them.
    bool canUndo = false;
    bool canTransferHost = false;
    bool declarerView = false;
    bool hideCardsDuringKibitz = false;
    bool biddingBoxShown = false;
    int viewedChair = -1;
    int infoRefreshes = 0;
    int turnUpdates = 0;
    int roundInfoUpdates = 0;
    int abortsSeen = 0;
    int redraws = 0;
    std::string players[4];

    // TableControllerServices
    Table& GetTable() override { return *this; }
    void ShowHand(int) override {}
    int GetTopChair() const override { return 0; }
    void UpdateSeats() override {}
    void FollowPlayer(const std::string&) override {}
    void SetTableScore(int, int, int, int, int) override {}
    void ResetScore() override {}
    void OpenVideoBridge(const std::string&) override {}
    void SetHideCardsDuringKibitz(bool hide) override { hideCardsDuringKibitz = hide; }

private:
    GameObserverHandler* observers = nullptr;
    Carousel* carousel = nullptr;
    TablePanel* tablePanel = nullptr;
    TableMessageDialog tableMessage;
};

class ServerLogController : public ServerLogControllerServices {
public:
    void OnLogReceived(std::shared_ptr<ServerLog>) override {}
};

// The question when the user leaves a game in progress; its modal result is
// 0 stay, 1 leave, 2 leave and come back soon.
class LeaveTableWarningDialog : public wxDialog {
public:
    LeaveTableWarningDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                            long style = wxDEFAULT_DIALOG_STYLE);
};
