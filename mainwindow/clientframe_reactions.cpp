// The main window's reactions to the game and the table: the deferred
// control update, the game observer slots (the second observer, after the
// table controller; the table view's own commands are the table host's,
// clientframetable.h), the user's moves from table to table and from
// activity to activity, the tournament controls, and the forwarders that pass results, contacts and
// team names on to the satellite windows. Most reactions only mark the
// controls dirty; CheckAndUpdateControls brings the menu, the communication
// panel and the table view up to date once per batch of server messages or
// menu command.
#include "mainwindow/clientframe.h"

#include "app/chatlink.h"
#include "table/claimcontroller.h"

#include "app/config.h"
#include "app/err.h"
#include "app/soundplayer.h"
#include "mainwindow/chatframe.h"
#include "mainwindow/chathandler.h"
#include "mainwindow/clientframetable.h"
#include "mainwindow/communicationpanel.h"
#include "mainwindow/menubar.h"
#include "tournaments/teamscontroller.h"
#include "tournaments/tournamentcontroller.h"
#include "lobby/lobbypanel.h"
#include "lobby/tablesframe.h"
#include "lobby/userlistctrl.h"
#include "tournaments/tournamentdirectorframe.h"
#include "tournaments/vugraphoperatorframe.h"
#include "tournaments/boardresultframe.h"
#include "user/contactsframe.h"

#include "table/serverlogcontroller.h"
#include "table/tablecontroller.h"
#include "table/tablepanel.h"
#include "mainwindow/windowtracker.h"
#include "model/activityprocess.h"
#include "model/activitytype.h"
#include "model/board.h"
#include "model/boardstore.h"
#include "model/clientuser.h"
#include "model/game.h"
#include "model/history.h"
#include "model/table.h"
#include "model/tournament.h"
#include "protocol/coreservices.h"
#include "protocol/servercommand.h"

#include <wx/log.h>
#include <wx/app.h>

namespace {

constexpr int PERMISSION_JOIN_TABLE = 5;
constexpr int LOBBY_TABLE = 1;
constexpr int DIRECTOR_LEVEL = 40;

}  // namespace

void ClientFrame::EnableMenuItem(int id, bool enable)
{
    if (menu)
        menu->Enable(id, enable);
}

void ClientFrame::CheckMenuItem(int id, bool check)
{
    if (menu)
        menu->Check(id, check);
}

// ---- deferred update ------------------------------------------------------------

void ClientFrame::CheckAndUpdateControls()
{
    if (!tableController)
        return;
    if (attentionWanted) {
        attentionWanted = false;
        if (wxTheApp && !wxTheApp->IsActive())
            RequestUserAttention(wxUSER_ATTENTION_INFO);
    }
    if (beepWanted) {
        beepWanted = false;
        if (soundPlayer)
            soundPlayer->Play(SoundRole::Attention);
    }
    if (controlsDirty) {
        controlsDirty = false;
        if (menu)
            menu->UpdateControls();
        if (communicationPanel)
            communicationPanel->SetInputLimit();
        if (TablePanel* panel = tableController->GetTablePanel())
            panel->ShowTricks(tableHost->TrickListWanted());
        tableController->UpdateSeats();
        if (TheSession().activityType == ACTIVITY_TOURNAMENT)
            UpdateTournamentControls();
    }
    if (chatTargetsDirty) {
        chatTargetsDirty = false;
        if (communicationPanel)
            communicationPanel->UpdateChatTargets();
    }
}

void ClientFrame::UpdateControls(bool now)
{
    controlsDirty = true;
    if (now)
        CheckAndUpdateControls();
}

void ClientFrame::UpdateChatTargets()
{
    chatTargetsDirty = true;
}

void ClientFrame::Attention(bool withSound)
{
    attentionWanted = true;
    beepWanted = withSound;
}

void ClientFrame::RequestAttention()
{
    if (wxTheApp && !wxTheApp->IsActive())
        RequestUserAttention(wxUSER_ATTENTION_INFO);
}

// ---- game observer ----------------------------------------------------------------

void ClientFrame::OnNewBoard()
{
    EnableMenuItem(MENU_SHOW_BIDDING, true);
    controlsDirty = true;
    TablePanel* panel = tableController ? tableController->GetTablePanel() : nullptr;
    const ClientUser* user = GetUser();
    if (panel && user) {
        const int chair = user->chair.GetValue();
        const bool show = user->chair.isPlayer() || chair == Chair::SPECTATOR;
        if (panel->ShowBidding(show))
            CheckMenuItem(MENU_SHOW_BIDDING, show);
    }
}

