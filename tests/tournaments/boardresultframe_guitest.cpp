// The board-results window under Xvfb over a real board store: the reload
// for an activity, the current game with its title and buttons, records
// asked from the server when their players are missing, the open page
// following results and records, erasures, match results, the user's keys
// in the lists while their rows come, and how the window hides.
#include "controls/labellistbox.h"
#include "controls/listselection.h"
#include "support/eventpump.h"
#include "support/fakegameserverlog.h"
#include "support/fakeloggedonuser.h"
#include "support/fakeserverlink.h"
#include "support/fakewindowplacement.h"
#include "support/fakeuseractions.h"
#include "support/gtkkeys.h"
#include "model/activityprocess.h"
#include "model/boardstore.h"
#include "model/matchresult.h"
#include "protocol/support/fakes.cpp"
#include "table/gamefieldpanel.h"
#include "table/gameplayedpanel.h"
#include "table/gamedetailpanel.h"
#include "table/support/playedboardshome.h"
#include "tournaments/boardresultframe.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/notebook.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class RecordingResultsHost : public BoardResultHost,
                             public FakeLoggedOnUser,
                             public FakeServerLink,
                             public FakeWindowPlacement,
                             public FakeUserActions,
                             public FakeGameServerLog {
public:
    RecordingResultsHost()
    {
        FakeWindowPlacement::log = &calls;
        FakeUserActions::log = &calls;
        FakeGameServerLog::log = &calls;
    }
    // The user and the sender of that home.
    void SetHome(PlayedBoardsHome& home)
    {
        other = &home.owner.user;
        command = &home.command;
    }

    std::vector<std::string> calls;

    void ShowGameDetail(const CHistory& game) override
    {
        calls.push_back("ShowGameDetail " + RecordingPlayedOwner::Name(&game));
    }
    std::shared_ptr<ActivityProcess> GetCurrentActivity() override { return current; }

    std::shared_ptr<ActivityProcess> current;
};

class BoardResults : public ::testing::Test {
protected:
    void SetUp() override
    {
        main = new wxFrame(nullptr, wxID_ANY, "main");
        window = new BoardResultFrame(main, BoardResultFrame::ID_FRAME, "BoardResultFrame");
        auto owned = std::make_unique<RecordingResultsHost>();
        host = owned.get();
        host->SetHome(home);
        window->SetHost(std::move(owned));
        host->calls.clear();
        host->current = activity;
        activity->type = 2;
    }
    void TearDown() override
    {
        window->Clear();
        window->Close(true);
        main->Destroy();
        PumpEvents();
    }

    // A stored board numbered n with the user's finished play (id n * 10,
    // all four players known unless said) and another table's play (n * 10 + 1).
    CBoard* Stored(int number, bool complete = true) { return Stored(*activity, number, complete); }
    // The window on the activity, then boards 1 to count played and shown.
    std::vector<CBoard*> ShowBoards(int count)
    {
        window->SetActivityProcess(activity);
        std::vector<CBoard*> boards;
        for (int number = 1; number <= count; ++number) {
            boards.push_back(Stored(number));
            window->UpdateBoard(*boards.back());
        }
        return boards;
    }
    static CBoard* Stored(ActivityProcess& where, int number, bool complete = true)
    {
        std::shared_ptr<CBoard> board = where.GetBoards()->CreateBoard(number);
        board->number = number;
        board->scoring = 3;
        PlaySpec own;
        own.id = number * 10;
        if (!complete)
            own.north.clear();
        AddOwnPlay(*board, own);
        PlaySpec other;
        other.id = number * 10 + 1;
        other.north = "x";
        AddPlay(*board, other);
        return board.get();
    }
    std::string PlayedRows() const
    {
        std::string out;
        LabelListBox* list = window->GetPlayedPanel()->GetList();
        for (unsigned row = 0; row < list->GetCount(); ++row) {
            const auto* board = static_cast<const CBoard*>(list->GetItemData(row));
            out += (out.empty() ? "" : " ") + (board ? "B" + std::to_string(board->number) : std::string("R"));
        }
        return out;
    }
    std::string Current() const { return RecordingPlayedOwner::Name(window->GetCurrentGame()); }
    int Page() const { return window->GetNotebook()->GetSelection(); }

