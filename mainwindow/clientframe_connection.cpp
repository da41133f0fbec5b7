// The main window's connection to the game server: host and port, the
// non-blocking connect, input, writes, the keep-alive, the hold after the
// last card, the user's connection state, and the recovery from a lost or
// failed connection (automatic reconnect, or the club's next host).
#include "mainwindow/clientframe.h"
#include "mainwindow/clientframeroutes.h"
#include "model/activitytype.h"

#include "app/club.h"
#include "app/config.h"
#include "app/err.h"
#include "app/urls.h"
#include "controls/controlservices.h"
#include "controls/unaskedboxes.h"
#include "controls/unaskedscope.h"
#include "mainwindow/communicationpanel.h"
#include "lobby/lobbypanel.h"
#include "lobby/tablesframe.h"
#include "mainwindow/connectiontiming.h"
#include "mainwindow/invitecontroller.h"
#include "tournaments/tournamentdirectorframe.h"
#include "tournaments/vugraphoperatorframe.h"
#include "tournaments/boardresultframe.h"
#include "tournaments/competitionresultframe.h"
#include "mainwindow/menubar.h"
#include "user/contactsframe.h"
#include "lobby/userlistctrl.h"
#include "table/serverlogcontroller.h"
#include "table/tablecontroller.h"
#include "table/tablepanel.h"
#include "mainwindow/serversocket.h"
#include "model/clientuser.h"
#include "model/game.h"
#include "protocol/askingsession.h"
#include "protocol/coreservices.h"
#include "protocol/servercommand.h"
#include "protocol/serverrequest.h"

#include <wx/log.h>

namespace {

wxString IntText(int value)
{
    return wxString::FromUTF8(std::to_string(value));
}

}  // namespace

bool ClientFrame::CreateTimers()
{
    if (connectionTimer)
        return false;
    connectionTimer = new wxTimer(this, ID_CONNECTION_TIMER);
    connectingTimer = new wxTimer(this, ID_CONNECTING_TIMER);
    retryTimer = new wxTimer(this, ID_RETRY_TIMER);
    resumeTimer = new wxTimer(this, ID_RESUME_TIMER);
    mainTimer = new wxTimer(this, ID_MAIN_TIMER);
    connectiontiming::Start(mainTimer, MAIN_TICK_PERIOD, false);
    return true;
}

bool ClientFrame::Connect()
{
    // 1. A fresh start for the sender and the receiver.
    if (socket && socket->IsConnected())
        socket->Close();
    if (serverCommandOwned)
        serverCommandOwned->Reset();
    if (serverRequest)
        serverRequest->Reset();
    loggedOut = false;

    // 2. The countdown of an automatic reconnect.
    if (reconnectAttemptsLeft >= 0) {
        DisplayMessage(5, controlsvc::Text("STR_RECONNECT_ATTEMPTS_LEFT", IntText(reconnectAttemptsLeft)));
        --reconnectAttemptsLeft;
    }

    // 3. A new socket for every attempt.
    SetBusy(true);
    delete socket;
    socket = new ServerSocket(this, ID_SOCKET);

    // 4. The current host of the account's club.
    Club* club = TheConfig().account.GetClub();
    if (!club || club->hosts.empty()) {
        // 6. No host: no attempt; the busy state stays on.
        SystemMessage(controlsvc::Text("MSG_NO_HOST_DEFINED"));
        return false;
    }
    const ClubHost host = club->GetCurrentHost();
    const unsigned short port =
        TheSession().portOverride != 0 ? static_cast<unsigned short>(TheSession().portOverride) : host.port;
    // The port really used: the command line's when it replaced the club's.
    services.Print(wxString::Format("Connecting to %s server: %s : %d", club->code, host.name, port)
                       .utf8_string());
    if (!socket->Connect(host.name, port)) {
        // The attempt could not even start (no event will follow): report it
        // as a failed connect once the caller has finished.
        const int generation = socket->GetGeneration();
        CallAfter([this, generation]() {
            if (socket && socket->GetGeneration() == generation && !closing)
                ConnectionError(socket->GetSocket(), controlsvc::Text("MSG_CONNECTION_LOST"));
        });
    }

    // 5. The connecting state.
    if (ClientUser* user = GetUser(); user && user->state != STATE_CONNECTING) {
        user->state = STATE_CONNECTING;
        if (tablesFrame)
            tablesFrame->OnStateChanged(STATE_CONNECTING);
        connectiontiming::Start(connectingTimer, CONNECTING_NOTICE_DELAY, true);
        freeSeating = true;
        controlsDirty = true;
    }
    return true;
}

