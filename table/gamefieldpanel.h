#pragma once
// GameFieldPanel: the second page of the board-results window, the field of
// one board: every finished play of it in the activity, best result for the
// user's side first, with declarer, contract, result, seat, opening lead,
// score and percentage or IMPs. Directors (and users of role level 30 or
// more) also get a player search: it selects the table where the player
// played the board, or asks the server for it.
//
// Rows point at the plays of the board (not owned); the owner empties the
// panel before the board or play goes. A refill of the same board (a result
// of it came) keeps the play the user was on selected; a board shown anew
// selects the shown game; without either the first row is current while
// the user is in the list. Return in the list does what a double click does.
#include <wx/panel.h>

#include <string>

class CBoard;
class CHistory;
class LabelListBox;
class PlayedBoardsOwner;
class wxBoxSizer;
class wxButton;
class wxStaticText;
class wxTextCtrl;

class GameFieldPanel : public wxPanel {
public:
    enum { ID_LIST = 10135, ID_PLAYER = 10230, ID_SEARCH = 12345 };
    static constexpr int MAX_PLAYER_LENGTH = 10;
    // Role level from which the search shows without the director right.
    static constexpr int SEARCH_ROLE_LEVEL = 30;

    GameFieldPanel();
    GameFieldPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    void SetOwner(PlayedBoardsOwner* owner) { this->owner = owner; }

    // Shows the game's board (force: even when another board is shown).
    void ShowBoard(const CHistory* game, bool force);
    // Fills the list with the board's plays again.
    void FillBoard(const CBoard* board);
    void Clear();
    void RemoveBoard(const CBoard* board);
    void RemoveGame(const CHistory* game);
    // The number of rows when the shown game belongs to the board, else 0.
    int GetRowOfBoard(const CBoard* board) const;
    const CHistory* GetSelectedGame() const;
    const CHistory* GetShownGame() const { return shownGame; }
    void Search();
    // The server's answer to a search: -1 not found, -2 no such player, else
    // the id of the play.
    void OnSearchResult(int boardId, const std::string& player, int result);
    void UpdateFonts();

    LabelListBox* GetList() const { return list; }
    wxTextCtrl* GetPlayerField() const { return playerField; }
    wxButton* GetSearchButton() const { return searchButton; }

private:
    void CreateControls();
    void UpdateSearchRow();
    const CHistory* RowGame(unsigned row) const;
    // Fills the list with the board's plays and selects the row of `keep`,
    // else that of the shown game.
    void Fill(const CBoard* board, const CHistory* keep);

    void OnPlayerKeyDown(wxKeyEvent& event);
    void OnListSelected(wxCommandEvent& event);
    void OnListDoubleClicked(wxCommandEvent& event);

    LabelListBox* list = nullptr;
    wxBoxSizer* searchRow = nullptr;
    wxStaticText* playerLabel = nullptr;
    wxTextCtrl* playerField = nullptr;
    wxButton* searchButton = nullptr;
    const CHistory* shownGame = nullptr;
    // The board whose plays the rows are (null when the list is empty).
    const CBoard* filledBoard = nullptr;
    PlayedBoardsOwner* owner = nullptr;

    wxDECLARE_DYNAMIC_CLASS(GameFieldPanel);
};
