#include "table/gameinfopanel.h"

#include "app/language.h"
#include "model/game.h"
#include "table/infotexts.h"
#include "table/tablecontroller.h"

namespace {

wxString Text(const std::string& text)
{
    return wxString::FromUTF8(text);
}

}  // namespace

GameInfoPanel::GameInfoPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
    SetName("GameInfoPanel");
    SetCaptions();
    UpdateAppearance();
    UpdateInfo();
}

void GameInfoPanel::SetCaptions()
{
    if (!language)
        return;
    SetCaption(0, Text(language->Get("STR_DEALER_SHORT") + "/" + language->Get("STR_VULNERABILITY_SHORT")));
    SetCaption(1, Text(language->Get("STR_CONTRACT")));
    SetCaption(2, Text(language->Get("STR_TRICKS")));
    Layout();
}

void GameInfoPanel::UpdateInfo()
{
    if (!controller || !language)
        return;
    const Game* game = controller->GetGame();
    const CBoard* board = game ? game->GetBoard() : nullptr;
    SetTitleText(Text(GameInfoTitle(*language, controller->scoring, board)));
    SetValue(0, Text(DealerVulnerabilityText(*language, board)));
    UpdateContract();
    UpdateTricks();
}

void GameInfoPanel::UpdateContract()
{
    if (!controller || !language)
        return;
    SetValue(1, Text(GameContractText(*language, controller->GetHistory())));
}

void GameInfoPanel::UpdateTricks()
{
    if (!controller || !language)
        return;
    SetValue(2, Text(GameTricksText(*language, controller->GetHistory())));
}
