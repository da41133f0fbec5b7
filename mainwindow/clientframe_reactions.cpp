// The main window's reactions to the game: the deferred control update and
// the game observer slots (the second observer, after the table controller);
// the table view's own review, trick and docking commands are the table
// host's (clientframetable.h). Most reactions only mark the controls dirty;
// CheckAndUpdateControls brings the menu, the communication panel and the
// table view up to date once per batch of server messages or menu command.
#include "mainwindow/clientframe.h"
#include "mainwindow/clientframeroutes.h"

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
        if (TheSession().activityType == ACTIVITY_TOURNAMENT && routes)
            routes->activities.UpdateTournamentControls();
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

// ---- table and activity ---------------------------------------------------------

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

// ---- forwarders -----------------------------------------------------------------

void ClientFrame::DisplayChat(int kind, const wxString& header, const wxString& text)
{
    // Where a line went, not what it says.
    const wxString plain = wxString::FromUTF8(StripLinkMarkers(header.utf8_string()));
    wxLogVerbose("Chat line (%d) from '%s', %zu characters.", kind, plain, text.length());
    if (communicationPanel)
        communicationPanel->AppendLine(kind, text, header);
}

// ---- keys and clicks that go on to the chat -----------------------------------------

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
