/*
 * Links three lists so that choosing an activity fills the tables list and choosing a table fills
 * the users list. Each selection clears what depends on it and sends a request to the server; the
 * answers arrive later through UpdateActivities, the observed tables collection and
 * UpdateTableUsers. Joining, serving, searching and user details go to the lobby services or the
 * command sender, either of which may be absent. Two activities have to be kept apart throughout:
 * the one selected in the list, and the one the session is in, which decides the state of the
 * serve button.
 */
#include "lobby/tablesframe.h"

#include "app/config.h"
#include "app/dip.h"
#include "app/err.h"
#include "app/fonts.h"
#include "app/language.h"
#include "app/texts.h"
#include "controls/inputdialog.h"
#include "controls/listselection.h"
#include "lobby/activitylistctrl.h"
#include "lobby/lobbyservices.h"
#include "lobby/tablelistctrl.h"
#include "lobby/userlistctrl.h"
#include "model/activityprocess.h"
#include "model/activitytype.h"
#include "model/clientuser.h"
#include "model/contact.h"
#include "protocol/commanddata.h"
#include "protocol/servercommand.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/splitter.h>

#include <algorithm>

wxIMPLEMENT_CLASS(TablesFrame, wxFrame);

wxBEGIN_EVENT_TABLE(TablesFrame, wxFrame)
    EVT_MOVE(TablesFrame::OnSatelliteMove)
    EVT_CLOSE(TablesFrame::OnSatelliteClose)
    EVT_WINDOW_DESTROY(TablesFrame::OnSatelliteDestroy)
    EVT_SIZE(TablesFrame::OnSatelliteSize)
    EVT_LIST_ITEM_SELECTED(TablesFrame::ID_ACTIVITIES, TablesFrame::OnLstActivitiesSelected)
    EVT_LIST_ITEM_ACTIVATED(TablesFrame::ID_ACTIVITIES, TablesFrame::OnLstActivitiesItemActivated)
    EVT_LIST_ITEM_SELECTED(TablesFrame::ID_TABLES, TablesFrame::OnLstTablesSelected)
    EVT_LIST_ITEM_ACTIVATED(TablesFrame::ID_TABLES, TablesFrame::OnJoinActivated)
    EVT_LIST_ITEM_ACTIVATED(TablesFrame::ID_USERS, TablesFrame::OnLstTableusersItemActivated)
    EVT_LIST_COL_CLICK(TablesFrame::ID_USERS, TablesFrame::OnLstTableusersColClick)
    EVT_BUTTON(TablesFrame::ID_REFRESH, TablesFrame::OnButtonRefreshClick)
    EVT_BUTTON(TablesFrame::ID_JOIN, TablesFrame::OnJoin)
    EVT_BUTTON(TablesFrame::ID_SERVE, TablesFrame::OnButtonServeClick)
    EVT_BUTTON(TablesFrame::ID_SEARCH, TablesFrame::OnButtonSearchClick)
    EVT_BUTTON(TablesFrame::ID_INFO, TablesFrame::OnButtonInfoClick)
    EVT_CHECKBOX(TablesFrame::ID_TOP, TablesFrame::OnSatelliteTop)
wxEND_EVENT_TABLE()

namespace {

// The activity the user is in, which may differ from the one selected in the list.
int CurrentActivityId()
{
    return TheSession().activityId;
}

int CurrentActivityType()
{
    return TheSession().activityType;
}

// Null without lobby services or without a user; callers treat that as offline or as having no
// rights.
ClientUser* LoggedInUser()
{
    LobbyServices* services = GetLobbyServices();
    return services ? services->GetUser() : nullptr;
}

// Null when there are no lobby services, so each request is sent just when a sender exists.
ServerCommand* Sender()
{
    LobbyServices* services = GetLobbyServices();
    return services ? services->GetServerCommand() : nullptr;
}

}  // namespace

TablesFrame::TablesFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style)
{
    Init();
    Create(parent, id, title, pos, size, style);
}

// Stops the timer first, as its handler uses this frame and its refresh button.
TablesFrame::~TablesFrame()
{
    if (refreshTimer)
        refreshTimer->Stop();
}

