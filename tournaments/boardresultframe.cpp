/*
 * Runs a tool window with three notebook pages: the list of boards played, the field of one board
 * and the detail of one game, filled from the boards of one activity. The current game is held as
 * a board id and a game id, set by SelectGame and looked up in the activity's store whenever it is
 * needed. UpdateBoard and UpdateGame first call Follow, which may switch the window to the host's
 * current activity, while the removals act just on boards already held. The owner methods called
 * for the pages pass requests to the host and do nothing, or return null, while there is none.
 */
#include "tournaments/boardresultframe.h"

#include "app/club.h"
#include "app/config.h"
#include "app/dip.h"
#include "app/err.h"
#include "app/fonts.h"
#include "app/language.h"
#include "app/texts.h"
#include "model/activityprocess.h"
#include "model/activitytype.h"
#include "model/board.h"
#include "model/boardstore.h"
#include "model/history.h"
#include "model/matchresult.h"
#include "protocol/servercommand.h"
#include "table/gamefieldpanel.h"
#include "table/gameplayedpanel.h"
#include "table/gamedetailpanel.h"
#include "tournaments/resultentry.h"
#include "tournaments/scoreeditordialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <algorithm>

wxIMPLEMENT_CLASS(BoardResultFrame, wxFrame);

namespace {

const wxColour PAGE_BACKGROUND(255, 255, 255);

}  // namespace

BoardResultFrame::BoardResultFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                   const wxSize& size, long style)
{
    if (!style)
        style = wxCAPTION | wxSIMPLE_BORDER | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxRESIZE_BORDER |
                wxFRAME_TOOL_WINDOW | wxFRAME_NO_TASKBAR;
    // The base is default-constructed, so the native window begins to exist here. It has to come
    // before CreateControls, which makes children of it, and UpdateGUI and UpdateTexts in turn use
    // the controls through their pointers.
    wxFrame::Create(parent, id, title, pos, size, style, "frame");
    CreateControls();
    Centre(wxBOTH);
    UpdateGUI();
    UpdateTexts();
    TakeParentIcons();
    SetName("BoardResultFrame");
    RestoreGeometry();
    SetCloseKey(WXK_F7, ID_CLOSE);

    BindSatelliteEvents();
    // Bound once the pages exist, so OnPageChanged cannot run while the constructor is still
    // adding them.
    Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &BoardResultFrame::OnPageChanged, this, ID_NOTEBOOK);
    Bind(wxEVT_BUTTON, &BoardResultFrame::OnPrevious, this, ID_PREVIOUS);
    Bind(wxEVT_BUTTON, &BoardResultFrame::OnNext, this, ID_NEXT);
}

BoardResultFrame::~BoardResultFrame() = default;

// Takes ownership of the host and destroys the one held before. Null is allowed: the methods that
// use the host test it first.
void BoardResultFrame::SetHost(std::unique_ptr<BoardResultHost> services)
{
    host = std::move(services);
    FloatOnMainWindow(false);
}

