// The played-boards list, the field of a board and the played-game dialog
// as real windows under Xvfb: rows, order and selection as tables of cases,
// the owner told of selections and double clicks, the player search with
// its exact request, and the dialog's number check.
#include "controls/labellistbox.h"
#include "controls/support/modaltesting.h"
#include "model/activitytype.h"
#include "support/eventpump.h"
#include "model/matchresult.h"
#include "protocol/support/fakes.cpp"
#include "table/gamefieldpanel.h"
#include "table/gameplayedpanel.h"
#include "table/support/playedboardshome.h"
#include "table/viewplayedgamedialog.h"
#include "model/utf8.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Drives the played-boards list, the field of a board and the played-game dialog as live widgets
// and reads back what they show. PlayedBoards makes a frame with a GamePlayedPanel for each test
// and owns the boards and results that the rows refer to; Field builds on it with a GameFieldPanel
// and one board with several plays. Tests call the panels or send them wx events, then compare
// Rows(), a short text of the list with the selection in brackets, and home.owner.calls, the
// record of what the owner was told. Requests to the server are read through home.Sent().
class PlayedBoards : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = new wxFrame(nullptr, wxID_ANY, "results", wxDefaultPosition, wxSize(600, 500));
        played = new GamePlayedPanel(window, 10061);
        played->SetOwner(&home.owner);
        played->Clear();
        window->Show();
    }
    void TearDown() override
    {
        // Destroy on a frame only schedules its deletion. Pumping events here lets it happen while
        // the owner, boards and results used by the panels are still alive.
        window->Destroy();
        PumpEvents();
    }

    // A board numbered n whose own play (id n * 10) is finished.
    CBoard* Board(int number)
    {
        // The number serves as the id too, so board 2 has play 20 and the owner's record reads
        // 2/20. The vector holds pointers, so a board handed out earlier stays where it is when
        // the vector grows.
        boards.push_back(MakeBoard(number, number));
        PlaySpec play;
        play.id = number * 10;
        AddOwnPlay(*boards.back(), play);
        return boards.back().get();
    }
    MatchResult* Result(const CBoard* board)
    {
        results.push_back(std::make_unique<MatchResult>());
        // The key is the board's id; it is what ties a result to its board when the list looks for
        // the row to put it under.
        results.back()->key = board->id;
        return results.back().get();
    }
    // Rows as the board number ("B7") or "R" for a match-result row, the
    // selected one in brackets.
    std::string Rows() const
    {
        std::string out;
        LabelListBox* list = played->GetList();
        for (unsigned row = 0; row < list->GetCount(); ++row) {
            // A match-result row carries no board as its item data, so a null pointer marks it and
            // gives R.
            const auto* board = static_cast<const CBoard*>(list->GetItemData(row));
            std::string cell = board ? "B" + std::to_string(board->number) : "R";
            if (static_cast<int>(row) == list->GetSelection())
                cell = "[" + cell + "]";
            out += (out.empty() ? "" : " ") + cell;
        }
        // Each reading of the rows also checks that the panel's own item list has kept step with
        // the list box.
        EXPECT_EQ(list->GetCount(), played->GetItems().size());
        return out;
    }

    PlayedBoardsHome home;
    wxFrame* window = nullptr;
    GamePlayedPanel* played = nullptr;
    std::vector<std::unique_ptr<CBoard>> boards;
    std::vector<std::unique_ptr<MatchResult>> results;
};

}  // namespace

TEST_F(PlayedBoards, RowsFollowTheBoardsInTheOrderFirstSeen)
{
    CBoard* b1 = Board(1);
    CBoard* b2 = Board(2);
    CBoard* b3 = Board(3);
    // The flag asks for the row to be selected: b1 is selected first, b2 leaves that alone and b3
    // takes the selection over.
    played->AddOrUpdateBoard(b1, true);
    played->AddOrUpdateBoard(b2, false);
    played->AddOrUpdateBoard(b3, true);
    EXPECT_EQ(Rows(), "B1 B2 [B3]");
    EXPECT_EQ(played->GetCurrentBoard(), b3);
    // An update keeps the row's place; the current board stays selected.
    played->AddOrUpdateBoard(b1, false);
    EXPECT_EQ(Rows(), "B1 B2 [B3]");

    // A board whose own play is live, or that has none, gets no row; a row
    // it had goes.
    b2->SetCurrentHistory(CBoard::LIVE_ID);
    played->AddOrUpdateBoard(b2, false);
    EXPECT_EQ(Rows(), "B1 [B3]");
    auto empty = MakeBoard(9, 9);
    played->AddOrUpdateBoard(empty.get(), false);
    EXPECT_EQ(Rows(), "B1 [B3]");
    // Showing no game empties the whole list, the selected row included.
    played->ShowGame(nullptr, false);
    EXPECT_EQ(Rows(), "");
}

