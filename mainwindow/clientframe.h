#pragma once
// ClientFrame: the program's main window and the hub of the client (global
// `clientFrame`). It owns the one connection to the game server (the message
// receiver, the command sender, the socket and the timers), makes every
// controller and satellite window, lays out the lobby or the table view above
// the communication area, and is the second observer of the game.
//
// The application object makes it through the factory that the program
// registers (see app/mainwindowhost.h): the constructor, then Init (the fixed
// build order), Show, SetMaximizedAtStart and Start.
//
// The work is spread over several files by concern:
//   clientframe.cpp             construction, build order, layout, teardown
//   satellitewindows.cpp        the tool windows, some made when first needed
//   clientframe_connection.cpp  socket, host rotation, keep-alive, reconnect,
//                               hold of incoming messages, connection state
//   clientframe_tick.cpp        the 250 ms tick, time-outs, status lines,
//                               busy cursor
//   clientframe_focus.cpp       satellite frames and keyboard focus
//   clientframe_logon.cpp       start, log-on, log-out, exit, log-on outcome,
//                               server configuration, update notice
//   clientframe_commands.cpp    the menu commands and the table and
//                               activity actions behind them
//   clientframe_reactions.cpp   reactions to the game, the deferred control
//                               update, the table view's commands
//   clientframe_notices.cpp     the explanation of a denied permission
//   clientframe_users.cpp       the user list's events
//   clientframeprotocol.cpp     the window's own routes: connection, menus
//                               and panes, log-on, notices
//
// The server's messages for a feature go to that feature's reactions
// (clientframeroutes.h: activityreactions, tablereactions, resultreactions),
// not through this window.
//
// Everything runs on the GUI thread; nothing here is locked.
#include "app/mainwindowhost.h"
#include "model/account.h"
#include "model/gameobserver.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/satellitewindows.h"
#include "mainwindow/webframe.h"

#include <wx/frame.h>
#include <wx/iconbndl.h>
#include <wx/listbase.h>
#include <wx/socket.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <map>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ActivityProcess;
class CBoard;
class CHistory;
class Chair;
class ChatHandler;
class MatchResult;
struct DirectorCall;
struct UserPermission;
class ClaimController;
class ClientFrameClaims;
class ClientFrameLobby;
class ClientFrameRoutes;
class ClientFrameTable;
class CommandData;
class Clock;
class CoreServices;
class IdentityController;
class InviteController;
class Menu;
class ServerLogController;
class ServerSocket;
class SoundPlayer;
class TableController;
class TeamsController;
class TournamentController;
class User;
class WebFrame;
class WebFrameHost;
class wxBoxSizer;

// The parts that the adapters and the windows beside it use are its base
// MainWindowParts (see mainwindowparts.h): the frame fills them as it builds
// and gives them to each adapter; Parts() shows them to tests.
class ClientFrame : public wxFrame, public MainWindowHost, protected MainWindowParts {
public:
    enum {
        ID_FRAME = 1004,
        ID_MAIN_SPLITTER = 1001,
        ID_COMMUNICATION_SPLITTER = 1002,
        ID_USER_LIST = 1005,
        ID_COMMUNICATION_PANEL = 10018,
        ID_LOBBY_PANEL = 10173,
        ID_TABLES_FRAME = 10032,
        ID_BOARD_RESULT_FRAME = 10058,
        ID_COMPETITION_RESULT_FRAME = 10158,
        ID_VUGRAPH_OPERATOR_FRAME = 10118,
        ID_TOURNAMENT_DIRECTOR_FRAME = 10017,
        ID_CONTACTS_FRAME = 10157,
        ID_CONNECTION_TIMER = 101,  // keep-alive
        ID_MAIN_TIMER = 102,        // the tick
        ID_RETRY_TIMER = 104,       // automatic reconnect
        ID_CONNECTING_TIMER = 105,  // the "connecting" notice
        ID_RESUME_TIMER = 106,      // hold after the last card
        ID_SOCKET = 107,
        ID_MENU_FIRST = 6000,
        ID_MENU_LAST = 6087,
    };