bool ClientFrame::Send(const std::string& bytes)
{
    if (!socket || !socket->IsConnected() || socket->GetGeneration() == failedWriteGeneration)
        return false;
    if (socket->Write(bytes)) {
        connectiontiming::Start(connectionTimer, KEEP_ALIVE_PERIOD, false);
        return true;
    }
    WriteFailed(socket->LastError());
    return false;
}

void ClientFrame::WriteFailed(int socketError)
{
    if (!socket) {
        ConnectionError(nullptr, SocketWriteErrorText(socketError));
        return;
    }
    // The connection is given up once the code that wrote has finished (a
    // write often comes from inside a server message's handling, the log-on
    // answer for one): a reconnect started inside it would hand the rest of
    // the old session's commands the new connection's sequence numbers and
    // let the old session's handling go on over the connecting state.
    if (socket->GetGeneration() == failedWriteGeneration)
        return;
    failedWriteGeneration = socket->GetGeneration();
    const int generation = failedWriteGeneration;
    const wxString text = SocketWriteErrorText(socketError);
    CallAfter([this, generation, text]() {
        if (socket && socket->GetGeneration() == generation && !closing)
            ConnectionError(socket->GetSocket(), text);
    });
}

void ClientFrame::OnSocketEvent(wxSocketEvent& event)
{
    Err::Guard("ClientFrame::OnSocketEvent(wxSocketEvent &)", [&] {
        // The connection's own events answer no question, whatever box's
        // run they come in: the log-on goes to the session they begin.
        const askingsession::ProgramsOwn own;
        if (!socket || !socket->IsOwnEvent(event))
            return;
        if (socketClosing) {
            socket->Close();
            return;
        }
        HandleSocketNotification(event.GetSocketEvent());
        controlsDirty = true;
        CheckAndUpdateControls();
    });
}

void ClientFrame::HandleSocketNotification(wxSocketNotify notification)
{
    switch (notification) {
    case wxSOCKET_INPUT:
        if (serverRequest) {
            // What the server's messages bring up comes by itself, and
            // belongs to the session that sent them.
            const askingsession::Answering answering(askingsession::Current(), askingsession::Answering::Kind::News);
            const UnaskedScope unasked;
            serverRequest->HandleSocketInput(socket);
        }
        ContinueInputAfterLimit();
        break;
    case wxSOCKET_OUTPUT:
        // The socket takes more: finish a frame that was written in part.
        if (socket->Pending() > 0 && !socket->Flush())
            WriteFailed(socket->LastError());
        break;
    case wxSOCKET_CONNECTION: {
        SetBusy(false);
        if (serverCommandOwned && serverCommandOwned->Login(TheConfig().account)) {
            TheConfig().SaveHostIndex();
        } else {
            Club* club = TheConfig().account.GetClub();
            const wxString hostName = club ? club->GetCurrentHost().name : wxString("localhost");
            SystemMessage(controlsvc::Text("MSG_FIREWALL", hostName));
            autoReconnect = false;
        }
        break;
    }
    case wxSOCKET_LOST:
        ConnectionError(socket->GetSocket(), controlsvc::Text("MSG_CONNECTION_LOST"));
        break;
    }
}