TEST_F(PlayedBoards, MatchResultsSitUnderTheirBoard)
{
    struct Case {
        const char* what;
        int selectedBoard;  // board number selected before, 0 none
        int resultOf;       // board number of the result
        const char* rows;
    };
    const Case cases[] = {
        // The fault once mended: the board row itself stays selected.
        {"own board row selected", 1, 1, "[B1] R B2 B3"},
        {"a later row selected moves with it", 3, 1, "B1 R B2 [B3]"},
        {"an earlier row selected stays", 1, 2, "[B1] B2 R B3"},
        {"result of the last board is appended", 2, 3, "B1 [B2] B3 R"},
        {"result of a board without a row is appended", 2, 9, "B1 [B2] B3 R"},
    };
    for (const Case& c : cases) {
        boards.clear();
        played->Clear();
        std::vector<CBoard*> made = {Board(1), Board(2), Board(3)};
        for (CBoard* board : made)
            played->AddOrUpdateBoard(board, board->number == c.selectedBoard);
        // Board 9 is never added to the list, so its result finds no row to sit under.
        auto other = MakeBoard(9, 9);
        // Board numbers start at 1 and the vector at 0: board 3 is made[2].
        const CBoard* owner = c.resultOf == 9 ? other.get() : made[c.resultOf - 1];
        // Inserting a row can shift the selected index without changing the board. With board 3
        // selected, a result under board 1 moves it from index 2 to 3, and the current board must
        // still be board 3.
        const CBoard* before = played->GetCurrentBoard();
        played->SetMatchResult(Result(owner));
        EXPECT_EQ(Rows(), c.rows) << c.what;
        EXPECT_EQ(played->GetCurrentBoard(), before) << c.what;
    }
}

TEST_F(PlayedBoards, ResultRowsChangeInPlaceAndGoWithTheirBoard)
{
    CBoard* b1 = Board(1);
    CBoard* b2 = Board(2);
    played->AddOrUpdateBoard(b1, true);
    played->AddOrUpdateBoard(b2, false);
    MatchResult* result = Result(b1);
    result->ownResult = 3;
    played->SetMatchResult(result);
    result->ownResult = 7;
    // The same result set again must rewrite its row, not add a second one; index 1 is the row
    // under board 1.
    played->SetMatchResult(result);
    EXPECT_EQ(Rows(), "[B1] R B2");
    EXPECT_NE(played->GetList()->GetString(1).Find("we 7 IMP"), wxNOT_FOUND);
    // The board takes its result row with it, and the selection does not pass on to board 2.
    played->RemoveBoard(b1);
    EXPECT_EQ(Rows(), "B2");
    EXPECT_EQ(played->GetCurrentBoard(), nullptr);
}

TEST_F(PlayedBoards, NavigationSkipsResultRows)
{
    CBoard* b1 = Board(1);
    CBoard* b2 = Board(2);
    CBoard* b3 = Board(3);
    for (CBoard* board : {b1, b2, b3})
        played->AddOrUpdateBoard(board, false);
    played->SetMatchResult(Result(b1));
    played->SetMatchResult(Result(b2));
    // Nothing selected: neither way.
    played->GetList()->SetSelection(-1);
    EXPECT_FALSE(played->HasPrevious());
    EXPECT_FALSE(played->HasNext());
    played->SelectRow(0);
    EXPECT_EQ(Rows(), "[B1] R B2 R B3");
    EXPECT_FALSE(played->HasPrevious());
    EXPECT_TRUE(played->HasNext());
    // Dropping the calls made so far leaves just the three steps below in the record.
    home.owner.calls.clear();
    // The step goes from index 0 to 2, over the result row at 1, and the owner hears of the board
    // reached.
    played->SelectNext();
    EXPECT_EQ(Rows(), "B1 R [B2] R B3");
    played->SelectNext();
    EXPECT_EQ(Rows(), "B1 R B2 R [B3]");
    EXPECT_FALSE(played->HasNext());
    played->SelectPrevious();
    EXPECT_EQ(Rows(), "B1 R [B2] R B3");
    EXPECT_EQ((std::vector<std::string>{"Select 2/20", "Select 3/30", "Select 2/20"}), home.owner.calls);
    // A result row selected by the user: no board.
    played->GetList()->SetSelection(3);
    EXPECT_EQ(played->GetSelectedBoard(), nullptr);
}