void TablesFrame::Init()
{
    activityList = nullptr;
    tableList = nullptr;
    usersList = nullptr;
    refreshButton = nullptr;
    joinButton = nullptr;
    serveButton = nullptr;
    searchButton = nullptr;
    infoButton = nullptr;
    buttonSizer = nullptr;
    refreshTimer.reset();
}

// The controls must exist before the later steps, which set fonts, captions and sashes on them.
// UpdateButtons runs after UpdateTexts because it may replace the serve caption set there. Returns
// false before anything is built when the frame cannot be created.
bool TablesFrame::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style)
{
    if (!wxFrame::Create(parent, id, title, pos, size, style, "frame"))
        return false;
    CreateControls();
    Centre(wxBOTH);
    if (auto* outer = wxDynamicCast(FindWindow(ID_OUTER_SPLITTER), wxSplitterWindow))
        outer->SetSashPosition(160);
    if (auto* inner = wxDynamicCast(FindWindow(ID_INNER_SPLITTER), wxSplitterWindow))
        inner->SetSashPosition(300);
    UpdateGUI();
    // F6 closes (hides) the window, as F6 in the main window opens it.
    SetCloseKey(WXK_F6, ID_CLOSE);
    UpdateTexts();
    TakeParentIcons();
    SetName("TablesFrame");
    if (!RestoreGeometry()) {
        SetSize(900, 500);
        CentreOnScreen();
    }
    // Placed again once the final window size is known, leaving 360 pixels for the users list: a
    // client width of 900 puts the sash at 540.
    if (auto* inner = wxDynamicCast(FindWindow(ID_INNER_SPLITTER), wxSplitterWindow))
        inner->SetSashPosition(GetClientSize().GetWidth() - 360);
    FloatOnMainWindow(false);
    UpdateButtons();
    return true;
}