    // Periods of the timers in milliseconds (before the test time scale).
    static constexpr int KEEP_ALIVE_PERIOD = 15000;
    static constexpr int MAIN_TICK_PERIOD = 250;
    static constexpr int RETRY_PERIOD = 20000;
    static constexpr int CONNECTING_NOTICE_DELAY = 2000;
    static constexpr int HOLD_PERIOD = 2000;
    static constexpr int RECONNECT_ATTEMPTS = 5;
    // A reply awaited this long, or no data for this long, ends the connection.
    static constexpr int REPLY_TIMEOUT = 120000;
    // The busy cursor goes after this long.
    static constexpr int BUSY_CURSOR_TIME = 2000;
    // A reply awaited longer than this forbids an automatic reconnect.
    static constexpr int RECONNECT_WAIT_LIMIT = 600000;
    // The user list's width beside the chat at a table, with the sash.
    static constexpr int USER_LIST_WIDTH = 220;
    // After the user's log-out the server's answer is awaited this long;
    // then the window completes the log-out itself.
    static constexpr int LOGOUT_ANSWER_WAIT = 2000;

    // Makes the frame and sets `clientFrame`. services: what the protocol
    // needs of the application object (the game and the logged-in user come
    // from it). clock: the protocol's clock; null takes the steady clock,
    // scaled by the test time scale (see connectiontiming.h).
    explicit ClientFrame(CoreServices& services, Clock* clock = nullptr);
    ~ClientFrame() override;

    // ---- MainWindowHost --------------------------------------------------
    wxFrame* GetFrame() override { return this; }
    void Init() override;
    void SetMaximizedAtStart(bool maximized) override { restoreSash = maximized; }
    void Start() override;
    void ConfirmExit() override { ConfirmExit(true); }
    void DeleteUpdateFile() override;

    // ---- structure (clientframe.cpp) -------------------------------------
    // The tool windows: the board results and the directors' tools are made
    // when first needed (until then their parts are null).
    SatelliteWindows& Satellites() { return satellites; }
    // The program's start shows the window before it builds the table view,
    // the table's user list and the hidden tool windows (the tables list,
    // the consoles, contacts): Init leaves them to the rest
    // of the start, which runs once the desktop shows the window. Without this (tests, embedded
    // uses) Init builds everything.
    void DeferSecondaryWindows() { deferSecondary = true; }
    // Builds the table view and the tool windows not built yet, in their
    // state and sizes of the moment.
    void CreateSecondaryWindows();
    // The user list beside the chat, shown while the user is at a table.
    void CreateUserList();
    void ShowTable(bool atTable);
    void UpdateSize(int sizeIndex);
    // Moves the sash down where the table's hands need more height than the
    // table has, as far as the communication area's minimum allows.
    void KeepTableWhole();
    // The lowest table sash at a table: the height its hands need, as far as
    // the communication area's minimum leaves it (0 outside a table).
    int TableSashFloor() const;
    // The table sash of the build at the client height: the default table
    // height on a first start, the stored "splitTable" unless the window
    // starts maximised; -1 for none.
    int InitialSashPosition(int clientHeight) const;
    // Once the desktop shows the frame: puts it where the build placed it,
    // wholly on the screen with its frame, shows the menu bar and places the
    // table sash at the frame's real height.
    void SettleOnDesktop();
    // The rest of the start: the automatic log-on or the log-on dialog.
    void ContinueStart();
    // Shows the menu bar, hidden until the window is on the screen (Init).
    void ShowMenuBar();
    // While the start's table sash holds, after each frame of the window
    // once the desktop has mapped it: shows the menu bar and puts the sash
    // at the start's position for the window's height (InitialSashPosition),
    // until the desktop shows the window at the size the program asked for
    // (or maximised) or the user drags the sash. Whether it still holds.
    bool KeepStartSash();

    // ---- connection (clientframe_connection.cpp) -------------------------
    bool Connect();
    bool Send(const std::string& utf8Frame);
    void ResumeMessages(bool processNow);
    // When the receiver stopped at its per-call limit, the messages left in
    // its buffer are handled in further passes once the GUI has had its
    // turn (they would otherwise wait for the next bytes to arrive).
    void ContinueInputAfterLimit();
    void ConnectionError(wxSocketBase* socket, const wxString& text);
    void ConnectionStatus(bool loggedIn);
    void ChangeState(int state);
    void ActivityChangeStart();
    // Creates the five timers (keep-alive, connecting notice, retry, hold,
    // tick) and starts the tick; false when they exist already.
    bool CreateTimers();

    // ---- tick, status lines, busy (clientframe_tick.cpp) ------------------
    void DisplayMessage(int style, const wxString& text);
    void SystemMessage(const wxString& text);
    void SystemMessageBox(const wxString& text);
    void SetBusy(bool on);
    bool IsBusy() const { return busy; }

