#include "mainwindow/clientframeprotocol.h"

#include "app/soundplayer.h"
#include "app/texts.h"
#include "controls/messagedialog.h"
#include "mainwindow/chathandler.h"
#include "lobby/tablesframe.h"
#include "mainwindow/clientframe.h"
#include "table/claimcontroller.h"
#include "conventioncards/ccplaycontroller.h"
#include "mainwindow/invitecontroller.h"
#include "user/identitycontroller.h"
#include "tournaments/teamscontroller.h"
#include "tournaments/tournamentcontroller.h"
#include "tournaments/tournamentinfoframe.h"
#include "table/serverlogcontroller.h"
#include "table/tablecontroller.h"
#include "table/tablepanel.h"
#include "user/contactsframe.h"
#include "model/clientuser.h"
#include "mainwindow/clientframetable.h"
#include "table/userleaveopinionhandler.h"
#include "table/votecontroller.h"


ClientFrameProtocol::ClientFrameProtocol(ClientFrame& frame) : frame(frame) {}

ClientFrameProtocol::~ClientFrameProtocol() = default;

bool ClientFrameProtocol::Send(const std::string& text, bool)
{
    return frame.Send(text);
}

void ClientFrameProtocol::ResumeMessages(bool process)
{
    frame.ResumeMessages(process);
}

bool ClientFrameProtocol::IsHoldingMessages() const
{
    return frame.IsHoldingMessages();
}

void ClientFrameProtocol::SetBusy(bool busy)
{
    frame.SetBusy(busy);
}

bool ClientFrameProtocol::IsBusy() const
{
    return frame.IsBusy();
}

void ClientFrameProtocol::ChangeState(int state)
{
    frame.ChangeState(state);
}

int ClientFrameProtocol::GetClientWidth() const
{
    return frame.GetClientSize().GetWidth();
}

int ClientFrameProtocol::GetClientHeight() const
{
    return frame.GetClientSize().GetHeight();
}

void ClientFrameProtocol::SetAutoReconnect(bool on)
{
    frame.SetAutoReconnect(on);
}

void ClientFrameProtocol::LoginSucces(int result)
{
    frame.LoginSucces(result);
}

void ClientFrameProtocol::LoginFailed(int result, const std::string& text)
{
    frame.LoginFailed(result, W(text));
}

void ClientFrameProtocol::ActivityReconnectFinished()
{
    frame.ActivityReconnectFinished();
}

void ClientFrameProtocol::Config(const ActivityProcess& activity)
{
    frame.Config(activity);
}

void ClientFrameProtocol::ServerVersion()
{
    frame.ServerVersion();
}

void ClientFrameProtocol::OnLogout()
{
    frame.OnLogout();
}

void ClientFrameProtocol::InstallUpdate(const std::string& notice, bool required)
{
    frame.InstallUpdate(W(notice), required);
}

void ClientFrameProtocol::Abort()
{
    frame.Abort();
}

void ClientFrameProtocol::ActivityChangeStart(const ActivityProcess&)
{
    frame.ActivityChangeStart();
}

void ClientFrameProtocol::ActivityChangeEnd(const ActivityProcess&)
{
    frame.ActivityChangeEnd();
    frame.UpdateControls(false);
}

void ClientFrameProtocol::OnActivityList()
{
    frame.OnActivityList();
}

void ClientFrameProtocol::SetActivityTimer(int kind, int value)
{
    frame.SetActivityTimer(kind, value);
}

bool ClientFrameProtocol::JoinActivity(int activityId, int tableId)
{
    return frame.JoinActivity(activityId, tableId);
}

void ClientFrameProtocol::SetActivity(const ActivityProcess& activity)
{
    frame.SetActivity(activity);
}

void ClientFrameProtocol::LevelUpdate(int level, int kind, int boards, int average, bool quiet)
{
    frame.LevelUpdate(level, kind, boards, average, quiet);
}

void ClientFrameProtocol::UserParameters()
{
    frame.UserParameters();
}

void ClientFrameProtocol::HandlePermissionDenied(const UserPermission& permission)
{
    frame.HandlePermissionDenied(permission, nullptr);
}

void ClientFrameProtocol::UpdateTournamentControls()
{
    frame.UpdateTournamentControls();
}

void ClientFrameProtocol::TableParameters()
{
    frame.TableParameters();
}

void ClientFrameProtocol::UpdateTableUsers(int tableNumber, CommandData& reader)
{
    frame.UpdateTableUsers(tableNumber, reader);
}

void ClientFrameProtocol::JoinedTable()
{
    frame.JoinedTable();
}

void ClientFrameProtocol::AddOwnUser()
{
    frame.AddOwnUser();
}

void ClientFrameProtocol::SitUser(const std::string& name, int chair, int flag)
{
    frame.SitUser(W(name), chair, flag != 0);
}

void ClientFrameProtocol::RemoveUser(const std::string& name)
{
    frame.RemoveUser(W(name));
}

void ClientFrameProtocol::RemoveAllUsers()
{
    frame.RemoveAllUsers();
}

void ClientFrameProtocol::UserMoved()
{
    frame.UserMoved();
}

void ClientFrameProtocol::UpdateUserList()
{
    frame.UpdateUserList();
}

void ClientFrameProtocol::UpdateControls(bool now)
{
    frame.UpdateControls(now);
}

void ClientFrameProtocol::UpdateChatTargets()
{
    frame.UpdateChatTargets();
}

void ClientFrameProtocol::UpdateTurn()
{
    frame.UpdateTurn();
}