TEST_F(PlayedBoards, SelectionAndDoubleClickReachTheOwner)
{
    CBoard* b1 = Board(1);
    played->AddOrUpdateBoard(b1, false);
    played->SetMatchResult(Result(b1));
    home.owner.calls.clear();
    auto send = [&](wxEventType type, int row) {
        // Setting the selection from code sends no event in wx, so the state a real click would
        // leave is set first and the event is then sent by hand.
        played->GetList()->SetSelection(row);
        wxCommandEvent event(type, GamePlayedPanel::ID_LIST);
        event.SetInt(row);
        event.SetEventObject(played->GetList());
        played->GetList()->GetEventHandler()->ProcessEvent(event);
    };
    send(wxEVT_LISTBOX, 0);
    send(wxEVT_LISTBOX_DCLICK, 0);
    // Row 1 is the match result: neither its selection nor its double click may reach the owner,
    // so four events leave two calls.
    send(wxEVT_LISTBOX, 1);
    send(wxEVT_LISTBOX_DCLICK, 1);
    EXPECT_EQ((std::vector<std::string>{"Select 1/10", "Raised 1/10"}), home.owner.calls);
}

// ---- the field of a board ------------------------------------------------------

namespace {

// Adds the field panel to the base fixture, with board 7 (id 70) holding the plays of ann, bob and
// the user n. Its Rows() hides the one of the base and reads plays, not boards, from the item
// data.
class Field : public PlayedBoards {
protected:
    void SetUp() override
    {
        // The base must run first: it creates the window that the field panel is placed in.
        PlayedBoards::SetUp();
        field = new GameFieldPanel(window, 10062);
        field->SetOwner(&home.owner);
        board = MakeBoard(70, 7);
        auto add = [&](int id, const char* north, int score) {
            PlaySpec play;
            play.id = id;
            play.north = north;
            play.score = score;
            return AddPlay(*board, play);
        };
        add(1, "ann", 420);
        add(2, "bob", 450);
        own = add(3, "n", -50);
        // Makes play 3 the user's own play of this board.
        board->SetCurrentHistory(3);
    }
    // Declarers (North) in row order, the selected one in brackets.
    std::string Rows() const
    {
        std::string out;
        LabelListBox* list = field->GetList();
        for (unsigned row = 0; row < list->GetCount(); ++row) {
            std::string cell = static_cast<const CHistory*>(list->GetItemData(row))->names[0];
            if (static_cast<int>(row) == list->GetSelection())
                cell = "[" + cell + "]";
            out += (out.empty() ? "" : " ") + cell;
        }
        return out;
    }

    GameFieldPanel* field = nullptr;
    std::unique_ptr<CBoard> board;
    CHistory* own = nullptr;
};

}  // namespace

TEST_F(Field, BestResultForTheUsersSideFirstWithoutTheLivePlay)
{
    field->ShowBoard(own, true);
    EXPECT_EQ(Rows(), "bob ann [n]");
    // Zero is the answer for a board that is not shown, as the next check has it, so the shown
    // board answers 3 and not the list index 2.
    EXPECT_EQ(field->GetRowOfBoard(board.get()), 3);
    auto other = MakeBoard(71, 8);
    EXPECT_EQ(field->GetRowOfBoard(other.get()), 0);
    // Seated East-West, the order turns round.
    home.owner.user.userName = "e";
    // The user's side is found by name among the players, so the new name has to be seated East in
    // the own play as well. Refilled, the scores then run -50, 420, 450.
    own->names[1] = "e";
    field->FillBoard(board.get());
    EXPECT_EQ(Rows(), "[n] ann bob");
    // Not forced: a game of another board changes nothing.
    PlaySpec play;
    CHistory* elsewhere = AddPlay(*other, play);
    field->ShowBoard(elsewhere, false);
    EXPECT_EQ(Rows(), "[n] ann bob");
}

