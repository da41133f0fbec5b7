// The lobby side's reactions to the user's activities: the change from one
// activity to another, the countdowns, levels and rights, and the controls
// of a running tournament.
#include "mainwindow/activityreactions.h"

#include "app/config.h"
#include "app/err.h"
#include "app/language.h"
#include "app/texts.h"
#include "controls/controlservices.h"
#include "controls/messagedialog.h"
#include "lobby/lobbypanel.h"
#include "lobby/tablesframe.h"
#include "mainwindow/clientframe.h"
#include "mainwindow/menubar.h"
#include "mainwindow/windowtracker.h"
#include "model/activityprocess.h"
#include "model/activitytype.h"
#include "model/clientuser.h"
#include "model/table.h"
#include "model/tournament.h"
#include "protocol/coreservices.h"
#include "protocol/servercommand.h"
#include "table/tablecontroller.h"
#include "tournaments/boardresultframe.h"
#include "tournaments/teamscontroller.h"
#include "tournaments/tournamentcontroller.h"
#include "tournaments/tournamentdirectorframe.h"
#include "tournaments/vugraphoperatorframe.h"
#include "user/contactsframe.h"

#include <algorithm>


// ---- entering and leaving an activity ---------------------------------------------

void ActivityReactions::ActivityChangeStart(const ActivityProcess&)
{
    frame.ActivityChangeStart();
}

void ActivityReactions::SetActivity(const ActivityProcess& activity)
{
    // Both countdowns are reset on every call, even when the activity has not changed.
    if (frame.lobbyPanel)
        frame.lobbyPanel->SetCountdown(-1, wxEmptyString);
    if (frame.tableController)
        frame.tableController->SetRoundTimer(-1);
    // A repeated message for the same activity skips this block: the session's values, the tables
    // and the open windows stay, and only the lobby, the state and the menus below are refreshed.
    if (activity.id != TheSession().activityId) {
        // ActivityChangeEnd compares this id with pendingActivity to decide whether a waiting
        // table join is due.
        TheSession().activityId = activity.id;
        TheSession().activityValue = activity.activityValue;
        TheSession().activityType = activity.type;
        TheSession().activityName = activity.name;
        TheSession().activityOrder = activity.order;
        TheSession().activityListed = activity.listed;
        for (int i = 0; i < 3; ++i)
            TheSession().activityStatistics[i] = activity.statistics[i];
        ActivityProcess* record = core.GetActivityProcess();
        // Table numbers are reused across activities.
        if (frame.teamsController)
            frame.teamsController->ClearRecords();
        if (frame.tournamentController)
            frame.tournamentController->closeParticipantFrames();
        frame.ShowFrame(frame.tournamentDirectorFrame, false, false);
        if (frame.vugraphOperatorFrame)
            frame.vugraphOperatorFrame->Reset();
        if (frame.boardResultFrame)
            frame.boardResultFrame->FollowCurrentActivity();
        if (record)
            if (Collection<Table>* tables = record->GetTables())
                tables->reset();
        if (frame.uiController)
            frame.uiController->CloseDialogs();
    }
    if (frame.lobbyPanel)
        frame.lobbyPanel->ShowActivity(activity.id, activity.type, wxString::FromUTF8(activity.name));
    // Entering an activity puts the user in its lobby first; a table asked for along with it is
    // joined later, in ActivityChangeEnd.
    frame.ChangeState(STATE_LOBBY);
    if (frame.tablesFrame)
        frame.tablesFrame->OnActivityChanged();
    if (frame.menu)
        frame.menu->UpdateControls();
    frame.UpdateChatTargets();
}