// Nests two splitters: activities on the left, and on the right a panel whose own splitter holds
// tables and users. The button row lies below both.
void TablesFrame::CreateControls()
{
    auto* mainPanel = new wxPanel(this, ID_MAIN_PANEL);
    auto* mainSizer = new wxBoxSizer(wxVERTICAL);
    mainPanel->SetSizer(mainSizer);

    auto* outer = new wxSplitterWindow(mainPanel, ID_OUTER_SPLITTER, wxDefaultPosition, wxDefaultSize,
                                       wxSP_3D | wxSP_LIVE_UPDATE);
    outer->SetMinimumPaneSize(0);
    activityList = new ActivityListCtrl(outer, ID_ACTIVITIES, wxDefaultPosition, wxDefaultSize,
                                        wxLC_REPORT | wxLC_SINGLE_SEL | wxSUNKEN_BORDER, wxDefaultValidator, "listCtrl");
    auto* right = new wxPanel(outer, ID_RIGHT_PANEL);
    auto* rightSizer = new wxBoxSizer(wxHORIZONTAL);
    right->SetSizer(rightSizer);
    auto* inner = new wxSplitterWindow(right, ID_INNER_SPLITTER, wxDefaultPosition, wxDefaultSize,
                                       wxSP_3D | wxSP_LIVE_UPDATE);
    // A minimum of 1 stops the user from dragging a pane shut, which a minimum of 0 allows. With
    // gravity 1.0 the tables list takes up changes in window width and the users list keeps its
    // own.
    inner->SetMinimumPaneSize(1);
    inner->SetSashGravity(1.0);
    tableList = new TableListCtrl(inner, ID_TABLES, wxDefaultPosition, wxDefaultSize,
                                  wxLC_REPORT | wxLC_SINGLE_SEL | wxSUNKEN_BORDER, wxDefaultValidator, "TablesList");
    usersList = new UserListCtrl(inner, ID_USERS, wxDefaultPosition, DipSize(-1, 300),
                                 wxLC_REPORT | wxLC_SINGLE_SEL | wxSUNKEN_BORDER, wxDefaultValidator,
                                 "TableUsersList");
    inner->SplitVertically(tableList, usersList, 300);
    rightSizer->Add(inner, 1, wxEXPAND);
    outer->SplitVertically(activityList, right, 160);
    mainSizer->Add(outer, 1, wxEXPAND);

    buttonSizer = new wxBoxSizer(wxHORIZONTAL);
    refreshButton = new wxButton(mainPanel, ID_REFRESH, "Refresh");
    joinButton = new wxButton(mainPanel, ID_JOIN, "Join");
    joinButton->SetDefault();
    serveButton = new wxButton(mainPanel, ID_SERVE, "Serve...");
    searchButton = new wxButton(mainPanel, ID_SEARCH, "Search...");
    infoButton = new wxButton(mainPanel, ID_INFO, "Info...");
    for (wxButton* button : {refreshButton, joinButton, serveButton, searchButton, infoButton})
        buttonSizer->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The stretching spacer keeps the action buttons on the left and moves the check box to the
    // right edge.
    buttonSizer->Add(5, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* close = new wxButton(mainPanel, ID_CLOSE, "Close");
    // Never shown to the user; its id is the one Create hands to SetCloseKey.
    close->Hide();
    buttonSizer->Add(close, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* topCheck = new wxCheckBox(mainPanel, ID_TOP, "Top");
    topCheck->SetValue(false);
    buttonSizer->Add(topCheck, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    SetTopCheckBox(topCheck, TopPlace::IN_SIZER);
    mainSizer->Add(buttonSizer, 0, wxEXPAND);

    refreshTimer = std::make_unique<wxTimer>(this);
    // The lock on the refresh button ends by time alone, whether or not the server has answered.
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { refreshButton->Enable(); }, refreshTimer->GetId());
}

// Sets the general captions. After a language change UpdateButtons has to follow, because in a
// teams activity the serve button has another text; the join caption is adapted at the next
// activity selection.
void TablesFrame::UpdateTexts()
{
    SetTitle(Tr("FTABLES_TITLE"));
    refreshButton->SetLabel(Tr("FTABLES_REFRESH"));
    joinButton->SetLabel(Tr("FTABLES_JOIN_ACTIVITY"));
    serveButton->SetLabel(Tr("FTABLES_SERVE"));
    searchButton->SetLabel(Tr("FTABLES_SEARCH"));
    infoButton->SetLabel(Tr("FTABLES_INFO"));
    Layout();
}

void TablesFrame::UpdateGUI()
{
    Err::Guard("TablesFrame::UpdateGUI()", [&] {
        const wxFont font = TheFonts().GetDefaultFont(400);
        // Sets the font on each control directly, as controls that already exist do not take over
        // a font given later to their parent. The top check box must be registered before this
        // runs, which CreateControls does.
        for (wxWindow* window : std::initializer_list<wxWindow*>{activityList, tableList, usersList, refreshButton,
                                                                 joinButton, serveButton, searchButton, infoButton,
                                                                 GetTopCheckBox(), this})
            window->SetFont(font);
        Refresh();
        Layout();
    });
}

// Needed after a caption change, since a new text can alter a button's width and shift its
// neighbours.
void TablesFrame::LayoutButtons()
{
    buttonSizer->Layout();
    Layout();
}

// Derives both buttons from the user's state and the session's activity, not from the selected
// row. Joining needs a state other than offline or connecting. Serving needs the lobby state and a
// competition or teams activity, so a user in the lobby of a tournament can join but not serve.
void TablesFrame::UpdateButtons()
{
    const ClientUser* user = LoggedInUser();
    const int state = user ? user->state : STATE_OFFLINE;
    joinButton->Enable(state != STATE_OFFLINE && state != STATE_CONNECTING);
    const int type = CurrentActivityType();
    serveButton->Enable(state == STATE_LOBBY && (type == ACTIVITY_COMPETITION || type == ACTIVITY_TEAMS));
    wxString caption = type == ACTIVITY_TEAMS ? Tr("BUTTON_NEW_TEAMS") + "..." : Tr("FTABLES_SERVE");
    // The pair is replaced before the single line feed. The other way round, a carriage return
    // would be left in the caption.
    caption.Replace("\r\n", " ");
    caption.Replace("\n", " ");
    serveButton->SetLabel(caption);
    LayoutButtons();
}

// Holds until the next UpdateButtons, which works out the button's state afresh.
void TablesFrame::EnableServe(bool on)
{
    serveButton->Enable(on);
}

void TablesFrame::EnableJoin(bool on)
{
    joinButton->Enable(on);
}

// UpdateButtons reads the state from the user and not from this parameter, so the user must
// already carry the new state when this is called.
void TablesFrame::OnStateChanged(int state)
{
    UpdateButtons();
    if (state == STATE_OFFLINE)
        ClearLists();
}

// Stops observing first, so that no collection change can refill the tables list after it is
// emptied. SetActivity(nullptr) leaves the rows in place, hence the separate DeleteAllRows.
void TablesFrame::ClearLists()
{
    tableList->SetActivity(nullptr);
    tableList->DeleteAllRows();
    usersList->DeleteAllRows();
    activityList->DeleteAllRows();
    activityList->ForgetSelection();
}

// Locks the button for REFRESH_LOCK to limit repeated requests. The selection is remembered before
// the request goes out, because the answer updates the list. Does not check for a busy lobby; that
// is left to the caller.
void TablesFrame::RequestRefresh()
{
    refreshButton->Disable();
    refreshTimer->StartOnce(REFRESH_LOCK);
    activityList->RememberSelection();
    if (ServerCommand* sender = Sender())
        sender->ActivityList();
}

// A click while the services are busy is dropped, not queued. UpdateActivities clears the busy
// mark once the list has arrived.
void TablesFrame::OnButtonRefreshClick(wxCommandEvent&)
{
    LobbyServices* services = GetLobbyServices();
    if (services && services->IsBusy())
        return;
    RequestRefresh();
}

void TablesFrame::OnActivityChanged()
{
    UpdateButtons();
}

// Passing -1 for no selection hides the button, like any type other than a tournament.
void TablesFrame::ShowInfoFor(int activityType)
{
    infoButton->Show(activityType == ACTIVITY_TOURNAMENT);
}

void TablesFrame::UpdateActivities()
{
    activityList->Update();
    // The activities' names are shown whole: the list's pane grows to its
    // column (up to a third of the window), never shrinks below its start.
    if (auto* outer = wxDynamicCast(FindWindow(ID_OUTER_SPLITTER), wxSplitterWindow)) {
        // The difference between full and client size adds the border and scroll bar to the
        // column. With a column of 200 and a difference of 17, the pane wants 221; in a 900 pixel
        // window the limit is 300, so a sash at 160 moves to 221. In a 400 pixel window a third is
        // just 133, and the limit stays at 160.
        const int wanted = activityList->GetColumnWidth(0) + activityList->GetSize().x -
                           activityList->GetClientSize().x + 4;
        const int widest = std::max(160, GetClientSize().x / 3);
        if (wanted > outer->GetSashPosition())
            outer->SetSashPosition(std::min(wanted, widest));
    }
    if (LobbyServices* services = GetLobbyServices())
        services->SetBusy(false);
    const lobby::ActivityRecord* selected = activityList->GetSelectedData();
    ShowInfoFor(selected ? selected->type : -1);
    // The list follows a configuration message, which may have changed the
    // current activity's type since the last state change.
    UpdateButtons();
}

// Switches the other two lists to the chosen activity. Tables already known appear at once through
// SetActivity, and ViewTables asks the server for the current ones.
void TablesFrame::OnLstActivitiesSelected(wxListEvent&)
{
    const lobby::ActivityRecord* record = activityList->GetSelectedData();
    if (!record)
        return;
    const int id = record->id;
    ShowInfoFor(record->type);
    // The same button joins a table when the selected activity is the user's own and otherwise
    // enters the activity, matching the two branches of JoinSelection.
    joinButton->SetLabel(id == CurrentActivityId() ? Tr("FTABLES_JOIN_TABLE") : Tr("FTABLES_JOIN_ACTIVITY"));
    LayoutButtons();
    // Cleared before switching, because SetActivity leaves old rows standing when the new activity
    // has no tables yet.
    tableList->DeleteAllRows();
    usersList->DeleteAllRows();
    LobbyServices* services = GetLobbyServices();
    std::shared_ptr<ActivityProcess> activity;
    if (services && services->GetActivities())
        activity = services->GetActivities()->find(id);
    tableList->SetActivity(activity);
    if (ServerCommand* sender = Sender())
        sender->ViewTables(id);
}

// A double click enters the activity at table 1, the number that SearchReplyText words as the
// lobby, whatever table is selected.
void TablesFrame::OnLstActivitiesItemActivated(wxListEvent&)
{
    LobbyServices* services = GetLobbyServices();
    const int id = activityList->GetSelectedId();
    if (services && id >= 0)
        services->JoinActivity(id, 1);
}

// Empties the users list before any check, so it never shows the users of the previously selected
// table while the answer is on its way. Both an activity and a table are needed for the request.
void TablesFrame::OnLstTablesSelected(wxListEvent&)
{
    usersList->DeleteAllRows();
    const int activity = activityList->GetSelectedId();
    const int table = tableList->GetSelectedId();
    if (activity < 0) {
        wxLogDebug("%s No selected activity! Shouldn't happen. (%s:%d)", __func__, __FILE__, __LINE__);
        return;
    }
    if (table >= 0)
        if (ServerCommand* sender = Sender())
            sender->ViewTableUsers(activity, table);
}

// Fills the users list from a server answer and corrects the counts of the selected table. An
// answer for another table is dropped unread, since the user may have moved on since the request.
void TablesFrame::UpdateTableUsers(int tableNumber, CommandData& fields)
{
    tableList->Freeze();
    // Thawing in a destructor covers the early return as well; a list left frozen would stop
    // redrawing.
    struct Thaw {
        wxWindow* window;
        ~Thaw() { window->Thaw(); }
    } thaw{tableList};
    Table* selectedTable = tableList->GetSelectedData();
    if (!selectedTable || selectedTable->number != tableNumber)
        return;
    // The list stays shown while it is filled: the user may be in it,
    // waiting for these rows, and his keys stay there.
    usersList->Freeze();
    struct ThawUsers {
        wxWindow* window;
        ~ThawUsers() { window->Thaw(); }
    } thawUsers{usersList};
    // The selection is kept by name, because every row is deleted and added again and the sort may
    // put the user elsewhere.
    const wxString selected = usersList->GetSelectedName();
    usersList->DeleteAllRows();
    const lobby::ActivityRecord* activity = activityList->GetSelectedData();
    int rows = 0;
    int players = 0;
    if (activity) {
        // Each user takes three fields in a fixed order: chair, name, connected. Skipping one or
        // changing the order would shift everything read after it.
        while (fields.HasMoreInRecord()) {
            ::User user;
            user.chair = Chair(fields.GetInt());
            user.userName = fields.GetString();
            user.connected = fields.GetBool();
            user.activityType = activity->type;
            usersList->AddUser(rows, user);
            ++rows;
            if (user.chair.isPlayer())
                ++players;
        }
    }
    usersList->Sort(0);
    usersList->SetColumnWidth(1, wxLIST_AUTOSIZE_USEHEADER);
    usersList->SelectName(selected);
    listselection::KeepCurrentRow(*usersList);
    // With six users of whom four sit in player chairs, table 7 gets total 6 and players 4, while
    // table 1 gets players 6 and keeps its total. The values go into the list's own copy of the
    // table and last until its next Update.
    if (tableNumber == 1) {
        selectedTable->players = rows;
    } else {
        selectedTable->total = rows;
        selectedTable->players = players;
    }
    tableList->UpdateCounts(selectedTable);
}

void TablesFrame::OnJoin(wxCommandEvent&)
{
    JoinSelection();
}

void TablesFrame::OnJoinActivated(wxListEvent&)
{
    JoinSelection();
}

// Chooses between entering another activity and sitting down in the present one. If the session is
// in activity 3, selecting activity 5 and table 12 calls JoinActivity(5, 12), while selecting
// activity 3 calls JoinTable(12). With no table selected the number passed is -1.
void TablesFrame::JoinSelection()
{
    LobbyServices* services = GetLobbyServices();
    if (!services)
        return;
    const int table = tableList->GetSelectedId();
    const int activity = activityList->GetSelectedId();
    if (activity >= 0 && activity != CurrentActivityId()) {
        services->JoinActivity(activity, table);
    } else {
        const ClientUser* user = services->GetUser();
        // Permission is checked here just for joining a table directly. A refusal is reported and
        // leaves the window open.
        if (user && !user->IsAllowed(PERMISSION_JOIN_TABLE)) {
            services->HandlePermissionDenied(user->GetPermission(PERMISSION_JOIN_TABLE), nullptr);
            return;
        }
        services->JoinTable(table);
    }
    const ClientUser* user = services->GetUser();
    // Directors keep the window open after joining; for others it closes. Passing false lets the
    // close handler veto the request, so the window can be hidden and not destroyed.
    if (!user || !user->directorRight)
        Close(false);
}

// A teams activity opens the new match form and leaves this window open. Otherwise the serve
// dialog is shown, and the window closes just when ShowServeTable reports success.
void TablesFrame::OnButtonServeClick(wxCommandEvent&)
{
    LobbyServices* services = GetLobbyServices();
    if (!services)
        return;
    if (CurrentActivityType() == ACTIVITY_TEAMS) {
        services->ShowNewTeamsMatch();
        return;
    }
    if (services->ShowServeTable())
        Close(false);
}

// Goes from least to most specific: not present, in an activity (number 0), in the lobby (number
// 1), at a table (other numbers). The presence test comes first, as the location is used just for
// a contact who is present. An empty result tells the caller to show nothing.
wxString TablesFrame::SearchReplyText(bool success, const Contact* contact)
{
    if (!success || !contact)
        return wxString();
    const wxString name = wxString::FromUTF8(contact->name);
    if (!contact->present)
        return TheLanguage().Tr("MSG_USER_LOCATION_UNKNOWN", name);
    if (contact->location.number == 0)
        return TheLanguage().Tr("MSG_USER_LOCATION_ACTIVITY", name,
                            TheLanguage().FormatActivityTitle(contact->activityType, contact->activityName, false));
    if (contact->location.number == 1)
        return TheLanguage().Tr("MSG_USER_LOCATION_LOBBY", name);
    return TheLanguage().Tr("MSG_USER_LOCATION_TABLE", name, contact->location.GetLabel());
}

void TablesFrame::OnButtonSearchClick(wxCommandEvent&)
{
    Err::Guard("FTables.cmdSearch_Click", [&] {
        auto* dialog = new InputDialog();
        dialog->Create(this, ID_SEARCH_DIALOG, "Input", wxDefaultPosition, DipSize(450, 200),
                       wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxSTAY_ON_TOP);
        dialog->Setup(Tr("FDIALOGINPUT_SEARCH_USER_TITLE"), Tr("FDIALOGINPUT_SEARCH_USER_PROMPT"), wxEmptyString,
                      10);
        if (dialog->ShowModal() == wxOK) {
            const std::string name = dialog->GetValue().utf8_string();
            if (ServerCommand* sender = Sender())
                sender->SearchUser(name, [](const Async& reply) {
                    // An abort carries its text, not a contact.
                    const std::shared_ptr<Contact> found = reply.success ? reply.As<Contact>() : nullptr;
                    const wxString text = SearchReplyText(reply.success, found.get());
                    LobbyServices* services = GetLobbyServices();
                    if (!text.empty() && services)
                        services->DisplayMessage(text.utf8_string(), 5);
                });
        }
        // The dialog is created on the heap, so it needs Destroy after both OK and Cancel.
        dialog->Destroy();
    });
}

// Uses the selected activity, not the one the session is in, so a tournament can be looked up
// without entering it.
void TablesFrame::OnButtonInfoClick(wxCommandEvent&)
{
    const int id = activityList->GetSelectedId();
    LobbyServices* services = GetLobbyServices();
    if (services && id >= 0)
        services->ShowTournamentInfo(id);
}

void TablesFrame::OnLstTableusersItemActivated(wxListEvent&)
{
    Err::Guard("TablesFrame::OnLstTableusersItemActivated( wxListEvent& event )", [&] {
        if (LobbyServices* services = GetLobbyServices())
            services->ShowIdentity(usersList->GetSelectedName().utf8_string());
    });
}

// The clicked column is not consulted: a header click sorts with 2, whereas a newly filled list is
// sorted with 0.
void TablesFrame::OnLstTableusersColClick(wxListEvent&)
{
    usersList->Sort(2);
}

// The lobby services also act as the satellite host; the result is null while there are none.
SatelliteHost* TablesFrame::GetSatelliteHost()
{
    return GetLobbyServices();
}