void ClientFrame::OnBid(const Bid& call, const Chair& chair)
{
    if (!call.explanation.empty() && chatHandler && tableController)
        chatHandler->ShowExplanation(call, tableController->GetPlayerName(chair));
    controlsDirty = true;
}

void ClientFrame::OnCardPlayed(const Card&, const Chair&)
{
    Game* game = GetGame();
    const CHistory* history = game ? game->GetHistory() : nullptr;
    if (history && history->GetTricksPlayed() > 0 && menu && !menu->IsEnabled(MENU_LAST_TRICK))
        EnableMenuItem(MENU_LAST_TRICK, true);
    // After the last card of a board the finished trick stays on view: the
    // messages that follow wait for two seconds, or until the user sends.
    if (history && history->cardsPlayed >= 52) {
        holdMessages = true;
        StartTimer(resumeTimer, HOLD_PERIOD, true);
    }
    // With the opening lead the trick list follows its rule at once (a
    // spectator who asked for it), in both view styles alike.
    if (history && history->cardsPlayed == 1)
        tableHost->ShowTricks(true);
    controlsDirty = true;
}

void ClientFrame::OnUndo()
{
    Game* game = GetGame();
    const CHistory* history = game ? game->GetHistory() : nullptr;
    TablePanel* panel = tableController ? tableController->GetTablePanel() : nullptr;
    if (panel && (!history || history->GetTricksPlayed() == 0)) {
        if (panel->ShowBidding(true))
            CheckMenuItem(MENU_SHOW_BIDDING, true);
        panel->ShowTricks(false);
    }
    controlsDirty = true;
}

void ClientFrame::OnBoardEnding()
{
    Game* game = GetGame();
    if (game && game->GetBoard())
        endingBoard = game->GetBoard()->id;
}

void ClientFrame::OnGameReset()
{
    TablePanel* panel = tableController ? tableController->GetTablePanel() : nullptr;
    if (panel && panel->ShowBidding(false))
        CheckMenuItem(MENU_SHOW_BIDDING, false);
    if (claimController)
        claimController->CloseResponseWindow();
    controlsDirty = true;
    EnableMenuItem(MENU_SHOW_BIDDING, false);
    CheckMenuItem(MENU_LAST_TRICK, false);
}

void ClientFrame::OnGamePaused()
{
    controlsDirty = true;
}

void ClientFrame::OnGameResumed()
{
    controlsDirty = true;
}

// ---- view commands of the table ----------------------------------------------------

// ---- table and activity ---------------------------------------------------------

void ClientFrame::JoinedTable()
{
    CheckMenuItem(MENU_PLAYED_CARDS, false);
    if (teamsController)
        teamsController->CloseAll();
    if (tableController)
        tableController->Reset();
    SitUserAccount(GetUser(), Chair::VISITOR);
    chatTargetsDirty = true;
    const ClientUser* user = GetUser();
    if (user && user->directorRight && tablesFrame)
        tablesFrame->RequestRefresh();
}

void ClientFrame::ResetTable()
{
    CheckMenuItem(MENU_PLAYED_CARDS, false);
    if (teamsController)
        teamsController->CloseAll();
    if (tableController) {
        tableController->ClearPlayers();
        tableController->Reset();
    }
}

void ClientFrame::UserMoved()
{
    controlsDirty = true;
    const ClientUser* user = GetUser();
    if (user && user->chair.isPlayer())
        tableHost->ShowPlayedCards(false);
}

void ClientFrame::UpdateTurn()
{
    if (tableController)
        tableController->UpdateTurn();
}

namespace {

bool MayOperateVugraph(const ClientUser* user)
{
    return user && (user->actForOthersRight || user->roleLevel >= DIRECTOR_LEVEL);
}

}  // namespace

void ClientFrame::TableParameters()
{
    if (tableController)
        tableController->RefreshInfo();
    if (userList && userList->IsShown())
        userList->Update(userMap);
    controlsDirty = true;
    if (TheSession().activityType == ACTIVITY_VUGRAPH && MayOperateVugraph(GetUser()) && vugraphOperatorFrame) {
        // The console enters results for the room of the operator's table.
        if (tableController)
            vugraphOperatorFrame->SetClosedRoom(!tableController->GetTable().open);
        vugraphOperatorFrame->LoadResult();
    }
}

void ClientFrame::UserParameters()
{
    const ClientUser* user = GetUser();
    if (!user)
        return;
    ShowVugraphOperatorFrame(user->actForOthersRight);
    ShowFrame(tournamentDirectorFrame, user->directorRight, user->directorRight);
    if (menu)
        menu->UpdateControls();
}

