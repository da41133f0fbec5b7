/*
 * Fills a three-row information panel with the dealer and vulnerability, the contract and the
 * tricks of the controller's current game. Captions are set apart from values, so a change of
 * language needs SetCaptions as well as UpdateInfo. UpdateInfo refreshes the title and every
 * value, while UpdateContract and UpdateTricks each renew one row as play goes on.
 */
#include "table/gameinfopanel.h"

#include "app/language.h"
#include "app/texts.h"
#include "model/game.h"
#include "table/infotexts.h"
#include "table/tablecontroller.h"

wxIMPLEMENT_DYNAMIC_CLASS(GameInfoPanel, InfoPanel);

GameInfoPanel::GameInfoPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

bool GameInfoPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    if (!InfoPanel::Create(parent, id, pos, size, style))
        return false;
    SetName("GameInfoPanel");
    SetCaptions();
    UpdateAppearance();
    UpdateInfo();
    return true;
}

void GameInfoPanel::SetCaptions()
{
    SetCaption(0, W(TheLanguage().Get("STR_DEALER_SHORT") + "/" + TheLanguage().Get("STR_VULNERABILITY_SHORT")));
    SetCaption(1, W(TheLanguage().Get("STR_CONTRACT")));
    SetCaption(2, W(TheLanguage().Get("STR_TRICKS")));
    Layout();
}

void GameInfoPanel::UpdateInfo()
{
    // Create calls this too, so without a controller the values are simply left alone.
    if (!controller)
        return;
    const Game* game = controller->GetGame();
    // Without a game the board is null, and the title and first row are still written from that.
    const CBoard* board = game ? game->GetBoard() : nullptr;
    SetTitleText(W(GameInfoTitle(TheLanguage(), controller->scoring, board)));
    SetValue(0, W(DealerVulnerabilityText(TheLanguage(), board)));
    UpdateContract();
    UpdateTricks();
}

void GameInfoPanel::UpdateContract()
{
    if (!controller)
        return;
    SetValue(1, W(GameContractText(TheLanguage(), controller->GetHistory())));
}

void GameInfoPanel::UpdateTricks()
{
    if (!controller)
        return;
    SetValue(2, W(GameTricksText(TheLanguage(), controller->GetHistory())));
}
