// Start, log-on, log-out and exit, the log-on outcome, the server's
// configuration and the update notice.
//
// A refused log-on never reconnects: the logged-out flag is set before the
// connection is dropped. Addresses that come with a refusal or an update
// notice open only when they are web pages (see browserlink.h).
#include "mainwindow/clientframe.h"
#include "app/closeonexec.h"
#include "app/dip.h"
#include "mainwindow/connectiontiming.h"
#include "mainwindow/desktopplacement.h"
#include "mainwindow/clientframeroutes.h"

#include "app/bitmaps.h"
#include "app/config.h"
#include "app/err.h"
#include "app/fonts.h"
#include "app/urls.h"
#include "app/version.h"
#include "controls/controlservices.h"
#include "controls/messagedialog.h"
#include "controls/messageframe.h"
#include "controls/unaskedscope.h"
#include "lobby/lobbypanel.h"
#include "lobby/tablesframe.h"
#include "mainwindow/browserlink.h"
#include "mainwindow/chathandler.h"
#include "mainwindow/clientframeweb.h"
#include "mainwindow/communicationpanel.h"
#include "mainwindow/logindialog.h"
#include "mainwindow/logonreport.h"
#include "mainwindow/passworddialog.h"
#include "user/identitycontroller.h"
#include "tournaments/teamscontroller.h"
#include "tournaments/tournamentcontroller.h"
#include "tournaments/tournamentdirectorframe.h"
#include "tournaments/vugraphoperatorframe.h"
#include "tournaments/boardresultframe.h"
#include "tournaments/competitionresultframe.h"
#include "mainwindow/clientframetable.h"
#include "mainwindow/menubar.h"
#include "user/contactsframe.h"
#include "lobby/userlistctrl.h"
#include "table/serverlogcontroller.h"
#include "table/tablecontroller.h"
#include "table/tablepanel.h"
#include "table/leavetablewarningdialog.h"
#include "mainwindow/serversocket.h"
#include "mainwindow/updatenotice.h"
#include "mainwindow/windowtracker.h"
#include "model/activityprocess.h"
#include "model/activitytype.h"
#include "model/boardstore.h"
#include "model/carousel.h"
#include "model/clientuser.h"
#include "model/collection.h"
#include "model/competition.h"
#include "model/conventioncarddefaults.h"
#include "model/tournament.h"
#include "protocol/coreservices.h"
#include "protocol/servercommand.h"
#include "protocol/serverrequest.h"
#include "protocol/webaddress.h"
#include "user/updateframe.h"

#include <optional>

#include <wx/app.h>
#include <wx/display.h>
#include <wx/log.h>
#include <wx/settings.h>
#include <wx/splitter.h>
#include <wx/utils.h>

namespace {

constexpr const char* PRODUCT_NAME = "Tolvenmark";
constexpr int ROLE_LEVEL_SERVER_VERSION = 50;
constexpr int LOGIN_RESUMED = 4;

// Every field of an account, the password and log-on option included.
bool SameAccount(const Account& a, const Account& b)
{
    return a.userName == b.userName && a.password == b.password && a.GetClubType() == b.GetClubType() &&
           a.loginOption == b.loginOption;
}

wxString ProgramPath()
{
    if (wxTheApp && wxTheApp->argc > 0)
        return wxTheApp->argv[0];
    return wxEmptyString;
}

}  // namespace

// ---- start, log-on, log-out and exit ---------------------------------------

