// Server notices that end in the main window: the level reached after a
// series of boards, the result line of a finished board, calls for the
// tournament director and a director's move, the round and break countdowns,
// the warning about a video table, the explanation of a denied permission and
// the line for a refused request. The message handlers read the fields; this
// file decides what the user sees and what is answered.
#include "mainwindow/clientframe.h"

#include "app/config.h"
#include "app/language.h"
#include "app/soundplayer.h"
#include "app/urls.h"
#include "controls/controlservices.h"
#include "controls/messagedialog.h"
#include "lobby/lobbypanel.h"
#include "tournaments/tournamentdirectorframe.h"
#include "tournaments/vugraphoperatorframe.h"
#include "tournaments/boardresultframe.h"
#include "mainwindow/communicationpanel.h"
#include "lobby/lobbypanel.h"
#include "lobby/userlistctrl.h"
#include "table/serverlogcontroller.h"
#include "table/tablecontroller.h"
#include "table/tablepanel.h"
#include "mainwindow/windowtracker.h"
#include "model/activitytype.h"
#include "model/board.h"
#include "model/clientuser.h"
#include "model/history.h"
#include "model/tournament.h"
#include "model/tournamentdirectorcall.h"
#include "protocol/coreservices.h"
#include "protocol/servercommand.h"
#include "table/gamedetailrules.h"

#include <algorithm>

namespace {

std::string Tr(const std::string& key)
{
    return language ? language->Get(key) : key;
}

template <typename... Args>
std::string Tr(const std::string& key, const Args&... args)
{
    return language ? language->Get(key, args...) : key;
}

wxString W(const std::string& text)
{
    return wxString::FromUTF8(text);
}

std::string LowerCase(const std::string& text)
{
    return W(text).Lower().utf8_string();
}

}  // namespace

void ClientFrame::LevelUpdate(int level, int kind, int boards, int average, bool silent)
{
    ClientUser* user = GetUser();
    if (!user)
        return;
    const int previous = user->GetLevel(kind);
    user->SetLevel(kind, level);
    if (silent)
        return;
    const std::string change = level > previous   ? Tr("MSG_LEVEL_PROMOTED")
                               : level < previous ? Tr("MSG_LEVEL_REDUCED")
                                                  : Tr("MSG_LEVEL_MAINTAINED");
    const std::pair<int, int> pair = user->GetLevelPair(kind);
    const std::string levelText =
        std::to_string(pair.first) + std::string(static_cast<std::size_t>(std::clamp(pair.second, 0, User::MAX_LEVEL_STARS)), '*');
    const std::string scoring = language ? LowerCase(language->GetScoringName(kind)) : std::string();
    const std::string averageText = language ? language->FormatImps(kind, average, true) : std::to_string(average);
    DisplayMessage(5, W(Tr("MSG_LEVEL_UPDATE", std::to_string(boards), scoring, averageText, change, levelText)));
}

void ClientFrame::ShowBoardResult(const CHistory& game)
{
    const CBoard* board = game.board;
    if (!board || board->id != endingBoard)
        return;
    endingBoard = -1;
    if (game.scoreStatus == SCORE_UNFINISHED)
        return;
    const std::string number = std::to_string(board->number);
    if (game.scoreStatus == SCORE_CANCELLED) {
        SystemMessage(W(Tr("MSG_BOARD_CANCELLED", number)));
        return;
    }
    const ClientUser* user = GetUser();
    const Chair viewChair = board->GetPlayerChair(user ? user->userName : std::string());
    // The same texts as the detail page of the played board.
    const std::string contract = language ? gamedetail::ResultText(*language, game, viewChair) : std::string("?");
    if (!board->resultsVisible) {
        SystemMessage(W(Tr("MSG_BOARD_RESULT_NO_COMPSCORE", number, contract)));
        return;
    }
    const std::string scoreText = language ? gamedetail::ScoreText(*language, game, viewChair)
                                           : std::to_string(viewChair.GetValue() == Chair::EAST || viewChair.GetValue() == Chair::WEST
                                                                 ? game.resultEW
                                                                 : game.resultNS);
    SystemMessage(W(Tr("MSG_BOARD_RESULT", number, contract, scoreText)));
}

