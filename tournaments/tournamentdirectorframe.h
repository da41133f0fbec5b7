#pragma once
// TournamentDirectorFrame: the tournament director's tool window ("TD
// tools"), made once, hidden, by the main window and shown while the user
// holds the director right. From it a director adds a participant and opens
// a player's participant window, broadcasts to all players or the
// spectators, chooses the next-round criterion, sets a break, moves the
// round timer or ends the round, and at his table skips the board, undoes,
// looks at the board's result and log, joins the video or goes back to the
// lobby; below, the call sheet lists the open director calls.
//
// Every action is one server command or opens another window; the console
// keeps no tournament state apart from the round countdown it shows, and
// reads the rest from the current tournament when asked. Closing it saves
// its geometry and hides it; only a close that cannot be refused destroys
// it.
#include "app/dip.h"
#include "tournaments/satelliteframe.h"

#include <wx/scrolwin.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>

#include <memory>
#include <string>
#include <vector>

class CallSheetPanel;
class InputFrame;
class TournamentController;
struct DirectorCall;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxStaticBox;
class wxStaticText;
class wxSizeEvent;

// One entry of the next-round criterion choice.
struct NextRoundCriterion {
    int choiceIndex;
    int criterion;
    const char* textKey;
};

// The entries servers after version 60519 know, and the older ones.
const std::vector<NextRoundCriterion>& NextRoundCriteria(int serverVersion);

// A confirmed break duration: any decimal integer of minutes, with an
// optional sign (0 included: the server decides what a break of 0 means);
// false for what is no number ("", "abc", "1.5", "5 ") and for a number
// whose seconds do not fit an int.
bool ParseBreakMinutes(const std::string& text, int& minutes);

class TournamentDirectorFrame : public SatelliteFrame {
public:
    enum {
        ID_TOP = 10024,
        ID_ADD = 10025,
        ID_EDIT_PLAYER = 10027,
        ID_BROADCAST_SPECTATORS = 10030,
        ID_BROADCAST = 10028,
        ID_CRITERION = 10007,
        ID_SET_PAUSE = 10010,
        ID_PLUS_30S = 10001,
        ID_PLUS_1M = 10002,
        ID_PLUS_2M = 10003,
        ID_PLUS_5M = 10004,
        ID_SET_TIMER = 10026,
        ID_NEXT_ROUND = 10091,
        ID_GAME_RESULT = 10005,
        ID_SHOW_LOG = 10009,
        ID_SKIP_BOARD = 10136,
        ID_UNDO = 10139,
        ID_JOIN_VIDEO = 10000,
        ID_LOBBY = 10006,
    };
    static constexpr int CRITERIA_VERSION = 60519;
    static constexpr int PAUSE_VERSION = 60558;

    TournamentDirectorFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                            const wxPoint& pos = wxDefaultPosition, const wxSize& size = DipSize(-1, 640),
                            long style = wxCAPTION | wxCLIP_CHILDREN | wxCLOSE_BOX | wxMINIMIZE_BOX |
                                         wxRESIZE_BORDER);
    ~TournamentDirectorFrame() override;

    // The controller that opens participant windows and reaches the program.
    void SetController(TournamentController* owner);
    void UpdateTournament();
    // Starts (seconds > 0) or stops the round countdown.
    void SetRoundTimer(int seconds);
    int GetRoundSeconds() const { return roundSeconds; }
    wxString GetTimerText() const;
    void UpdateGUI();
    void UpdateCall(const DirectorCall& call);
    // The call sheet relabels the calls at that table.
    void OnDirectorMoved(const std::string& table, const std::string& director);

    CallSheetPanel* GetCallSheet() const { return callSheet; }
    // The groups above the call sheet, which scroll when the console is too
    // low to show them whole and the call sheet's rows.
    wxWindow* GetToolsArea() const { return tools; }
    InputFrame* GetEditInput() const { return editInput; }
    InputFrame* GetBroadcastInput() const { return broadcastInput; }
    InputFrame* GetSpectatorInput() const { return spectatorInput; }
    InputFrame* GetBreakInput() const { return breakInput; }

    // What the input windows do with a confirmed text.
    void EditParticipant(const wxString& name);
    void Broadcast(int channel, const wxString& text);
    void SetBreak(const wxString& text);
    // Where a broadcast window of that rectangle goes on a display of that
    // client width.
    static wxPoint PlaceBroadcastWindow(const wxRect& window, int displayWidth, int offset);

private:
    void CreateControls();
    void CreateDialogs();
    InputFrame* CreateInput(const std::string& captionKey, const std::string& promptKey, int maxLength);
    void UpdateTexts();
    // Gives the groups above the call sheet their whole height when the
    // console has room for it and the call sheet's rows, else what is left
    // (they scroll); the console's minimum size follows.
    void FitTools();
    // The console no higher than its contents (nor than it is: the groups
    // scroll), within the display's usable area.
    void FitConsoleToContents();
    // The console's size with every group whole and the call sheet's rows.
    wxSize ContentsSize() const;
    void OnSize(wxSizeEvent& event);
    // Keeps the size the program asked for last (see wholeSize).
    void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;
    void FillNextRoundCriteria();
    void UpdateTimerLabel();
    void OnTimer(wxTimerEvent& event);
    void OnButton(wxCommandEvent& event);
    void OnCriterion(wxCommandEvent& event);
    SatelliteHost* GetSatelliteHost() override;
    void SkipBoard();
    // Sends an awaited command: nothing while another reply is awaited.
    template <typename Send>
    void Awaited(Send send);

    TournamentController* controller = nullptr;
    wxScrolledWindow* tools = nullptr;
    wxStaticBox* tournamentGroup = nullptr;
    wxStaticBox* progressGroup = nullptr;
    wxStaticBox* timerGroup = nullptr;
    wxStaticBox* tableGroup = nullptr;
    wxStaticBox* callSheetGroup = nullptr;
    wxButton* addButton = nullptr;
    wxButton* editButton = nullptr;
    wxButton* spectatorsButton = nullptr;
    wxButton* broadcastButton = nullptr;
    wxChoice* criterionChoice = nullptr;
    wxButton* pauseButton = nullptr;
    wxStaticText* timerLabel = nullptr;
    wxButton* setTimerButton = nullptr;
    wxButton* nextRoundButton = nullptr;
    wxButton* gameResultButton = nullptr;
    wxButton* showLogButton = nullptr;
    wxButton* skipBoardButton = nullptr;
    wxButton* undoButton = nullptr;
    wxButton* joinVideoButton = nullptr;
    wxButton* lobbyButton = nullptr;
    CallSheetPanel* callSheet = nullptr;
    InputFrame* editInput = nullptr;
    InputFrame* broadcastInput = nullptr;
    InputFrame* spectatorInput = nullptr;
    InputFrame* breakInput = nullptr;
    std::vector<NextRoundCriterion> criteria;
    wxStopWatch stopwatch;
    wxTimer timer;
    int roundSeconds = 0;
    // The last size the console had whole (at least its least size), the
    // program's or the user's, and whether the desktop has framed the shown
    // console smaller than its least size since: a loaded desktop maps a
    // window tiny first, and the toolkit then asks for that size grown to
    // the least one in place of the one the console had before.
    wxSize wholeSize;
    bool framedTiny = false;

    wxDECLARE_CLASS(TournamentDirectorFrame);
    wxDECLARE_EVENT_TABLE();
};
