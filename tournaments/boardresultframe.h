#pragma once
// BoardResultFrame: the satellite window in which the user looks back at the
// boards of the current activity: the boards he played (page 0), the field
// of one board (page 1) and the detail of one game (page 2). It keeps one
// current game, titles itself after it, moves to the previous or next played
// board, and turns the server's board results, game records, erasures and
// match results into updates of the open page. A game record without its
// players is asked from the server (CMD_HISTORY_RESULT) before it is shown.
//
// The main window makes it once, hidden, and feeds it; F7 and a refusable
// close hide it. The window holds the activity whose boards it shows, so a
// list of activities without it does not take the boards and records from
// under the pages; it shows records of that activity's board store only and
// follows the current activity when the main window hands it a record of
// another (the current activity was made anew). The current game is kept by
// board and record id and looked up. Match results handed to it are kept
// here as long as their rows.
#include "app/dip.h"
#include "controls/useractions.h"
#include "table/gamedetailowner.h"
#include "table/playedboardsowner.h"
#include "tournaments/satelliteframe.h"

#include <memory>
#include <string>
#include <vector>

class ActivityProcess;
class CBoard;
class GameDetailPanel;
class GameFieldPanel;
class GamePlayedPanel;
class MatchResult;
class wxBookCtrlEvent;
class wxButton;
class wxNotebook;

// What the window needs of the main window.
class BoardResultHost : public virtual WindowPlacement,
                        public virtual LoggedOnUser,
                        public virtual ServerLink,
                        public virtual UserActions,
                        public virtual GameServerLog {
public:
    // The main window shows the game on the detail page and raises the window.
    virtual void ShowGameDetail(const CHistory& game) = 0;
    // The record of the current activity (null when there is none).
    virtual std::shared_ptr<ActivityProcess> GetCurrentActivity() = 0;
};

class BoardResultFrame : public SatelliteFrame, public PlayedBoardsOwner, public GameDetailOwner {
public:
    enum {
        ID_FRAME = 10058,
        ID_PANEL = 10064,
        ID_NOTEBOOK = 10059,
        ID_PLAYED = 10061,
        ID_FIELD = 10062,
        ID_DETAIL = 10063,
        ID_PREVIOUS = 10000,
        ID_NEXT = 10001,
        ID_CLOSE = 5001,
        ID_TOP = 10060,
    };
    enum Page { PAGE_BOARDS = 0, PAGE_FIELD = 1, PAGE_DETAIL = 2 };

    BoardResultFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = DipSize(450, 550), long style = 0);
    ~BoardResultFrame() override;

    void SetHost(std::unique_ptr<BoardResultHost> host);

    // ---- from the main window --------------------------------------------
    void UpdateGUI();
    void Clear();
    void SetActivityProcess(std::shared_ptr<ActivityProcess> activity);
    // Shows the boards of the host's current activity.
    void FollowCurrentActivity();
    void UpdateBoard(const CBoard& board);
    // A game record arrived (updateOnly: a refresh, not the record asked for).
    void UpdateGame(const CHistory& game, bool updateOnly);
    void RemoveBoard(const CBoard& board);
    void RemoveGame(const CHistory& game);
    void SetMatchResult(std::shared_ptr<MatchResult> result);
    void OnSearchResult(int boardId, const std::string& player, int result);
    void ShowGameDetail(const CHistory& game);

    // ---- PlayedBoardsOwner -----------------------------------------------
    void SelectGame(const CHistory* game) override;
    void ShowGameDetail(const CHistory* game) override;
    void ShowGameDetailRaised(const CHistory* game) override;
    ClientUser* GetUser() const override;
    ServerCommand* GetServerCommand() override;
    bool IsCompetition() const override;

    // ---- GameDetailOwner -------------------------------------------------
    GameLinkPlace GetLinkPlace() const override;
    // The correction is written into the held game and shown once the server
    // has accepted it.
    void EditScore(wxWindow* parent, const CHistory& game) override;
    void ShowServerLog(const CHistory& game) override;
    void ShowIdentity(const std::string& name) override;

    // The current game, looked up in the held activity's board store.
    const CHistory* GetCurrentGame() const;
    const std::shared_ptr<ActivityProcess>& GetActivityProcess() const { return activity; }
    wxNotebook* GetNotebook() const { return notebook; }
    GamePlayedPanel* GetPlayedPanel() const { return playedPage; }
    GameFieldPanel* GetFieldPanel() const { return fieldPage; }
    GameDetailPanel* GetDetailPanel() const { return detailPage; }
    wxButton* GetPreviousButton() const { return previousButton; }
    wxButton* GetNextButton() const { return nextButton; }

private:
    void CreateControls();
    void UpdateTexts();
    void Reload();
    SatelliteHost* GetSatelliteHost() override { return host.get(); }
    void ChangePage(int page);
    // "<" and ">" as the played list's selection allows.
    void UpdateArrows();
    void AskForRecord(const CHistory& game);
    void ShowDetail(const CHistory& game, bool update);
    // Whether the board is one of the held activity's store.
    bool IsHeld(const CBoard& board) const;
    // The same, after following the current activity when the board is not
    // held and the current activity is another record than the held one.
    bool Follow(const CBoard& board);

    void OnPageChanged(wxBookCtrlEvent& event);
    void OnPrevious(wxCommandEvent& event);
    void OnNext(wxCommandEvent& event);

    std::unique_ptr<BoardResultHost> host;
    wxNotebook* notebook = nullptr;
    GamePlayedPanel* playedPage = nullptr;
    GameFieldPanel* fieldPage = nullptr;
    GameDetailPanel* detailPage = nullptr;
    wxButton* previousButton = nullptr;
    wxButton* nextButton = nullptr;
    // The current game by its board's id and its own (none: no board id).
    bool hasCurrentGame = false;
    int currentBoardId = 0;
    int currentGameId = 0;
    std::shared_ptr<ActivityProcess> activity;
    // Match results shown in rows; a result the store does not keep lives here.
    std::vector<std::shared_ptr<MatchResult>> matchResults;

    wxDECLARE_CLASS(BoardResultFrame);
};
