#include "mainwindow/clientframetable.h"

#include "app/soundplayer.h"
#include "mainwindow/browserlink.h"
#include "mainwindow/chathandler.h"
#include "mainwindow/clientframe.h"
#include "tournaments/tournamentcontroller.h"
#include "mainwindow/windowtracker.h"
#include "tournaments/teamscontroller.h"
#include "model/teams.h"
#include "model/table.h"
#include "protocol/coreservices.h"
#include "protocol/servercommand.h"
#include "table/tablecontroller.h"
#include "table/tablepanel.h"
#include "user/identitycontroller.h"

wxWindow* ClientFrameTable::GetMainWindow()
{
    return &frame;
}

User* ClientFrameTable::FindUser(const std::string& name)
{
    const auto& users = frame.GetUserMap();
    const auto found = users.find(wxString::FromUTF8(name));
    return found == users.end() ? nullptr : found->second;
}

bool ClientFrameTable::SetWaitForReply()
{
    ServerCommand* command = serverCommand;
    return command && command->SetWaitForReply();
}

bool ClientFrameTable::SendCard(int chair, const Card& card)
{
    ServerCommand* command = serverCommand;
    TableController* table = frame.GetTableController();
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
    if (TeamsController* teams = frame.GetTeamsController())
        teams->Show(teams->FindTeams(table));
}

std::string ClientFrameTable::GetMatchHost(int table)
{
    TeamsController* teams = frame.GetTeamsController();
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

bool ClientFrameTable::IsDebug() const
{
    return frame.GetServices().IsDebug();
}

Tournament* ClientFrameTable::GetCurrentTournament()
{
    return frame.GetServices().GetCurrentTournament();
}

void ClientFrameTable::Attention(bool beep)
{
    frame.Attention(beep);
}

void ClientFrameTable::FocusOnChat()
{
    frame.FocusOnChat();
}

void ClientFrameTable::RaiseMainWindow()
{
    frame.Raise();
}

void ClientFrameTable::SetReviewBidding(bool show)
{
    frame.SetReviewBidding(show);
}

void ClientFrameTable::DockBidding(bool docked)
{
    frame.DockBidding(docked);
}

void ClientFrameTable::DockTricks(bool docked)
{
    frame.DockTricks(docked);
}

void ClientFrameTable::EnableReviewTricks(bool on)
{
    frame.EnableReviewTricks(on);
}

void ClientFrameTable::ShowPreviousTrick(bool show)
{
    frame.ShowPreviousTrick(show);
}

void ClientFrameTable::RequestSit(int chair)
{
    frame.RequestSit(Chair(chair));
}

void ClientFrameTable::ShowClaim()
{
    frame.ShowClaim();
}

void ClientFrameTable::ShowTableMessage(const wxString& text, const wxString& caption, std::function<void()> closed)
{
    UIController* tracker = frame.GetUIController();
    if (!tracker) {
        closed();
        return;
    }
    tracker->ShowMessageOnMain(text, caption, [closed](int) { closed(); }, wxOK, wxOK);
}

void ClientFrameTable::UpdateControls()
{
    frame.UpdateControls(true);
}

void ClientFrameTable::PlaySound(SoundRole role)
{
    if (SoundPlayer* player = frame.GetSoundPlayer())
        player->Play(role);
}

bool ClientFrameTable::OpenWebPage(const std::string& address)
{
    return OpenInDefaultBrowser(wxString::FromUTF8(address), true);
}

void ClientFrameTable::SendSystemMessage(const std::string& text)
{
    if (ServerCommand* command = frame.GetServerCommand())
        command->SystemMessage(text);
}

void ClientFrameTable::ShowIdentity(const std::string& name)
{
    if (IdentityController* identity = frame.GetIdentityController())
        identity->ShowIdentity(name);
}

void ClientFrameTable::EditParticipant(const std::string& name, wxWindow* parent)
{
    if (TournamentController* tournaments = frame.GetTournamentController())
        tournaments->showParticipantInfoWithMember(name, parent);
}

void ClientFrameTable::AddContact(const std::string& name)
{
    frame.AddContact(wxString::FromUTF8(name), true, &frame);
}

void ClientFrameTable::OpenPrivateChat(const std::string& name)
{
    if (ChatHandler* chat = frame.GetChatHandler())
        chat->OpenPrivate(name, 1);
}

void ClientFrameTable::FollowPlayer(const std::string& name, bool follow)
{
    if (ServerCommand* command = frame.GetServerCommand())
        command->FollowPlayer(name, follow);
}
