/*
 * Answers the claim code's questions from the main window and its parts. The lobby, the table and
 * the sound player are looked up at the moment of the call, and one that is absent gives a neutral
 * answer: false, 0 or an empty rectangle. Claims and the replies to them go out through the
 * command sender.
 */
#include "mainwindow/clientframeclaims.h"

#include "app/config.h"
#include "app/soundplayer.h"
#include "lobby/lobbypanel.h"
#include "mainwindow/clientframe.h"
#include "protocol/servercommand.h"
#include "table/handpanel.h"
#include "table/tablecontroller.h"
#include "table/tablepanel.h"

#include <wx/app.h>

namespace {

ActivityFrontPanel* FrontPanel(const MainWindowParts& parts)
{
    LobbyPanel* lobby = parts.lobbyPanel;
    return lobby ? lobby->GetActivityPanel() : nullptr;
}

}  // namespace

Game* ClientFrameClaims::GetGame()
{
    return parts.GetGame();
}

int ClientFrameClaims::GetActivityType()
{
    return TheSession().activityType;
}

bool ClientFrameClaims::RoundCountdownRuns()
{
    const ActivityFrontPanel* panel = FrontPanel(parts);
    return panel && panel->HasCountdown();
}

int ClientFrameClaims::GetSecondsLeft()
{
    // 0 also stands for a missing panel, so RoundCountdownRuns has to tell that case from a
    // countdown at its end.
    const ActivityFrontPanel* panel = FrontPanel(parts);
    return panel ? panel->GetSecondsLeft() : 0;
}

bool ClientFrameClaims::SendClaim(const std::string& explanation, int tricks)
{
    ServerCommand* command = serverCommand;
    // False covers both a missing sender and a command that reports failure.
    return command && command->Claim(explanation, tricks);
}

bool ClientFrameClaims::SendClaimResponse(int claim, int answer)
{
    ServerCommand* command = serverCommand;
    return command && command->ClaimResponse(claim, answer);
}

void ClientFrameClaims::ClaimAlert()
{
    if (TheConfig().beep[1])
        if (SoundPlayer* sounds = parts.soundPlayer)
            sounds->Play(SoundRole::Attention);  // "ding.wav"
    // Independent of the beep setting: a user who turned the sound off still gets the taskbar
    // signal.
    if (!wxTheApp || !wxTheApp->IsActive())
        frame.RequestUserAttention(wxUSER_ATTENTION_INFO);
}

wxRect ClientFrameClaims::GetHandOnScreen(const Chair& chair)
{
    TableController* table = parts.tableController;
    TablePanel* panel = table ? table->GetTablePanel() : nullptr;
    HandPanel* hand = panel ? panel->GetHand(chair) : nullptr;
    // A hand that exists but is hidden, itself or through a parent window, also gives the empty
    // rectangle.
    return hand && hand->IsShownOnScreen() ? hand->GetScreenRect() : wxRect();
}

wxRect ClientFrameClaims::GetChatEntryOnScreen()
{
    return frame.ChatEntryOnScreen();
}

void ClientFrameClaims::SaveFocus()
{
    frame.SaveFocus();
}

void ClientFrameClaims::ResetFocus()
{
    frame.ResetFocus();
}
