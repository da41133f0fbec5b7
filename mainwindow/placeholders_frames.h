#pragma once
// Stand-in for the web window: it keeps the calls the main window makes.
// Its feature folder replaces it with the real window (same name).
#include <wx/frame.h>

#include "tournaments/tournamentdirectorframe.h"
#include "tournaments/vugraphoperatorframe.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ActivityProcess;
class CBoard;
class CHistory;
class MatchResult;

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