void ClientFrame::ConnectionError(wxSocketBase* failedSocket, const wxString& text)
{
    ClientUser* user = GetUser();
    const int state = user ? user->state : STATE_OFFLINE;

    // 1. Offline: only the busy cursor goes.
    if (state == STATE_OFFLINE) {
        SetBusy(false);
        return;
    }

    // 2.
    recoveryMute = false;
    // (A socket that never got as far as a connect has no error to ask.)
    const wxSocketError error =
        failedSocket && failedSocket->IsOk() ? failedSocket->LastError() : wxSOCKET_NOERROR;
    const wxSocketError ownError = socket ? socket->LastError() : wxSOCKET_NOERROR;
    const wxSocketError cause = ownError != wxSOCKET_NOERROR ? ownError : error;
    if (socket)
        socket->Close();
    if (state != STATE_CONNECTING && !text.empty())
        SystemMessage(text);

    // 3. A reply awaited for ten minutes: no automatic reconnect.
    if (serverCommandOwned && serverCommandOwned->GetWaitTime() > RECONNECT_WAIT_LIMIT)
        autoReconnect = false;

    if (autoReconnect) {
        // 4. The automatic reconnect: an attempt now, then by the retry timer.
        reconnectAttemptsLeft = RECONNECT_ATTEMPTS;
        autoReconnect = false;
        ConnectionStatus(false);
        Connect();
        connectiontiming::Start(retryTimer, RETRY_PERIOD, false);
    } else if (reconnectAttemptsLeft < 0) {
        // 5. No reconnect: explain, go off-line and try the club's next host.
        if (cause == wxSOCKET_INVADDR)
            SystemMessage(controlsvc::Text("MSG_SERVER_ADDRESS_NOT_AVAILABLE"));
        else if (cause == wxSOCKET_NOHOST)
            SystemMessage(controlsvc::Text("MSG_SOCKET_NO_ROUTE"));
        ConnectionStatus(false);
        if (!loggedOut) {
            Club* club = TheConfig().account.GetClub();
            if (club && club->NextHost()) {
                services.Print("Failed to connect, trying next host.");
                Connect();
            } else {
                wxString site;
                if (TheConfig().urls)
                    site = wxString::FromUTF8(TheConfig().urls->siteUrl);
                if (site.empty() && club)
                    site = club->webDomain;
                SystemMessage(controlsvc::Text("MSG_NO_CONNECTION", site));
            }
        }
    }
    // 6. During an automatic reconnect the retry timer makes the next attempt.

    // 7.
    SetBusy(false);
}

void ClientFrame::OnRetryTimer(wxTimerEvent&)
{
    Err::Guard("ClientFrame::OnRetryTimer(wxTimerEvent &)", [&] {
        const askingsession::ProgramsOwn own;
        if (reconnectAttemptsLeft < 0 ||
            (serverCommandOwned && serverCommandOwned->GetWaitTime() > RECONNECT_WAIT_LIMIT)) {
            LeaveClub();
            connectiontiming::Stop(retryTimer);
            return;
        }
        Connect();
    });
}

void ClientFrame::OnConnectingTimer(wxTimerEvent&)
{
    if (reconnectAttemptsLeft < 0)
        SystemMessage(controlsvc::Text("STR_CONNECTING"));
}

void ClientFrame::OnConnectionTimer(wxTimerEvent&)
{
    Err::Guard("ClientFrame::OnConnectionTimer(wxTimerEvent &)", [&] {
        const askingsession::ProgramsOwn own;
        ClientUser* user = GetUser();
        if (!user || user->state == STATE_OFFLINE)
            return;
        // While a new connection is being made there is nothing to keep
        // alive; a keep-alive that could not be written would still use up
        // the sequence number the log-on must carry as the first frame.
        if (!socket || !socket->IsConnected())
            return;
        keepAliveCounter = busy ? keepAliveCounter + 1 : 0;
        if (serverCommandOwned)
            serverCommandOwned->ConnectionTest(busy, keepAliveCounter);
    });
}

void ClientFrame::ProcessHeldInput()
{
    if (!serverRequest)
        return;
    const askingsession::Answering answering(askingsession::Current(), askingsession::Answering::Kind::News);
    const UnaskedScope unasked;
    serverRequest->HandleSocketInput(nullptr);
    if (!holdMessages && !serverRequest->StoppedAtLimit() && socket && socket->IsConnected() &&
        socket->GetSocket()->IsData())
        serverRequest->HandleSocketInput(socket);
    ContinueInputAfterLimit();
}

void ClientFrame::ContinueInputAfterLimit()
{
    if (!serverRequest || !serverRequest->StoppedAtLimit())
        return;
    CallAfter([this]() {
        Err::Guard("ClientFrame::ContinueInputAfterLimit()", [&] {
            if (!serverRequest || holdMessages || closing)
                return;
            // The buffered messages, then what waits in the socket (a read
            // that a full buffer put off would otherwise never come).
            ProcessHeldInput();
            controlsDirty = true;
            CheckAndUpdateControls();
        });
    });
}

void ClientFrame::OnResumeTimer(wxTimerEvent&)
{
    Err::Guard("ClientFrame::OnResumeTimer(wxTimerEvent &)", [&] {
        if (holdMessages) {
            holdMessages = false;
            ProcessHeldInput();
        }
    });
}

