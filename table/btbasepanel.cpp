#include "table/btbasepanel.h"

#include "app/colours.h"
#include "app/language.h"
#include "model/board.h"
#include "model/game.h"
#include "model/history.h"
#include "table/tablecontroller.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

bool BTBasePanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                         const wxString& name)
{
    if (!wxScrolledWindow::Create(parent, id, pos, size, style | wxVSCROLL, name))
        return false;
    CreateControls();
    return true;
}

void BTBasePanel::CreateControls()
{
    SetScrollRate(0, 8);
    inner = this;
    grid = new wxFlexGridSizer(5, 2, 8);
    grid->AddGrowableCol(1);
    grid->AddGrowableCol(2);
    grid->AddGrowableCol(3);
    grid->AddGrowableCol(4);
    grid->Add(new wxStaticText(inner, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, "label"));
    for (int c = 0; c < 4; ++c) {
        header[c] = new wxStaticText(inner, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, "header");
        grid->Add(header[c], 0, wxEXPAND);
    }
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(grid, 0, wxEXPAND | wxALL, 4);
    SetSizer(outer);
    ApplyAppearance();
    RefreshHeader();
}

CHistory* BTBasePanel::Record() const
{
    if (!showing)
        return nullptr;
    if (history)
        return history;
    return controller ? controller->GetHistory() : nullptr;
}

int BTBasePanel::ColumnOf(const Chair& chair) const
{
    const Chair column = chair - firstChair;
    return column.isPlayer() ? column.GetValue() : 0;
}

void BTBasePanel::SetFirstChair(const Chair& chair)
{
    if (!chair.isPlayer() || chair == firstChair)
        return;
    firstChair = chair;
    RefreshHeader();
    Rebuild();
}

void BTBasePanel::ClearHistory()
{
    showing = false;
    history = nullptr;
    Clear();
}

void BTBasePanel::SetHistory(CHistory* record)
{
    showing = true;
    history = record;
    Rebuild();
}

void BTBasePanel::SetPlayerName(const Chair& chair, const std::string& name)
{
    if (!chair.isPlayer())
        return;
    names[chair.GetValue()] = name;
    RefreshHeader();
}

void BTBasePanel::RefreshHeader()
{
    for (int c = 0; c < 4; ++c) {
        const Chair chair = firstChair + Chair(c);
        const std::string& name = names[chair.GetValue()];
        const std::string text = !name.empty() ? name : (language ? language->GetChairName(chair.GetValue()) : chair.ToString());
        if (header[c])
            header[c]->SetLabel(wxString::FromUTF8(text));
    }
}

void BTBasePanel::Clear()
{
    for (Row& row : rows) {
        grid->Detach(row.label);
        row.label->Destroy();
        for (wxStaticText* cell : row.cells) {
            grid->Detach(cell);
            cell->Destroy();
        }
    }
    rows.clear();
    UpdateLayout();
}

void BTBasePanel::AddRow()
{
    Row row;
    row.label = new wxStaticText(inner, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, "label");
    row.label->SetForegroundColour(GetForegroundColour());
    grid->Add(row.label);
    for (auto& cell : row.cells) {
        cell = new wxStaticText(inner, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, "cell");
        cell->SetForegroundColour(GetForegroundColour());
        grid->Add(cell, 0, wxEXPAND);
    }
    rows.push_back(row);
}

void BTBasePanel::SetCell(int row, int column, const wxString& text)
{
    while (RowCount() <= row)
        AddRow();
    rows[row].cells[column]->SetLabel(text);
}

void BTBasePanel::SetRowLabel(int row, const wxString& text)
{
    while (RowCount() <= row)
        AddRow();
    rows[row].label->SetLabel(text);
}

std::vector<std::string> BTBasePanel::GetCellTexts() const
{
    std::vector<std::string> texts;
    for (const Row& row : rows)
        for (const wxStaticText* cell : row.cells)
            texts.push_back(cell->GetLabel().utf8_string());
    return texts;
}

void BTBasePanel::UpdateLayout()
{
    Layout();
    FitInside();
    const int height = GetVirtualSize().y;
    Scroll(0, height);
    Refresh(false);
}

void BTBasePanel::ApplyAppearance()
{
    SetBackgroundColour(GetLightTableColour());
    SetForegroundColour(GetTextColour(7));
    for (wxStaticText* text : header)
        if (text)
            text->SetForegroundColour(GetForegroundColour());
    for (Row& row : rows) {
        row.label->SetForegroundColour(GetForegroundColour());
        for (wxStaticText* cell : row.cells)
            cell->SetForegroundColour(GetForegroundColour());
    }
}

// ---- auction list -------------------------------------------------------------

void BiddingPanel::Rebuild()
{
    Clear();
    calls = 0;
    CHistory* record = Record();
    if (record && record->board) {
        const Chair dealer = record->board->dealer;
        for (const Bid& call : record->auction) {
            if (!call.IsValid())
                break;
            AddBid(call, dealer + Chair(calls % 4), false);
        }
    }
    UpdateLayout();
}

void BiddingPanel::AddBid(const Bid& call, const Chair& chair, bool redraw)
{
    CHistory* record = Record();
    const Chair dealer = record && record->board ? record->board->dealer : chair;
    const int slot = ColumnOf(dealer) + calls;
    const std::string text = language ? language->GetBidText(call, false) : call.ToString();
    SetCell(slot / 4, ColumnOf(chair), wxString::FromUTF8(text + (call.alerted ? "!" : "")));
    ++calls;
    if (redraw)
        UpdateLayout();
}

// ---- trick list -----------------------------------------------------------------

void TricksPanel::Rebuild()
{
    Clear();
    cardsShown = 0;
    CHistory* record = Record();
    if (record)
        while (cardsShown < record->cardsPlayed)
            Play(false);
    UpdateLayout();
}

void TricksPanel::Play(bool redraw)
{
    CHistory* record = Record();
    if (!record || cardsShown >= record->cardsPlayed || cardsShown >= 52)
        return;
    const int trick = cardsShown / 4;
    const int position = cardsShown % 4;
    const CTrick& played = record->tricks[trick];
    const Card& card = played.cards[position];
    const Chair chair = played.PlayerAt(position);
    SetRowLabel(trick, wxString::Format("%d", trick + 1));
    const std::string text = language ? language->GetCardText(card, false) : card.ToString();
    SetCell(trick, ColumnOf(chair.isPlayer() ? chair : Chair(Chair::NORTH)), wxString::FromUTF8(text));
    ++cardsShown;
    if (redraw)
        UpdateLayout();
}