void ClientFrame::Start()
{
    // The timers exist after the first start: the start runs once.
    if (!CreateTimers())
        return;
    wxLogMessage("Starting client and setting up timers.");
    // The log-on dialog or a password question opens over the main window
    // only once the desktop shows it; opened sooner, it ends up beneath.
    // Under a window manager that takes a moment, waited for from the event
    // loop (no nested loop runs inside the start).
    if (!IsShown() || placement::IsShown(this)) {
        SettleOnDesktop();
        ContinueStart();
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    startTimer = std::make_unique<wxTimer>();
    startTimer->Bind(wxEVT_TIMER, [this, deadline](wxTimerEvent&) {
        if (!placement::IsShown(this) && std::chrono::steady_clock::now() < deadline)
            return;
        startTimer->Stop();
        // The next events first: the window's real size comes with them.
        CallAfter([this]() {
            SettleOnDesktop();
            ContinueStart();
        });
    });
    startTimer->Start(20);
}

void ClientFrame::ContinueStart()
{
    if (closing)
        return;
    // The window is on the screen: the cards of the current settings, and
    // what the window does not show yet, are made once it has painted,
    // before anything can reach them.
    if (deferSecondary) {
        CallAfter([this]() {
            deferSecondary = false;
            ContinueStart();
        });
        return;
    }
    if (bitmaps)
        bitmaps->Prepare();
    CreateSecondaryWindows();
    if (TheConfig().autoLogin || TheConfig().commandLineAccount)
        EnterClub(LOGIN_NORMAL);
    else
        DisplayLoginDialog();
}

bool ClientFrame::EnterClub(int loginOption)
{
    if (busy)
        return false;
    if (TheConfig().account.userName.empty())
        return false;
    if (TheConfig().account.password.empty()) {
        PasswordDialog dialog(this, PasswordDialog::ID_DIALOG, "Password", wxDefaultPosition, DipSize(500, 400));
        // Only OK goes on: Cancel and the close box both abandon the log-on.
        if (dialog.ShowModal() != wxOK)
            return false;
        // For this run only; the saved accounts keep no password.
        TheConfig().account.password = dialog.GetPassword().utf8_string();
    }
    connectiontiming::Stop(retryTimer);
    reconnectAttemptsLeft = -1;
    logoutDeadline = -1;  // a new session: no earlier log-out to complete
    TheConfig().account.loginOption = loginOption;
    logonByUser = true;
    return Connect();
}

void ClientFrame::DisplayLoginDialog()
{
    int result = wxCANCEL;
    {
        LoginDialog dialog(this, LoginDialog::ID_DIALOG, "Login", wxDefaultPosition, DipSize(400, 300));
        result = dialog.ShowModal();
    }
    if (result != wxOK)
        return;
    // The chosen account may belong to another club.
    TheConfig().ApplyClubFormats();
    EnterClub(LOGIN_NORMAL);
}

void ClientFrame::LeaveClub()
{
    ClientUser* user = GetUser();
    const int state = user ? user->state : STATE_OFFLINE;
    const bool online = state == STATE_LOBBY || state == STATE_TABLE || state == STATE_TABLE_PLAYING;
    const bool seated = user && user->chair != Chair(Chair::NONE);
    if (online && seated && !routes->activities.CheckAndConfirmLeave(true))
        return;
    if (online && serverCommandOwned) {
        if (seated) {
            serverCommandOwned->JoinLobby(true);
            if (socket && socket->GetSocket())
                socket->GetSocket()->WaitForRead(0, 300);
        }
        // The server's log-out answer completes it (OnLogout); a server
        // that keeps the connection open without answering would leave the
        // window logged on, so the tick completes it after a short wait.
        serverCommandOwned->Logout();
        logoutDeadline = clock->NowMs() + LOGOUT_ANSWER_WAIT;
    }
    connectiontiming::Stop(retryTimer);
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
    if (teamsController)
        teamsController->ClearRecords();
    if (ConventionCardDefaults* cards = services.GetConventionCards())
        cards->Clear();
}

void ClientFrame::OnLogout()
{
    logoutDeadline = -1;
    if (teamsController)
        teamsController->ClearRecords();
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
    auto tell = [this](const char* line) {
        if (serverCommandOwned)
            serverCommandOwned->SystemMessage(line);
    };
    bool logOut = false;
    if (canVeto) {
        if (state == STATE_LOBBY) {
            logOut = true;
        } else if (state != STATE_OFFLINE) {
            if (!tableController || tableController->CanLeaveWithoutWarning()) {
                if (MessageDialog::Show(controlsvc::Text("MSG_CONFIRM_EXIT"), PRODUCT_NAME, this, wxYES | wxNO,
                                        wxOK | wxYES) != wxYES)
                    return;
                logOut = true;
            } else {
                tell("User is given the choice to leave a game in progress...");
                int choice = 0;
                {
                    LeaveTableWarningDialog dialog(this, 10000, wxEmptyString, wxDefaultPosition, DipSize(400, 300));
                    choice = dialog.ShowModal();
                }
                if (choice == 1) {
                    tell("User leaves a game in progress!");
                    logOut = true;
                } else if (choice == 2) {
                    tell("User leaves a game in progress, but is indicating he will return within minutes.");
                    // Only the connection goes: the server keeps the seat.
                    loggedOut = true;
                    ConnectionStatus(false);
                } else {
                    tell("User decides not to leave the game in progress.");
                    return;
                }
            }
        }
    } else if (state != STATE_OFFLINE && tableController && !tableController->CanLeaveWithoutWarning()) {
        // The system is shutting down: no question and no log-out.
        tell("User leaves a game in progress!");
    }

    if (logOut) {
        if (serverCommandOwned) {
            serverCommandOwned->JoinLobby(true);
            if (socket && socket->GetSocket())
                socket->GetSocket()->WaitForRead(0, 300);
            serverCommandOwned->Logout();
        }
        loggedOut = true;
        ConnectionStatus(false);
    }

    TheConfig().SaveWindowSizeAndPosition(this);
    if (mainSplitter)
        TheConfig().WriteFormSetting("splitTable", mainSplitter->GetSashPosition());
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
    if (chatHandler)
        chatHandler->CloseJoinTable();
    if (wxTheApp)
        wxTheApp->ProcessPendingEvents();
    delete socket;
    socket = nullptr;
    Destroy();
}

// ---- log-on outcome -----------------------------------------------------------

void ClientFrame::LoginSucces(int result)
{
    // A log-on after this one is the automatic reconnection's.
    logonByUser = false;
    autoReconnect = true;
    connectiontiming::Stop(retryTimer);
    reconnectAttemptsLeft = -1;
    TheSession().followPlayer.clear();

    // 2. The report lines.
    LogonReportFacts facts;
    facts.programPath = ProgramPath().utf8_string();
    facts.version = getVersionString().utf8_string();
    // The toolkit asks a shell ("uname", through popen) for the system's
    // description: it inherits none of the program's descriptors.
    CloseOnExec();
    facts.operatingSystem = wxGetOsDescription().utf8_string();
    facts.darkMode = wxSystemSettings::GetAppearance().IsDark();
    facts.language = TheConfig().languageInEffect;
    facts.cardLanguage = TheConfig().cardLanguage;
    facts.viewMode = TheConfig().viewMode;
    facts.cardFace = TheConfig().cardFace;
    facts.sizeIndex = TheConfig().sizeIndex;
    facts.moveTrumps = TheConfig().moveTrumps;
    facts.autoShowTables = TheConfig().autoShowTables;
    facts.autoShowChat = TheConfig().autoShowChat;
    facts.chatOnTop = TheConfig().chatOnTop;
    facts.fontName = TheConfig().fontFace.utf8_string();
    facts.fontBold = TheConfig().fontBold;
    facts.chatSizeIndex = TheConfig().chatSizeIndex;
    facts.hiDPI = TheConfig().hiDPI;
    facts.scaleFactor = TheSession().scaleFactor;
    if (wxDisplay::GetCount() > 0) {
        const wxDisplay display(0u);
        facts.displayWidth = display.GetGeometry().GetWidth();
        facts.displayHeight = display.GetGeometry().GetHeight();
        facts.displayDpi = display.GetPPI().GetHeight();
    }
    const wxSize client = GetClientSize();
    facts.clientWidth = client.GetWidth();
    facts.clientHeight = client.GetHeight();
    facts.defaultFontFace = TheFonts().GetDefaultFont(400).GetFaceName().utf8_string();
    facts.fontInstalled = TheFonts().IsFaceFound();
    facts.fontDpi = TheFonts().GetDPI();
    const std::vector<std::string> report = FormatLogonReport(facts);
    wxLogMessage("%s", wxString::FromUTF8(report[1]));
    if (serverCommandOwned)
        for (const std::string& line : report)
            serverCommandOwned->SystemMessage(line);

    // 3. The user's own entry in the user map, as a visitor.
    ClientUser* user = GetUser();
    wxString ownName = user ? wxString::FromUTF8(user->userName) : wxString();
    if (ownName.empty())
        ownName = wxString::FromUTF8(TheConfig().account.userName);
    if (routes)
        routes->table.SitUser(ownName.utf8_string(), Chair::VISITOR, 1);
    if (user)
        user->chair = Chair(Chair::NONE);

    // 4. The logged-in presentation.
    if (menu)
        menu->SetConnected(true);
    ChangeState(STATE_LOBBY);
    if (communicationPanel)
        communicationPanel->SetConnected(true);
    if (lobbyPanel)
        lobbyPanel->ShowActivity(TheSession().activityId, TheSession().activityType, wxString::FromUTF8(TheSession().activityName));
    loggedOut = false;

    // 5. The previous log-on's results go unless the same account resumed.
    if (result != LOGIN_RESUMED || !SameAccount(TheConfig().account, lastAccount)) {
        if (boardResultFrame)
            boardResultFrame->Clear();
        if (serverRequest) {
            if (Competition* pairs = serverRequest->GetPairsCompetition())
                pairs->Clear();
            if (Competition* butler = serverRequest->GetButlerCompetition())
                butler->Clear();
        }
        if (ActivityProcess* activity = services.GetActivityProcess())
            if (BoardStore* boards = activity->GetBoards())
                boards->Clear();
    }

    // 6. The status line.
    if (result == LOGIN_RESUMED) {
        SystemMessage(controlsvc::Text("MSG_LOGIN_RECOVERY_SUCCESS"));
    } else {
        SystemMessage(controlsvc::Text(TheSession().activityType == ACTIVITY_TOURNAMENT ? "MSG_TOURNAMENT_LOGIN"
                                                                                   : "MSG_NORMAL_LOGIN"));
        if (TheConfig().autoShowTables && tablesFrame) {
            if (!tablesFrame->IsShown())
                KeepClearOfChatInput(tablesFrame);
            ShowFrame(tablesFrame, true, true);
        }
    }

    // 7. The standard convention cards, then the user's own.
    if (serverCommandOwned) {
        serverCommandOwned->ConventionCardList("");
        serverCommandOwned->ConventionCardList(ownName.utf8_string());
    }

    // 8. The server now replays a resumed session; its status lines stay
    // silent until it says the recovery is complete.
    recoveryMute = result == LOGIN_RESUMED;

    // 9.
    lastAccount = TheConfig().account;
}

void ClientFrame::LoginFailed(int code, const wxString& text)
{
    // Set before the connection goes, so that nothing reconnects.
    loggedOut = true;
    ConnectionStatus(false);
    autoReconnect = false;
    connectiontiming::Stop(retryTimer);
    reconnectAttemptsLeft = -1;
    wxLogMessage("Log-on refused with code %d.", code);
    // The refusal of a log-on the user started himself answers him: what it
    // shows (a message, the log-on dialog again) takes the keyboard as any
    // window he opens does. An automatic reconnection's refusal comes by
    // itself.
    std::optional<UnaskedScope::Suspension> answersUser;
    if (logonByUser)
        answersUser.emplace();
    logonByUser = false;

    const wxString address = RefusalAddress(text, code);
    switch (code) {
    case 1:
        InstallUpdate(text, true);
        break;
    case 2:
        FollowHyperlink(address);
        break;
    case 3:
    case 6:
        SystemMessage(controlsvc::Text(code == 3 ? "MSG_LOGIN_NAME_WRONG" : "MSG_LOGIN_PASSWORD_WRONG"));
        MessageDialog::Show(controlsvc::Text("MSG_WRONG_USERNAME_OR_PASSWORD"), PRODUCT_NAME, this,
                            wxOK | wxICON_EXCLAMATION, wxOK);
        DisplayLoginDialog();
        break;
    case 5:
        SystemMessage(controlsvc::Text("MSG_LOGIN_NEW_VERSION"));
        break;
    case 7: {
        const wxString page = TheConfig().urls ? wxString::FromUTF8(TheConfig().urls->changeEmailUrl) : wxString();
        SystemMessage(controlsvc::Text("MSG_LOGIN_EMAIL_WRONG_MSG", page));
        if (MessageDialog::Show(controlsvc::Text("MSG_LOGIN_EMAIL_WRONG", page), PRODUCT_NAME, this,
                                wxYES | wxNO | wxICON_EXCLAMATION, wxOK | wxYES) == wxYES)
            FollowHyperlink(page);
        break;
    }
    case 8:
        SystemMessage(controlsvc::Text("MSG_LOGIN_NOT_ACTIVE"));
        break;
    case 9:
        SystemMessage(controlsvc::Text("MSG_LOGIN_BANNED_IP"));
        break;
    case 10:
    case 11:
    case 12:
        ShowBrowser(address, nullptr, wxDefaultSize);
        break;
    case 13:
        SystemMessage(controlsvc::Text("MSG_SERVER_INITIALIZING"));
        break;
    case 14:
        ShowBrowser(address, nullptr, wxDefaultSize);
        if (webFrame)
            webFrame->ShowGuestOption();
        break;
    default:
        // 4 and unknown codes: off-line without a message.
        break;
    }
}

// ---- the server's configuration and version -------------------------------

void ClientFrame::Config(const ActivityProcess& activity)
{
    const int type = activity.type;
    // 1. Another activity.
    if (activity.id != TheSession().activityId) {
        if (routes)
            routes->activities.SetActivity(activity);
        if (TheSession().activityId != activity.id) {
            TheSession().activityId = activity.id;
            TheSession().activityType = type;
            TheSession().activityName = activity.name;
        }
    }
    // 2. The tournament record carries the activity's name.
    if (TheSession().activityType == ACTIVITY_TOURNAMENT)
        if (Collection<Tournament>* tournaments = services.GetTournaments())
            if (auto tournament = tournaments->getOrCreate(TheSession().activityId))
                tournament->name = activity.name;

    // 3. The window follows the kind of activity.
    if (type != ACTIVITY_COMPETITION) {
        if (serverRequest)
            if (Carousel* carousel = serverRequest->GetCarousel())
                carousel->SetAvailability(0, false);
        ShowFrame(competitionResultFrame, false, false);
    }
    if (tableController)
        tableController->SetScoreInfoMode(type == ACTIVITY_TOURNAMENT);
    if (lobbyPanel)
        lobbyPanel->ShowActivity(activity.id, type, wxString::FromUTF8(activity.name));
    if (menu)
        menu->UpdateControls();
    EnableMenuItem(Menu::ID_TOURNAMENT, type == ACTIVITY_TOURNAMENT);
    EnableMenuItem(Menu::ID_COMPETITION_RESULTS, type == ACTIVITY_COMPETITION || type == ACTIVITY_TOURNAMENT);
    tableHost->ShowPlayedCards(type == ACTIVITY_VUGRAPH);
    if (type != ACTIVITY_TOURNAMENT && type != ACTIVITY_VUGRAPH) {
        if (lobbyPanel)
            lobbyPanel->SetCountdown(-1, wxEmptyString);
        // (Directors' tools not made yet have no round timer to stop.)
        if (TheSession().activityType == ACTIVITY_TOURNAMENT && tournamentDirectorFrame)
            tournamentDirectorFrame->SetRoundTimer(-1);
    }
    if (type == ACTIVITY_TOURNAMENT && routes)
        routes->activities.UpdateTournamentControls();

    // 4.
    if (tablesFrame && tablesFrame->IsShown())
        tablesFrame->RequestRefresh();
    // 5.
    routes->results.ForgetRequestedPlayedBoard();
}

void ClientFrame::ServerVersion()
{
    ClientUser* user = GetUser();
    if (!user || user->roleLevel < ROLE_LEVEL_SERVER_VERSION || !serverCommandOwned)
        return;
    SystemMessage(wxString::Format("Server version: %d%s", serverCommandOwned->GetServerVersion(),
                                   wxString::FromUTF8(serverCommandOwned->GetServerVersionText())));
}

void ClientFrame::ActivityReconnectFinished()
{
    recoveryMute = false;
}

// ---- update notice and web pages ------------------------------------------------

void ClientFrame::InstallUpdate(const wxString& text, bool withoutQuestion)
{
    const wxString caption = controlsvc::Text("STR_UPDATE");
    if (!withoutQuestion &&
        MessageDialog::Show(controlsvc::Text("MSG_ACTIVITY_JOIN_REQUIRES_UPDATE"), caption, this, wxYES | wxNO,
                            wxOK | wxYES) != wxYES)
        return;
    // Off-line before updating.
    ConnectionStatus(false);

    const UpdateNotice notice = UpdateNotice::Parse(text);
    wxLogMessage("Update notice: action '%s', %ld bytes.", notice.action, notice.size);
    if (notice.action == "minor") {
        // Only an installer from a web address is fetched.
        if (!IsWebAddress(notice.url.utf8_string())) {
            Err::Raise("ClientFrame::InstallUpdate", "Refused an update from an address that is no web page: " +
                                                         notice.url);
            SystemMessage(controlsvc::Text("MSG_UPDATE_FAILED"));
            return;
        }
        auto* window = new UpdateFrame(this, 10221, "Tolvenmark Auto Update", wxDefaultPosition, DipSize(500, 400),
                                       wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxFRAME_TOOL_WINDOW |
                                           wxFRAME_FLOAT_ON_PARENT);
        window->SetEndApplication([this] { EndApplication(); });
        window->Show();
        window->Download(notice.url, notice.size);
    } else if (notice.action == "major") {
        if (MessageDialog::Show(controlsvc::Text("MSG_UPDATE_MAJOR"), caption, this, wxOK | wxCANCEL,
                                wxOK | wxYES) == wxOK)
            FollowHyperlink(notice.url);
        else
            SystemMessage(controlsvc::Text("MSG_UPDATE_CANCELLED"));
    }
}

void ClientFrame::DeleteUpdateFile()
{
    UpdateFrame::DeleteUpdateFile();
}

void ClientFrame::FollowHyperlink(const wxString& address)
{
    Err::Guard("Core::FollowHyperlink(const wxString & sURL)", [&] {
        OpenInDefaultBrowser(address);
    });
}

void ClientFrame::ShowBrowser(const wxString& address, wxWindow* parent, const wxSize& size)
{
    if (reconnectAttemptsLeft >= 0)
        return;
    if (!IsWebAddress(address.utf8_string())) {
        wxLogWarning("Refused to show an address that is no web page: %s", address);
        Err::Raise("ClientFrame::ShowBrowser", "Refused to show an address that is no web page: " + address);
        return;
    }
    if (!webFrame) {
        if (!webHost)
            webHost = MakeClientFrameWebHost(*this, Parts());
        webFrame = new WebFrame(parent ? parent : this, size, *webHost);
    }
    webFrame->ShowNormal();
    webFrame->LoadUrl(address);
}
