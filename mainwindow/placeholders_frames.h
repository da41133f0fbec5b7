#pragma once
// Stand-ins for the satellite frames that the main window makes hidden at
// start-up (board results, competition results, tournament director).
// Each keeps the id,
// creation title, size and style the main window gives it and the calls the
// main window makes; a satellite frame hides on a close that can be refused
// and keeps its geometry under its window name.
// The feature folders replace them with the real windows (same names).
#include <wx/frame.h>

#include "tournaments/vugraphoperatorframe.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ActivityProcess;
class CBoard;
class CHistory;
class MatchResult;
struct DirectorCall;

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

class BoardResultFrame : public SatelliteFrame {
public:
    BoardResultFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxSize(450, 550), long style = 0);
    void Clear() { ++clearCount; }
    void UpdateGUI() {}
    void RemoveBoard(const CBoard&) { ++removedBoards; }
    void RemoveGame(const CHistory&) { ++removedGames; }
    void OnSearchResult(int, const std::string&, int) { ++searchResults; }
    void UpdateBoard(const CBoard&) { ++boardUpdates; }
    void SetMatchResult(std::shared_ptr<MatchResult>) { ++matchResults; }
    void SetActivityProcess(ActivityProcess* activity) { this->activity = activity; }
    void UpdateGame(const CHistory&, bool show) { ++gameUpdates; lastShow = show; }
    void ShowGameDetail(const CHistory&) { ++detailsShown; }

    int clearCount = 0;
    int removedBoards = 0;
    int removedGames = 0;
    int searchResults = 0;
    int boardUpdates = 0;
    int matchResults = 0;
    int gameUpdates = 0;
    int detailsShown = 0;
    bool lastShow = false;
    ActivityProcess* activity = nullptr;
};

class CompetitionResultFrame : public SatelliteFrame {
public:
    CompetitionResultFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(340, 500),
                           long style = 0);
    void UpdateGUI() {}
};

class TournamentDirectorFrame : public SatelliteFrame {
public:
    TournamentDirectorFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(-1, 640),
                            long style = 0);
    void SetRoundTimer(int seconds) { roundTimer = seconds; }
    void UpdateTournament() { ++tournamentUpdates; }
    // The call sheet: one call per caller, the newest first.
    void UpdateCall(const DirectorCall& call);
    void OnDirectorMoved(const std::string& director, const std::string& table);
    void UpdateGUI() {}

    int roundTimer = -1;
    int tournamentUpdates = 0;
    std::vector<std::string> callTexts;
    std::vector<std::string> moves;
};

