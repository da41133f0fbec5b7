/*
 * Turns the plays of one board into list rows that carry a pointer to their play, and reports the
 * play a user picks to the owner. ShowBoard and FillBoard both lead to Fill, which rebuilds the
 * whole list. The shown game and the filled board are remembered separately, because the game can
 * be removed while rows of its board remain. A search goes through the rows first and asks the
 * server only when none matches; OnSearchResult handles the answer. Create has to run before the
 * other methods, since they use the controls it makes.
 */
#include "table/gamefieldpanel.h"

#include "app/colours.h"
#include "app/dip.h"
#include "app/fonts.h"
#include "app/language.h"
#include "app/texts.h"
#include "controls/labellistbox.h"
#include "controls/listselection.h"
#include "controls/messagedialog.h"
#include "model/board.h"
#include "model/clientuser.h"
#include "model/history.h"
#include "model/utf8.h"
#include "protocol/servercommand.h"
#include "table/playedboardrows.h"
#include "table/playedboardsowner.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(GameFieldPanel, wxPanel);

GameFieldPanel::GameFieldPanel() = default;

GameFieldPanel::GameFieldPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

bool GameFieldPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    if (!wxPanel::Create(parent, id, pos, size, style, "panel"))
        return false;
    // The controls come first: the lines below set the length limit and the translated labels on
    // them, replacing the texts they were made with.
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre();
    playerField->SetMaxLength(MAX_PLAYER_LENGTH);
    playerLabel->SetLabel(Tr("STR_PLAYER") + ":");
    searchButton->SetLabel(Tr("STR_SEARCH") + " >>");
    UpdateFonts();
    // With no owner set yet there is no user, so the search row starts hidden. SetOwner does not
    // change that; the next Fill or Clear looks at the user's rights again.
    UpdateSearchRow();
    return true;
}

void GameFieldPanel::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    list = new LabelListBox(this, ID_LIST, wxDefaultPosition, wxDefaultSize, wxArrayString(),
                            wxBORDER_NONE | wxLB_SINGLE, wxDefaultValidator, "LabelListBox");
    list->SetSelectionBackground(GetRowBackgroundColour(4));
    list->columns = playedboards::FieldColumns();
    sizer->Add(list, 1, wxEXPAND | wxALL, 0);
    listselection::KeepKeys(*list);

    searchRow = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(searchRow, 0, wxEXPAND | wxALL, 5);
    searchRow->Add(5, 5, 1, wxALL, 5);
    playerLabel = new wxStaticText(this, wxID_STATIC, "Speler:");
    searchRow->Add(playerLabel, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxRIGHT, 5);
    playerField = new wxTextCtrl(this, ID_PLAYER, wxEmptyString, wxDefaultPosition, DipSize(100, -1),
                                 wxTE_PROCESS_ENTER, wxDefaultValidator, "text");
    searchRow->Add(playerField, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxLEFT | wxRIGHT, 5);
    searchButton = new wxButton(this, ID_SEARCH, "Zoek >>", wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "button");
    searchRow->Add(searchButton, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxLEFT, 5);

    playerField->Bind(wxEVT_KEY_DOWN, &GameFieldPanel::OnPlayerKeyDown, this);
    // Selecting the old name on focus lets the user type a new one over it. Skip passes the event
    // on, so the control's own focus handling still runs.
    playerField->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        playerField->SelectAll();
        event.Skip();
    });
    // Focus given to the panel itself moves on to the player field, but only when the user's
    // rights make the search row visible.
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        if (playerField->IsShown())
            playerField->SetFocus();
        event.Skip();
    });
    Bind(wxEVT_LISTBOX, &GameFieldPanel::OnListSelected, this, ID_LIST);
    Bind(wxEVT_LISTBOX_DCLICK, &GameFieldPanel::OnListDoubleClicked, this, ID_LIST);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Search(); }, ID_SEARCH);
}

void GameFieldPanel::UpdateSearchRow()
{
    const ClientUser* user = owner ? owner->GetUser() : nullptr;
    const bool searching = user && (user->directorRight || user->roleLevel >= SEARCH_ROLE_LEVEL);
    // The row is a nested sizer, so one call shows or hides the filler, label, field and button
    // together. The layout afterwards gives the freed space to the list or takes it back.
    GetSizer()->Show(searchRow, searching, true);
    Layout();
}

const CHistory* GameFieldPanel::RowGame(unsigned row) const
{
    // A row past the end gives null, so callers can ask for row 0 of an empty list.
    return row < list->GetCount() ? static_cast<const CHistory*>(list->GetItemData(row)) : nullptr;
}

void GameFieldPanel::ShowBoard(const CHistory* game, bool force)
{
    // Once a game is shown, a call without force never moves to another board: null or another
    // board's game is ignored. A game of the same board only refills the rows, and the shown game
    // stays the earlier one even if another play was passed.
    if (!force && shownGame) {
        if (!game || game->board != shownGame->board)
            return;
        FillBoard(game->board);
        return;
    }
    shownGame = game;
    Fill(game ? game->board : nullptr, nullptr);
}

// The selected play is looked up before Fill is entered, because Fill clears the list and the
// selection with it. For a different board nothing is kept and the choice falls to the shown game.
void GameFieldPanel::FillBoard(const CBoard* board)
{
    // The rows are compared, never read: a play of another board may be gone.
    Fill(board, board && board == filledBoard ? GetSelectedGame() : nullptr);
}

