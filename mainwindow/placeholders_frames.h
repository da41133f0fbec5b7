#pragma once
// Stand-ins for the satellite frames that the main window makes hidden at
// start-up (competition results).
// Each keeps the id,
// creation title, size and style the main window gives it and the calls the
// main window makes; a satellite frame hides on a close that can be refused
// and keeps its geometry under its window name.
// The feature folders replace them with the real windows (same names).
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

class CompetitionResultFrame : public SatelliteFrame {
public:
    CompetitionResultFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(340, 500),
                           long style = 0);
    void UpdateGUI() {}
};

// start-up (competition results).
// Each keeps the id,