void ClientFrame::ResumeMessages(bool processNow)
{
    if (!holdMessages)
        return;
    holdMessages = false;
    connectiontiming::Stop(resumeTimer);
    if (processNow)
        ProcessHeldInput();
}

void ClientFrame::ChangeState(int newState)
{
    ClientUser* user = GetUser();
    if (!user || user->state == newState)
        return;
    user->state = newState;
    if (tablesFrame)
        tablesFrame->OnStateChanged(newState);

    switch (newState) {
    case STATE_OFFLINE:
        if (lobbyPanel)
            lobbyPanel->SetCountdown(-1, wxEmptyString);
        // (Directors' tools not made yet have no round timer to stop.)
        if (TheSession().activityType == ACTIVITY_TOURNAMENT && tournamentDirectorFrame)
            tournamentDirectorFrame->SetRoundTimer(-1);
        if (tableController)
            tableController->SetRoundTimer(-1);
        if (serverCommandOwned)
            serverCommandOwned->Reset();
        if (serverRequest)
            serverRequest->Reset();
        TheSession().ClearActivity();
        if (lobbyPanel)
            lobbyPanel->ShowActivity(TheSession().activityId, TheSession().activityType,
                                     wxString::FromUTF8(TheSession().activityName));
        if (holdMessages) {
            holdMessages = false;
            connectiontiming::Stop(resumeTimer);
            ProcessHeldInput();
        }
        ResetTable();
        ShowTable(false);
        ShowVugraphOperatorFrame(false);
        user->Reset();
        break;
    case STATE_LOBBY:
        user->chair = Chair(Chair::NONE);
        ResetTable();
        ShowTable(false);
        if (user->directorRight && tablesFrame)
            tablesFrame->RequestRefresh();
        break;
    case STATE_TABLE:
    case STATE_TABLE_PLAYING:
        ShowTable(true);
        break;
    case STATE_CONNECTING:
        connectiontiming::Start(connectingTimer, CONNECTING_NOTICE_DELAY, true);
        break;
    default:
        break;
    }
    if (newState != STATE_CONNECTING)
        connectiontiming::Stop(connectingTimer);
    freeSeating = true;
    controlsDirty = true;
}

void ClientFrame::ConnectionStatus(bool loggedIn)
{
    ClientUser* user = GetUser();
    if (user)
        user->chair = Chair(Chair::NONE);
    if (menu)
        menu->SetConnected(loggedIn);

    if (loggedIn) {
        ChangeState(STATE_LOBBY);
    } else {
        if (user && user->state != STATE_OFFLINE) {
            // The session ends: its questions are nobody's to answer any
            // more, and a modal one would hold the next session's log-on
            // behind it (the server's news waits while it stands). Nothing
            // answers them from now on, nor opens of those still waiting.
            askingsession::EndCurrent();
            unaskedboxes::CloseUnanswered();
            if (inviteController)
                inviteController->Reset();
            ShowFrame(tournamentDirectorFrame, false, false);
            ShowFrame(competitionResultFrame, false, false);
            TablePanel* tablePanel = tableController ? tableController->GetTablePanel() : nullptr;
            if (tablePanel) {
                if (tablePanel->ShowBidding(false))
                    CheckMenuItem(Menu::ID_SHOW_BIDDING, false);
                tablePanel->ShowTricks(false);
            }
            if (contactsFrame)
                contactsFrame->ClearContacts();
            if (Game* game = GetGame())
                game->ClearBoard();
            if (tablesFrame) {
                tablesFrame->ClearLists();
                if (reconnectAttemptsLeft < 0)
                    tablesFrame->Hide();
            }
            ChangeState(STATE_OFFLINE);
        }
        if (tableController)
            tableController->ClearPlayers();
        if (routes)
            routes->table.RemoveAllUsers();
        if (socket && socket->IsConnected())
            socket->Close();
        SetBusy(false);
    }
    if (communicationPanel)
        communicationPanel->SetConnected(loggedIn);
    if (lobbyPanel)
        lobbyPanel->ShowActivity(TheSession().activityId, TheSession().activityType, wxString::FromUTF8(TheSession().activityName));
}

void ClientFrame::ActivityChangeStart()
{
    SetBusy(true);
    connectiontiming::Stop(retryTimer);
    reconnectAttemptsLeft = -1;
}
