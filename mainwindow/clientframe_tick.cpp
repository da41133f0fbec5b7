// The main window's 250 ms tick (title, the deferred sash of a window that
// started maximised, identity-window sweep, busy cursor and the two
// time-outs), its status lines and the busy state.
#include "mainwindow/clientframe.h"

#include "app/config.h"
#include "app/err.h"
#include "app/language.h"
#include "controls/controlservices.h"
#include "controls/messagedialog.h"
#include "mainwindow/communicationpanel.h"
#include "user/identitycontroller.h"
#include "lobby/lobbypanel.h"
#include "lobby/userlistctrl.h"
#include "mainwindow/serversocket.h"
#include "model/clientuser.h"
#include "protocol/askingsession.h"
#include "protocol/coreservices.h"
#include "protocol/servercommand.h"
#include "protocol/serverrequest.h"

#include <wx/log.h>
#include <wx/splitter.h>
#include <wx/utils.h>

void ClientFrame::OnMainTimer(wxTimerEvent&)
{
    Err::Guard("ClientFrame::OnMainTimer()", [&] {
        // 1. Debug focus trace.
        if (services.IsDebug()) {
            wxWindow* focus = wxWindow::FindFocus();
            const wxString name = focus ? focus->GetName() : wxString();
            if (name != lastTickFocusName) {
                lastTickFocusName = name;
                wxLogDebug("Window '%s' has focus", name);
            }
        }

        // 2. The sash position of a window that started maximised: the
        // user's from then on.
        if (restoreSash) {
            restoreSash = false;
            sashSettling = false;
            const int position = TheConfig().ReadFormSetting("splitTable");
            if (position != -1 && mainSplitter) {
                mainSplitter->SetSashPosition(position);
                Layout();
                Refresh();
            }
        }

        // The user's log-out that the server did not answer in time.
        if (logoutDeadline >= 0 && clock->NowMs() >= logoutDeadline) {
            logoutDeadline = -1;
            ClientUser* leaving = GetUser();
            if (leaving && leaving->state != STATE_OFFLINE && loggedOut)
                OnLogout();
        }

        // 3. Title.
        ClientUser* user = GetUser();
        const int state = user ? user->state : STATE_OFFLINE;
        if (state == STATE_OFFLINE || state == STATE_CONNECTING) {
            SetTitle("Tolvenmark");
        } else if (state == STATE_LOBBY || state == STATE_TABLE || state == STATE_TABLE_PLAYING) {
            const std::string levels = TheLanguage().FormatUserLevel(*user, -1);
            SetTitle(wxString::Format("%s - %s - %s", "Tolvenmark", wxString::FromUTF8(user->userName),
                                      wxString::FromUTF8(levels)));
        }

        // 4.
        if (identityController)
            identityController->ClearCache();

        // A frame written in part goes on when the socket can take more; the
        // tick also tries, should the socket's output event not come.
        if (socket && socket->Pending() > 0 && socket->IsConnected() && !socket->Flush()) {
            WriteFailed(socket->LastError());
            return;
        }

        // 5.
        if (holdMessages || state == STATE_OFFLINE || !serverCommandOwned || !serverRequest)
            return;

        // 6. The busy cursor lasts two seconds.
        const int waited = serverCommandOwned->GetWaitTime();
        if (busy && waited >= BUSY_CURSOR_TIME)
            SetBusy(false);

        // 7. A reply awaited for two minutes.
        bool timedOut = false;
        if (waited >= REPLY_TIMEOUT) {
            DisplayMessage(5, controlsvc::Text("MSG_COMMAND_TIMEOUT"));
            services.Print(wxString::Format("Command %d with counter %d caused a time out.",
                                            serverCommandOwned->GetAwaitedCode(),
                                            serverCommandOwned->GetAwaitedSequence())
                               .utf8_string());
            serverCommandOwned->ResetAwaited();
            timedOut = true;
        }

        // 8. Two minutes without data.
        if (serverRequest->GetIdleTime() >= static_cast<std::uint32_t>(REPLY_TIMEOUT)) {
            DisplayMessage(5, controlsvc::Text("MSG_RESPONSE_TIMEOUT"));
            timedOut = true;
        }
        if (!timedOut)
            return;

        // 9. The connection is closed and, as both lines announce, the
        // automatic reconnect starts: the close goes through the path of a
        // lost connection with the reconnect allowed. (Going off-line first
        // would close the socket without a lost event and leave the
        // reconnect waiting for a failure that never comes.)
        autoReconnect = true;
        ConnectionError(socket ? socket->GetSocket() : nullptr, wxEmptyString);
    });
}

void ClientFrame::DisplayMessage(int style, const wxString& text)
{
    if (recoveryMute && style == 5)
        return;
    // What answers a question of a session that has ended writes nothing in
    // the user's chat (his "no" to a question that is nobody's any more).
    if (askingsession::AnswersEndedSessionsQuestion()) {
        wxLogVerbose("Not written: a line answering a session that has ended: %s", text);
        return;
    }
    wxLogVerbose("Status line (%d): %s", style, text);
    if (communicationPanel)
        communicationPanel->AppendLine(style, text, wxEmptyString);
}

void ClientFrame::SystemMessage(const wxString& text)
{
    DisplayMessage(5, text);
}

void ClientFrame::SystemMessageBox(const wxString& text)
{
    MessageDialog::Show(text, wxEmptyString, this, wxOK, wxOK);
}

void ClientFrame::SetBusy(bool on)
{
    if (closing)
        return;
    try {
        const wxCursor cursor(on ? wxCURSOR_WAIT : wxCURSOR_ARROW);
        for (wxWindow* child : GetChildren())
            if (dynamic_cast<wxFrame*>(child))
                child->SetCursor(cursor);
        SetCursor(cursor);
        busy = on;
    } catch (...) {
        // The cursor is cosmetic; the busy flag keeps its old value.
    }
}
