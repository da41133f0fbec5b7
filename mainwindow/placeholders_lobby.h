#pragma once
// Stand-ins for the main window's own parts that have files of their own
// later: the lobby panel and the user list. They keep the ids, names and
// calls the main window's build and layout rely on.
#include <wx/listctrl.h>
#include <wx/panel.h>

#include <map>
#include <string>

class ActivityProcess;
class Carousel;
class Table;
class User;

class LobbyPanel : public wxPanel {
public:
    LobbyPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
    void ObserveCarousel(Carousel* carousel) { this->carousel = carousel; }
    // Shows the front panel of the activity (id -1 and no name: none).
    void ShowActivity(int id, int type, const wxString& name);
    void UpdateAppearance() {}
    // The countdown of the activity front panel (-1 stops it).
    void SetCountdown(int seconds, const wxString& text);
    // The activity front panel's notice that the tournament has finished.
    void ShowFinished() { finished = true; }

    int activityId = -1;
    int activityType = 0;
    int countdown = -1;
    wxString countdownLabel;
    bool finished = false;

private:
    Carousel* carousel = nullptr;
};

class UserListCtrl : public wxListCtrl {
public:
    UserListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    void SetTable(Table* table) { this->table = table; }
    void Update(const std::map<wxString, User*>&) { ++updates; }

    int updates = 0;

private:
    Table* table = nullptr;
};
