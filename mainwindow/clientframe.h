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
//   clientframe_connection.cpp  socket, host rotation, keep-alive, reconnect,
//                               hold of incoming messages, connection state
//   clientframe_tick.cpp        the 250 ms tick, time-outs, status lines,
//                               busy cursor
//   clientframe_focus.cpp       satellite frames and keyboard focus
//   clientframe_logon.cpp       start, log-on, log-out, exit, log-on outcome,
//                               server configuration, update notice
//   clientframe_commands.cpp    the menu commands and the table and
//                               activity actions behind them
//   clientframe_reactions.cpp   reactions to the game and the table, the
//                               deferred control update, forwarders to the
//                               satellite windows
//   clientframe_notices.cpp     server notices: levels, board results,
//                               director calls, countdowns, video tables,
//                               denied permissions, refused requests
//   clientframe_users.cpp       the user map, the user list, the lobby's lists
//   clientframeprotocol.cpp     what the protocol calls, forwarded here
//
// Everything runs on the GUI thread; nothing here is locked.
#include "app/mainwindowhost.h"
#include "model/account.h"
#include "model/gameobserver.h"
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
class ClientFrameProtocol;
class ContactsHost;
class ClientFrameTable;
class ClientUser;
class CommandData;
class Clock;
class CommunicationPanel;
class CoreServices;
class Game;
class IdentityController;
class InviteController;
class LobbyPanel;
class Menu;
class MessageFrame;
class ServerCommand;
class ServerLogController;
class ServerRequest;
class ServerSocket;
class SoundPlayer;
class TableController;
class TeamsController;
class TournamentController;
class UIController;
class User;
class UserListCtrl;
class WebFrame;
class WebFrameHost;
class wxBoxSizer;
class wxSplitterWindow;

// The satellite frames.
class TablesFrame;
class BoardResultFrame;
class CompetitionResultFrame;
class VugraphOperatorFrame;
class TournamentDirectorFrame;
class ContactsFrame;

class ClientFrame : public wxFrame, public GameObserver, public MainWindowHost {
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
    void CreateFrames();
    // The program's start shows the window before it builds the table view,
    // the table's user list and the hidden tool windows (the tables list,
    // board results, the consoles, contacts): Init leaves them to the rest
    // of the start, which
    // runs once the desktop shows the window. Without this (tests, embedded
    // uses) Init builds everything.
    void DeferSecondaryWindows() { deferSecondary = true; }
    // Builds the table view and the tool windows not built yet, in their
    // state and sizes of the moment.
    void CreateSecondaryWindows();
    // The user list beside the chat, shown while the user is at a table.
    void CreateUserList();
    wxFont ChatFont() const;
    void ShowTable(bool atTable);
    void UpdateSize(int sizeIndex);
    // Moves the sash down where the table's hands need more height than the
    // table has, as far as the communication area's minimum allows.
    void KeepTableWhole();
    // Where a window of that rectangle goes to stay on a display of that size.
    static wxPoint KeepOnDisplay(const wxRect& window, const wxSize& display);
    // The table sash to apply for a stored "splitTable" position: a position
    // that leaves less than the minimum communication height below it
    // becomes the client height less the minimum lower area, but never less
    // than the minimum table height.
    static int StoredSashPosition(int stored, int clientHeight, int minimumCommunication, int minimumLowerArea,
                                  int minimumTable);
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

