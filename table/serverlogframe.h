#pragma once
// ServerLogFrame: the window that shows the game server's log of a played
// game (ServerLog): the four players, a choice of the logged boards, a filter
// field and the chosen board's lines, each coloured by what it records (play,
// bid, chat, system). It is made once, hidden, by the server-log controller;
// the controller hands it every log it holds and shows it. Closing it hides
// it (it stays while the main window is minimised); it saves its geometry
// under "ServerLog".
//
// The lines are the server's texts: the window only looks for the filter and
// for the four kind words in them.
#include <wx/frame.h>

#include <memory>
#include <string>

class RichTextCtrl;
class ServerLog;
class ServerLogHost;
class wxChoice;
class wxKeyEvent;
class wxStaticText;
class wxTextCtrl;

// The colour role of a log line: the first of " play " (18), " bid " (19),
// " chat " (20) and " system " (21) that occurs in it, case-sensitive;
// 7 for any other line.
int ServerLogLineRole(const wxString& line);
// Whether a line passes the filter: always with an empty filter, else when
// the filter occurs in the line, both lower-cased.
bool ServerLogLineShown(const wxString& line, const wxString& filter);

class ServerLogFrame : public wxFrame {
public:
    enum {
        ID_FRAME = 10000,
        ID_PANEL = 10001,
        ID_FILTER = 10002,
        ID_LOG = 10003,
        ID_BOARD = 10004,
        ID_STATIC = 5105,
    };

    // `host` may be null (no stay-above handling, always hides on close).
    ServerLogFrame(wxWindow* parent, std::shared_ptr<ServerLog> log, std::shared_ptr<ServerLogHost> host = nullptr);
    ~ServerLogFrame() override;

    // Made with the main window, while it is hidden: without a stored place
    // the window is placed on the main window again as it is first shown.
    bool Show(bool show = true) override;

    // Shows that log; of another game (or the first one) it starts at the
    // highest board, else it keeps the board shown when the log still has it.
    void SetLog(std::shared_ptr<ServerLog> log);
    // Selects the board with that number when the choice has it.
    void SelectBoard(int number);
    void SelectBoardIndex(int index);
    void SelectPreviousBoard();
    void SelectNextBoard();
    // Refills the view with the selected board's lines that pass the filter.
    void ShowLog();

    int GetBoardNumber() const { return boardNumber; }
    const std::shared_ptr<ServerLog>& GetLog() const { return log; }
    wxChoice* GetBoardChoice() const { return boardChoice; }
    wxTextCtrl* GetFilter() const { return filter; }
    RichTextCtrl* GetLogView() const { return logView; }
    wxStaticText* GetNameLabel(int chair) const { return names[chair]; }

private:
    void Init();
    bool Create(wxWindow* parent);
    void CreateControls();
    void UpdateTexts();
    void SetFonts();
    void SetupEventHandlers();
    void OnClose(wxCloseEvent& event);
    void OnDestroy(wxWindowDestroyEvent& event);
    void OnFilterKeyDown(wxKeyEvent& event);

    wxStaticText* seatCaption;
    wxStaticText* names[4];
    wxStaticText* boardCaption;
    wxChoice* boardChoice;
    wxStaticText* filterCaption;
    wxTextCtrl* filter;
    RichTextCtrl* logView;
    int boardNumber = 0;
    std::shared_ptr<ServerLog> log;
    std::shared_ptr<ServerLogHost> host;
    bool floatReleased = false;
    bool placeAtFirstShow = false;

    wxDECLARE_CLASS(ServerLogFrame);
    wxDECLARE_EVENT_TABLE();
};