    PlayedBoardsHome home;
    std::shared_ptr<ActivityProcess> activity = std::make_shared<ActivityProcess>();
    wxFrame* main = nullptr;
    BoardResultFrame* window = nullptr;
    RecordingResultsHost* host = nullptr;
};

}  // namespace

// Keys in the played boards before the first board came stay in the list;
// the board that comes is current and Return shows it, as a double click
// does. In a board's field the play the user moved to stays selected, by
// the play, when a late result of the board fills the field again.
TEST_F(BoardResults, TheListsKeepTheKeysWhileTheirRowsAreOnTheirWay)
{
    window->SetActivityProcess(activity);
    window->Show();
    ASSERT_TRUE(PumpUntilDrawn(window));
    const auto press = [&](unsigned key) {
        ASSERT_TRUE(gtkkeys::Press(window->GetHandle(), key));
        PumpEvents();
    };
    const auto details = [&] {
        std::vector<std::string> shown;
        for (const std::string& call : host->calls)
            if (call.rfind("ShowGameDetail", 0) == 0)
                shown.push_back(call);
        host->calls.clear();
        return shown;
    };
    LabelListBox* played = window->GetPlayedPanel()->GetList();
    played->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return listselection::HasKeyboard(*played); }));
    for (unsigned key : {gtkkeys::DOWN, gtkkeys::UP, gtkkeys::RETURN}) {
        press(key);
        EXPECT_TRUE(listselection::HasKeyboard(*played)) << key;
    }
    EXPECT_EQ(std::vector<std::string>{}, details());

    CBoard* board = Stored(5);
    window->UpdateBoard(*board);
    EXPECT_TRUE(listselection::HasKeyboard(*played));
    EXPECT_EQ(0, listselection::CurrentRow(*played));
    press(gtkkeys::RETURN);
    EXPECT_EQ(std::vector<std::string>{"ShowGameDetail 5/50"}, details());
    EXPECT_TRUE(listselection::HasKeyboard(*played));

    // What the main window does with it; then the user opens the field.
    window->ShowGameDetail(*board->GetCurrentHistory());
    window->GetNotebook()->SetSelection(BoardResultFrame::PAGE_FIELD);
    PumpEvents();
    LabelListBox* field = window->GetFieldPanel()->GetList();
    ASSERT_EQ(2u, field->GetCount());
    field->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return listselection::HasKeyboard(*field); }));
    const auto selectedPlay = [&] {
        const long row = listselection::CurrentRow(*field);
        return row >= 0 ? static_cast<const CHistory*>(field->GetItemData(static_cast<unsigned>(row)))->id : -1;
    };
    ASSERT_EQ(50, selectedPlay());
    press(listselection::CurrentRow(*field) == 0 ? gtkkeys::DOWN : gtkkeys::UP);
    ASSERT_EQ(51, selectedPlay());

    PlaySpec late;
    late.id = 52;
    late.score = 450;
    AddPlay(*board, late);
    window->UpdateBoard(*board);
    ASSERT_EQ(3u, field->GetCount());
    EXPECT_EQ(51, selectedPlay());
    EXPECT_TRUE(listselection::HasKeyboard(*field));
    details();
    press(gtkkeys::RETURN);
    EXPECT_EQ(std::vector<std::string>{"ShowGameDetail 5/51"}, details());
}

TEST_F(BoardResults, BuiltHiddenWithItsPagesAndHidesOnClose)
{
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(window->GetName(), "BoardResultFrame");
    EXPECT_EQ(window->GetTitle(), "Board Results");
    EXPECT_EQ(window->GetNotebook()->GetPageCount(), 3u);
    EXPECT_EQ(window->GetNotebook()->GetPageText(0), "Boards");
    EXPECT_FALSE(window->GetPreviousButton()->IsEnabled());

    window->Show();
    window->GetTopCheckBox()->SetValue(true);
    wxCommandEvent tick(wxEVT_CHECKBOX, BoardResultFrame::ID_TOP);
    window->GetEventHandler()->ProcessEvent(tick);
    EXPECT_EQ((std::vector<std::string>{"float on"}), host->calls);
    // F7 (the hidden Close button's command) hides; a minimised main window keeps it.
    host->minimised = true;
    wxCommandEvent f7(wxEVT_MENU, BoardResultFrame::ID_CLOSE);
    window->GetEventHandler()->ProcessEvent(f7);
    EXPECT_TRUE(window->IsShown());
    host->minimised = false;
    window->GetEventHandler()->ProcessEvent(f7);
    EXPECT_FALSE(window->IsShown());
}

