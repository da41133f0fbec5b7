/*
 * Carries out what the table asks of the rest of the program. Commands go to the command sender,
 * and a command without a sender is dropped or answered with false. The controllers, the menu and
 * the panel are looked up in the shared parts at the time of the call, because they may be absent.
 * The view switches follow one path: change the panel, store the setting where there is one, then
 * set the menu's tick, so the three agree.
 */
#include "mainwindow/clientframetable.h"

#include "app/config.h"
#include "app/err.h"
#include "app/soundplayer.h"
#include "mainwindow/browserlink.h"
#include "mainwindow/chathandler.h"
#include "mainwindow/clientframe.h"
#include "mainwindow/clientframeroutes.h"
#include "tournaments/tournamentcontroller.h"
#include "mainwindow/menubar.h"
#include "mainwindow/windowtracker.h"
#include "tournaments/teamscontroller.h"
#include "model/clientuser.h"
#include "model/game.h"
#include "model/history.h"
#include "model/teams.h"
#include "model/table.h"
#include "protocol/coreservices.h"
#include "protocol/servercommand.h"
#include "table/claimcontroller.h"
#include "table/tablecontroller.h"
#include "table/tablepanel.h"
#include "user/identitycontroller.h"

#include <wx/window.h>

#include <functional>
#include <memory>

User* ClientFrameTable::FindUser(const std::string& name)
{
    // The map's keys are window strings, so the UTF-8 name is converted before the search. Using
    // find leaves the map unchanged for an unknown name, which gives null.
    const auto& users = parts.userMap;
    const auto found = users.find(wxString::FromUTF8(name));
    return found == users.end() ? nullptr : found->second;
}

bool ClientFrameTable::SetWaitForReply()
{
    ServerCommand* command = serverCommand;
    // False means either that there is no sender or that the sender itself answered false; the
    // caller can't tell the two apart.
    return command && command->SetWaitForReply();
}

bool ClientFrameTable::SendCard(int chair, const Card& card)
{
    ServerCommand* command = serverCommand;
    TableController* table = parts.tableController;
    // Without a table controller the card goes out with table number 0.
    return command && command->PlayCard(table ? table->number : 0, chair, card);
}

bool ClientFrameTable::SendBid(const Bid& call)
{
    ServerCommand* command = serverCommand;
    return command && command->Bid(call);
}

void ClientFrameTable::SendCarouselReady(bool ready)
{
    if (ServerCommand* command = serverCommand)
        command->CarouselUserSettingsReady(ready);
}

void ClientFrameTable::SendCarouselQuit(bool quit)
{
    if (ServerCommand* command = serverCommand)
        command->CarouselUserSettingsQuit(quit);
}

void ClientFrameTable::SendCarouselKeepPartner(bool value)
{
    if (ServerCommand* command = serverCommand)
        command->CarouselUserSettingsKeepPartner(value);
}

void ClientFrameTable::SendCarouselKeepTable(bool value)
{
    if (ServerCommand* command = serverCommand)
        command->CarouselUserSettingsKeepTable(value);
}

void ClientFrameTable::SendUndo(int table)
{
    if (ServerCommand* command = serverCommand)
        command->Undo(table);
}

void ClientFrameTable::SendCallDirector(int table)
{
    if (ServerCommand* command = serverCommand)
        command->CallTournamentDirector(table);
}

void ClientFrameTable::ShowTeamsSetup(int table)
{
    if (TeamsController* teams = parts.teamsController)
        teams->Show(teams->FindTeams(table));
}

// The empty string stands for both no teams controller and no match at this table. The shared
// pointer keeps the match alive while its host is copied.
std::string ClientFrameTable::GetMatchHost(int table)
{
    TeamsController* teams = parts.teamsController;
    const std::shared_ptr<Teams> match = teams ? teams->FindTeams(table) : nullptr;
    return match ? match->host : std::string();
}

void ClientFrameTable::SendVoteResponse(const Vote& vote, int answer)
{
    if (ServerCommand* command = serverCommand)
        command->VoteResponse(vote, answer);
}

void ClientFrameTable::SendUserLeaveOpinion(int request, int answer)
{
    if (ServerCommand* command = serverCommand)
        command->UserLeaveOpinion(request, answer);
}

void ClientFrameTable::RequestAttention()
{
    frame.RequestAttention();
}

void ClientFrameTable::FocusOnChat()
{
    frame.FocusOnChat();
}

TablePanel* ClientFrameTable::Panel() const
{
    // Null until there is a table controller, and possibly after that, so callers fetch the panel
    // for each action and test it instead of keeping the pointer.
    return parts.tableController ? parts.tableController->GetTablePanel() : nullptr;
}

void ClientFrameTable::CheckMenuItem(int id, bool check)
{
    if (parts.menu)
        parts.menu->Check(id, check);
}

void ClientFrameTable::SetReviewBidding(bool show)
{
    TablePanel* panel = Panel();
    // The menu's tick moves only when the panel reports success; otherwise it would claim a
    // bidding review that isn't showing.
    if (panel && panel->ShowBidding(show))
        CheckMenuItem(MENU_SHOW_BIDDING, show);
}

void ClientFrameTable::DockBidding(bool docked)
{
    TablePanel* panel = Panel();
    // Without a panel neither the setting nor the tick changes, so the stored choice still matches
    // what the user last saw.
    if (!panel)
        return;
    panel->SetBiddingDocked(docked);
    if (config)
        config->dockBidding = docked;
    CheckMenuItem(MENU_DOCK_BIDDING, docked);
}