void ClientFrameProtocol::Claim(int identifier, int tricks, const std::string& explanation)
{
    if (ClaimController* claims = frame.GetClaimController())
        claims->Claim(identifier, tricks, explanation);
}

void ClientFrameProtocol::ClaimResponse(int identifier, int answer, int chair)
{
    if (ClaimController* claims = frame.GetClaimController())
        claims->ClaimResponse(identifier, answer, chair);
}

void ClientFrameProtocol::OnVideoBridgeWarning(int mode, bool flag)
{
    frame.OnVideoBridgeWarning(mode, flag);
}

void ClientFrameProtocol::UpdateBoardResult(const CBoard& board)
{
    frame.UpdateBoardResult(board);
}

void ClientFrameProtocol::UpdateHistoryResult(const CHistory& history, bool flag)
{
    frame.UpdateHistoryResult(history, flag);
}

void ClientFrameProtocol::EraseBoard(const CBoard& board)
{
    frame.EraseBoard(board);
}

void ClientFrameProtocol::EraseHistory(const CHistory& history)
{
    frame.EraseHistory(history);
}

void ClientFrameProtocol::ShowGamesPlayed(std::shared_ptr<MatchResult> result)
{
    frame.ShowGamesPlayed(std::move(result));
}

void ClientFrameProtocol::OnHistoryByPlayer(int boardId, const std::string& player, int result)
{
    frame.OnHistoryByPlayer(boardId, W(player), result);
}

void ClientFrameProtocol::TeamNames(const std::string& first, const std::string& second)
{
    frame.TeamNames(W(first), W(second));
}

void ClientFrameProtocol::OnDirectorCall(const DirectorCall& call)
{
    frame.OnDirectorCall(call);
}

void ClientFrameProtocol::OnDirectorMoved(const std::string& director, const std::string& table)
{
    frame.OnDirectorMoved(W(director), W(table));
}

void ClientFrameProtocol::DisplayMessage(const std::string& text, int style)
{
    frame.DisplayMessage(style, W(text));
}

void ClientFrameProtocol::SystemMessage(const std::string& text)
{
    frame.SystemMessage(W(text));
}

void ClientFrameProtocol::SystemMessageBox(const std::string& text)
{
    frame.SystemMessageBox(W(text));
}

void ClientFrameProtocol::ShowTournamentMessageBox(int tournamentId, const std::string& text)
{
    // The box belongs to the tournament's information window when one is open.
    TournamentController* tournaments = frame.GetTournamentController();
    wxWindow* parent = tournaments ? tournaments->findInfoFrame(tournamentId) : nullptr;
    if (!parent)
        return frame.SystemMessageBox(W(text));
    MessageDialog::Show(W(text), wxEmptyString, parent, wxOK, wxOK);
}

void ClientFrameProtocol::Attention(bool withSound)
{
    frame.Attention(withSound);
}

void ClientFrameProtocol::FollowHyperlink(const std::string& address)
{
    frame.FollowHyperlink(W(address));
}

void ClientFrameProtocol::ShowBrowser(const std::string& address)
{
    frame.ShowBrowser(W(address));
}

int ClientFrameProtocol::ShowMessageBox(const std::string& text, int buttons, int defaultButtons)
{
    return MessageDialog::Show(W(text), wxEmptyString, &frame, buttons, defaultButtons);
}

void ClientFrameProtocol::RefreshWindow()
{
    frame.Refresh(false);
}

void ClientFrameProtocol::RaiseWindow()
{
    // The main window asks for the user's eye (the desktop marks it) rather
    // than covering the window he works in, another program's or one of
    // ours; a modal question of ours stays on top.
    if (!frame.IsActive())
        frame.RequestUserAttention(wxUSER_ATTENTION_INFO);
}

SoundService* ClientFrameProtocol::GetSoundPlayer()
{
    return frame.GetSoundPlayer();
}

TableControllerServices* ClientFrameProtocol::GetTableController()
{
    return frame.GetTableController();
}

VoteControllerServices* ClientFrameProtocol::GetVoteController()
{
    TableController* table = frame.GetTableController();
    return table ? table->GetVoteController() : nullptr;
}

UserLeaveOpinionServices* ClientFrameProtocol::GetUserLeaveOpinionHandler()
{
    if (!leaveOpinion) {
        ClientFrameTable* host = frame.GetTableHost();
        if (!host)
            return nullptr;
        leaveOpinion = std::make_unique<UserLeaveOpinionHandler>(*host);
    }
    return leaveOpinion.get();
}

ServerLogControllerServices* ClientFrameProtocol::GetServerLogController()
{
    return frame.GetServerLogController();
}

TournamentControllerServices* ClientFrameProtocol::GetTournamentController()
{
    return frame.GetTournamentController();
}

TeamsControllerServices* ClientFrameProtocol::GetTeamsController()
{
    return frame.GetTeamsController();
}

InviteControllerServices* ClientFrameProtocol::GetInviteController()
{
    return frame.GetInviteController();
}

IdentityControllerServices* ClientFrameProtocol::GetIdentityController()
{
    return frame.GetIdentityController();
}

ChatHandlerServices* ClientFrameProtocol::GetChatHandler()
{
    return frame.GetChatHandler();
}

CCPlayControllerServices* ClientFrameProtocol::GetCCPlayController()
{
    TableController* table = frame.GetTableController();
    return table ? table->GetCardPlay() : nullptr;
}

ContactServices* ClientFrameProtocol::GetContacts()
{
    return frame.GetContactsFrame();
}