TEST_F(BoardResults, ReloadListsTheStoredBoardsAndSelectsTheLast)
{
    window->SetActivityProcess(activity);
    EXPECT_EQ(PlayedRows(), "");
    EXPECT_EQ(Current(), "none");

    Stored(1);
    CBoard* live = Stored(2);
    live->SetCurrentHistory(CBoard::LIVE_ID);  // being played: no row
    Stored(3);
    activity->GetBoards()->GetMatchResults()->GetOrCreate(1)->ownResult = 4;
    window->SetActivityProcess(activity);
    EXPECT_EQ(PlayedRows(), "B1 R B3");
    EXPECT_EQ(Current(), "3/30");
    EXPECT_EQ(window->GetTitle(), "Board Results - Teams 3");
    EXPECT_TRUE(window->GetPreviousButton()->IsEnabled());
    EXPECT_FALSE(window->GetNextButton()->IsEnabled());

    // Previous moves over board rows only and follows the open page.
    wxCommandEvent previous(wxEVT_BUTTON, BoardResultFrame::ID_PREVIOUS);
    window->GetEventHandler()->ProcessEvent(previous);
    EXPECT_EQ(Current(), "1/10");
    EXPECT_FALSE(window->GetPreviousButton()->IsEnabled());
    EXPECT_TRUE(window->GetNextButton()->IsEnabled());
}

TEST_F(BoardResults, IncompleteRecordIsAskedOnceAndShownWhenItArrives)
{
    CBoard* board = Stored(4, false);
    window->SetActivityProcess(activity);
    home.Sent();
    CHistory* own = board->GetCurrentHistory();
    window->ShowGameDetail(*own);
    EXPECT_EQ((std::vector<std::string>{"41|4|40$"}), home.Sent());
    EXPECT_EQ(window->GetDetailPanel()->GetGame(), nullptr);
    EXPECT_EQ(Page(), BoardResultFrame::PAGE_BOARDS);

    // The record arrives (not update-only) on the Fields page: the detail
    // page opens with it.
    window->GetNotebook()->SetSelection(BoardResultFrame::PAGE_FIELD);
    PumpEvents();
    own->names[0] = "n";
    window->UpdateGame(*own, false);
    EXPECT_EQ(Page(), BoardResultFrame::PAGE_DETAIL);
    EXPECT_EQ(window->GetDetailPanel()->GetGame(), own);
    EXPECT_EQ(Current(), "4/40");

    // A complete record is shown at once.
    CHistory* other = board->FindHistory(41);
    window->ShowGameDetail(*other);
    EXPECT_TRUE(home.Sent().empty());
    EXPECT_EQ(window->GetDetailPanel()->GetGame(), other);
}

TEST_F(BoardResults, ResultsUpdateTheOpenPage)
{
    CBoard* board = Stored(5);
    window->SetActivityProcess(activity);
    window->GetNotebook()->SetSelection(BoardResultFrame::PAGE_FIELD);
    PumpEvents();
    EXPECT_EQ(window->GetFieldPanel()->GetList()->GetCount(), 2u);
    PlaySpec late;
    late.id = 52;
    AddPlay(*board, late);
    window->UpdateBoard(*board);
    EXPECT_EQ(window->GetFieldPanel()->GetList()->GetCount(), 3u);
    // Double click in the field: the main window shows the detail.
    window->GetFieldPanel()->GetList()->SetSelection(0);
    wxCommandEvent click(wxEVT_LISTBOX_DCLICK, GameFieldPanel::ID_LIST);
    click.SetEventObject(window->GetFieldPanel()->GetList());
    window->GetFieldPanel()->GetList()->GetEventHandler()->ProcessEvent(click);
    ASSERT_EQ(host->calls.size(), 1u);
    EXPECT_EQ(host->calls[0].rfind("ShowGameDetail 5/", 0), 0u) << host->calls[0];
}

