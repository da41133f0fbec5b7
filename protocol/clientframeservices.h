#pragma once
// What the protocol needs of the main window: sending frames, the hold of
// incoming messages, the busy state, status lines and message boxes, and the
// reactions to log-on, activities, tables and boards. The main
// window (ClientFrame) implements it; tests use a recording fake. Message
// handlers also reach the main window's controllers through it.
//
// Everything is called on the GUI thread.
#include <memory>
#include <string>

class ActivityProcess;
class CBoard;
class CHistory;
class CommandData;
class MatchResult;
struct DirectorCall;
struct UserPermission;

class TableControllerServices;
class VoteControllerServices;
class UserLeaveOpinionServices;
class ServerLogControllerServices;
class TournamentControllerServices;
class TeamsControllerServices;
class InviteControllerServices;
class IdentityControllerServices;
class ChatHandlerServices;
class ContactServices;
class CCPlayControllerServices;
class SoundService;

class ClientFrameServices {
public:
    virtual ~ClientFrameServices() = default;

    // --- connection, sending and timing ---
    // Writes one frame (UTF-8) to the server socket. False, with nothing
    // written or shown, without a connected socket; false after a write
    // error (which the main window reports itself). Success restarts the
    // keep-alive timer.
    virtual bool Send(const std::string& frame, bool primary) = 0;
    // Ends the hold of incoming messages; with true the buffered messages are
    // also processed at once.
    virtual void ResumeMessages(bool process) = 0;
    // True while the main window holds incoming messages (after the last
    // card of a board, until 2 s later or the next command sent).
    virtual bool IsHoldingMessages() const = 0;
    // Wait cursor on or off on every top-level window; keeps the busy flag.
    virtual void SetBusy(bool busy) = 0;
    virtual bool IsBusy() const = 0;
    // The only writer of the logged-in user's connection state.
    virtual void ChangeState(int state) = 0;
    // Width and height of the main window's client area in pixels.
    virtual int GetClientWidth() const = 0;
    virtual int GetClientHeight() const = 0;
    // The automatic-reconnect flag.
    virtual void SetAutoReconnect(bool on) = 0;

    // --- log-on, activities and configuration ---
    virtual void LoginSucces(int result) = 0;
    virtual void LoginFailed(int result, const std::string& text) = 0;
    virtual void ActivityReconnectFinished() = 0;
    virtual void Config(const ActivityProcess& activity) = 0;
    virtual void ServerVersion() = 0;
    virtual void OnLogout() = 0;
    virtual void InstallUpdate(const std::string& notice, bool required) = 0;
    virtual void Abort() = 0;
    virtual void ActivityChangeStart(const ActivityProcess& activity) = 0;
    virtual void ActivityChangeEnd(const ActivityProcess& activity) = 0;
    virtual void OnActivityList() = 0;
    virtual void SetActivityTimer(int kind, int value) = 0;
    virtual bool JoinActivity(int activityId, int tableId) = 0;
    virtual void SetActivity(const ActivityProcess& activity) = 0;
    virtual void LevelUpdate(int level, int kind, int second, int third, bool quiet) = 0;
    virtual void UserParameters() = 0;
    virtual void HandlePermissionDenied(const UserPermission& permission) = 0;
    virtual void UpdateTournamentControls() = 0;

    // --- tables, users and boards ---
    virtual void TableParameters() = 0;
    // Reads the rest of a table-users message itself (the reader stands
    // after the count).
    virtual void UpdateTableUsers(int tableNumber, CommandData& reader) = 0;
    virtual void JoinedTable() = 0;
    virtual void AddOwnUser() = 0;
    virtual void SitUser(const std::string& name, int chair, int flag) = 0;
    virtual void RemoveUser(const std::string& name) = 0;
    virtual void RemoveAllUsers() = 0;
    virtual void UserMoved() = 0;
    virtual void UpdateUserList() = 0;
    virtual void UpdateControls(bool now) = 0;
    virtual void UpdateChatTargets() = 0;
    virtual void UpdateTurn() = 0;
    virtual void Claim(int identifier, int tricks, const std::string& explanation) = 0;
    virtual void ClaimResponse(int identifier, int answer, int chair) = 0;
    virtual void OnVideoBridgeWarning(int mode, bool flag) = 0;
    virtual void UpdateBoardResult(const CBoard& board) = 0;
    virtual void UpdateHistoryResult(const CHistory& history, bool flag) = 0;
    virtual void EraseBoard(const CBoard& board) = 0;
    virtual void EraseHistory(const CHistory& history) = 0;
    virtual void ShowGamesPlayed(std::shared_ptr<MatchResult> result) = 0;
    virtual void OnHistoryByPlayer(int boardId, const std::string& player, int result) = 0;
    virtual void TeamNames(const std::string& first, const std::string& second) = 0;
    virtual void OnDirectorCall(const DirectorCall& call) = 0;
    virtual void OnDirectorMoved(const std::string& director, const std::string& table) = 0;

    // --- status lines, message boxes and browsers ---
    virtual void DisplayMessage(const std::string& text, int style) = 0;
    // A status line of the system style (5).
    virtual void SystemMessage(const std::string& text) = 0;
    virtual void SystemMessageBox(const std::string& text) = 0;
    virtual void Attention(bool withSound) = 0;
    virtual void FollowHyperlink(const std::string& address) = 0;
    virtual void ShowBrowser(const std::string& address) = 0;

    // --- for the system messages (defaults: the plainest safe behaviour) ---
    // MessageDialog::Show with caption "", the main window as parent and the
    // given button and default-button flags; returns the pressed button
    // (Yes 2, OK 4, No 8, Cancel 16, also 16 when closed without a button).
    virtual int ShowMessageBox(const std::string& text, int buttons, int defaultButtons)
    {
        SystemMessageBox(text);
        return 16;
    }
    // A modal OK box (caption "", default-button flags 6) over the open
    // information window of that tournament, without a parent when none is open.
    virtual void ShowTournamentMessageBox(int tournamentId, const std::string& text) { SystemMessageBox(text); }
    // The frame refreshed without erasing its background; raised to the front.
    virtual void RefreshWindow() {}
    virtual void RaiseWindow() {}
    // The sound player the main window owns; null while there is none.
    virtual SoundService* GetSoundPlayer() { return nullptr; }

    // --- the controllers the main window owns (null while absent) ---
    virtual TableControllerServices* GetTableController() = 0;
    virtual VoteControllerServices* GetVoteController() = 0;
    virtual UserLeaveOpinionServices* GetUserLeaveOpinionHandler() = 0;
    virtual ServerLogControllerServices* GetServerLogController() = 0;
    virtual TournamentControllerServices* GetTournamentController() = 0;
    virtual TeamsControllerServices* GetTeamsController() = 0;
    virtual InviteControllerServices* GetInviteController() = 0;
    virtual IdentityControllerServices* GetIdentityController() = 0;
    virtual ChatHandlerServices* GetChatHandler() = 0;
    virtual CCPlayControllerServices* GetCCPlayController() = 0;
    // The contacts window.
    virtual ContactServices* GetContacts() { return nullptr; }
};