TEST_F(Field, ErasedPlaysAndBoardsLeaveTheField)
{
    field->ShowBoard(own, true);
    field->RemoveGame(board->FindHistory(1));
    EXPECT_EQ(Rows(), "bob [n]");
    // Erasing the shown play leaves the field without a shown game; no other row is selected in
    // its place.
    field->RemoveGame(own);
    EXPECT_EQ(Rows(), "bob");
    EXPECT_EQ(field->GetShownGame(), nullptr);
    field->ShowBoard(board->FindHistory(2), true);
    field->RemoveBoard(board.get());
    EXPECT_EQ(Rows(), "");
}

TEST_F(Field, SearchRowForDirectorsAndHigherRoles)
{
    struct Case {
        bool director;
        int role;
        bool shown;
    };
    // Either right is enough: the director right at role 0, or a role from 30 up, with 29 as the
    // last level refused.
    const Case cases[] = {{false, 0, false}, {false, 29, false}, {false, 30, true}, {true, 0, true}};
    for (const Case& c : cases) {
        home.owner.user.directorRight = c.director;
        home.owner.user.roleLevel = c.role;
        // The board is shown again in each case so that the search row is set for the rights just
        // changed.
        field->ShowBoard(own, true);
        EXPECT_EQ(field->GetPlayerField()->IsShown(), c.shown) << c.director << " " << c.role;
        EXPECT_EQ(field->GetSearchButton()->IsShown(), c.shown) << c.director << " " << c.role;
    }
    EXPECT_EQ(field->GetSearchButton()->GetLabel(), "Search >>");
}

TEST_F(Field, SearchFindsLocallyOrAsksTheServerOnce)
{
    home.owner.user.directorRight = true;
    field->ShowBoard(own, true);
    home.owner.calls.clear();
    // ChangeValue sends no text event, so what follows comes from Search() alone. ANN finds ann,
    // which shows that case is ignored, and a local find sends nothing to the server.
    field->GetPlayerField()->ChangeValue("ANN");
    field->Search();
    EXPECT_EQ(Rows(), "bob [ann] n");
    EXPECT_EQ((std::vector<std::string>{"Detail 7/1"}), home.owner.calls);
    EXPECT_TRUE(home.Sent().empty());

    field->GetPlayerField()->ChangeValue("zoe");
    field->Search();
    // The request carries the board's id 70, not its number 7. Reading Sent() also empties it, so
    // the next check sees new requests only.
    EXPECT_EQ((std::vector<std::string>{"2030|70|zoe$"}), home.Sent());
    // Still waiting for that answer: nothing more is sent.
    field->Search();
    EXPECT_TRUE(home.Sent().empty());

    // The answers: a play of the shown board, a board no longer shown, and
    // the two refusals.
    home.owner.calls.clear();
    // A positive last argument is the id of the play found, here 2; the same answer for board 71
    // is dropped because board 70 is shown.
    field->OnSearchResult(70, "zoe", 2);
    field->OnSearchResult(71, "zoe", 2);
    EXPECT_EQ((std::vector<std::string>{"Detail 7/2"}), home.owner.calls);
    // The macro closes the expected message box with OK so that the call returns, and fails the
    // test if no box appears. Here -1 means the player is not in this field, -2 that the name is
    // unknown.
    wxTEST_DIALOG(field->OnSearchResult(70, "zoe", -1),
                  wxExpectModal<MessageDialog>(wxOK, "Player zoe not found in this field."));
    wxTEST_DIALOG(field->OnSearchResult(70, "zoe", -2),
                  wxExpectModal<MessageDialog>(wxOK, "'zoe' does not exist"));
}

TEST_F(Field, AHugeNameInARefusalIsShownCutToTheLengthOfAName)
{
    // A refusal names what the server sent back, of whatever length: the
    // message shows the first characters of a name's length and an ellipsis.
    const std::string cases[] = {std::string(110000, '\n'), std::string(110000, '7'),
                                 "ann" + std::string(110000, '\n') + "end"};
    for (const std::string& name : cases) {
        // 49 characters and the ellipsis make 50, the full length of a name; the end of the third
        // case is cut away.
        const std::string shown = name.substr(0, 49) + utf8::ELLIPSIS;
        wxTEST_DIALOG(field->OnSearchResult(70, name, -1),
                      wxExpectModal<MessageDialog>(
                          wxOK, "Player " + wxString::FromUTF8(shown) + " not found in this field."));
        wxTEST_DIALOG(field->OnSearchResult(70, name, -2),
                      wxExpectModal<MessageDialog>(wxOK, "'" + wxString::FromUTF8(shown) + "' does not exist"));
    }
    // A name of a name's length is shown whole.
    const std::string whole(50, 'z');
    wxTEST_DIALOG(field->OnSearchResult(70, whole, -1),
                  wxExpectModal<MessageDialog>(wxOK, "Player " + whole + " not found in this field."));
}