    // ---- satellite frames and focus (clientframe_focus.cpp) ---------------
    void SaveFocus();
    void ResetFocus();
    void FocusOnChat();
    // Shows or hides a satellite frame. Shown with `activate` while the
    // program has the keyboard (a window the user opens: by a key, a menu or
    // a button), the frame takes the keyboard once the desktop has mapped
    // it, at its first showing too; without, the keyboard stays where it was.
    void ShowFrame(wxFrame* frame, bool show, bool activate);
    // The board results the user opens by a key or the menu: shown, and
    // given the keyboard once the desktop has mapped it.
    void OpenFrame(wxFrame* frame);

    // ---- start, log-on, log-out and exit (clientframe_logon.cpp) ----------
    bool EnterClub(int loginOption);
    void DisplayLoginDialog();
    void LeaveClub();
    void OnLogout();
    void Relogin();
    void ConfirmExit(bool canVeto);
    void EndApplication();

    // ---- log-on outcome, configuration, update (clientframe_logon.cpp) ----
    void LoginSucces(int result);
    void LoginFailed(int code, const wxString& text);
    void Config(const ActivityProcess& activity);
    void ServerVersion();
    void ActivityReconnectFinished();
    void InstallUpdate(const wxString& notice, bool withoutQuestion);
    void FollowHyperlink(const wxString& address);
    void ShowBrowser(const wxString& address, wxWindow* parent = nullptr, const wxSize& size = wxDefaultSize);

    // ---- menu commands and table actions (clientframe_commands.cpp) -------
    // (The user's moves between seats, tables and activities are the
    // activities route's: ActivityReactions.)
    // Moves a window that is about to open out of the way of the chat's
    // entry line (ChatEntryOnScreen) and of the main window's title and menu
    // bar (inside the screen, shortened when the room needs it, but not
    // below its least height).
    void KeepClearOfChatInput(wxTopLevelWindow* window);
    // The chat's entry line on the screen, where the user types: the message
    // entry and its "To:" box, as far as they are shown (empty when neither
    // is).
    wxRect ChatEntryOnScreen() const;
    void ShowVugraphOperatorFrame(bool show);
    void AddContact(const wxString& name, bool known, wxWindow* parent);
    // Carries out one menu command (what OnMenu does for the id, without the
    // update that follows every command).
    void DoMenuCommand(int id, bool checked);

    // ---- reactions (clientframe_reactions.cpp) ----------------------------
    void CheckAndUpdateControls();
    void UpdateControls(bool now);
    void UpdateChatTargets();
    void Attention(bool withSound);
    void RequestAttention();
    // The table view emptied (off-line or back in the lobby).
    void ResetTable();
    void DisplayChat(int kind, const wxString& header, const wxString& text);
    int GetEndingBoard() const { return endingBoard; }

    // ---- a denied permission explained (clientframe_notices.cpp) ----------
    void HandlePermissionDenied(const UserPermission& permission, wxWindow* parent = nullptr);

    // ---- members others read ------------------------------------------------
    // The main window's parts, as its adapters get them.
    const MainWindowParts& Parts() const { return *this; }
    // Where the server's messages go (the receiver's and the sender's routes).
    ClientFrameRoutes* GetRoutes() const { return routes.get(); }
    ClientFrameTable* GetTableHost() const { return tableHost.get(); }
    ServerSocket* GetSocket() const { return socket; }
    wxTimer* GetTimer(int id) const;
    WebFrame* GetWebFrame() const { return webFrame; }
    int GetReconnectAttemptsLeft() const { return reconnectAttemptsLeft; }
    bool GetAutoReconnect() const { return autoReconnect; }
    void SetAutoReconnect(bool on) { autoReconnect = on; }
    bool IsLoggedOut() const { return loggedOut; }
    bool IsHoldingMessages() const { return holdMessages; }
    bool IsRecoveryMuted() const { return recoveryMute; }
    bool IsClosing() const { return closing; }
    // The logged-in user's free-seating flag: true except while he sits in
    // a running tournament; set on every state change.
    bool GetFreeSeating() const { return freeSeating; }
    void SetFreeSeating(bool on) { freeSeating = on; }