TEST_F(BoardResults, ErasuresKeepWhatIsStillTrue)
{
    CBoard* b6 = Stored(6);
    CBoard* b7 = Stored(7);
    window->SetActivityProcess(activity);
    EXPECT_EQ(PlayedRows(), "B6 B7");

    // Another table's play of board 6 goes: the user's own row stays (the
    // field does not show board 6).
    window->RemoveGame(*b6->FindHistory(61));
    b6->RemoveHistory(61);
    EXPECT_EQ(PlayedRows(), "B6 B7");
    // The user's own play goes: its row goes.
    window->RemoveGame(*b6->GetCurrentHistory());
    b6->RemoveHistory(60);
    EXPECT_EQ(PlayedRows(), "B7");

    // The detail page lets go of an erased game that is no longer current.
    window->ShowGameDetail(*b7->FindHistory(71));
    window->SelectGame(b7->GetCurrentHistory());
    ASSERT_EQ(window->GetDetailPanel()->GetGame(), b7->FindHistory(71));
    window->RemoveGame(*b7->FindHistory(71));
    EXPECT_EQ(window->GetDetailPanel()->GetGame(), nullptr);
    b7->RemoveHistory(71);

    // Erasing the current game's board empties and hides the detail and
    // resets the title.
    window->ShowGameDetail(*b7->GetCurrentHistory());
    EXPECT_EQ(Current(), "7/70");
    window->RemoveBoard(*b7);
    EXPECT_EQ(PlayedRows(), "");
    EXPECT_EQ(Current(), "none");
    EXPECT_EQ(window->GetTitle(), "Board Results");
    EXPECT_FALSE(window->GetDetailPanel()->IsShown());
    EXPECT_EQ(window->GetDetailPanel()->GetGame(), nullptr);
}

TEST_F(BoardResults, MatchResultsNotKeptByTheStoreStayValid)
{
    CBoard* b8 = Stored(8);
    window->SetActivityProcess(activity);
    window->GetNotebook()->SetSelection(BoardResultFrame::PAGE_FIELD);
    PumpEvents();
    {
        auto result = std::make_shared<MatchResult>();
        result->key = 99;  // a board the store does not hold
        result->ownResult = 11;
        window->SetMatchResult(result);
    }
    EXPECT_EQ(Page(), BoardResultFrame::PAGE_BOARDS);
    EXPECT_EQ(PlayedRows(), "B8 R");
    // The row is drawn from the record the window keeps.
    window->GetPlayedPanel()->GetList()->RefreshAll();
    window->Show();
    PumpEvents();
    EXPECT_NE(window->GetPlayedPanel()->GetList()->GetString(1).Find("we 11 IMP"), wxNOT_FOUND);
    // Erasing a board reads every result row's board id.
    window->RemoveBoard(*b8);
    EXPECT_EQ(PlayedRows(), "R");
}

// A list of activities without the held one drops it from the collection:
// the window keeps it, with its boards and records, until it follows the
// current activity, which it does when a record of that one arrives.
TEST_F(BoardResults, HeldActivityOutlivesItsListingUntilTheWindowFollows)
{
    CBoard* first = Stored(1);
    window->UpdateGame(*first->GetCurrentHistory(), false);
    EXPECT_EQ(Current(), "1/10");
    std::weak_ptr<ActivityProcess> dropped = activity;
    auto remade = std::make_shared<ActivityProcess>();
    host->current = remade;
    activity.reset();
    ASSERT_FALSE(dropped.expired()) << "the window let go of the activity it shows";
    EXPECT_EQ(Current(), "1/10");

    // Board 1 again, in the remade activity: the window shows that one.
    CBoard* again = Stored(*remade, 1);
    window->UpdateGame(*again->FindHistory(11), true);
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(window->GetActivityProcess(), remade);
    EXPECT_EQ(window->GetCurrentGame(), again->GetCurrentHistory());
    EXPECT_EQ(PlayedRows(), "B1");

    // Records of an activity that is neither shown nor current are not taken.
    ActivityProcess stray;
    CBoard* strayBoard = Stored(stray, 2);
    window->UpdateBoard(*strayBoard);
    window->UpdateGame(*strayBoard->GetCurrentHistory(), false);
    window->ShowGameDetail(*strayBoard->GetCurrentHistory());
    window->RemoveBoard(*strayBoard);
    EXPECT_EQ(PlayedRows(), "B1");
    EXPECT_EQ(window->GetCurrentGame(), again->GetCurrentHistory());
}

