// Start, log-on, log-out and exit, the log-on outcome, the server's
// configuration and the update notice. (First forms: the log-on dialogs,
// the refusal reactions and the update come with their own work.)
#include "mainwindow/clientframe.h"

#include "app/config.h"
#include "app/err.h"
#include "controls/controlservices.h"
#include "controls/messagedialog.h"
#include "controls/messageframe.h"
#include "mainwindow/placeholders_controllers.h"
#include "mainwindow/placeholders_frames.h"
#include "mainwindow/placeholders_lobby.h"
#include "mainwindow/placeholders_table.h"
#include "mainwindow/serversocket.h"
#include "mainwindow/windowtracker.h"
#include "model/activityprocess.h"
#include "model/clientuser.h"
#include "model/conventioncarddefaults.h"
#include "protocol/coreservices.h"
#include "protocol/servercommand.h"
#include "protocol/serverrequest.h"

#include <wx/app.h>
#include <wx/log.h>
#include <wx/splitter.h>
#include <wx/utils.h>

void ClientFrame::Start()
{
    if (!CreateTimers())
        return;
    wxLogMessage("Starting client and setting up timers.");
    if (config->autoLogin || config->commandLineAccount)
        EnterClub(LOGIN_NORMAL);
    else
        DisplayLoginDialog();
}

bool ClientFrame::EnterClub(int loginOption)
{
    if (busy)
        return false;
    if (config->account.userName.empty())
        return false;
    if (config->account.password.empty())
        return false;
    StopTimer(retryTimer);
    reconnectAttemptsLeft = -1;
    config->account.loginOption = loginOption;
    return Connect();
}

void ClientFrame::DisplayLoginDialog()
{
    wxLogMessage("The log-on dialog is not available yet.");
}

void ClientFrame::LeaveClub()
{
    ClientUser* user = GetUser();
    const int state = user ? user->state : STATE_OFFLINE;
    const bool online = state == STATE_LOBBY || state == STATE_TABLE || state == STATE_TABLE_PLAYING;
    const bool seated = user && user->chair != Chair(Chair::NONE);
    if (online && seated && !CheckAndConfirmLeave(true))
        return;
    if (online && serverCommandOwned) {
        if (seated) {
            serverCommandOwned->JoinLobby(true);
            if (socket && socket->GetSocket())
                socket->GetSocket()->WaitForRead(0, 300);
        }
        serverCommandOwned->Logout();
    }
    StopTimer(retryTimer);
    reconnectAttemptsLeft = -1;
    autoReconnect = false;
    loggedOut = true;
    EnableMenuItem(Menu::ID_LEAVE_CLUB, false);
    if (webFrame)
        webFrame->Close(true);
    if (identityController)
        identityController->CloseAll();
    if (chatHandler)
        chatHandler->CloseAll();
    if (tablesFrame)
        tablesFrame->Hide();
    if (tournamentController) {
        tournamentController->closeInfoFrames();
        tournamentController->closeParticipantFrames();
    }
    if (identityController)
        identityController->CloseAll();
    if (ConventionCardDefaults* cards = services.GetConventionCards())
        cards->Clear();
}

void ClientFrame::OnLogout()
{
    if (uiController)
        uiController->DestroyAll();
    autoReconnect = false;
    loggedOut = true;
    ConnectionStatus(false);
    SystemMessage(controlsvc::Text("MSG_LEAVE_CLUB"));
}

void ClientFrame::Relogin()
{
    if (serverCommandOwned)
        serverCommandOwned->Logout();
    ConnectionStatus(false);
    EnterClub(LOGIN_NORMAL);
}

