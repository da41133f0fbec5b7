#include "table/trickspanel.h"

#include "app/language.h"
#include "model/history.h"
#include "table/tablecontroller.h"
#include "table/tablehost.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

void TricksPanel::CreateControls()
{
    BTBasePanel::CreateControls();
    for (int row = 0; row < 13; ++row) {
        labels[row] = new wxStaticText(GetScrolledArea(), wxID_ANY, wxString::Format("%d", row + 1),
                                       wxDefaultPosition, wxDefaultSize, 0, "label");
        labels[row]->Hide();
        GetGrid()->Add(labels[row], 0, wxALIGN_CENTRE_VERTICAL | wxTOP | wxRIGHT, 1);
        for (auto& cell : cells[row]) {
            cell = new wxStaticText(GetScrolledArea(), wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                    wxALIGN_CENTRE_HORIZONTAL, "cell");
            cell->Hide();
            GetGrid()->Add(cell, 0, wxEXPAND | wxTOP, 1);
        }
    }
}

void TricksPanel::Clear()
{
    BTBasePanel::Clear();
    for (int row = 0; row < 13; ++row) {
        if (!labels[row])
            return;
        labels[row]->Hide();
        for (wxStaticText* cell : cells[row]) {
            cell->SetLabel(wxString());
            cell->Hide();
        }
    }
    cardsShown = 0;
}

void TricksPanel::Rebuild()
{
    Clear();
    if (Record())
        for (int i = 0; i < 52 && Play(false); ++i) {
        }
    Relayout();
}

bool TricksPanel::Play(bool refresh)
{
    CHistory* record = Record();
    if (!record || !labels[0] || cardsShown >= record->cardsPlayed || cardsShown >= 52)
        return false;
    const int trick = cardsShown / 4;
    const CTrick& played = record->tricks[trick];
    const Card& card = played.cards[cardsShown % 4];
    const Chair chair = played.PlayerAt(cardsShown % 4);
    labels[trick]->Show();
    for (wxStaticText* cell : cells[trick])
        cell->Show();
    const std::string text = language ? language->GetCardText(card, false) : card.ToString();
    cells[trick][ColumnOf(chair)]->SetLabel(wxString::FromUTF8(text));
    ++cardsShown;
    if (refresh)
        Relayout();
    return true;
}

void TricksPanel::OnFrameClose()
{
    if (controller)
        controller->GetHost().DockTricks(GetParent() && GetParent()->GetName() == "TricksFrame");
}

std::vector<std::string> TricksPanel::GetCellTexts() const
{
    std::vector<std::string> texts;
    for (int row = 0; row < 13 && labels[row] && labels[row]->IsShown(); ++row)
        for (const wxStaticText* cell : cells[row])
            texts.push_back(cell->GetLabel().utf8_string());
    return texts;
}