void ClientFrame::OnDirectorCall(const DirectorCall& call)
{
    const std::string& caller = call.caller;
    const std::string& table = call.table;
    const ClientUser* user = GetUser();
    if (user && user->directorRight) {
        if (soundPlayer)
            soundPlayer->Play(SoundRole::Attention);  // "ding.wav"
        const std::string who =
            "\x02$" + caller + "\x02 " + LowerCase(Tr("STR_AT_TABLE")) + " \x02@" + table + "\x02";
        std::string text;
        switch (call.type) {
        case DirectorCall::DIRECTOR_REQUESTED:
            text = Tr("MSG_TOURNAMENT_DIRECTOR_REQUEST_CALL", who);
            break;
        case DirectorCall::UNDO_REQUESTED:
            text = Tr("MSG_TOURNAMENT_UNDO_REQUEST_CALL", who);
            break;
        case DirectorCall::CLAIM_DECLINED:
            text = Tr("TD_CALL_CLAIM_REJECTED", who, std::to_string(call.extra));
            break;
        case DirectorCall::CONNECTION:
            text = Tr(call.closed ? "TD_CALL_USER_CONNECTION_RECOVERED" : "TD_CALL_USER_CONNECTION_LOST", who);
            break;
        default:
            break;
        }
        // The text the server sent with the call follows the description.
        if (!text.empty() && !call.remark.empty())
            text += " " + call.remark;
        DisplayMessage(7, W(text));
        if (tournamentDirectorFrame) {
            DirectorCall copy = call;
            copy.text = text;
            tournamentDirectorFrame->UpdateCall(copy);
        }
        return;
    }
    std::string text;
    switch (call.type) {
    case DirectorCall::DIRECTOR_REQUESTED:
        text = Tr("MSG_TOURNAMENT_DIRECTOR_REQUEST_CALL", caller);
        break;
    case DirectorCall::UNDO_REQUESTED:
        text = Tr("MSG_TOURNAMENT_UNDO_REQUEST_CALL", caller) + " " + Tr("TD_CALL_EXPLAIN");
        break;
    case DirectorCall::CLAIM_DECLINED:
        text = Tr("TD_CALL_EXPLAIN");
        break;
    case DirectorCall::CONNECTION:
        text = Tr(call.closed ? "TD_CALL_USER_CONNECTION_RECOVERED" : "TD_CALL_USER_CONNECTION_LOST", caller);
        break;
    default:
        break;
    }
    if (user && caller == user->userName) {
        DisplayMessage(5, W(text));
    } else if (user && user->chair.isPlayer() && tableController) {
        text += " " + Tr("MSG_TOURNAMENT_DIRECTOR_REQUEST_PAUSE");
        tableController->GetTableMessageDialog()->ShowAndPauseGame(W(text),
                                                                  W(Tr("MSG_TOURNAMENT_DIRECTOR_REQUEST_TITLE")));
    } else {
        DisplayMessage(5, W(text));
    }
}

void ClientFrame::OnDirectorMoved(const wxString& director, const wxString& table)
{
    SystemMessage(W(Tr("TD_MOVED", director.utf8_string(), table.utf8_string())));
    const ClientUser* user = GetUser();
    if (user && user->directorRight && tournamentDirectorFrame)
        tournamentDirectorFrame->OnDirectorMoved(table.utf8_string(), director.utf8_string());
}

wxString ClientFrame::ActivityTimerLabel(int kind) const
{
    switch (kind) {
    case 1:
        return W(Tr("TIMER_LABEL_TOURNAMENT_START"));
    case 2: {
        const Tournament* tournament = services.GetCurrentTournament();
        if (!tournament)
            return wxString();
        const std::string round = std::to_string(tournament->currentRound) + "/" + std::to_string(tournament->rounds);
        if (tournament->twoHalves)
            return W(Tr("TIMER_LABEL_TWOHALVES_ROUND", Tr(tournament->secondHalf ? "STR_SECOND_HALF" : "STR_FIRST_HALF"),
                        round));
        return W(Tr("TIMER_LABEL_ROUND_END", round));
    }
    case 3:
        return W(Tr("TIMER_LABEL_BREAK"));
    case 4:
        return W(Tr("TIMER_LABEL_VUGRAPH_START"));
    default:
        return wxString();
    }
}

