#pragma once
// Stand-ins for the satellite frames that the main window makes hidden at
// start-up (tables, board results, competition results, vugraph operator,
// tournament director, contacts), for the web window and for the update
// window. Each keeps the id, creation title, size and style the main window
// gives it and the calls the main window makes; a satellite frame hides on a
// close that can be refused and keeps its geometry under its window name.
// The feature folders replace them with the real windows (same names).
#include <wx/frame.h>

#include <functional>

// Common behaviour of the satellite frames: hide instead of close, and save
// the size and position under the window name on every move and resize.
class SatelliteFrame : public wxFrame {
public:
    SatelliteFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                   long style, const wxString& name);

private:
    void OnClose(wxCloseEvent& event);
    void OnGeometry(wxEvent& event);
};

class TablesFrame : public SatelliteFrame {
public:
    TablesFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(740, 400), long style = wxDEFAULT_FRAME_STYLE);
    void OnStateChanged(int state) { lastState = state; }
    void ClearLists() { ++clearCount; }
    void RequestRefresh() { ++refreshCount; }

    int lastState = 0;
    int clearCount = 0;
    int refreshCount = 0;
};

class BoardResultFrame : public SatelliteFrame {
public:
    BoardResultFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxSize(450, 550), long style = 0);
    void Clear() { ++clearCount; }
    void UpdateGUI() {}

    int clearCount = 0;
};

class CompetitionResultFrame : public SatelliteFrame {
public:
    CompetitionResultFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(340, 500),
                           long style = 0);
    void UpdateGUI() {}
};

class VugraphOperatorFrame : public SatelliteFrame {
public:
    VugraphOperatorFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);
    void Reset() {}
};

class TournamentDirectorFrame : public SatelliteFrame {
public:
    TournamentDirectorFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(-1, 640),
                            long style = 0);
    void SetRoundTimer(int seconds) { roundTimer = seconds; }
    void UpdateTournament() {}

    int roundTimer = -1;
};

class ContactsFrame : public SatelliteFrame {
public:
    ContactsFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxSize(160, 210), long style = 0);
    void ClearContacts() { ++clearCount; }

    int clearCount = 0;
};

// The program's own web window (an embedded browser in the real one).
class WebFrame : public wxFrame {
public:
    WebFrame(wxWindow* parent, const wxSize& size);
    void ShowNormal();
    void LoadUrl(const wxString& address);
    void ShowGuestOption() { guestOption = true; }

    wxString lastAddress;
    bool guestOption = false;
};

// The automatic update window (downloads and starts the installer in the
// real one, then ends the application).
class UpdateFrame : public wxFrame {
public:
    UpdateFrame(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void Download(const wxString& url, long size);

    // The last download asked for (-1: none yet).
    wxString lastUrl;
    long lastSize = -1;
};
