/*
 * Steps through the play record one card at a time and shows each in the column of the seat that
 * played it. The position is kept in trickIndex, leader and next; next equal to leader means that
 * a trick is about to start. Clear sets this position back and hides the rows, Play advances it by
 * one card, and Rebuild clears and then plays until the record runs out. Rows are made on demand
 * and reused after a Clear.
 */
#include "table/trickspanel.h"

#include "app/dip.h"
#include "app/err.h"
#include "app/language.h"
#include "controls/labelctrl.h"
#include "model/history.h"
#include "table/tablecontroller.h"
#include "table/tablehost.h"
#include "table/trickcardpanel.h"

#include <wx/sizer.h>

#include <exception>

void TricksPanel::CreateControls()
{
    BTBasePanel::CreateControls();
    // Counting from zero again makes MakeRows fill the label and cell arrays anew for the grid.
    rowsMade = 0;
}

void TricksPanel::MakeRows(int row)
{
    // The rows are made in order as the play first reaches them: a hidden row
    // takes no room in the grid, so the list looks the same as with all
    // thirteen made at once.
    while (GetGrid() && rowsMade <= row && rowsMade < 13) {
        const int trick = rowsMade + 1;
        // The label is added before its four cells because the grid fills in the order of adding.
        LabelCtrl* label = new LabelCtrl(GetScrolledArea(), wxID_ANY,
                                         wxString::Format("%s%d ", trick <= 9 ? " " : "", trick), wxDefaultPosition,
                                         wxDefaultSize, LabelCtrl::RIGHT, "label");
        label->SetMinSize(DipSize(30, -1));
        label->Hide();
        if (rowFont.IsOk())
            label->SetFont(rowFont);
        GetGrid()->Add(label, 0, wxALIGN_CENTRE_VERTICAL | wxTOP | wxRIGHT, 1);
        labels[rowsMade] = label;
        for (auto& cell : cells[rowsMade]) {
            cell = new TrickCardPanel(GetScrolledArea(), wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                                      "TrickCardPanel");
            cell->Hide();
            if (rowFont.IsOk())
                cell->SetFont(rowFont);
            GetGrid()->Add(cell, 0, wxEXPAND | wxTOP, 1);
        }
        ++rowsMade;
    }
}

void TricksPanel::Clear()
{
    BTBasePanel::Clear();
    const CHistory* record = Record();
    // The seat after the declarer leads first; East stands in when the record has no declarer yet.
    next = record ? record->declarer.Next() : Chair(Chair::NORTH);
    if (!next.isPlayer())
        next = Chair(Chair::EAST);
    // Equal seats make PlayNext start a trick, where it takes the real leader from the record.
    leader = next;
    for (int row = 0; row < rowsMade; ++row) {
        labels[row]->Hide();
        for (TrickCardPanel* cell : cells[row]) {
            // Reset does not redraw; the SetCard after it does.
            cell->Reset();
            cell->SetCard(Card());
            cell->Hide();
        }
    }
    trickIndex = 0;
}

void TricksPanel::Rebuild()
{
    Clear();
    // At most 13 x 4 cards. Each is played without a layout, and one layout follows at the end.
    if (Record())
        for (int i = 0; i < 52 && Play(false); ++i) {
        }
    UpdateLayout();
}

bool TricksPanel::Play(bool refresh)
{
    // Stays false unless PlayNext returns normally, which also ends the loop in Rebuild.
    bool played = false;
    Err::Guard("bool TricksPanel::Play(bool )", [&] { played = PlayNext(refresh); });
    return played;
}

bool TricksPanel::PlayNext(bool refresh)
{
    CHistory* record = Record();
    if (!record || !GetGrid() || trickIndex < 0 || trickIndex >= 13)
        return false;
    const CTrick& trick = record->tricks[trickIndex];
    // A trick needs its lead card and its leader before any of it can be shown.
    if (!trick.cards[0].IsCard() || !trick.leader.isPlayer())
        return false;
    MakeRows(trickIndex);
    if (next == leader) {
        leader = trick.leader;
        next = leader;
        labels[trickIndex]->Show();
    }
    // The cards of a trick are stored in play order, the leader's first. Adding 4 keeps the result
    // from going negative: leader 3 and next 0 give position 1, the second card.
    const int position = (next.GetValue() - leader.GetValue() + 4) % 4;
    // A copy: the record's card keeps its played flag.
    Card card = trick.cards[position];
    // Not played yet: next and trickIndex are unchanged, so a later call looks for this same card
    // again.
    if (!card.IsCard())
        return false;
    card.played = false;
    TrickCardPanel* cell = cells[trickIndex][ColumnOf(next)];
    cell->SetCard(card);
    cell->SetLeadMarker(next == leader);
    cell->Refresh(false);
    // Cells start out framed, so the frame is taken off here until the winner is known.
    cell->SetFramed(false);
    cell->Show();
    next = next.Next();
    // Back at the leader: all four cards are shown, so the winner can be framed and the next call
    // starts a new row.
    if (next == leader) {
        if (trick.winner.isPlayer())
            cells[trickIndex][ColumnOf(trick.winner)]->SetFramed(true);
        ++trickIndex;
    }
    if (refresh)
        UpdateLayout();
    return true;
}

bool TricksPanel::SetFont(const wxFont& font)
{
    // Kept for the rows that MakeRows adds later.
    rowFont = font;
    if (GetGrid()) {
        for (int row = 0; row < rowsMade; ++row) {
            labels[row]->SetFont(font);
            for (TrickCardPanel* cell : cells[row])
                cell->SetFont(font);
        }
    }
    return BTBasePanel::SetFont(font);
}

void TricksPanel::OnFrameClose()
{
    if (controller)
        controller->GetHost().DockTricks(GetParent() && GetParent()->GetName() == "TricksFrame");
}

std::vector<std::string> TricksPanel::GetCellTexts() const
{
    std::vector<std::string> texts;
    // Stops at the first row not made or hidden. Shown rows give four texts each, with empty ones
    // for cards to come: after five cards there are eight texts, the last row having three empty.
    for (int row = 0; row < 13 && labels[row] && labels[row]->IsShown(); ++row)
        for (const TrickCardPanel* cell : cells[row])
            texts.push_back(cell->IsShown() ? cell->GetText().utf8_string() : std::string());
    return texts;
}