TEST_F(BoardResults, PreviousAndNextStartFromTheGameShownWithoutASelection)
{
    const std::vector<CBoard*> boards = ShowBoards(3);
    ASSERT_EQ(PlayedRows(), "B1 B2 B3");
    struct Case {
        int board;
        bool previous, next;
    };
    for (const Case& c : {Case{1, false, true}, Case{2, true, true}, Case{3, true, false}}) {
        SCOPED_TRACE(c.board);
        window->GetPlayedPanel()->GetList()->SetSelection(wxNOT_FOUND);
        window->SelectGame(boards[c.board - 1]->GetCurrentHistory());
        EXPECT_EQ(c.previous, window->GetPreviousButton()->IsEnabled());
        EXPECT_EQ(c.next, window->GetNextButton()->IsEnabled());
    }
    // ">" from board 1 goes to board 2.
    window->GetPlayedPanel()->GetList()->SetSelection(wxNOT_FOUND);
    window->SelectGame(boards[0]->GetCurrentHistory());
    wxCommandEvent next(wxEVT_BUTTON, BoardResultFrame::ID_NEXT);
    window->GetEventHandler()->ProcessEvent(next);
    EXPECT_EQ(Current(), "2/20");
}

TEST_F(BoardResults, ArrowsFollowTheBoardsThatArriveWhileTheWindowIsOpen)
{
    // Opened before any result: the list selects its first row by itself.
    const std::vector<CBoard*> boards = ShowBoards(3);
    ASSERT_EQ(PlayedRows(), "B1 B2 B3");
    ASSERT_EQ(0, window->GetPlayedPanel()->GetList()->GetSelection());
    EXPECT_FALSE(window->GetPreviousButton()->IsEnabled());
    EXPECT_TRUE(window->GetNextButton()->IsEnabled()) << "boards after the selected one";
    wxCommandEvent next(wxEVT_BUTTON, BoardResultFrame::ID_NEXT);
    window->GetEventHandler()->ProcessEvent(next);
    EXPECT_EQ(Current(), "2/20");
    EXPECT_TRUE(window->GetPreviousButton()->IsEnabled());

    // The rows after the selected one erased: nothing further to go to.
    window->RemoveBoard(*boards[2]);
    EXPECT_EQ(PlayedRows(), "B1 B2");
    EXPECT_FALSE(window->GetNextButton()->IsEnabled());
    EXPECT_TRUE(window->GetPreviousButton()->IsEnabled());
}

TEST_F(BoardResults, TheOpenPageIsMarkedOnItsTab)
{
    // GTK draws no mark on the open tab of a notebook without a border that
    // has a colour of its own: the white belongs to the pages.
    EXPECT_FALSE(window->GetNotebook()->UseBgCol());
    for (size_t page = 0; page < window->GetNotebook()->GetPageCount(); ++page)
        EXPECT_EQ(wxColour(255, 255, 255), window->GetNotebook()->GetPage(page)->GetBackgroundColour()) << page;
    window->Show();
    for (int page : {BoardResultFrame::PAGE_FIELD, BoardResultFrame::PAGE_DETAIL, BoardResultFrame::PAGE_BOARDS}) {
        window->GetNotebook()->SetSelection(page);
        PumpEvents();
        EXPECT_EQ(page, Page());
        EXPECT_TRUE(window->GetNotebook()->GetPage(page)->IsShownOnScreen()) << page;
    }
}