    // ---- connection (clientframe_connection.cpp) -------------------------
    bool Connect();
    bool Send(const wxString& frame);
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
    // The status line of a failed write for the socket error.
    static wxString WriteErrorText(int socketError);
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
    void ShowFrame(wxFrame* frame, bool show, bool activate);
    static void FloatOnParent(wxWindow* window, bool on);
    // Whether the desktop shows the top-level window: under a window
    // manager the toolkit shows a new window only once the manager has told
    // the size of its frame.
    static bool IsShownOnDesktop(wxWindow* window);
    // Asks the desktop to move the top-level window's frame to the point.
    static void MoveOnDesktop(wxWindow* window, const wxPoint& position);
    static wxWindow* GetActiveFrame();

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
    // Takes a seat (0-3) or becomes visitor (5) or spectator (4).
    void RequestSit(const Chair& chair);
    // Whether the user may leave his place; a game in progress is asked
    // about when ask is set, and the choice is told to the server.
    bool CheckAndConfirmLeave(bool ask);
    bool JoinActivity(int activityId, int tableId);
    bool JoinTable(int tableId);
    // The question whether to join a table named in a link.
    void ShowJoinTable(const wxString& tableName);
    bool ShowServeTable();
    void ShowTransferTable();
    void ShowRemoveUser();
    void ShowCourseSelect();
    void ShowViewPlayedGame();
    void ShowSetCommentator(bool set);
    void ShowCarouselSetup(bool withPartner);
    void ShowOptions();
    void ShowClaim();
    void ShowTables();
    // Moves a window that is about to open out of the way of the chat input
    // (inside the screen, shortened when the room needs it).
    void KeepClearOfChatInput(wxTopLevelWindow* window);
    void ShowTournamentDirector(bool show);
    void ShowVugraphOperatorFrame(bool show);
    void ShowGameDetail(const CHistory& game);
    void AddContact(const wxString& name, bool known, wxWindow* parent);
    // Carries out one menu command (what OnMenu does for the id, without the
    // update that follows every command).
    void DoMenuCommand(int id, bool checked);
    MessageFrame* GetJoinTableWindow() const { return joinTableWindow; }
    int GetRequestedPlayedBoard() const { return requestedPlayedBoard; }
    int GetPendingActivity() const { return pendingActivity; }
    int GetPendingTable() const { return pendingTable; }

    // ---- reactions (clientframe_reactions.cpp) ----------------------------
    void CheckAndUpdateControls();
    void UpdateControls(bool now);
    void UpdateChatTargets();
    void Attention(bool withSound);
    void RequestAttention();
    // View commands of the table.
    void SetReviewBidding(bool show);
    void DockBidding(bool docked);
    void DockTricks(bool docked);
    void EnableReviewTricks(bool on);
    void ShowTricks(bool allow);
    void ShowPreviousTrick(bool show);
    void ShowPlayedCards(bool show);
    // Table and activity.
    void JoinedTable();
    void ResetTable();
    void UserMoved();
    void UpdateTurn();
    void TableParameters();
    void UserParameters();
    void SetActivity(const ActivityProcess& activity);
    void ActivityChangeEnd();
    void OnActivityList();
    void UpdateTournamentControls();
    // Forwarders to the satellite windows.
    void DisplayChat(int kind, const wxString& header, const wxString& text);
    void EraseBoard(const CBoard& board);
    void EraseHistory(const CHistory& game);
    void OnHistoryByPlayer(int boardId, const wxString& player, int result);
    void TeamNames(const wxString& first, const wxString& second);
    void UpdateBoardResult(const CBoard& board);
    void UpdateHistoryResult(const CHistory& game, bool updateOnly);
    void ShowGamesPlayed(std::shared_ptr<MatchResult> result);
    // Enters a user into the user map (found or made), seated at the chair.
    void SitUser(const wxString& name, int chair, bool connected);
    void SitUserAccount(User* user, int chair);
    void RemoveAllUsers();
    int GetEndingBoard() const { return endingBoard; }

    // ---- server notices (clientframe_notices.cpp) --------------------------
    void LevelUpdate(int level, int kind, int boards, int average, bool silent);
    void ShowBoardResult(const CHistory& game);
    void OnDirectorCall(const DirectorCall& call);
    void OnDirectorMoved(const wxString& director, const wxString& table);
    void SetActivityTimer(int kind, int seconds);
    void OnVideoBridgeWarning(int mode, bool answerWanted);
    void HandlePermissionDenied(const UserPermission& permission, wxWindow* parent = nullptr);
    void Abort();
    // The label of a countdown of that kind (empty when it has none).
    wxString ActivityTimerLabel(int kind) const;

