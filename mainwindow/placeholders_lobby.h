#pragma once
// Stand-ins for the main window's own parts that have files of their own
// later: the lobby panel, the communication panel and the user
// list. They keep the ids, names and calls the main window's build, layout,
// connection and status lines rely on; the communication panel really shows
// the status lines (in a read-only text control) because the connection code
// reports everything there.
#include <wx/listctrl.h>
#include <wx/panel.h>

#include <map>
#include <string>

class ActivityProcess;
class Carousel;
class Table;
class User;
class wxTextCtrl;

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

class CommunicationPanel : public wxPanel {
public:
    CommunicationPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    // One line in the colour of its kind, after an optional header.
    void AppendLine(int kind, const wxString& text, const wxString& header);
    void SetConnected(bool connected) { this->connected = connected; }
    bool IsConnected() const { return connected; }
    void UpdateSize() {}
    void FocusInput();
    void SetInputLimit() {}
    void UpdateChatTargets() {}
    // The lines shown so far (one per line).
    wxString GetOutputText() const;
    wxTextCtrl* GetInput() const { return input; }

private:
    wxTextCtrl* output = nullptr;
    wxTextCtrl* input = nullptr;
    bool connected = false;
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