void ActivityReactions::ActivityChangeEnd(const ActivityProcess&)
{
    if (frame.contactsFrame && frame.contactsFrame->IsShown())
        frame.contactsFrame->RefreshSelectedContact();
    // Completes what JoinActivity began. After JoinActivity(7, 12), table 12 is requested once the
    // session's activity is 7. A pending table of -1 means none, and the lobby needs no join
    // because SetActivity has already gone there. If the session is in another activity, the
    // request stays pending.
    if (pendingTable != -1 && pendingTable != LOBBY_TABLE && pendingActivity == TheSession().activityId) {
        const ClientUser* user = core.GetUser();
        const UserPermission permission = user ? user->GetPermission(PERMISSION_JOIN_TABLE) : UserPermission();
        if (permission.allowed) {
            if (serverCommand)
                serverCommand->JoinTableById(pendingTable, false);
        } else {
            frame.HandlePermissionDenied(permission, nullptr);
        }
        // Cleared whether the join was sent or denied, so that a later change to the same activity
        // does not repeat it.
        pendingTable = -1;
        pendingActivity = -1;
    }
    frame.SetBusy(false);
    frame.UpdateControls(false);
}

void ActivityReactions::OnActivityList()
{
    if (frame.tablesFrame)
        frame.tablesFrame->UpdateActivities();
}

bool ActivityReactions::JoinActivity(int activityId, int tableId)
{
    // When the user chooses to stay, nothing is sent and an earlier pending join is left as it
    // was.
    if (!CheckAndConfirmLeave(true))
        return false;
    // Noted before the command goes out, so that the request is in place when the change ends. A
    // new request replaces an older one.
    pendingActivity = activityId;
    pendingTable = tableId;
    if (serverCommand)
        serverCommand->ActivityChange(activityId);
    // True says that the user agreed to leave, not that the activity has changed; that is known
    // only when the server's messages arrive.
    return true;
}

// ---- the user's moves: seats, tables ------------------------------------------------

void ActivityReactions::RequestSit(const Chair& chair)
{
    ClientUser* user = core.GetUser();
    if (!frame.tableController || !user)
        return;
    // The right to sit is asked for player seats only; other places at the table skip this check.
    if (chair.isPlayer()) {
        const UserPermission permission = user->GetPermission(PERMISSION_SIT);
        if (!permission.allowed) {
            frame.HandlePermissionDenied(permission, nullptr);
            return;
        }
    }
    if (!CheckAndConfirmLeave(true))
        return;
    // Asking for the seat he already has gives a message and sends nothing.
    if (user->chair == chair) {
        wxString chairName = wxString::FromUTF8(language ? language->GetChairName(chair) : std::string());
        frame.DisplayMessage(5, controlsvc::Text("MSG_ALREADY_SITTING", chairName.Lower()));
        return;
    }
    // UpdateTournamentControls takes free seating away from a seated player while the tournament's
    // status is 1 to 3; the request is then dropped without a message.
    if (!frame.GetFreeSeating())
        return;
    const Table& table = *frame.tableController;
    if (chair.isPlayer()) {
        // Levels are kept per kind of scoring: scoring 1 uses level kind 1, and every other
        // scoring uses kind 2.
        const int kind = table.scoring == 1 ? 1 : 2;
        const int level = user->GetLevelPair(kind).first;
        // Both ends of the range are allowed. With a range of 3 to 6, levels 3 and 6 may sit,
        // while 7 is refused with a message naming 3, 6 and 7. The stars of the level pair play no
        // part.
        if (level < table.lowestLevel || level > table.highestLevel) {
            const std::string text =
                language ? language->Get("MSG_LEVEL_OUTSIDE_RANGE", std::to_string(table.lowestLevel),
                                         std::to_string(table.highestLevel), std::to_string(level))
                         : std::string("MSG_LEVEL_OUTSIDE_RANGE");
            frame.DisplayMessage(5, wxString::FromUTF8(text));
            return;
        }
        // A player seat at a reserved table is open only to a user whose state is already
        // STATE_TABLE; anyone else is ignored without a message.
        if (table.reserved && user->state != STATE_TABLE)
            return;
    }
    // This only asks the server: the user's chair is not changed here.
    if (serverCommand)
        serverCommand->Sit(table.label, chair.GetValue());
}

