#pragma once
// ClientFrameProtocol: the main window as the protocol sees it
// (ClientFrameServices). Every call is forwarded to the ClientFrame, turning
// the protocol's UTF-8 texts into the window's texts; calls whose window work
// belongs to parts that do not exist yet do the least that keeps the client
// consistent (see the comments in the .cpp).
#include "protocol/clientframeservices.h"

#include <memory>

class ClientFrame;
class UserLeaveOpinionHandler;

class ClientFrameProtocol : public ClientFrameServices {
public:
    explicit ClientFrameProtocol(ClientFrame& frame);
    ~ClientFrameProtocol() override;

    bool Send(const std::string& frame, bool primary) override;
    void ResumeMessages(bool process) override;
    bool IsHoldingMessages() const override;
    void SetBusy(bool busy) override;
    bool IsBusy() const override;
    void ChangeState(int state) override;
    int GetClientWidth() const override;
    int GetClientHeight() const override;
    void SetAutoReconnect(bool on) override;

    void LoginSucces(int result) override;
    void LoginFailed(int result, const std::string& text) override;
    void ActivityReconnectFinished() override;
    void Config(const ActivityProcess& activity) override;
    void ServerVersion() override;
    void OnLogout() override;
    void InstallUpdate(const std::string& notice, bool required) override;
    void Abort() override;
    void ActivityChangeStart(const ActivityProcess& activity) override;
    void ActivityChangeEnd(const ActivityProcess& activity) override;
    void OnActivityList() override;
    void SetActivityTimer(int kind, int value) override;
    bool JoinActivity(int activityId, int tableId) override;
    void SetActivity(const ActivityProcess& activity) override;
    void LevelUpdate(int level, int kind, int second, int third, bool quiet) override;
    void UserParameters() override;
    void HandlePermissionDenied(const UserPermission& permission) override;
    void UpdateTournamentControls() override;

    void TableParameters() override;
    void UpdateTableUsers(int tableNumber, CommandData& reader) override;
    void JoinedTable() override;
    void AddOwnUser() override;
    void SitUser(const std::string& name, int chair, int flag) override;
    void RemoveUser(const std::string& name) override;
    void RemoveAllUsers() override;
    void UserMoved() override;
    void UpdateUserList() override;
    void UpdateControls(bool now) override;
    void UpdateChatTargets() override;
    void UpdateTurn() override;
    void Claim(int identifier, int tricks, const std::string& explanation) override;
    void ClaimResponse(int identifier, int answer, int chair) override;
    void OnVideoBridgeWarning(int mode, bool flag) override;
    void UpdateBoardResult(const CBoard& board) override;
    void UpdateHistoryResult(const CHistory& history, bool flag) override;
    void EraseBoard(const CBoard& board) override;
    void EraseHistory(const CHistory& history) override;
    void ShowGamesPlayed(std::shared_ptr<MatchResult> result) override;
    void OnHistoryByPlayer(int boardId, const std::string& player, int result) override;
    void TeamNames(const std::string& first, const std::string& second) override;
    void OnDirectorCall(const DirectorCall& call) override;
    void OnDirectorMoved(const std::string& director, const std::string& table) override;

    void DisplayMessage(const std::string& text, int style) override;
    void SystemMessage(const std::string& text) override;
    void SystemMessageBox(const std::string& text) override;
    void ShowTournamentMessageBox(int tournamentId, const std::string& text) override;
    void Attention(bool withSound) override;
    void FollowHyperlink(const std::string& address) override;
    void ShowBrowser(const std::string& address) override;
    int ShowMessageBox(const std::string& text, int buttons, int defaultButtons) override;
    void RefreshWindow() override;
    void RaiseWindow() override;
    SoundService* GetSoundPlayer() override;

    TableControllerServices* GetTableController() override;
    VoteControllerServices* GetVoteController() override;
    UserLeaveOpinionServices* GetUserLeaveOpinionHandler() override;
    ServerLogControllerServices* GetServerLogController() override;
    TournamentControllerServices* GetTournamentController() override;
    TeamsControllerServices* GetTeamsController() override;
    InviteControllerServices* GetInviteController() override;
    IdentityControllerServices* GetIdentityController() override;
    ChatHandlerServices* GetChatHandler() override;
    CCPlayControllerServices* GetCCPlayController() override;
    ContactServices* GetContacts() override;

private:
    ClientFrame& frame;
    // Made on the first question, once the main window is built.
    std::unique_ptr<UserLeaveOpinionHandler> leaveOpinion;
};
