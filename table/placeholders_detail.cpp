/*
 * Shows a game as a few lines of plain text in one wrapping label that fills the panel. Each new
 * game replaces the whole text, and a null game empties it.
 */
#include "table/placeholders_detail.h"

#include "app/fonts.h"
#include "app/language.h"
#include "controls/labelctrl.h"
#include "model/board.h"
#include "model/history.h"

#include <wx/sizer.h>

GameDetailPanel::GameDetailPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style, "panel")
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    text = new LabelCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, LabelCtrl::WRAP);
    sizer->Add(text, 1, wxEXPAND | wxALL, 8);
    SetSizer(sizer);
}

void GameDetailPanel::ShowGame(const CHistory* shown, bool)
{
    // Only the pointer is kept, so the game must outlive its stay here or be dropped with Clear.
    // The unnamed second parameter has no effect, as the text is rebuilt in full each time.
    game = shown;
    ++showCount;
    if (!game) {
        Clear();
        return;
    }
    wxString lines;
    if (game->board)
        lines << "#" << game->board->number << "\n";
    // The order must match the index of the game's names, 0 to 3.
    static const char* const seats[] = {"N", "E", "S", "W"};
    for (int chair = 0; chair < 4; ++chair)
        lines << seats[chair] << ": " << wxString::FromUTF8(game->names[chair]) << "\n";
    if (language)
        lines << wxString::FromUTF8(language->GetContractText(*game, false)) << "  " << game->score;
    text->SetLabel(lines);
    Layout();
}

void GameDetailPanel::Clear()
{
    game = nullptr;
    text->SetLabel(wxEmptyString);
}

void GameDetailPanel::UpdateFonts()
{
    if (fonts) {
        SetFont(fonts->GetDefaultFont(wxFONTWEIGHT_NORMAL));
        text->SetFont(GetFont());
    }
    Layout();
}