    // ---- user map and lobby lists (clientframe_users.cpp) -----------------
    void AddOwnUser();
    void RemoveUser(const wxString& name);
    void UpdateUserList();
    void UpdateTableUsers(int tableNumber, CommandData& fields);

    // ---- game observer (second after the table controller) ----------------
    void OnNewBoard() override;
    void OnBid(const Bid& bid, const Chair& chair) override;
    void OnCardPlayed(const Card& card, const Chair& chair) override;
    void OnUndo() override;
    void OnBoardEnding() override;
    void OnGameReset() override;
    void OnGamePaused() override;
    void OnGameResumed() override;

    // ---- members others read ------------------------------------------------
    ServerRequest* GetServerRequest() const { return serverRequest; }
    ServerCommand* GetServerCommand() const { return serverCommandOwned; }
    ClientFrameProtocol* GetProtocol() const { return protocol.get(); }
    CoreServices& GetServices() const { return services; }
    ClientUser* GetUser() const;
    Game* GetGame() const;
    ClaimController* GetClaimController() const { return claimController.get(); }
    ChatHandler* GetChatHandler() const { return chatHandler; }
    Menu* GetMenu() const { return menu; }
    IdentityController* GetIdentityController() const { return identityController; }
    InviteController* GetInviteController() const { return inviteController; }
    TeamsController* GetTeamsController() const { return teamsController; }
    TableController* GetTableController() const { return tableController; }
    ClientFrameTable* GetTableHost() const { return tableHost.get(); }
    TournamentController* GetTournamentController() const { return tournamentController; }
    ServerLogController* GetServerLogController() const { return serverLogController; }
    UIController* GetUIController() const { return uiController; }
    LobbyPanel* GetLobbyPanel() const { return lobbyPanel; }
    CommunicationPanel* GetCommunicationPanel() const { return communicationPanel; }
    UserListCtrl* GetUserList() const { return userList; }
    wxSplitterWindow* GetMainSplitter() const { return mainSplitter; }
    wxSplitterWindow* GetCommunicationSplitter() const { return communicationSplitter; }
    SoundPlayer* GetSoundPlayer() const { return soundPlayer; }
    ServerSocket* GetSocket() const { return socket; }
    wxTimer* GetTimer(int id) const;
    TablesFrame* GetTablesFrame() const { return tablesFrame; }
    BoardResultFrame* GetBoardResultFrame() const { return boardResultFrame; }
    CompetitionResultFrame* GetCompetitionResultFrame() const { return competitionResultFrame; }
    VugraphOperatorFrame* GetVugraphOperatorFrame() const { return vugraphOperatorFrame; }
    TournamentDirectorFrame* GetTournamentDirectorFrame() const { return tournamentDirectorFrame; }
    ContactsFrame* GetContactsFrame() const { return contactsFrame; }
    WebFrame* GetWebFrame() const { return webFrame; }
    const std::map<wxString, User*>& GetUserMap() const { return userMap; }
    int GetReconnectAttemptsLeft() const { return reconnectAttemptsLeft; }
    bool GetAutoReconnect() const { return autoReconnect; }
    void SetAutoReconnect(bool on) { autoReconnect = on; }
    bool IsLoggedOut() const { return loggedOut; }
    bool IsHoldingMessages() const { return holdMessages; }
    bool IsRecoveryMuted() const { return recoveryMute; }
    bool IsClosing() const { return closing; }
    wxWindow* GetSavedFocus() const { return savedFocus.get(); }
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
    void OnIconize(wxIconizeEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnMouseUp(wxMouseEvent& event);

protected:
    // Starts a timer by id with its period scaled by the test time scale.
    void StartTimer(wxTimer* timer, int periodMs, bool oneShot);
    void StopTimer(wxTimer* timer);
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

    CoreServices& services;
    std::unique_ptr<Clock> ownedClock;
    Clock* clock = nullptr;
    std::unique_ptr<ClientFrameProtocol> protocol;
    std::unique_ptr<ClientFrameTable> tableHost;  // what the table needs of the window

    // Members in the order of the main window's description.
    ServerRequest* serverRequest = nullptr;
    ChatHandler* chatHandler = nullptr;
    wxIconBundle icons;
    Menu* menu = nullptr;
    IdentityController* identityController = nullptr;
    InviteController* inviteController = nullptr;
    TeamsController* teamsController = nullptr;
    TableController* tableController = nullptr;
    TournamentController* tournamentController = nullptr;
    ServerLogController* serverLogController = nullptr;
    LobbyPanel* lobbyPanel = nullptr;
    wxWeakRef<wxWindow> savedFocus;
    bool busy = false;
    bool autoReconnect = false;
    int reconnectAttemptsLeft = -1;
    UIController* uiController = nullptr;
    wxSplitterWindow* mainSplitter = nullptr;
    wxSplitterWindow* communicationSplitter = nullptr;
    bool closing = false;
    bool deferSecondary = false;
    bool socketClosing = false;
    // The socket whose write failed (its generation; 0: none): nothing more
    // is written to it while the failure waits to be handled.
    int failedWriteGeneration = 0;
    bool recoveryMute = false;
    bool loggedOut = false;
    // Cleared by the frame itself when it goes, also while this window is
    // being destroyed.
    wxWeakRef<WebFrame> webFrame;
    std::unique_ptr<WebFrameHost> webHost;  // the web window's view of this window
    Account lastAccount;
    std::map<wxString, User*> userMap;
    bool holdMessages = false;
    bool controlsDirty = false;
    bool chatTargetsDirty = false;
    bool attentionWanted = false;
    bool beepWanted = false;
    int requestedPlayedBoard = 0;
    int keepAliveCounter = 0;
    int pendingTable = -1;
    int pendingActivity = -1;
    ServerSocket* socket = nullptr;
    wxTimer* connectionTimer = nullptr;  // 101
    wxTimer* mainTimer = nullptr;        // 102
    wxTimer* retryTimer = nullptr;       // 104
    wxTimer* connectingTimer = nullptr;  // 105
    wxTimer* resumeTimer = nullptr;      // 106
    int endingBoard = -1;
    CommunicationPanel* communicationPanel = nullptr;
    UserListCtrl* userList = nullptr;
    TablesFrame* tablesFrame = nullptr;
    BoardResultFrame* boardResultFrame = nullptr;
    CompetitionResultFrame* competitionResultFrame = nullptr;
    VugraphOperatorFrame* vugraphOperatorFrame = nullptr;
    TournamentDirectorFrame* tournamentDirectorFrame = nullptr;
    ContactsFrame* contactsFrame = nullptr;
    // What the contacts window asks of this window.
    std::unique_ptr<ContactsHost> contactsHost;
    MessageFrame* joinTableWindow = nullptr;
    // The table's claims and what they need of this window.
    std::unique_ptr<ClientFrameClaims> claimHost;
    std::unique_ptr<ClaimController> claimController;
    bool restoreSash = false;
    SoundPlayer* soundPlayer = nullptr;

    // Not in the description, but needed by the code around it.
    std::unique_ptr<ClientFrameLobby> lobbyHost;  // what the lobby's windows call
    Subscription gameSubscription;                // second after the table controller
    ServerCommand* serverCommandOwned = nullptr;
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
    // The table sash follows the window's height until the first tick after
    // the start (see Init).
    bool sashSettling = false;
    int settlingTicks = 2;
    // When (protocol clock) the user's log-out ends without the server's
    // answer; -1 when none is awaited.
    std::int64_t logoutDeadline = -1;
    // Debug focus traces: the last names logged by the tick and SaveFocus.
    wxString lastTickFocusName;
    wxString lastSaveFocusName;

private:
    wxDECLARE_EVENT_TABLE();
};

// The one main window, set by its constructor and cleared by its destructor.
extern ClientFrame* clientFrame;