    // ---- event handlers -----------------------------------------------------
    void OnConnectingTimer(wxTimerEvent& event);
    void OnConnectionTimer(wxTimerEvent& event);
    void OnMainTimer(wxTimerEvent& event);
    void OnRetryTimer(wxTimerEvent& event);
    void OnResumeTimer(wxTimerEvent& event);
    void OnSocketEvent(wxSocketEvent& event);
    void OnMenu(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnUserItemActivated(wxListEvent& event);
    void OnUsersColLeftClick(wxListEvent& event);
    void OnSize(wxSizeEvent& event);
    // At the table the user list keeps its width from the right edge as far
    // as the chat's least width leaves room, and takes it again as the
    // window widens: its own, or the one the user dragged it to.
    void KeepUserListWidth();
    void OnIconize(wxIconizeEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnMouseUp(wxMouseEvent& event);

protected:
    // A socket event's work (the handler wraps it against exceptions).
    void HandleSocketNotification(wxSocketNotify notification);
    // The lost-socket path of a failed write.
    void WriteFailed(int socketError);
    // After a hold: dispatches what the receiver holds and reads what waits
    // in the socket (a socket whose data was left unread while the buffer
    // was full may send no further input event).
    void ProcessHeldInput();
    // Menu item state, when the menu exists.
    void EnableMenuItem(int id, bool enable);
    void CheckMenuItem(int id, bool check);

    std::unique_ptr<Clock> ownedClock;
    Clock* clock = nullptr;
    std::unique_ptr<ClientFrameRoutes> routes;
    std::unique_ptr<ClientFrameTable> tableHost;  // what the table needs of the window

    // Members in the order of the main window's description.
    wxIconBundle icons;
    wxWeakRef<wxWindow> savedFocus;
    bool busy = false;
    bool autoReconnect = false;
    int reconnectAttemptsLeft = -1;
    bool closing = false;
    bool deferSecondary = false;
    bool socketClosing = false;
    // The socket whose write failed (its generation; 0: none): nothing more
    // is written to it while the failure waits to be handled.
    int failedWriteGeneration = 0;
    bool recoveryMute = false;
    bool loggedOut = false;
    // The log-on under way is one the user started himself (the log-on
    // dialog, the command line, his saved automatic log-on), not an
    // automatic reconnection: its outcome answers him.
    bool logonByUser = false;
    // Cleared by the frame itself when it goes, also while this window is
    // being destroyed.
    wxWeakRef<WebFrame> webFrame;
    std::unique_ptr<WebFrameHost> webHost;  // the web window's view of this window
    Account lastAccount;
    bool holdMessages = false;
    bool controlsDirty = false;
    bool chatTargetsDirty = false;
    bool attentionWanted = false;
    bool beepWanted = false;
    int keepAliveCounter = 0;
    ServerSocket* socket = nullptr;
    wxTimer* connectionTimer = nullptr;  // 101
    wxTimer* mainTimer = nullptr;        // 102
    wxTimer* retryTimer = nullptr;       // 104
    wxTimer* connectingTimer = nullptr;  // 105
    wxTimer* resumeTimer = nullptr;      // 106
    int endingBoard = -1;
    // The tool windows and what the contacts window asks of this window.
    SatelliteWindows satellites{*this};
    // The table's claims and what they need of this window.
    std::unique_ptr<ClientFrameClaims> claimHost;
    std::unique_ptr<ClaimController> claimController;
    bool restoreSash = false;

    // Not in the description, but needed by the code around it.
    std::unique_ptr<ClientFrameLobby> lobbyHost;  // what the lobby's windows call
    Subscription gameSubscription;                // the routes' game reactions, second after the table controller
    wxBoxSizer* mainSizer = nullptr;
    bool storedGeometry = false;
    bool freeSeating = true;
    // The frames hidden by a minimise, shown again on restore.
    std::vector<wxWindow*> iconizedFrames;
    // Where the build placed the window (stored or centred), re-applied once
    // the desktop shows it.
    wxPoint placedPosition = wxDefaultPosition;
    wxSize placedSize = wxDefaultSize;
    // Waits for the desktop to show the window at the start.
    std::unique_ptr<wxTimer> startTimer;
    // The table sash follows the window's height until the desktop shows the
    // window at the size the program asked for, or the user drags the sash
    // (see Init, KeepStartSash): the size asked last.
    bool sashSettling = false;
    wxSize askedSize = wxDefaultSize;
    // The user list's width counted from the right edge (its sash with it):
    // its own as the table is joined, then the width the user drags it to
    // (see KeepUserListWidth).
    int userListWidth = USER_LIST_WIDTH;
    // When (protocol clock) the user's log-out ends without the server's
    // answer; -1 when none is awaited.
    std::int64_t logoutDeadline = -1;
    // Debug focus traces: the last names logged by the tick and SaveFocus.
    wxString lastTickFocusName;
    wxString lastSaveFocusName;

private:
    // The features' reactions to the server's messages work on the parts
    // this window holds for them.
    friend class ActivityReactions;
    friend class TableReactions;
    friend class ResultReactions;
    friend class ClientFrameControllers;
    friend class GameReactions;
    friend class SatelliteWindows;

    wxDECLARE_EVENT_TABLE();
};

// The one main window, set by its constructor and cleared by its destructor.
extern ClientFrame* clientFrame;
