#include "table/sidepanels.h"

#include "app/colours.h"
#include "app/language.h"
#include "model/board.h"
#include "model/game.h"
#include "model/history.h"
#include "table/tablecontroller.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

wxString Tr(const char* key)
{
    return language ? wxString::FromUTF8(language->Get(key)) : wxString(key);
}

}  // namespace

TextLinesPanel::TextLinesPanel(wxWindow* parent, wxWindowID id, const wxSize& size, const wxString& name, int lines)
    : wxPanel(parent, id, wxDefaultPosition, size, 0, name)
{
    text = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, "text");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(text, 1, wxEXPAND | wxALL, 4);
    SetSizer(sizer);
    // The size given at creation is no minimum: the layout asks for the
    // height of the text.
    SetMinSize(wxSize(-1, lines * GetCharHeight() + 8));
    ApplyAppearance();
}

wxString TextLinesPanel::GetText() const
{
    return text->GetLabel();
}

void TextLinesPanel::SetText(const wxString& value)
{
    if (text->GetLabel() == value)
        return;
    text->SetLabel(value);
    Layout();
}

void TextLinesPanel::ApplyAppearance()
{
    SetBackgroundColour(GetLightTableColour());
    text->SetForegroundColour(GetTextColour(7));
    Refresh(false);
}

// ---- game information ----------------------------------------------------------

GameInfoPanel::GameInfoPanel(wxWindow* parent, wxWindowID id, const wxSize& size)
    : TextLinesPanel(parent, id, size, "GameInfoPanel", 5)
{
}

void GameInfoPanel::Clear()
{
    SetText(wxString());
}

void GameInfoPanel::UpdateInfo()
{
    const Game* game = controller ? controller->GetGame() : nullptr;
    const CBoard* board = game ? game->GetBoard() : nullptr;
    const CHistory* record = game ? game->GetHistory() : nullptr;
    if (!board || !record) {
        Clear();
        return;
    }
    wxString lines = wxString::Format("%s %d\n", Tr("STR_BOARD"), board->number);
    if (language) {
        lines += wxString::FromUTF8(language->Get("STR_DEALER_SHORT") + ": " + language->GetChairName(board->dealer)) + "\n";
        lines += wxString::FromUTF8(language->GetVulnerabilityText(board->vulnerability)) + "\n";
    }
    if (record->contract.bid.IsBid() && language) {
        lines += wxString::FromUTF8(language->GetContractText(*record, false) + " " +
                                    language->GetChairName(record->declarer)) + "\n";
        lines += wxString::Format("NS %d  EW %d", record->tricksNS, record->tricksEW);
    }
    SetText(lines);
}

// ---- score ------------------------------------------------------------------------

ScoreInfoPanel::ScoreInfoPanel(wxWindow* parent, wxWindowID id, const wxSize& size)
    : TextLinesPanel(parent, id, size, "ScoreInfoPanel", 5)
{
}

void ScoreInfoPanel::Clear()
{
    UpdateInfo();
}

void ScoreInfoPanel::ResetScore()
{
    for (int& value : score)
        value = 0;
    UpdateInfo();
}

void ScoreInfoPanel::SetTableScore(int a, int b, int c, int d, int e)
{
    const int values[5] = {a, b, c, d, e};
    for (int i = 0; i < 5; ++i)
        score[i] = values[i];
    UpdateInfo();
}

void ScoreInfoPanel::SetRoundTimer(int seconds)
{
    roundTimer = seconds > 0 ? seconds : -1;
    UpdateInfo();
}

void ScoreInfoPanel::SetRoundInfo(int roundNow, int roundCount, bool twoHalves, bool secondHalf)
{
    round = roundNow;
    rounds = roundCount;
    half = twoHalves ? (secondHalf ? 2 : 1) : 0;
    UpdateInfo();
}

void ScoreInfoPanel::UpdateInfo()
{
    wxString lines = wxString::Format("%s %d\nNS %d  EW %d", Tr("STR_BOARD_COUNT"), score[0], score[1], score[2]);
    if (tournamentMode && rounds > 0)
        lines += wxString::Format("\n%d / %d%s", round, rounds, half == 0 ? "" : (half == 1 ? " (1)" : " (2)"));
    if (roundTimer > 0)
        lines += wxString::Format("\n%d:%02d", roundTimer / 60, roundTimer % 60);
    SetText(lines);
}

// ---- trick counter --------------------------------------------------------------

TrickCounterPanel::TrickCounterPanel(wxWindow* parent, wxWindowID id, const wxSize& size)
    : TextLinesPanel(parent, id, size, "TrickCounterPanel", 1)
{
}

void TrickCounterPanel::Repaint()
{
    if (!history) {
        SetText(wxString());
        return;
    }
    SetText(wxString::Format("NS %d  EW %d", history->tricksNS, history->tricksEW));
}

int TrickCounterPanel::GetBestHeight() const
{
    return GetCharHeight() + 12;
}

// ---- centre and review places ---------------------------------------------------

QuickMenuPanel::QuickMenuPanel(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN, "QuickMenuPanel")
{
}

CarouselStatusPanel::CarouselStatusPanel(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id, wxDefaultPosition, wxSize(400, 400), wxCLIP_CHILDREN, "CarouselStatusPanel")
{
}

CarouselEndRoundPanel::CarouselEndRoundPanel(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id, wxDefaultPosition, wxSize(400, 300), wxCLIP_CHILDREN, "CarouselEndRoundPanel")
{
}
