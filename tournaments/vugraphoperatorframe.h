#pragma once
// VugraphOperatorFrame: the vugraph operator's console, a satellite window of
// the main window made once, hidden, at start-up. From it the operator starts
// (or cancels) the next board at his table, enters and sends the result of a
// board in either room, erases a result, names the four players, sets or
// clears the match start timer, restarts or finishes the match and opens the
// vugraph manager page. Every change is a server command; the console holds
// nothing of its own and reloads its entry controls when the server sends
// results back (OnBoardResult, OnGameResult, LoadResult).
//
// It reaches the rest of the program through VugraphOperatorServices, which
// the main window implements: the sender, the operator's table, the current
// activity's boards, the message boxes, the manager page and, as every
// satellite window, floating and the minimised main window (SatelliteHost).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/chair.h"
#include "protocol/debugswitch.h"
#include "protocol/seatedplayers.h"
#include "protocol/serverlink.h"
#include "tournaments/resultentry.h"
#include "tournaments/satelliteframe.h"

class BoardStore;
class CBoard;
class CHistory;
class ServerCommand;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxCollapsiblePane;
class wxComboBox;
class wxSpinCtrl;
class wxSpinEvent;
class wxTextCtrl;

class VugraphOperatorServices : public virtual ServerLink,
                                public virtual WindowPlacement,
                                public virtual SeatedPlayers,
                                public virtual DebugSwitch {
public:
    // The number of the operator's own table.
    virtual int GetTableNumber() = 0;
    // The current activity's boards; null without an activity.
    virtual BoardStore* GetBoards() = 0;
    // The players seated at the operator's table: SeatedPlayers.
    virtual int GetRoleLevel() = 0;
    virtual void OpenManagerPage() = 0;
    // Modal question with Yes and No; true for Yes.
    virtual bool AskYesNo(const wxString& text, const wxString& caption) = 0;
    virtual void ShowMessage(const wxString& text, const wxString& caption) = 0;
    // Seconds after midnight, local time.
    virtual int SecondOfDay() = 0;
};

class VugraphOperatorFrame : public SatelliteFrame {
public:
    enum {
        ID_PANEL = 10119,
        ID_BOARD_NUMBER = 10130,
        ID_START = 10125,
        ID_CANCEL = 10005,
        ID_ROOM_BOARD = 10000,
        ID_CLOSED_TABLE = 10131,
        ID_CONTRACT = 10121,
        ID_DECLARER = 10122,
        ID_DOUBLING = 10123,
        ID_RESULT = 10124,
        ID_SCORE = 10126,
        ID_CALCULATE = 10120,
        ID_LEAD = 10128,
        ID_ERASE = 10127,
        ID_UPDATE = 10001,
        ID_DETAILS = 10179,
        ID_NAME_NORTH = 10174,
        ID_NAME_SOUTH = 10175,
        ID_NAME_WEST = 10176,
        ID_NAME_EAST = 10177,
        ID_SEND_NAMES = 10178,
        ID_START_TIME = 10002,
        ID_SET_TIME = 10003,
        ID_CLEAR_TIMER = 10208,
        ID_RESTART = 10181,
        ID_FINISH = 10182,
        ID_MANAGER = 10006,
        ID_SELECT = 10129,
    };

    VugraphOperatorFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                         long style = wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX |
                                      wxFRAME_FLOAT_ON_PARENT);
    ~VugraphOperatorFrame() override;

    // The main window installs its services after creating the console.
    void SetServices(std::unique_ptr<VugraphOperatorServices> services);

    bool Show(bool show = true) override;
    void Reset();
    void SetPlayerName(const Chair& chair, const wxString& name);
    void SetTeamNames(const wxString& first, const wxString& second);
    void OnBoardResult(const CBoard& board);
    void OnGameResult(const CHistory* game);
    void LoadResult();
    void UpdateGUI();
    // Sets "Closed table" without reloading the result.
    void SetClosedRoom(bool closed);

    int GetLoadedBoardNumber() const { return loadedBoardNumber_; }
    int GetLoadedHistoryId() const { return loadedHistoryId_; }
    int GetLoadedBoardId() const { return loadedBoardId_; }

    // Button actions (also run by the buttons' events).
    void Start();
    void CancelBoard();
    void Calculate();
    void SendResult();
    void Erase();
    void SendNames();
    void OnBtnSettimeClick();
    void ClearTimer();
    void Finish();
    void Restart();

private:
    void CreateControls();
    void FitToDetailsPane();
    void OnContractChanged();
    void RebuildResultChoice();
    void EnableResultChoices();
    resultentry::EntrySelection GetSelection() const;
    void ClearEntry();
    void OnNameChar(wxKeyEvent& event);
    std::string SentName(int chair) const;
    SatelliteHost* GetSatelliteHost() override { return services_.get(); }
    void OnButton(wxCommandEvent& event);
    void OnPassOn(wxCommandEvent& event);
    void OnLoadResult(wxCommandEvent& event);
    void OnRoomBoard(wxSpinEvent& event);
    void OnContractChoice(wxCommandEvent& event);

    std::unique_ptr<VugraphOperatorServices> services_;
    int loadedBoardNumber_ = 0;
    int loadedHistoryId_ = -1;
    int loadedBoardId_ = -1;
    wxString teamText_;

    wxSpinCtrl* boardNumber_ = nullptr;
    wxSpinCtrl* roomBoard_ = nullptr;
    wxCheckBox* closedTable_ = nullptr;
    wxChoice* contract_ = nullptr;
    wxChoice* declarer_ = nullptr;
    wxChoice* doubling_ = nullptr;
    wxChoice* result_ = nullptr;
    wxTextCtrl* score_ = nullptr;
    wxChoice* lead_ = nullptr;
    wxButton* erase_ = nullptr;
    wxCollapsiblePane* details_ = nullptr;
    wxComboBox* names_[4] = {};
    // A name box may show a long name from the server cut; Send names sends
    // the whole names behind it: the one SetPlayerName put in, or that of
    // the list entry chosen (both kept by the box's LimitedText).
    wxTextCtrl* startTime_ = nullptr;
    wxButton* restart_ = nullptr;

    wxDECLARE_CLASS(VugraphOperatorFrame);
    wxDECLARE_EVENT_TABLE();
};