void ClientFrameTable::DockTricks(bool docked)
{
    TablePanel* panel = Panel();
    if (!panel)
        return;
    panel->SetTricksDocked(docked);
    if (config)
        config->dockTricks = docked;
    CheckMenuItem(MENU_DOCK_TRICKS, docked);
}

bool ClientFrameTable::TrickListWanted() const
{
    const Game* game = parts.GetGame();
    const ClientUser* user = parts.GetUser();
    const CHistory* history = game ? game->GetHistory() : nullptr;
    // A missing game, history, configuration or user gives false, and the null tests come before
    // the members they protect. With the setting on, a spectator gets false at 0 cards played and
    // true from 1; a seated player gets false at both.
    return history && config && config->showTricksAfterLead && user &&
           user->chair.GetValue() == Chair::SPECTATOR && history->cardsPlayed > 0;
}

void ClientFrameTable::EnableReviewTricks(bool on)
{
    // The menu's tick serves as the record of the current state, so asking for what is already
    // ticked does nothing. Without a menu there is nothing to compare with and the call goes on.
    if (!parts.tableController || (parts.menu && parts.menu->IsChecked(MENU_SHOW_TRICKS) == on))
        return;
    CheckMenuItem(MENU_SHOW_TRICKS, on);
    // This has to come before ShowTricks below, since TrickListWanted reads the setting; in the
    // other order the list would follow the old value. Switched on by a seated player, the setting
    // is stored but the list stays hidden.
    if (config)
        config->showTricksAfterLead = on;
    if (TablePanel* panel = parts.tableController->GetTablePanel())
        panel->ShowTricks(TrickListWanted());
}

void ClientFrameTable::ShowTricks(bool allow)
{
    TablePanel* panel = Panel();
    if (panel)
        panel->ShowTricks(allow && TrickListWanted());
}

void ClientFrameTable::ShowPreviousTrick(bool show)
{
    TablePanel* panel = Panel();
    // The tick takes the panel's answer, not the request: if show is true and the panel returns
    // false, the item ends up unticked.
    if (panel)
        CheckMenuItem(MENU_LAST_TRICK, panel->ShowPreviousTrick(show));
}

void ClientFrameTable::ShowPlayedCards(bool show)
{
    // The return inside the block leaves only the lambda, not the guard around it.
    Err::Guard("ClientFrame::ShowPlayedCards( bool )", [&] {
        TableController* table = parts.tableController;
        if (!table || table->showPlayedCards == show)
            return;
        CheckMenuItem(MENU_PLAYED_CARDS, show);
        // The flag is set ahead of the redraw, so that the cards are drawn by the new value.
        table->showPlayedCards = show;
        table->RedrawAll();
    });
}

void ClientFrameTable::RequestSit(int chair)
{
    frame.GetRoutes()->activities.RequestSit(Chair(chair));
}

void ClientFrameTable::ShowClaim()
{
    if (parts.claims)
        parts.claims->ShowClaim();
}

// Shows a message box on the main window and runs closed once, whichever way the box ends. The
// caller can hang its next step on closed, so the paths that show no box run it as well. The
// function passed in must be callable, because the path without a tracker calls it directly.
void ClientFrameTable::ShowTableMessage(const wxString& text, const wxString& caption, std::function<void()> closed)
{
    UIController* tracker = parts.uiController;
    if (!tracker) {
        closed();
        return;
    }
    // An answer calls back; a box that goes unanswered (the session's end
    // closes the boxes that came by themselves without calling back, an
    // activity change destroys the tracked ones) is closed all the same
    // as it is destroyed: whichever comes first, once.
    auto once = std::make_shared<std::function<void()>>(std::move(closed));
    // Copies of this lambda share the one stored function through the pointer, so the button's
    // callback and the destroy handler see whether the other has already run it.
    const auto close = [once]() {
        if (!*once)
            return;
        // The function is taken out and the shared slot emptied before it runs. If running it
        // destroys the box, or leads back here in some other way, the second call finds the slot
        // empty and returns.
        const std::function<void()> run = std::move(*once);
        *once = nullptr;
        run();
    };
    wxWindow* box = tracker->ShowMessageOnMain(text, caption, [close](int) { close(); }, wxOK, wxOK);
    // With no box there will be neither an answer nor a destroy event, so closed has to run now.
    if (!box) {
        close();
        return;
    }
    box->Bind(wxEVT_DESTROY, [box, close](wxWindowDestroyEvent& event) {
        event.Skip();
        // Destroy events travel up from child windows, so the end of a button or label inside the
        // box also arrives here. Only the box's own end counts.
        if (event.GetWindow() == box)
            close();
    });
}

void ClientFrameTable::UpdateControls()
{
    frame.UpdateControls(true);
}

bool ClientFrameTable::OpenWebPage(const std::string& address)
{
    return OpenInDefaultBrowser(wxString::FromUTF8(address), true);
}

void ClientFrameTable::SendSystemMessage(const std::string& text)
{
    if (ServerCommand* command = parts.GetServerCommand())
        command->SystemMessage(text);
}

void ClientFrameTable::EditParticipant(const std::string& name, wxWindow* parent)
{
    if (TournamentController* tournaments = parts.tournamentController)
        tournaments->showParticipantInfoWithMember(name, parent);
}

void ClientFrameTable::FollowPlayer(const std::string& name, bool follow)
{
    if (ServerCommand* command = parts.GetServerCommand())
        command->FollowPlayer(name, follow);
}