void BoardResultFrame::CreateControls()
{
    auto* panel = new wxPanel(this, ID_PANEL, wxDefaultPosition, DipSize(300, 200), wxTAB_TRAVERSAL | wxBORDER_NONE,
                              "panel");
    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    frameSizer->Add(panel, 1, wxEXPAND);
    SetSizer(frameSizer);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(sizer);

    notebook = new wxNotebook(panel, ID_NOTEBOOK, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN | wxBORDER_NONE,
                              "notebook");
    sizer->Add(notebook, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    // The pages must be added in the order of PAGE_BOARDS, PAGE_FIELD and PAGE_DETAIL, because
    // those constants are used as notebook indexes for the tab texts, for ChangePage and for the
    // switches on the selection.
    playedPage = new GamePlayedPanel(notebook, ID_PLAYED, wxDefaultPosition, DipSize(100, 100), wxBORDER_NONE);
    notebook->AddPage(playedPage, "&Boards");
    fieldPage = new GameFieldPanel(notebook, ID_FIELD, wxDefaultPosition, DipSize(100, 100), wxBORDER_NONE);
    notebook->AddPage(fieldPage, "&Fields");
    detailPage = new GameDetailPanel(notebook, ID_DETAIL, wxDefaultPosition, DipSize(100, 100), wxBORDER_NONE);
    notebook->AddPage(detailPage, "Detail");
    // The pages are white, the tabs keep the desktop's look: GTK draws no
    // mark on the open page's tab of a coloured notebook without a border.
    for (wxWindow* page : {static_cast<wxWindow*>(playedPage), static_cast<wxWindow*>(fieldPage),
                           static_cast<wxWindow*>(detailPage)})
        page->SetBackgroundColour(PAGE_BACKGROUND);
    playedPage->SetOwner(this);
    fieldPage->SetOwner(this);
    detailPage->SetOwner(this);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    previousButton = new wxButton(panel, ID_PREVIOUS, "<", wxDefaultPosition, DipSize(50, -1), 0, wxDefaultValidator,
                                  "button");
    nextButton = new wxButton(panel, ID_NEXT, ">", wxDefaultPosition, DipSize(50, -1), 0, wxDefaultValidator, "button");
    auto* close = new wxButton(panel, ID_CLOSE, "&Close");
    // Hidden, the button takes no room in the sizer. Its ID is the one the constructor pairs with
    // F7.
    close->Hide();
    buttons->Add(previousButton, 0, wxALL, 5);
    buttons->Add(nextButton, 0, wxALL, 5);
    buttons->Add(close, 0, wxALL, 5);
    previousButton->Disable();
    nextButton->Disable();

    SetTopCheckBox(new wxCheckBox(panel, ID_TOP, "&Top", wxPoint(300, 10), wxDefaultSize, 0, wxDefaultValidator,
                                  "check"),
                   TopPlace::CORNER);
}

void BoardResultFrame::UpdateTexts()
{
    SetTitle(Tr("FBOARDRESULT_TITLE"));
    // GTK's notebook tabs show no mnemonics: the markers would stand as they are.
    auto page = [](const std::string& key) { return wxString::FromUTF8(StripAmpersands(Tr(key).utf8_string())); };
    notebook->SetPageText(PAGE_BOARDS, page("FBOARDRESULT_TAB1"));
    notebook->SetPageText(PAGE_FIELD, page("FBOARDRESULT_TAB2"));
    notebook->SetPageText(PAGE_DETAIL, page("FBOARDRESULT_TAB3"));
}

void BoardResultFrame::UpdateGUI()
{
    Err::Guard("BoardResultFrame::UpdateGUI()", [&] {
        const wxFont font = TheFonts().GetDefaultFont(wxFONTWEIGHT_NORMAL);
        notebook->SetFont(font);
        GetTopCheckBox()->SetFont(font);
        SetFont(font);
        previousButton->SetFont(font);
        nextButton->SetFont(font);
        playedPage->UpdateFonts();
        fieldPage->UpdateFonts();
        detailPage->UpdateFonts();
        // The new fonts change the size of tabs and buttons, so the sizers run again before the
        // check box is put in its place.
        Layout();
        PlaceTopCheckBox();
        Refresh();
    });
}

// ChangeSelection, unlike SetSelection, sends no page events, so OnPageChanged does not run. A
// caller that opens a page this way has to fill it itself, as ShowGameDetail does.
void BoardResultFrame::ChangePage(int page)
{
    if (notebook->GetSelection() != page)
        notebook->ChangeSelection(static_cast<size_t>(page));
}

// ---- the owner of the lists ----------------------------------------------------

ClientUser* BoardResultFrame::GetUser() const
{
    return host ? host->GetUser() : nullptr;
}

ServerCommand* BoardResultFrame::GetServerCommand()
{
    return host ? host->GetServerCommand() : nullptr;
}

bool BoardResultFrame::IsCompetition() const
{
    return activity && activity->type == ACTIVITY_COMPETITION;
}

GameLinkPlace BoardResultFrame::GetLinkPlace() const
{
    GameLinkPlace place;
    if (TheConfig().currentClub) {
        place.server = TheConfig().currentClub->GetCurrentHost().name.utf8_string();
        place.clubCode = TheConfig().currentClub->code.utf8_string();
    }
    // -1 stands for no activity. Without a current club the server and the club code keep their
    // default values.
    place.activityType = activity ? activity->type : -1;
    return place;
}

void BoardResultFrame::EditScore(wxWindow* parent, const CHistory& game)
{
    ServerCommand* command = GetServerCommand();
    if (!command || !game.board)
        return;
    // The reply may come after the game or this window went: both are looked
    // up again when it does.
    const int boardId = game.board->id;
    const int gameId = game.id;
    wxWeakRef<BoardResultFrame> self(this);
    CorrectScore(parent, game, *command, [self, boardId, gameId](const CHistory& corrected) {
        if (!self || !self->activity || !self->activity->GetBoards())
            return;
        // The lookup goes to the activity held when the reply comes, not the one held when the
        // dialog opened. If the window has moved to an activity without this board or game, the
        // correction is dropped here.
        const std::shared_ptr<CBoard> board = self->activity->GetBoards()->FindBoard(boardId);
        CHistory* held = board ? board->FindHistory(gameId) : nullptr;
        if (!held)
            return;
        // The held record is changed in place, so the pages can go on comparing games by address.
        // The update that follows leaves the user on the open page.
        resultentry::CopyCorrection(corrected, *held);
        self->UpdateGame(*held, true);
    });
}

void BoardResultFrame::ShowServerLog(const CHistory& game)
{
    if (host)
        host->ShowServerLog(game);
}

void BoardResultFrame::ShowIdentity(const std::string& name)
{
    if (host)
        host->ShowIdentity(name);
}

// Null when nothing is selected or when the store no longer has the board or the game. The store
// owns the record, so the pointer should be fetched again after anything that may change the store
// or the activity.
const CHistory* BoardResultFrame::GetCurrentGame() const
{
    if (!hasCurrentGame || !activity || !activity->GetBoards())
        return nullptr;
    const std::shared_ptr<CBoard> board = activity->GetBoards()->FindBoard(currentBoardId);
    return board ? board->FindHistory(currentGameId) : nullptr;
}

// Compares the address and not just the id: a board object of another activity is not held even
// when its id equals that of a board in this store.
bool BoardResultFrame::IsHeld(const CBoard& board) const
{
    BoardStore* store = activity ? activity->GetBoards() : nullptr;
    return store && store->FindBoard(board.id).get() == &board;
}

// Makes the window show the activity a board belongs to. If the main window has moved from
// activity A to B and then reports a board of B, the board is not held, B is taken from the host
// and loaded, and the result is true. A board found in neither gives false, and the callers then
// ignore it.
bool BoardResultFrame::Follow(const CBoard& board)
{
    if (IsHeld(board))
        return true;
    std::shared_ptr<ActivityProcess> current = host ? host->GetCurrentActivity() : nullptr;
    if (current && current != activity) {
        // The game shown stays current when the new activity holds it.
        const bool had = hasCurrentGame;
        // Copied now because SetActivityProcess clears the window, and SelectGame(nullptr) sets
        // both ids to 0.
        const int boardId = currentBoardId;
        const int gameId = currentGameId;
        SetActivityProcess(std::move(current));
        if (had)
            if (const std::shared_ptr<CBoard> same = activity->GetBoards()->FindBoard(boardId))
                if (const CHistory* game = same->FindHistory(gameId))
                    SelectGame(game);
    }
    return IsHeld(board);
}

// Makes a game current, or none for null. A game without a board, or whose board is not held,
// counts as null, so the stored ids come from a board of this activity. It sets the title and the
// marked row but does not fill the field or detail page; callers do that.
void BoardResultFrame::SelectGame(const CHistory* game)
{
    if (game && (!game->board || !IsHeld(*game->board)))
        game = nullptr;
    hasCurrentGame = game != nullptr;
    currentBoardId = game ? game->board->id : 0;
    currentGameId = game ? game->id : 0;
    if (game && game->board)
        SetTitle(wxString::Format("%s - %s %d", Tr("FBOARDRESULT_TITLE"),
                                  wxString::FromUTF8(TheLanguage().GetScoringName(game->board->scoring)),
                                  game->board->number));
    else
        SetTitle(Tr("FBOARDRESULT_TITLE"));
    // The game's board is where "<" and ">" start from, also when the list
    // had nothing selected yet.
    if (game && game->board && playedPage->GetSelectedBoard() != game->board)
        playedPage->MarkBoard(game->board);
    // Last, since MarkBoard may just have moved the row that the arrows start from.
    UpdateArrows();
}

void BoardResultFrame::UpdateArrows()
{
    previousButton->Enable(playedPage->HasPrevious());
    nextButton->Enable(playedPage->HasNext());
}

// Empties the detail page and sends the request without waiting for the reply. With no command or
// no board nothing is sent and the page stays empty.
void BoardResultFrame::AskForRecord(const CHistory& game)
{
    detailPage->Clear();
    if (ServerCommand* command = GetServerCommand())
        if (game.board)
            command->HistoryResult(game.board->id, game.id);
}

void BoardResultFrame::ShowDetail(const CHistory& game, bool update)
{
    // RemoveBoard and RemoveGame hide this page when the current game goes, so it has to be shown
    // again before it is filled.
    detailPage->Show();
    detailPage->ShowGame(&game, update);
}

// Null means the game that is already current. A game of a board not held is ignored and leaves
// the selection as it was.
void BoardResultFrame::ShowGameDetail(const CHistory* game)
{
    if (game && (!game->board || !IsHeld(*game->board)))
        return;
    if (game)
        SelectGame(game);
    const CHistory* current = GetCurrentGame();
    if (!current)
        return;
    // With all players known the detail is filled first and its page opened after. Otherwise just
    // the request goes out and the open page stays open.
    if (current->HasAllPlayers()) {
        wxBusyCursor busy;
        ShowDetail(*current, false);
        ChangePage(PAGE_DETAIL);
    } else {
        AskForRecord(*current);
    }
}

void BoardResultFrame::ShowGameDetail(const CHistory& game)
{
    ShowGameDetail(&game);
}

void BoardResultFrame::ShowGameDetailRaised(const CHistory* game)
{
    if (!game)
        return;
    if (host)
        host->ShowGameDetail(*game);
    else
        ShowGameDetail(game);
}

// ---- events --------------------------------------------------------------------

void BoardResultFrame::OnPageChanged(wxBookCtrlEvent& event)
{
    // Notebook events travel up through the parent windows, so one from another notebook with the
    // same ID could arrive here. It is passed on untouched.
    if (event.GetEventObject() != notebook) {
        event.Skip();
        return;
    }
    const CHistory* currentGame = GetCurrentGame();
    switch (event.GetSelection()) {
    case PAGE_BOARDS:
        if (!currentGame) {
            const CBoard* board = playedPage->GetSelectedBoard();
            SelectGame(board ? board->GetCurrentHistory() : nullptr);
        }
        break;
    case PAGE_FIELD:
        fieldPage->ShowBoard(currentGame, true);
        break;
    case PAGE_DETAIL:
        // The return skips ShowDetail, so the page stays as AskForRecord emptied it and does not
        // show half a record.
        if (currentGame && currentGame->names[0].empty()) {
            // An incomplete record: asked once, shown when it arrives.
            AskForRecord(*currentGame);
            return;
        }
        if (currentGame)
            ShowDetail(*currentGame, false);
        else
            detailPage->ShowGame(nullptr, false);
        break;
    default:
        break;
    }
    event.Skip();
}

void BoardResultFrame::OnPrevious(wxCommandEvent&)
{
    playedPage->SelectPrevious();
    // Read after the list has moved, so that the open page is refreshed for the game current now
    // and not for the one left behind.
    const CHistory* currentGame = GetCurrentGame();
    if (currentGame && currentGame->board)
        UpdateBoard(*currentGame->board);
}

void BoardResultFrame::OnNext(wxCommandEvent&)
{
    playedPage->SelectNext();
    const CHistory* currentGame = GetCurrentGame();
    if (currentGame && currentGame->board)
        UpdateBoard(*currentGame->board);
}

// ---- from the main window ------------------------------------------------------

void BoardResultFrame::Clear()
{
    SelectGame(nullptr);
    playedPage->Clear();
    fieldPage->Clear();
    detailPage->Clear();
    // After the pages: the board list was given plain pointers to these results, and this vector
    // shares in their ownership.
    matchResults.clear();
    ChangePage(PAGE_BOARDS);
}

void BoardResultFrame::SetActivityProcess(std::shared_ptr<ActivityProcess> record)
{
    // The pages are emptied before the records of the activity let go may go.
    Clear();
    activity = std::move(record);
    Reload();
}

void BoardResultFrame::FollowCurrentActivity()
{
    SetActivityProcess(host ? host->GetCurrentActivity() : nullptr);
}

// Rebuilds the window from the store. Clear also opens the boards page, so a change of activity
// made through Follow ends there too. With no activity or no store the window stays empty.
void BoardResultFrame::Reload()
{
    Clear();
    BoardStore* store = activity ? activity->GetBoards() : nullptr;
    if (!store)
        return;
    // A copy: nothing below may change the store, but the list is walked whole.
    const auto boards = store->GetBoards();
    const CBoard* last = nullptr;
    for (const std::shared_ptr<CBoard>& board : boards) {
        playedPage->AddOrUpdateBoard(board.get(), true);
        if (const std::shared_ptr<MatchResultCache>& cache = store->GetMatchResults())
            if (std::shared_ptr<MatchResult> result = cache->Find(board->id)) {
                // The list gets a plain pointer, so the frame keeps a share of the result for as
                // long as the list may use it.
                matchResults.push_back(result);
                playedPage->SetMatchResult(result.get());
            }
        last = board.get();
    }
    // The last board decides. With boards 4, 5 and 6 the user's game on 6 becomes current; if 6
    // has none, this step selects nothing, even when 5 has one.
    if (last && last->GetCurrentHistory())
        SelectGame(last->GetCurrentHistory());
}

// Refreshes just the open page; the field and detail pages do so only when the board is that of
// the current game. The current game and the open page are read after Follow, which may change
// both.
void BoardResultFrame::UpdateBoard(const CBoard& board)
{
    if (!Follow(board))
        return;
    const CHistory* currentGame = GetCurrentGame();
    switch (notebook->GetSelection()) {
    case PAGE_BOARDS:
        playedPage->AddOrUpdateBoard(&board, false);
        // The list may have selected its first row, or grown past the
        // selected one.
        UpdateArrows();
        break;
    case PAGE_FIELD:
        if (currentGame && currentGame->board == &board)
            fieldPage->FillBoard(&board);
        break;
    case PAGE_DETAIL:
        if (currentGame && currentGame->board == &board)
            ShowDetail(*currentGame, true);
        break;
    default:
        break;
    }
}

// With updateOnly the data is refreshed and the user stays where he is. Without it the game is
// brought forward: selected in the boards list if that page is open, otherwise shown on the detail
// page, also when the field page was open.
void BoardResultFrame::UpdateGame(const CHistory& game, bool updateOnly)
{
    if (!game.board || !Follow(*game.board))
        return;
    if (!GetCurrentGame())
        SelectGame(&game);
    const CHistory* currentGame = GetCurrentGame();
    // The boards list has a row for the user's own play, so the game of another table does not
    // reach it.
    if (game.board && game.board->GetCurrentHistory() == &game) {
        playedPage->ShowGame(&game, !updateOnly);
        UpdateArrows();
    }
    const int page = notebook->GetSelection();
    if (updateOnly) {
        // The field page is kept up to date behind the boards page too, but only for the board of
        // the current game. The detail page needs the very same game.
        if (page == PAGE_BOARDS || page == PAGE_FIELD) {
            if (currentGame && currentGame->board == game.board)
                fieldPage->ShowBoard(&game, false);
        } else if (page == PAGE_DETAIL && currentGame == &game) {
            ShowDetail(game, true);
        }
        return;
    }
    if (page == PAGE_BOARDS) {
        SelectGame(&game);
        return;
    }
    ChangePage(PAGE_DETAIL);
    ShowDetail(game, true);
    SelectGame(&game);
}

// Must be called while the store still has the board: IsHeld looks it up there, and once it is
// gone the pages would keep their pointers to it.
void BoardResultFrame::RemoveBoard(const CBoard& board)
{
    if (!IsHeld(board))
        return;  // the pages show none of another activity's boards
    // Read before the pages drop the board, so the test below goes by the game that was current at
    // the call.
    const CHistory* currentGame = GetCurrentGame();
    playedPage->RemoveBoard(&board);
    fieldPage->RemoveBoard(&board);
    // The detail page may still hold a game that is no longer current.
    if (const CHistory* shown = detailPage->GetGame(); shown && shown->board == &board)
        detailPage->Clear();
    if (currentGame && currentGame->board == &board) {
        detailPage->Clear();
        detailPage->Hide();
        SelectGame(nullptr);
    }
    UpdateArrows();
}

// As with RemoveBoard, the game must still be in the store, or GetCurrentGame could not find it
// and the selection would not be replaced.
void BoardResultFrame::RemoveGame(const CHistory& game)
{
    if (!game.board || !IsHeld(*game.board))
        return;
    const CHistory* currentGame = GetCurrentGame();
    // Comes before the test of the field's rows below, which has to see the field without this
    // game.
    fieldPage->RemoveGame(&game);
    if (detailPage->GetGame() == &game)
        detailPage->Clear();
    // The user's own row goes only with his own play of the board, and only
    // while the field does not show that board with rows left.
    if (game.board && fieldPage->GetRowOfBoard(game.board) == 0 && game.board->GetCurrentHistory() == &game)
        playedPage->RemoveBoard(game.board);
    UpdateArrows();
    if (currentGame != &game)
        return;
    detailPage->Clear();
    detailPage->Hide();
    switch (notebook->GetSelection()) {
    case PAGE_BOARDS: {
        const CBoard* board = playedPage->GetSelectedBoard();
        const CHistory* play = board ? board->GetCurrentHistory() : nullptr;
        // The row of the board may have been kept, and its play may be the game now going. That
        // one must not become current again.
        SelectGame(play == &game ? nullptr : play);
        break;
    }
    case PAGE_FIELD:
        SelectGame(fieldPage->GetSelectedGame());
        break;
    default:
        SelectGame(nullptr);
        break;
    }
}

// Keeps a share of the result, hands the list a plain pointer and opens the boards page. Null is
// ignored.
void BoardResultFrame::SetMatchResult(std::shared_ptr<MatchResult> result)
{
    if (!result)
        return;
    // Compares pointers, not contents: the same object sent twice is held once, while a new object
    // for the same board is added beside the old one until Clear.
    if (std::find(matchResults.begin(), matchResults.end(), result) == matchResults.end())
        matchResults.push_back(result);
    playedPage->SetMatchResult(result.get());
    UpdateArrows();
    ChangePage(PAGE_BOARDS);
}

void BoardResultFrame::OnSearchResult(int boardId, const std::string& player, int result)
{
    fieldPage->OnSearchResult(boardId, player, result);
}
