// The small reactions of the main window that the game, the protocol and the
// other windows ask for, in their first form: the deferred control update,
// the user map entries the log-on needs, the hold after the last card, and
// the menu commands of the club menu.
#include "mainwindow/clientframe.h"

#include "app/config.h"
#include "app/err.h"
#include "app/soundplayer.h"
#include "mainwindow/placeholders_frames.h"
#include "mainwindow/placeholders_lobby.h"
#include "mainwindow/placeholders_table.h"
#include "model/activityprocess.h"
#include "model/clientuser.h"
#include "model/game.h"
#include "model/history.h"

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
        tableController->UpdateSeats();
        if (config && config->activityType == 3)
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

void ClientFrame::ResetTable()
{
    if (tableController)
        tableController->ClearPlayers();
}

void ClientFrame::SetActivity(const ActivityProcess& activity)
{
    if (lobbyPanel)
        lobbyPanel->ShowActivity(activity.id, activity.type, wxString::FromUTF8(activity.name));
    controlsDirty = true;
}

void ClientFrame::ShowPlayedCards(bool show)
{
    if (!tableController || tableController->showPlayedCards == show)
        return;
    CheckMenuItem(Menu::ID_PLAYED_CARDS, show);
    tableController->showPlayedCards = show;
    tableController->RedrawAll();
}

void ClientFrame::ShowVugraphOperatorFrame(bool show)
{
    ShowFrame(vugraphOperatorFrame, show, show);
}

void ClientFrame::UpdateTournamentControls() {}

bool ClientFrame::CheckAndConfirmLeave(bool)
{
    return true;
}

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
    SitUserAccount(user, chair);
    (void)connected;
}

void ClientFrame::SitUserAccount(User* user, int chair)
{
    if (!user)
        return;
    user->chair = Chair(chair);
    if (tableController)
        tableController->OnUserMoved(user, chair);
}

void ClientFrame::RemoveAllUsers()
{
    ClientUser* own = GetUser();
    for (auto& entry : userMap)
        if (entry.second != own)
            delete entry.second;
    userMap.clear();
}

void ClientFrame::Attention(bool withSound)
{
    attentionWanted = true;
    if (withSound)
        beepWanted = true;
}

void ClientFrame::OnNewBoard()
{
    EnableMenuItem(Menu::ID_SHOW_BIDDING, true);
    controlsDirty = true;
}

void ClientFrame::OnCardPlayed(const Card&, const Chair&)
{
    // After the last card of a board the finished trick stays on view: the
    // messages that follow wait for two seconds, or until the user sends.
    Game* game = GetGame();
    const CHistory* history = game ? game->GetHistory() : nullptr;
    if (history && history->cardsPlayed >= 52) {
        holdMessages = true;
        StartTimer(resumeTimer, HOLD_PERIOD, true);
    }
    controlsDirty = true;
}

void ClientFrame::OnGameReset()
{
    controlsDirty = true;
    EnableMenuItem(Menu::ID_SHOW_BIDDING, false);
    CheckMenuItem(Menu::ID_SHOW_LAST_TRICK, false);
}

void ClientFrame::OnMenu(wxCommandEvent& event)
{
    try {
        switch (event.GetId()) {
        case Menu::ID_ENTER_CLUB:
            DisplayLoginDialog();
            break;
        case Menu::ID_LEAVE_CLUB:
            LeaveClub();
            break;
        case Menu::ID_EXIT:
            Close();
            break;
        default:
            break;
        }
        CheckAndUpdateControls();
    } catch (const std::exception& e) {
        Err::RaiseException("ClientFrame::OnMenu(wxCommandEvent &)", e);
    }
}

void ClientFrame::OnUserItemActivated(wxListEvent&) {}

void ClientFrame::OnUsersColLeftClick(wxListEvent&) {}

void ClientFrame::OnKeyDown(wxKeyEvent& event)
{
    event.Skip();
}

void ClientFrame::OnMouseUp(wxMouseEvent& event)
{
    FocusOnChat();
    event.Skip();
}