void GameFieldPanel::Fill(const CBoard* board, const CHistory* keep)
{
    UpdateSearchRow();
    list->Clear();
    filledBoard = board;
    if (!board) {
        shownGame = nullptr;
        return;
    }
    list->Freeze();
    const ClientUser* user = owner ? owner->GetUser() : nullptr;
    // Without a user an empty name is passed. The same sign is used for the order and for the row
    // texts, so both take the same side's view.
    const int sign = playedboards::UserSign(*board, user ? user->userName : std::string());
    wxArrayString rows;
    std::vector<void*> games;
    int shownRow = wxNOT_FOUND;
    int keptRow = wxNOT_FOUND;
    // The two vectors grow in step, so the size before a play is added is its row number. Plays
    // with a negative id are left out and take no number: if the first play is skipped and the
    // second is the shown game, its row is 0.
    for (const CHistory* game : playedboards::FieldOrder(*board, sign)) {
        if (game->id < 0)
            continue;
        if (game == shownGame)
            shownRow = static_cast<int>(games.size());
        if (game == keep)
            keptRow = static_cast<int>(games.size());
        rows.Add(playedboards::FormatFieldRow(*game, *board, sign));
        games.push_back(const_cast<CHistory*>(game));
    }
    // All rows at once: a field can hold thousands of tables.
    list->Append(rows, games);
    // The kept play goes before the shown game. If neither got a row, wxNOT_FOUND is passed and no
    // row is selected.
    list->SetSelection(keptRow != wxNOT_FOUND ? keptRow : shownRow);
    list->columns = playedboards::FieldColumns();
    list->RefreshAll();
    list->Thaw();
    listselection::KeepCurrentRow(*list);
}

void GameFieldPanel::Clear()
{
    list->Clear();
    shownGame = nullptr;
    filledBoard = nullptr;
    UpdateSearchRow();
}

void GameFieldPanel::RemoveBoard(const CBoard* board)
{
    // Also when the shown game went before its board: the rows point at the
    // board's other plays.
    if ((shownGame && shownGame->board == board) || (board && board == filledBoard))
        Clear();
}

void GameFieldPanel::RemoveGame(const CHistory* game)
{
    // Walking from the last row to the first keeps the numbers of the rows still to be visited
    // unchanged after a deletion.
    for (unsigned row = list->GetCount(); row-- > 0;) {
        if (RowGame(row) == game) {
            list->Delete(row);
            list->RefreshAll();
        }
    }
    // Only the shown game is forgotten. The filled board stays, so RemoveBoard can still recognise
    // the remaining rows.
    if (shownGame == game)
        shownGame = nullptr;
}

int GameFieldPanel::GetRowOfBoard(const CBoard* board) const
{
    return shownGame && shownGame->board == board ? static_cast<int>(list->GetCount()) : 0;
}

const CHistory* GameFieldPanel::GetSelectedGame() const
{
    const int selected = list->GetSelection();
    return selected >= 0 ? RowGame(static_cast<unsigned>(selected)) : nullptr;
}

void GameFieldPanel::Search()
{
    const wxString name = playerField->GetValue();
    // Every row belongs to the same board, so row 0 stands for all of them. An empty name or an
    // empty list ends the search without a message.
    if (list->GetCount() == 0 || name.empty() || !RowGame(0) || !RowGame(0)->board)
        return;
    const std::string wanted = name.utf8_string();
    // The first match from the top wins. The owner is told directly here, and the server is not
    // asked.
    for (unsigned row = 0; row < list->GetCount(); ++row) {
        const CHistory* game = RowGame(row);
        if (game && game->FindPlayer(wanted).isPlayer()) {
            list->SetSelection(static_cast<int>(row));
            if (owner)
                owner->ShowGameDetail(game);
            return;
        }
    }
    ServerCommand* command = owner ? owner->GetServerCommand() : nullptr;
    // The request goes out only if the command object agrees to wait for a reply, and it needs a
    // shown game for the board id.
    if (shownGame && shownGame->board && command && command->SetWaitForReply())
        command->GetHistoryByPlayername(shownGame->board->id, wanted);
}

void GameFieldPanel::OnSearchResult(int boardId, const std::string& player, int result)
{
    if (result == -1 || result == -2) {
        // The name comes back from the server: cut to a name's length, so no
        // length of it can stall the message box.
        const char* key = result == -1 ? "MSG_PLAYER_NOT_FOUND_IN_FIELD" : "MSG_USER_INVALID_ACCOUNT";
        MessageDialog::Show(Tr(key, utf8::ShownName(player)), Tr("STR_SEARCH"), this, wxOK);
        return;
    }
    // The answer arrives later than the question, so its board id is compared with that of the
    // rows now in the list.
    const CHistory* first = list->GetCount() > 0 ? RowGame(0) : nullptr;
    if (!first || !first->board || first->board->id != boardId)
        return;  // the user has moved to another board meanwhile
    // An id that the board does not know finds no play, and the page stays as it is.
    if (const CHistory* game = first->board->FindHistory(result))
        if (owner)
            owner->ShowGameDetail(game);
}

void GameFieldPanel::UpdateFonts()
{
    const wxFont font = TheFonts().GetDefaultFont(wxFONTWEIGHT_NORMAL);
    list->SetFont(font);
    SetFont(font);
    Refresh();
    Layout();
}

void GameFieldPanel::OnPlayerKeyDown(wxKeyEvent& event)
{
    // Return is used up here; other keys are skipped on so that the field can handle them.
    if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER) {
        Search();
        return;
    }
    event.Skip();
}

void GameFieldPanel::OnListSelected(wxCommandEvent& event)
{
    if (const CHistory* game = GetSelectedGame())
        if (owner)
            owner->SelectGame(game);
    event.Skip();
}

void GameFieldPanel::OnListDoubleClicked(wxCommandEvent&)
{
    if (const CHistory* game = GetSelectedGame())
        if (owner)
            owner->ShowGameDetailRaised(game);
}