void ClientFrame::SetActivity(const ActivityProcess& activity)
{
    if (lobbyPanel)
        lobbyPanel->SetCountdown(-1, wxEmptyString);
    if (tableController)
        tableController->SetRoundTimer(-1);
    if (activity.id != TheSession().activityId) {
        TheSession().activityId = activity.id;
        TheSession().activityValue = activity.activityValue;
        TheSession().activityType = activity.type;
        TheSession().activityName = activity.name;
        TheSession().activityOrder = activity.order;
        TheSession().activityListed = activity.listed;
        for (int i = 0; i < 3; ++i)
            TheSession().activityStatistics[i] = activity.statistics[i];
        ActivityProcess* record = services.GetActivityProcess();
        // Table numbers are reused across activities.
        if (teamsController)
            teamsController->ClearRecords();
        if (tournamentController)
            tournamentController->closeParticipantFrames();
        ShowFrame(tournamentDirectorFrame, false, false);
        if (vugraphOperatorFrame)
            vugraphOperatorFrame->Reset();
        if (boardResultFrame)
            boardResultFrame->FollowCurrentActivity();
        if (record)
            if (Collection<Table>* tables = record->GetTables())
                tables->reset();
        if (uiController)
            uiController->CloseDialogs();
    }
    if (lobbyPanel)
        lobbyPanel->ShowActivity(activity.id, activity.type, wxString::FromUTF8(activity.name));
    ChangeState(STATE_LOBBY);
    if (tablesFrame)
        tablesFrame->OnActivityChanged();
    if (menu)
        menu->UpdateControls();
    chatTargetsDirty = true;
}

void ClientFrame::ActivityChangeEnd()
{
    if (contactsFrame && contactsFrame->IsShown())
        contactsFrame->RefreshSelectedContact();
    if (pendingTable != -1 && pendingTable != LOBBY_TABLE && pendingActivity == TheSession().activityId) {
        const ClientUser* user = GetUser();
        const UserPermission permission = user ? user->GetPermission(PERMISSION_JOIN_TABLE) : UserPermission();
        if (permission.allowed) {
            if (serverCommand)
                serverCommand->JoinTableById(pendingTable, false);
        } else {
            HandlePermissionDenied(permission, nullptr);
        }
        pendingTable = -1;
        pendingActivity = -1;
    }
    SetBusy(false);
}

void ClientFrame::OnActivityList()
{
    if (tablesFrame)
        tablesFrame->UpdateActivities();
}

void ClientFrame::UpdateTournamentControls()
{
    Err::Guard("ClientFrame::UpdateTournamentControls()", [&] {
        Tournament* tournament = services.GetCurrentTournament();
        if (!tournament)
            return;
        if (tablesFrame)
            tablesFrame->EnableServe(false);
        EnableMenuItem(MENU_SERVE, false);
        EnableMenuItem(MENU_TOURNAMENT_INFO, true);
        const ClientUser* user = GetUser();
        if (user && user->chair.isPlayer()) {
            if (tournament->status >= 1 && tournament->status <= 3)
                freeSeating = false;
            else if (tournament->status == Tournament::kFinished)
                freeSeating = true;
        } else {
            freeSeating = true;
        }
        if (tablesFrame)
            tablesFrame->EnableJoin(freeSeating);
        const bool away = freeSeating && user && user->state != STATE_LOBBY;
        for (int id : {MENU_VISITOR, MENU_SIT, MENU_SPECTATOR, MENU_LEAVE_TABLE})
            EnableMenuItem(id, away);
        if (tableController)
            tableController->SetRoundInfo(*tournament);
        if (tournament->status == Tournament::kFinished && lobbyPanel)
            lobbyPanel->ShowFinished();
        if (tournamentDirectorFrame)
            tournamentDirectorFrame->UpdateTournament();
    });
}

// ---- forwarders -----------------------------------------------------------------

void ClientFrame::DisplayChat(int kind, const wxString& header, const wxString& text)
{
    // Where a line went, not what it says.
    const wxString plain = wxString::FromUTF8(StripLinkMarkers(header.utf8_string()));
    wxLogVerbose("Chat line (%d) from '%s', %zu characters.", kind, plain, text.length());
    if (communicationPanel)
        communicationPanel->AppendLine(kind, text, header);
}

