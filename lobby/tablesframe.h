#pragma once
// TablesFrame: the lobby's browser of activities and tables, a satellite
// window of the main window (made hidden at start, shown with F6, hidden
// again on close). Three lists side by side: the server's activities, the
// tables of the selected activity, the users at the selected table; under
// them Refresh, Join, Serve, Search and Info. Each refresh runs down the
// chain: activity list rebuilt and re-selected, its tables asked for and
// shown, the selected table's users asked for and shown.
#include "app/dip.h"

#include <wx/frame.h>
#include <wx/listbase.h>
#include <wx/timer.h>

#include <memory>
#include <string>

class ActivityListCtrl;
class CommandData;
class TableListCtrl;
class UserListCtrl;
class wxBoxSizer;
class wxButton;
class wxCheckBox;

class TablesFrame : public wxFrame {
public:
    enum {
        ID_FRAME = 10032,
        ID_OUTER_SPLITTER = 10033,
        ID_INNER_SPLITTER = 10034,
        ID_MAIN_PANEL = 10035,
        ID_ACTIVITIES = 10036,
        ID_TABLES = 10037,
        ID_RIGHT_PANEL = 10038,
        ID_USERS = 10039,
        ID_REFRESH = 10040,
        ID_JOIN = 10041,
        ID_SERVE = 10042,
        ID_SEARCH = 10043,
        ID_TOP = 10044,
        ID_INFO = 10045,
        ID_CLOSE = 10132,
        ID_SEARCH_DIALOG = 10114,
    };
    static constexpr int REFRESH_LOCK = 2000;  // ms the Refresh button stays off

    TablesFrame() { Init(); }
    TablesFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = DipSize(740, 400), long style = wxDEFAULT_FRAME_STYLE);
    ~TablesFrame() override;
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = DipSize(740, 400), long style = wxDEFAULT_FRAME_STYLE);

    // Calls of the main window.
    void OnStateChanged(int state);
    void ClearLists();
    void RequestRefresh();
    void OnActivityChanged();
    void UpdateGUI();
    void UpdateTableUsers(int tableNumber, CommandData& fields);
    void UpdateActivities();
    void UpdateButtons();
    void UpdateTexts();
    // The main window's tournament controls turn Serve and Join off and on.
    void EnableServe(bool on);
    void EnableJoin(bool on);

    ActivityListCtrl* GetActivityList() const { return activityList; }
    TableListCtrl* GetTableList() const { return tableList; }
    UserListCtrl* GetUsersList() const { return usersList; }
    wxTimer* GetRefreshTimer() const { return refreshTimer.get(); }

    // The status line that answers a user search (empty for an abort).
    static wxString SearchReplyText(bool success, const class Contact* contact);

    // Handlers (public for tests that drive them).
    void OnLstActivitiesSelected(wxListEvent& event);
    void OnLstActivitiesItemActivated(wxListEvent& event);
    void OnLstTablesSelected(wxListEvent& event);
    void OnJoin(wxCommandEvent& event);
    void OnJoinActivated(wxListEvent& event);
    void OnLstTableusersItemActivated(wxListEvent& event);
    void OnLstTableusersColClick(wxListEvent& event);
    void OnButtonRefreshClick(wxCommandEvent& event);
    void OnButtonServeClick(wxCommandEvent& event);
    void OnButtonSearchClick(wxCommandEvent& event);
    void OnButtonInfoClick(wxCommandEvent& event);
    void OnCheckTopClick(wxCommandEvent& event);
    void OnMove(wxMoveEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnDestroy(wxWindowDestroyEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnCloseButton(wxCommandEvent& event);
    void JoinSelection();

private:
    void Init();
    void CreateControls();
    void ShowInfoFor(int activityType);
    void LayoutButtons();

    ActivityListCtrl* activityList;
    TableListCtrl* tableList;
    UserListCtrl* usersList;
    wxButton* refreshButton;
    wxButton* joinButton;
    wxButton* serveButton;
    wxButton* searchButton;
    wxButton* infoButton;
    wxCheckBox* topCheck;
    wxBoxSizer* buttonSizer;
    std::unique_ptr<wxTimer> refreshTimer;  // stopped and freed with the window

    wxDECLARE_CLASS(TablesFrame);
    wxDECLARE_EVENT_TABLE();
};