void ClientFrame::ConfirmExit(bool canVeto)
{
    ClientUser* user = GetUser();
    const int state = user ? user->state : STATE_OFFLINE;
    bool logOut = false;
    if (canVeto) {
        if (state == STATE_LOBBY) {
            logOut = true;
        } else if (state != STATE_OFFLINE) {
            if (!tableController || tableController->CanLeaveWithoutWarning()) {
                if (MessageDialog::Show(controlsvc::Text("MSG_CONFIRM_EXIT"), "Tolvenmark", this, wxYES | wxNO,
                                        wxOK | wxYES) != wxYES)
                    return;
                logOut = true;
            } else {
                if (serverCommandOwned)
                    serverCommandOwned->SystemMessage("User is given the choice to leave a game in progress...");
                LeaveTableWarningDialog dialog(this, 10000, wxEmptyString);
                const int choice = dialog.ShowModal();
                if (choice == 0) {
                    if (serverCommandOwned)
                        serverCommandOwned->SystemMessage("User decides not to leave the game in progress.");
                    return;
                }
                if (choice == 1) {
                    if (serverCommandOwned)
                        serverCommandOwned->SystemMessage("User leaves a game in progress!");
                    logOut = true;
                } else {
                    if (serverCommandOwned)
                        serverCommandOwned->SystemMessage(
                            "User leaves a game in progress, but is indicating he will return within minutes.");
                    loggedOut = true;
                    ConnectionStatus(false);
                }
            }
        }
    } else if (freeSeating && tableController && !tableController->CanLeaveWithoutWarning() && serverCommandOwned) {
        serverCommandOwned->SystemMessage("User leaves a game in progress!");
    }

    if (logOut && serverCommandOwned) {
        serverCommandOwned->JoinLobby(true);
        if (socket && socket->GetSocket())
            socket->GetSocket()->WaitForRead(0, 300);
        serverCommandOwned->Logout();
        loggedOut = true;
        ConnectionStatus(false);
    }

    config->SaveWindowSizeAndPosition(this);
    if (mainSplitter)
        config->WriteFormSetting("splitTable", mainSplitter->GetSashPosition());
    EndApplication();
}

void ClientFrame::EndApplication()
{
    if (closing)
        return;
    closing = true;
    socketClosing = true;
    if (tournamentController)
        tournamentController->closeInfoFrames();
    if (identityController)
        identityController->CloseAll();
    if (chatHandler)
        chatHandler->CloseAll();
    auto closeFrame = [](auto*& frame) {
        if (frame)
            frame->Close(true);
        frame = nullptr;
    };
    closeFrame(tablesFrame);
    closeFrame(boardResultFrame);
    closeFrame(competitionResultFrame);
    closeFrame(vugraphOperatorFrame);
    closeFrame(tournamentDirectorFrame);
    closeFrame(contactsFrame);
    if (webFrame)
        webFrame->Close(true);
    if (joinTableWindow)
        joinTableWindow->Close(true);
    if (wxTheApp)
        wxTheApp->ProcessPendingEvents();
    delete socket;
    socket = nullptr;
    Destroy();
}

void ClientFrame::LoginSucces(int result)
{
    autoReconnect = true;
    StopTimer(retryTimer);
    reconnectAttemptsLeft = -1;
    ClientUser* user = GetUser();
    if (user)
        user->userName = config->account.userName;
    SitUser(wxString::FromUTF8(config->account.userName), Chair::VISITOR, true);
    if (user)
        user->chair = Chair(Chair::NONE);
    ConnectionStatus(true);
    loggedOut = false;
    if (result == 4)
        SystemMessage(controlsvc::Text("MSG_LOGIN_RECOVERY_SUCCESS"));
    else
        SystemMessage(controlsvc::Text(config->activityType == 3 ? "MSG_TOURNAMENT_LOGIN" : "MSG_NORMAL_LOGIN"));
    recoveryMute = result == 4;
    lastAccount = config->account;
}

void ClientFrame::LoginFailed(int code, const wxString& text)
{
    loggedOut = true;
    ConnectionStatus(false);
    autoReconnect = false;
    StopTimer(retryTimer);
    reconnectAttemptsLeft = -1;
    wxLogMessage("Log-on refused (%d): %s", code, text);
}

void ClientFrame::Config(const ActivityProcess& activity)
{
    if (lobbyPanel)
        lobbyPanel->ShowActivity(activity.id, activity.type, wxString::FromUTF8(activity.name));
    requestedPlayedBoard = 0;
}

void ClientFrame::ServerVersion() {}

void ClientFrame::ActivityReconnectFinished()
{
    recoveryMute = false;
}

void ClientFrame::InstallUpdate(const wxString&, bool) {}

void ClientFrame::FollowHyperlink(const wxString& address)
{
    try {
        wxLaunchDefaultBrowser(address);
    } catch (const std::exception& e) {
        Err::RaiseException("Core::FollowHyperlink(const wxString & sURL)", e);
    }
}

void ClientFrame::ShowBrowser(const wxString& address, wxWindow* parent, const wxSize& size)
{
    if (reconnectAttemptsLeft >= 0)
        return;
    if (!webFrame) {
        webFrame = new WebFrame(parent ? parent : this, size);
        webFrame->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
            if (event.GetWindow() == webFrame)
                webFrame = nullptr;
            event.Skip();
        });
    }
    webFrame->ShowNormal();
    webFrame->LoadUrl(address);
}
