/*
 * Keeps a list of played boards in step with the boards and match results handed to it, and passes
 * the user's choice of a board on to the owner. The vector items and the list control run in
 * parallel: row i of one describes row i of the other, so rows are added, removed and cleared in
 * both. A board row also carries its board as the list's item data, while a match-result row
 * carries null; selection and navigation tell the two apart by that. Create must run before
 * anything that touches the list, because it makes the control the other methods use unchecked.
 */
#include "table/gameplayedpanel.h"

#include "app/colours.h"
#include "app/fonts.h"
#include "controls/labellistbox.h"
#include "controls/listselection.h"
#include "model/board.h"
#include "model/clientuser.h"
#include "model/history.h"
#include "model/matchresult.h"
#include "table/playedboardrows.h"
#include "table/playedboardsowner.h"

#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(GamePlayedPanel, wxPanel);

GamePlayedPanel::GamePlayedPanel() = default;

GamePlayedPanel::GamePlayedPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                 long style)
{
    Create(parent, id, pos, size, style);
}

bool GamePlayedPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    if (!wxPanel::Create(parent, id, pos, size, style, "panel"))
        return false;
    // The list has to exist before UpdateFonts, which sets the font on it without a null test.
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre();
    UpdateFonts();
    return true;
}

void GamePlayedPanel::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    list = new LabelListBox(this, ID_LIST, wxDefaultPosition, wxDefaultSize, wxArrayString(),
                            wxBORDER_NONE | wxLB_SINGLE, wxDefaultValidator, "LabelListBox");
    list->SetSelectionBackground(GetRowBackgroundColour(4));
    sizer->Add(list, 1, wxEXPAND | wxALL, 0);
    listselection::KeepKeys(*list);
    SetColumns();
    Bind(wxEVT_SET_FOCUS, [](wxFocusEvent& event) { event.Skip(); });
    Bind(wxEVT_LISTBOX, &GamePlayedPanel::OnListSelected, this, ID_LIST);
    Bind(wxEVT_LISTBOX_DCLICK, &GamePlayedPanel::OnListDoubleClicked, this, ID_LIST);
}

void GamePlayedPanel::SetColumns()
{
    // Without an owner the non-competition columns are chosen. SetOwner does not come back here,
    // but Clear does, so the layout follows an owner set after Create once the list is cleared.
    list->columns = playedboards::PlayedColumns(owner && owner->IsCompetition());
}

wxString GamePlayedPanel::BoardRowText(const CBoard& board) const
{
    const ClientUser* user = owner ? owner->GetUser() : nullptr;
    return playedboards::FormatBoardRow(board, user ? user->userName : std::string(),
                                        owner && owner->IsCompetition());
}

void GamePlayedPanel::RefreshList()
{
    list->UpdateCount();
    list->RefreshAll();
}

void GamePlayedPanel::Clear()
{
    list->Clear();
    SetColumns();
    items.clear();
    currentBoard = nullptr;
}

void GamePlayedPanel::ShowGame(const CHistory* game, bool select)
{
    if (!game) {
        Clear();
        return;
    }
    AddOrUpdateBoard(game->board, select);
}

int GamePlayedPanel::AddBoardRow(const CBoard* board)
{
    auto item = std::make_shared<GamePlayedItem>();
    item->board = board;
    items.push_back(item);
    // The list stores plain void pointers, so const is cast away here and put back by each reader.
    // The list is not sorted, so the new row's index is also the last index of items.
    return list->Append(BoardRowText(*board), const_cast<CBoard*>(board));
}

void GamePlayedPanel::AddOrUpdateBoard(const CBoard* board, bool select)
{
    // A new board becomes current when asked for, or when nothing is current. The second case also
    // arises after the user picked a match-result row, because OnListSelected then leaves
    // currentBoard null.
    if (select || !currentBoard)
        currentBoard = board;
    if (!board) {
        list->Clear();
        items.clear();
        return;
    }
    int row = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]->board == board) {
            row = static_cast<int>(i);
            break;
        }
    }
    const CHistory* play = board->GetCurrentHistory();
    // Only a board whose current history has an id of 0 or more gets a row. If that no longer
    // holds for a board already listed, its row is taken out again below.
    if (play && play->id >= 0) {
        if (row < 0) {
            row = AddBoardRow(board);
        } else {
            items[row]->board = board;
            items[row]->result = nullptr;
            list->SetString(static_cast<unsigned>(row), BoardRowText(*board));
        }
        // A board updated in the background changes its text but leaves the selection where the
        // user put it.
        if (board == currentBoard)
            list->SetSelection(row);
        list->Freeze();
        RefreshList();
        list->Thaw();
        Layout();
        Refresh();
    } else if (row >= 0) {
        RemoveBoard(board);
    }
    listselection::KeepCurrentRow(*list);
}

void GamePlayedPanel::SetMatchResult(const MatchResult* result)
{
    if (!result)
        return;
    bool found = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Results are matched by address: the same MatchResult object rewrites its row, a
        // different one gets a row of its own.
        if (items[i]->result == result) {
            items[i]->board = nullptr;
            list->SetString(static_cast<unsigned>(i), playedboards::FormatMatchResultRow(*result));
            found = true;
            break;
        }
    }
    if (!found)
        AddMatchResultRow(result);
    list->Freeze();
    RefreshList();
    list->Thaw();
    Layout();
    Refresh();
    listselection::KeepCurrentRow(*list);
}