void ClientFrame::SetActivityTimer(int kind, int seconds)
{
    if (kind == 2 && tableController)
        tableController->SetRoundTimer(seconds);
    if (lobbyPanel)
        lobbyPanel->SetCountdown(seconds, ActivityTimerLabel(kind));
    if (TheSession().activityType == ACTIVITY_TOURNAMENT && tournamentDirectorFrame)
        tournamentDirectorFrame->SetRoundTimer(seconds);
}

void ClientFrame::OnVideoBridgeWarning(int mode, bool answerWanted)
{
    std::string modeText;
    if (mode == 1)
        modeText = Tr("VIDEO_MODE_PLAYERS_ONLY");
    else if (mode == 2)
        modeText = Tr("VIDEO_MODE_PLAYERS_SPECTATORS_LISTEN");
    else if (mode == 3)
        modeText = Tr("VIDEO_MODE_PLAYERS_AND_SPECTATORS");
    else if (mode >= 4 && mode <= 7)
        modeText = Tr("VIDEO_MODE_CAST");
    const ClientUser* user = GetUser();
    const bool seated = user && user->chair.isPlayer();
    std::string text = Tr("DLG_VIDEO_WARNING", modeText);
    if (seated)
        text += Tr("DLG_VIDEO_HELP");
    text += "\n\n" + Tr("DLG_VIDEO_OTHER_CLIENT");
    text += "\n\n" + Tr(seated ? "DLG_VIDEO_TIPS" : "DLG_VIDEO_NO_NEED_FOR_SPECTATORS");
    text += "\n\n" + Tr("DLG_VIDEO_CONTINUE_TO_WEB_APP");
    if (!uiController)
        return;
    wxWindow* parent = tableController && tableController->GetTablePanel()
                           ? static_cast<wxWindow*>(tableController->GetTablePanel())
                           : this;
    uiController->ShowMessage(
        W(text), W(Tr("DLG_VIDEO_TITLE")), parent,
        [answerWanted, mode](int answer) {
            if (answerWanted && serverCommand)
                serverCommand->VideoBridgePermission(mode, answer == wxYES);
        },
        wxYES | wxNO, wxYES);
}

void ClientFrame::HandlePermissionDenied(const UserPermission& permission, wxWindow* parent)
{
    if (permission.allowed)
        return;
    if (permission.cause == CAUSE_GUEST) {
        const int answer = MessageDialog::Show(controlsvc::Text("DLG_GUEST_NO_ACCESS"),
                                               controlsvc::Text("DLG_MEMBERSHIP_TITLE"), GetActiveFrame(),
                                               wxYES | wxNO, wxYES);
        if (answer == wxYES && config && config->urls)
            ShowBrowser(W(config->urls->membershipUrl));
        return;
    }
    if (permission.cause == CAUSE_WITHDRAWN) {
        std::string text;
        if (permission.id == 1)
            text = Tr("PERMISSION_DENIED_WITH_CAUSE", Tr("PERMISSION_CAUSE_NO_SL_MATCHING"));
        else if (permission.id == 3)
            text = Tr("PERMISSION_DENIED_WITH_CAUSE", Tr("PERMISSION_CAUSE_NO_TOURNAMENT_MATCHING"));
        else
            text = Tr("PERMISSION_DENIED");
        MessageDialog::Show(W(text), controlsvc::Text("PERMISSION_DENIED_TITLE"), parent ? parent : this, wxOK, wxOK);
    }
}

void ClientFrame::Abort()
{
    SystemMessage(controlsvc::Text("MSG_ABORT"));
    if (tableController)
        tableController->OnCommandAborted();
}
