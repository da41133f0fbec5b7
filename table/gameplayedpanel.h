#pragma once
// GamePlayedPanel: the first page of the board-results window, the list of
// the boards the user played in the current activity, one row per board
// (number, contract, result, declarer, score for the user's side and, once
// released, his percentage or IMPs), with a team match's running result in a
// row after its board. It keeps the selected row, moves to the previous or
// next board row, and tells its owner of every selection. Rows that come
// while the user is in the list leave it a current row, and Return in it
// does what a double click does.
//
// Rows point at the boards and match results of the activity's board store
// (not owned); the owner empties the panel before those records go.
#include <wx/panel.h>

#include <memory>
#include <vector>

class CBoard;
class CHistory;
class LabelListBox;
class MatchResult;
class PlayedBoardsOwner;

class GamePlayedPanel : public wxPanel {
public:
    enum { ID_LIST = 10135 };

    // One list row: a board row (result null) or a match-result row (board null).
    struct GamePlayedItem {
        const CBoard* board = nullptr;
        const MatchResult* result = nullptr;
    };

    GamePlayedPanel();
    GamePlayedPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    void SetOwner(PlayedBoardsOwner* owner) { this->owner = owner; }

    void Clear();
    // A null game empties the list; else the game's board is added or updated.
    void ShowGame(const CHistory* game, bool select);
    void AddOrUpdateBoard(const CBoard* board, bool select);
    void SetMatchResult(const MatchResult* result);
    // Removes the board's row and its match-result row.
    void RemoveBoard(const CBoard* board);

    bool HasPrevious() const;
    bool HasNext() const;
    void SelectPrevious();
    void SelectNext();
    // Selects row i (a board row), makes its board current and tells the owner.
    void SelectRow(int row);
    // Marks the board's row as the selected one and its board as current,
    // telling no one (the owner shows that board already); nothing when the
    // board has no row.
    void MarkBoard(const CBoard* board);
    // The selected row's board; null for a match-result row or no selection.
    const CBoard* GetSelectedBoard() const;
    const CBoard* GetCurrentBoard() const { return currentBoard; }
    void UpdateFonts();

    LabelListBox* GetList() const { return list; }
    const std::vector<std::shared_ptr<GamePlayedItem>>& GetItems() const { return items; }

private:
    void Init();
    void CreateControls();
    void SetColumns();
    int AddBoardRow(const CBoard* board);
    void AddMatchResultRow(const MatchResult* result);
    void RefreshList();
    wxString BoardRowText(const CBoard& board) const;
    bool IsBoardRow(int row) const;

    void OnListSelected(wxCommandEvent& event);
    void OnListDoubleClicked(wxCommandEvent& event);

    LabelListBox* list = nullptr;
    const CBoard* currentBoard = nullptr;
    PlayedBoardsOwner* owner = nullptr;
    std::vector<std::shared_ptr<GamePlayedItem>> items;

    wxDECLARE_DYNAMIC_CLASS(GamePlayedPanel);
};