bool ActivityReactions::CheckAndConfirmLeave(bool ask)
{
    // A seated player of a running tournament round is warned like any
    // other: the rule is the table's alone.
    if (!frame.tableController || frame.tableController->CanLeaveWithoutWarning())
        return true;
    // With ask false the question is skipped, but the server is still told below that a game was
    // left.
    if (ask) {
        if (serverCommand)
            serverCommand->SystemMessage("User is given the choice to leave a game in progress...");
        const int answer =
            MessageDialog::Show(controlsvc::Text("MSG_GAME_IN_PROGRESS"), "Tolvenmark", &frame, wxYES | wxNO, wxNO);
        if (answer != wxYES) {
            // Only No is his choice to stay: a question closed without an
            // answer (its session gone) tells the server nothing.
            if (answer == wxNO && serverCommand)
                serverCommand->SystemMessage("User decides not to leave the game in progress.");
            return false;
        }
    }
    // Reached after a Yes, or without a question when ask is false. A table that allows leaving
    // without warning has returned earlier and reports nothing.
    if (serverCommand)
        serverCommand->SystemMessage("User leaves a game in progress!");
    return true;
}

bool ActivityReactions::JoinTable(int tableId)
{
    ClientUser* user = core.GetUser();
    // Going to the lobby needs no permission, so a user without the right to join tables can still
    // leave one.
    if (tableId != LOBBY_TABLE && user) {
        const UserPermission permission = user->GetPermission(PERMISSION_JOIN_TABLE);
        if (!permission.allowed) {
            frame.HandlePermissionDenied(permission, nullptr);
            return false;
        }
    }
    // The permission comes first, so that nobody is asked to give up a running game for a table he
    // may not join.
    if (!CheckAndConfirmLeave(true))
        return false;
    if (serverCommand)
        serverCommand->JoinTableById(tableId, false);
    return true;
}

// ---- countdowns ----------------------------------------------------------------------

wxString ActivityReactions::ActivityTimerLabel(int kind) const
{
    switch (kind) {
    case 1:
        return Tr("TIMER_LABEL_TOURNAMENT_START");
    case 2: {
        // Only this kind needs the current tournament; without one the label is empty, though
        // SetActivityTimer still passes the seconds on.
        const Tournament* tournament = core.GetCurrentTournament();
        if (!tournament)
            return wxString();
        // Round 3 of 8 reads "3/8". In a tournament of two halves the text takes the half's name
        // first and then this string.
        const std::string round = std::to_string(tournament->currentRound) + "/" + std::to_string(tournament->rounds);
        if (tournament->twoHalves)
            return Tr("TIMER_LABEL_TWOHALVES_ROUND",
                      Tr(tournament->secondHalf ? "STR_SECOND_HALF" : "STR_FIRST_HALF").utf8_string(), round);
        return Tr("TIMER_LABEL_ROUND_END", round);
    }
    case 3:
        return Tr("TIMER_LABEL_BREAK");
    case 4:
        return Tr("TIMER_LABEL_VUGRAPH_START");
    default:
        return wxString();
    }
}

void ActivityReactions::SetActivityTimer(int kind, int seconds)
{
    // Kind 2 is the end of a round, the only countdown that the table itself shows; the lobby gets
    // every kind with its label.
    if (kind == 2 && frame.tableController)
        frame.tableController->SetRoundTimer(seconds);
    if (frame.lobbyPanel)
        frame.lobbyPanel->SetCountdown(seconds, ActivityTimerLabel(kind));
    if (TheSession().activityType == ACTIVITY_TOURNAMENT)
        if (TournamentDirectorFrame* tools = frame.Satellites().DirectorTools())
            tools->SetRoundTimer(seconds);
}

// ---- the user's levels and rights -----------------------------------------------