// ---- the played-game dialog ----------------------------------------------------

TEST_F(PlayedBoards, PlayedGameDialogSendsOnlyANumberFromOne)
{
    TheSession().activityType = ACTIVITY_COMPETITION;  // a competition: the scoring choice shows
    ViewPlayedGameDialog dialog(window, ViewPlayedGameDialog::ID_DIALOG, "View played game");
    EXPECT_EQ(dialog.GetTitle(), "Show played board");
    EXPECT_TRUE(dialog.GetPairsButton()->IsShown());
    dialog.SetScoringType(2);
    EXPECT_EQ(dialog.GetScoringType(), 2);
    // A type that is not offered falls back to 1, even though 2 was set before.
    dialog.SetScoringType(7);
    EXPECT_EQ(dialog.GetScoringType(), 1);

    struct Case {
        const char* text;
        bool ok;
        int number;  // as read
    };
    // GetNumber() is more lenient than the check: 12x still reads as 12 and too large a number as
    // 2147483647. A caller therefore has to ask HasValidNumber() before using the number.
    const Case cases[] = {{"", false, 0},   {"abc", false, 0},  {"0", false, 0},    {"-4", false, -4},
                          {"12", true, 12}, {" 3", true, 3},    {"12x", false, 12}, {"99999999999", false, 2147483647}};
    wxButton* ok = dynamic_cast<wxButton*>(dialog.FindWindow(ViewPlayedGameDialog::ID_OK));
    ASSERT_TRUE(ok);
    for (const Case& c : cases) {
        // Unlike ChangeValue, SetValue sends a text event, which lets the dialog switch its OK
        // button as it would for typing.
        dialog.GetNumberField()->SetValue(c.text);
        EXPECT_EQ(ok->IsEnabled(), c.ok) << c.text;
        EXPECT_EQ(dialog.HasValidNumber(), c.ok) << c.text;
        EXPECT_EQ(dialog.GetNumber(), c.number) << c.text;
    }

    TheSession().activityType = ACTIVITY_TOURNAMENT;
    // A new dialog is made because the session's activity type has changed; in a tournament the
    // scoring choice must be hidden.
    ViewPlayedGameDialog other(window, ViewPlayedGameDialog::ID_DIALOG, "View played game");
    EXPECT_FALSE(other.GetPairsButton()->IsShown());
    EXPECT_FALSE(other.GetTypeLabel()->IsShown());
}

TEST_F(PlayedBoards, PlayedGameDialogRunsModally)
{
    struct Case {
        const char* text;
        int press;  // button id
        int result;
    };
    // OK with a refused number does not end the dialog: Cancel ends it then.
    const Case cases[] = {{"5", ViewPlayedGameDialog::ID_OK, wxID_OK},
                          {"0", ViewPlayedGameDialog::ID_CANCEL, wxID_CANCEL}};
    for (const Case& c : cases) {
        ViewPlayedGameDialog dialog(window, ViewPlayedGameDialog::ID_DIALOG, "View played game");
        ModalScript script;
        // The step runs inside ShowModal() below, once the dialog is up, so the captured case is
        // still valid then.
        script.Expect([&](wxDialog* d) {
            auto* shown = dynamic_cast<ViewPlayedGameDialog*>(d);
            ASSERT_TRUE(shown);
            shown->GetNumberField()->SetValue(c.text);
            // OK is pressed in both cases. For 5 it ends the dialog; for 0 it must do nothing, so
            // that the Cancel sent next decides the result.
            wxCommandEvent click(wxEVT_BUTTON, ViewPlayedGameDialog::ID_OK);
            shown->GetEventHandler()->ProcessEvent(click);
            if (c.press != ViewPlayedGameDialog::ID_OK) {
                wxCommandEvent cancel(wxEVT_BUTTON, c.press);
                shown->GetEventHandler()->ProcessEvent(cancel);
            }
        });
        // Had OK accepted 0, the second case would return wxID_OK here instead of wxID_CANCEL.
        EXPECT_EQ(dialog.ShowModal(), c.result) << c.text;
    }
}