void GamePlayedPanel::AddMatchResultRow(const MatchResult* result)
{
    auto item = std::make_shared<GamePlayedItem>();
    item->result = result;
    int boardRow = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The result's key is the id of the board it belongs to; the first board row with that id
        // is taken.
        if (items[i]->board && items[i]->board->id == result->key) {
            boardRow = static_cast<int>(i);
            break;
        }
    }
    const wxString text = playedboards::FormatMatchResultRow(*result);
    // With 5 rows and the board in row 1, the result goes in at row 2. With the board in row 4,
    // the last one, 5 < 5 fails and appending puts it directly after the board anyway. A result
    // whose board is not listed also goes to the end.
    if (boardRow >= 0 && boardRow + 1 < static_cast<int>(items.size())) {
        const int at = boardRow + 1;
        items.insert(items.begin() + at, item);
        // A selection after the board row moves with its row; the board row
        // itself stays selected.
        list->Insert(text, static_cast<unsigned>(at));
    } else {
        items.push_back(item);
        list->Append(text, nullptr);
    }
}

void GamePlayedPanel::RemoveBoard(const CBoard* board)
{
    if (!board)
        return;
    // Runs from the bottom up so that an erased row does not shift those still to be looked at:
    // with the board in row 3 and its result in row 4, row 4 goes first and row 3 keeps its index.
    // The board's id is read here, so the board must still exist when this is called.
    for (std::size_t i = items.size(); i-- > 0;) {
        const GamePlayedItem& item = *items[i];
        if (item.board == board || (item.result && item.result->key == board->id)) {
            items.erase(items.begin() + static_cast<long>(i));
            list->Delete(static_cast<unsigned>(i));
        }
    }
    RefreshList();
    if (currentBoard == board)
        currentBoard = nullptr;
    listselection::KeepCurrentRow(*list);
}

bool GamePlayedPanel::IsBoardRow(int row) const
{
    return row >= 0 && row < static_cast<int>(list->GetCount()) && list->GetItemData(static_cast<unsigned>(row));
}

bool GamePlayedPanel::HasPrevious() const
{
    const int selected = list->GetSelection();
    if (selected < 0)
        return false;
    for (int row = 0; row < selected; ++row)
        if (IsBoardRow(row))
            return true;
    return false;
}

bool GamePlayedPanel::HasNext() const
{
    const int selected = list->GetSelection();
    const int count = static_cast<int>(list->GetCount());
    // On the last row there is nothing to search. Otherwise the loop applies the same test as
    // SelectNext, so a true answer means that SelectNext will find a row.
    if (selected < 0 || selected >= count - 1)
        return false;
    for (int row = selected + 1; row < count; ++row)
        if (IsBoardRow(row))
            return true;
    return false;
}

void GamePlayedPanel::SelectNext()
{
    const int selected = list->GetSelection();
    if (selected < 0)
        return;
    // Match-result rows are stepped over: from a board in row 0 with its result in row 1, the next
    // selection is row 2.
    for (int row = selected + 1; row < static_cast<int>(list->GetCount()); ++row) {
        if (IsBoardRow(row)) {
            SelectRow(row);
            return;
        }
    }
}

void GamePlayedPanel::SelectPrevious()
{
    const int selected = list->GetSelection();
    if (selected < 0)
        return;
    for (int row = selected - 1; row >= 0; --row) {
        if (IsBoardRow(row)) {
            SelectRow(row);
            return;
        }
    }
}

void GamePlayedPanel::SelectRow(int row)
{
    if (row < 0 || row >= static_cast<int>(list->GetCount()))
        return;
    list->SetSelection(row);
    const auto* board = static_cast<const CBoard*>(list->GetItemData(static_cast<unsigned>(row)));
    // A match-result row can be selected, but it changes neither the current board nor what the
    // owner shows.
    if (!board)
        return;
    currentBoard = board;
    if (const CHistory* play = board->GetCurrentHistory())
        if (owner)
            owner->SelectGame(play);
}

void GamePlayedPanel::MarkBoard(const CBoard* board)
{
    for (std::size_t row = 0; board && row < items.size(); ++row) {
        // Both records of the row must agree: items names the board and the list's item data is
        // not null.
        if (items[row]->board == board && IsBoardRow(static_cast<int>(row))) {
            list->SetSelection(static_cast<int>(row));
            currentBoard = board;
            return;
        }
    }
}

const CBoard* GamePlayedPanel::GetSelectedBoard() const
{
    const int selected = list->GetSelection();
    if (selected < 0 || selected >= static_cast<int>(list->GetCount()))
        return nullptr;
    return static_cast<const CBoard*>(list->GetItemData(static_cast<unsigned>(selected)));
}

void GamePlayedPanel::UpdateFonts()
{
    const wxFont font = TheFonts().GetDefaultFont(wxFONTWEIGHT_NORMAL);
    list->SetFont(font);
    SetFont(font);
    Refresh();
    Layout();
}

void GamePlayedPanel::OnListSelected(wxCommandEvent& event)
{
    // Choosing a match-result row sets currentBoard to null and tells the owner nothing.
    currentBoard = GetSelectedBoard();
    if (currentBoard)
        if (const CHistory* play = currentBoard->GetCurrentHistory())
            if (owner)
                owner->SelectGame(play);
    event.Skip();
}

void GamePlayedPanel::OnListDoubleClicked(wxCommandEvent& event)
{
    // The row comes from the event; a negative one falls back to the selected row.
    const int row = event.GetInt() >= 0 ? event.GetInt() : list->GetSelection();
    const auto* board = row >= 0 && row < static_cast<int>(list->GetCount())
                            ? static_cast<const CBoard*>(list->GetItemData(static_cast<unsigned>(row)))
                            : nullptr;
    currentBoard = board;
    if (!board) {
        event.Skip();
        return;
    }
    if (const CHistory* play = board->GetCurrentHistory())
        if (owner)
            owner->ShowGameDetailRaised(play);
}