void ActivityReactions::LevelUpdate(int level, int kind, int boards, int average, bool silent)
{
    ClientUser* user = core.GetUser();
    if (!user)
        return;
    // Read before SetLevel overwrites it, since the message depends on the difference between old
    // and new.
    const int previous = user->GetLevel(kind);
    user->SetLevel(kind, level);
    // A silent update still stores the new level; it only leaves out the message.
    if (silent)
        return;
    const wxString change = level > previous   ? Tr("MSG_LEVEL_PROMOTED")
                            : level < previous ? Tr("MSG_LEVEL_REDUCED")
                                               : Tr("MSG_LEVEL_MAINTAINED");
    // Taken after SetLevel, so it describes the new level. The first number is printed and the
    // second gives the count of stars: (5, 2) becomes "5**". The clamp matters because a negative
    // count turned into size_t would ask for an enormous string.
    const std::pair<int, int> pair = user->GetLevelPair(kind);
    const std::string levelText =
        std::to_string(pair.first) + std::string(static_cast<std::size_t>(std::clamp(pair.second, 0, User::MAX_LEVEL_STARS)), '*');
    // Without a language the scoring name stays empty and the average is shown as a plain number.
    const std::string scoring = language ? W(language->GetScoringName(kind)).Lower().utf8_string() : std::string();
    const std::string averageText = language ? language->FormatImps(kind, average, true) : std::to_string(average);
    frame.DisplayMessage(5, Tr("MSG_LEVEL_UPDATE", std::to_string(boards), scoring, averageText, change.utf8_string(),
                               levelText));
}

void ActivityReactions::UserParameters()
{
    const ClientUser* user = core.GetUser();
    // With no user the windows and menus stay as they are.
    if (!user)
        return;
    frame.ShowVugraphOperatorFrame(user->actForOthersRight);
    // The directors' tools are made for a director only; anyone else's are hidden if made.
    TournamentDirectorFrame* tools =
        user->directorRight ? frame.Satellites().DirectorTools() : frame.tournamentDirectorFrame;
    frame.ShowFrame(tools, user->directorRight, user->directorRight);
    if (frame.menu)
        frame.menu->UpdateControls();
}

void ActivityReactions::HandlePermissionDenied(const UserPermission& permission)
{
    frame.HandlePermissionDenied(permission, nullptr);
}

// ---- the current tournament --------------------------------------------------------

void ActivityReactions::UpdateTournamentControls()
{
    Err::Guard("ClientFrame::UpdateTournamentControls()", [&] {
        Tournament* tournament = core.GetCurrentTournament();
        // Outside a tournament nothing is touched: the menus, buttons and seating flag keep their
        // last state.
        if (!tournament)
            return;
        TablesFrame* tablesFrame = frame.tablesFrame;
        if (tablesFrame)
            tablesFrame->EnableServe(false);
        frame.EnableMenuItem(MENU_SERVE, false);
        frame.EnableMenuItem(MENU_TOURNAMENT_INFO, true);
        // A reference, so the assignments below change the main window's own flag and not a copy.
        bool& freeSeating = frame.freeSeating;
        const ClientUser* user = core.GetUser();
        if (user && user->chair.isPlayer()) {
            // For a seated player, status 1 to 3 locks the seats and kFinished frees them; at any
            // other status the flag keeps its value.
            if (tournament->status >= 1 && tournament->status <= 3)
                freeSeating = false;
            else if (tournament->status == Tournament::kFinished)
                freeSeating = true;
        } else {
            // Whoever holds no player seat may move about at any stage of the tournament, and so
            // may the case without a user.
            freeSeating = true;
        }
        if (tablesFrame)
            tablesFrame->EnableJoin(freeSeating);
        // These moves make sense only away from the lobby: a user in the lobby has them disabled
        // even when seating is free.
        const bool away = freeSeating && user && user->state != STATE_LOBBY;
        for (int id : {MENU_VISITOR, MENU_SIT, MENU_SPECTATOR, MENU_LEAVE_TABLE})
            frame.EnableMenuItem(id, away);
        if (frame.tableController)
            frame.tableController->SetRoundInfo(*tournament);
        if (tournament->status == Tournament::kFinished && frame.lobbyPanel)
            frame.lobbyPanel->ShowFinished();
        // Refreshes the directors' window only if it exists already.
        if (frame.tournamentDirectorFrame)
            frame.tournamentDirectorFrame->UpdateTournament();
    });
}