void ClientFrame::EraseBoard(const CBoard& board)
{
    if (boardResultFrame)
        boardResultFrame->RemoveBoard(board);
    if (ActivityProcess* activity = services.GetActivityProcess())
        if (BoardStore* boards = activity->GetBoards())
            boards->RemoveBoard(board.id);
    if (vugraphOperatorFrame)
        vugraphOperatorFrame->LoadResult();
}

void ClientFrame::EraseHistory(const CHistory& game)
{
    if (boardResultFrame)
        boardResultFrame->RemoveGame(game);
    if (game.board)
        game.board->RemoveHistory(game.id);
    if (vugraphOperatorFrame)
        vugraphOperatorFrame->LoadResult();
}

void ClientFrame::OnHistoryByPlayer(int boardId, const wxString& player, int result)
{
    if (boardResultFrame)
        boardResultFrame->OnSearchResult(boardId, player.utf8_string(), result);
}

void ClientFrame::TeamNames(const wxString& first, const wxString& second)
{
    if (vugraphOperatorFrame)
        vugraphOperatorFrame->SetTeamNames(first, second);
}

void ClientFrame::UpdateBoardResult(const CBoard& board)
{
    if (boardResultFrame)
        boardResultFrame->UpdateBoard(board);
    if (TheSession().activityType == ACTIVITY_VUGRAPH && MayOperateVugraph(GetUser()) && vugraphOperatorFrame)
        vugraphOperatorFrame->OnBoardResult(board);
}

void ClientFrame::UpdateHistoryResult(const CHistory& game, bool updateOnly)
{
    if (boardResultFrame)
        boardResultFrame->UpdateGame(game, updateOnly);
    const bool vugraph = TheSession().activityType == ACTIVITY_VUGRAPH;
    if (!updateOnly) {
        const ClientUser* user = GetUser();
        const int number = game.board ? game.board->number : 0;
        bool raise = !user || !user->directorRight;
        if (number == requestedPlayedBoard && requestedPlayedBoard != 0) {
            raise = true;
            requestedPlayedBoard = 0;
        }
        ShowFrame(boardResultFrame, true, raise);
        if (!vugraph)
            ShowBoardResult(game);
    }
    if (vugraph && MayOperateVugraph(GetUser()) && vugraphOperatorFrame)
        vugraphOperatorFrame->OnGameResult(&game);
}

void ClientFrame::ShowGamesPlayed(std::shared_ptr<MatchResult> result)
{
    if (boardResultFrame)
        boardResultFrame->SetMatchResult(std::move(result));
    ShowFrame(boardResultFrame, true, true);
}

// ---- the user map ----------------------------------------------------------------

void ClientFrame::SitUser(const wxString& name, int chair, bool connected)
{
    User* user = nullptr;
    auto found = userMap.find(name);
    if (found != userMap.end()) {
        user = found->second;
    } else {
        ClientUser* own = GetUser();
        if (own && wxString::FromUTF8(own->userName) == name)
            user = own;
        else
            user = new User();
        user->userName = name.utf8_string();
        userMap[name] = user;
    }
    user->connected = connected;
    user->activityType = TheSession().activityType;
    SitUserAccount(user, chair);
}

void ClientFrame::SitUserAccount(User* user, int chair)
{
    if (!user)
        return;
    // The controller compares the old chair with the new one before it
    // stores it.
    if (tableController)
        tableController->OnUserMoved(user, Chair(chair));
    else
        user->chair = Chair(chair);
    if (vugraphOperatorFrame)
        vugraphOperatorFrame->SetPlayerName(Chair(chair), wxString::FromUTF8(user->userName));
}

void ClientFrame::RemoveAllUsers()
{
    if (tableController)
        tableController->ClearPlayers();
    ClientUser* own = GetUser();
    for (auto& entry : userMap)
        if (entry.second != own)
            delete entry.second;
    userMap.clear();
}


void ClientFrame::OnKeyDown(wxKeyEvent& event)
{
    // Typing while the user list has the keyboard goes to the chat; the
    // keys that move through the rows stay with the list.
    const bool navigation = event.GetModifiers() == wxMOD_NONE && IsNavigationKey(event.GetKeyCode());
    // Alt with a letter opens the menu bar's menus (its mnemonics).
    const int key = event.GetKeyCode();
    const bool mnemonic = event.GetModifiers() == wxMOD_ALT && key < 128 && wxIsalpha(key);
    if (!navigation && !mnemonic && communicationPanel && communicationPanel->HandleKey(event))
        return;
    event.Skip();
}

void ClientFrame::OnMouseUp(wxMouseEvent& event)
{
    if (event.LeftUp())
        FocusOnChat();
    event.Skip();
}
