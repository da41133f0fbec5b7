#pragma once
// CallSheetPanel: the call sheet of the tournament director's console: the
// open calls players made at their tables, one row per caller, the newest at
// the top. The main window hands it each call (with the text it composed)
// and each director move to a table; the director ticks a row when the call
// is dealt with, reads the selected call's text below the list, opens a
// private chat with the caller or goes to the caller's table.
//
// A one-second timer clears the sheet: ticked rows 3 seconds after the last
// tick or untick in the list, and calls whose table a director went to 60
// seconds after the call arrived. A closed call leaves at once. A tick that
// finds the sheet empty stops the timer until the next call comes.
#include "model/tournamentdirectorcall.h"

#include <wx/panel.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

class LabelCtrl;
class ServerCommand;
class TournamentHost;
class wxButton;
class wxCheckListBox;
class wxTimer;
class wxTimerEvent;

class CallSheetPanel : public wxPanel {
public:
    enum {
        ID_PANEL = 10008,
        ID_CHAT = 10001,
        ID_GO_TO_TABLE = 10002,
        ID_LIST = 10003,
        ID_DETAIL = 5105,
    };
    static constexpr int TIMER_MS = 1000;
    // Seconds a ticked row stays after the last tick or untick.
    static constexpr std::int64_t TICK_WAIT = 3;
    // Seconds after its arrival a call stays once a director went to its table.
    static constexpr std::int64_t DIRECTOR_WAIT = 60;
    // The calls the list shows at least, however low the console.
    static constexpr int MIN_ROWS = 4;

    CallSheetPanel();
    CallSheetPanel(wxWindow* parent, wxWindowID id = ID_PANEL, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxNO_BORDER);
    ~CallSheetPanel() override;
    bool Create(wxWindow* parent, wxWindowID id = ID_PANEL, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxNO_BORDER);

    // The program around the sheet: chat windows and the command sender.
    void SetHost(TournamentHost* owner) { host = owner; }
    // The clock in seconds since 1970 (the C library's by default).
    void SetClock(std::function<std::int64_t()> clock) { now = std::move(clock); }

    // Adds the caller's row at the top (scrolled into sight), keeps an unticked row where it is,
    // brings a ticked one back to the top unticked, and stores the call; a
    // closed call removes the caller's row and record.
    void UpdateCall(const DirectorCall& call);
    // Relabels the rows of every call at that table "caller <- director".
    void OnDirectorMoved(const std::string& table, const std::string& director);
    // One tick of the clearing timer.
    void OnTimer();

    // The caller's row; -1.
    int FindRow(const std::string& caller) const;
    // A copy of the selected row's call; a default call with no selection.
    DirectorCall GetSelectedCall() const;
    void ShowCallDetails();
    void GoToTable();
    void OpenChat();

    wxCheckListBox* GetList() const { return list; }
    LabelCtrl* GetDetail() const { return detail; }
    wxButton* GetChatButton() const { return chatButton; }
    wxButton* GetGoToTableButton() const { return goToTableButton; }
    wxTimer* GetTimer() const { return timer.get(); }
    const std::map<std::string, DirectorCall>& GetCalls() const { return calls; }

private:
    void CreateControls();
    void SetupTimer();
    // The timer that an empty sheet stopped runs again.
    void WakeTimer();
    // The list at least MIN_ROWS rows high.
    void KeepRoomForRows();
    void RelabelCall(const std::string& caller, const std::string& director);
    void RemoveRow(int row);
    // The whole name of the row's caller; none for a row without the
    // sheet's own data (nor one past the end).
    const std::string* CallerOf(unsigned row) const;
    // The stored call of the row's caller; none as above or when no call
    // is stored for it.
    const DirectorCall* CallOf(unsigned row) const;
    void EnableButtons(bool on);
    void OnCallSelected(wxCommandEvent& event);
    void OnCallChecked(wxCommandEvent& event);
    void OnChat(wxCommandEvent& event);
    void OnGoToTable(wxCommandEvent& event);
    void OnTimerEvent(wxTimerEvent& event);

    // Each row keeps its caller's whole name as its client data: a row shows
    // the name cut, and the text may change ("caller <- director").
    wxCheckListBox* list = nullptr;
    LabelCtrl* detail = nullptr;
    wxButton* chatButton = nullptr;
    wxButton* goToTableButton = nullptr;
    std::map<std::string, DirectorCall> calls;
    std::int64_t lastTick = 0;
    std::unique_ptr<wxTimer> timer;
    bool resting = false;  // the timer stopped by an empty sheet
    TournamentHost* host = nullptr;
    std::function<std::int64_t()> now;

    wxDECLARE_DYNAMIC_CLASS(CallSheetPanel);
    wxDECLARE_EVENT_TABLE();
};
