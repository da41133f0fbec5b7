// The main window's reactions to the game and the table and the server
// notices it shows: levels, board result lines, director calls, countdowns,
// the video-table question, denied permissions and refused requests. Real
// windows under Xvfb; the table side and the satellite windows are the
// recording stand-ins; frames go through a recording sender.
#include "app/urls.h"
#include "controls/messagedialog.h"
#include "controls/support/modaltesting.h"
#include "controls/unaskedboxes.h"
#include "controls/unaskedscope.h"
#include "mainwindow/webframe.h"
#include "mainwindow/browserlink.h"
#include "mainwindow/menubar.h"
#include "tournaments/tournamentdirectorframe.h"
#include "tournaments/vugraphoperatorframe.h"
#include "tournaments/boardresultframe.h"
#include "tournaments/competitionresultframe.h"
#include "tournaments/competitionresultpanel.h"
#include "model/competition.h"
#include "protocol/serverrequest.h"
#include "mainwindow/communicationpanel.h"
#include "lobby/lobbypanel.h"
#include "lobby/userlistctrl.h"
#include "table/serverlogcontroller.h"
#include "table/tablecontroller.h"
#include "table/tablepanel.h"
#include "mainwindow/support/clientframefixture.h"
#include "mainwindow/support/recordingsender.h"
#include "mainwindow/windowtracker.h"
#include "tournaments/teamscontroller.h"
#include "tournaments/teamssetupframe.h"
#include "model/activitytype.h"
#include "model/board.h"
#include "model/history.h"
#include "model/activityprocess.h"
#include "model/boardstore.h"
#include "model/modelhost.h"
#include "table/gameplayedpanel.h"
#include "model/teams.h"
#include "model/tournament.h"
#include "model/tournamentdirectorcall.h"
#include "table/carouselpanels.h"
#include "table/quickmenupanel.h"
#include "table/scoreinfopanel.h"
#include "tournaments/callsheetpanel.h"
#include "tournaments/tournamentcontroller.h"
#include "model/utf8.h"

#include <gtest/gtest.h>
#include <wx/checklst.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

#include <wx/checkbox.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Frames = std::vector<std::string>;

// A valid deal: card index i is the character 'A' + i.
std::string Deal()
{
    std::string deal;
    // Places count from 0 but cards from 1, so place p holds card p + 1: the string runs from 'B'
    // (card 1) to 'u' (card 52). The character 'A' itself does not occur, which lets a later test
    // use it for cards the user has not seen.
    for (int index = 1; index <= 52; ++index)
        deal += static_cast<char>('A' + index);
    return deal;
}

// The fixture of all the tests here. A test sets the user's seat, state and rights in core, calls
// a route on the frame as a server message would, then reads the panels, the menu's check marks,
// the new output lines and the frames the sender recorded. Each starting value is usually the
// opposite of the expected one, so that a route that does nothing fails the test.
class Reactions : public ClientFrameTest {
protected:
    void SetUp() override
    {
        // The base must run first: the sender is built from the frame, core, settings and clock,
        // and the table pointers below are read from the frame's parts.
        ClientFrameTest::SetUp();
        sender = std::make_unique<RecordingSender>(*frame, core, *settings, clock);
        // The name matters to later tests: a director call from "alice" counts as the user's own,
        // and the wire messages seat alice at the board.
        core.user.userName = "alice";
        // Both pointers are borrowed from the frame and must not be used once the base has torn it
        // down.
        table = frame->Parts().tableController;
        panel = table->GetTablePanel();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the sender was built on the frame and the settings, so it goes
        // before the base releases them.
        sender.reset();
        ClientFrameTest::TearDown();
    }
    // The lines written since the last call.
    wxString NewLines()
    {
        // Output() gives the whole text so far, and seen marks how much of it was already handed
        // out. With 40 characters seen and 65 written, the call returns the last 25 and moves the
        // mark to 65. Tests also call it and drop the result, to skip the text their preparation
        // wrote. It relies on the output growing at its end.
        const wxString all = Output();
        const wxString added = all.Mid(seen);
        seen = all.length();
        return added;
    }
    Menu* Bar() const { return frame->Parts().menu; }

    std::unique_ptr<RecordingSender> sender;
    TableController* table = nullptr;
    TablePanel* panel = nullptr;
    // Length of the output that NewLines() has already returned, in characters; 0 makes the first
    // call return everything.
    size_t seen = 0;
};

// ---- the game -------------------------------------------------------------------------

TEST_F(Reactions, NewBoardShowsTheAuctionToPlayersAndSpectatorsOnly)
{
    // Chairs 0 to 3 are the players' seats and 4 is the spectator's; 5 is neither, and there the
    // auction has to be hidden.
    struct Case {
        int chair;
        bool shown;
    };
    for (const Case c : {Case{0, true}, Case{3, true}, Case{4, true}, Case{5, false}}) {
        SCOPED_TRACE(c.chair);
        core.user.chair = Chair(c.chair);
        // The view and the check mark both start at the wrong value, so the new board has to
        // change the two of them in each case.
        panel->ShowBidding(!c.shown);
        Bar()->Check(MENU_SHOW_BIDDING, !c.shown);
        frame->GetRoutes()->game.OnNewBoard();
        EXPECT_EQ(c.shown, panel->IsBiddingShown());
        EXPECT_EQ(c.shown, Bar()->IsChecked(MENU_SHOW_BIDDING));
    }
    // A view that refuses the change keeps the check mark as it was.
    core.user.chair = Chair(5);
    core.game.Setup(1, 1, 1, Chair(0), 1, Deal());  // the auction runs: hiding it is refused
    // Chair 5 asks for a hidden auction, as in the last case above, but now a board is being bid.
    // The mark has to report what the view really shows, not what was asked of it.
    panel->ShowBidding(true);
    Bar()->Check(MENU_SHOW_BIDDING, true);
    frame->GetRoutes()->game.OnNewBoard();
    EXPECT_TRUE(Bar()->IsChecked(MENU_SHOW_BIDDING));
}

TEST_F(Reactions, GameResetHidesTheAuctionAndClearsTheTrickItems)
{
    // All four properties checked below start set, the menu item's enabled state included, so that
    // each has to be cleared by the reset itself.
    panel->ShowBidding(true);
    Bar()->Enable(MENU_SHOW_BIDDING, true);
    Bar()->Check(MENU_SHOW_BIDDING, true);
    Bar()->Check(MENU_LAST_TRICK, true);
    frame->GetRoutes()->game.OnGameReset();
    EXPECT_FALSE(panel->IsBiddingShown());
    EXPECT_FALSE(Bar()->IsChecked(MENU_SHOW_BIDDING));
    EXPECT_FALSE(Bar()->IsEnabled(MENU_SHOW_BIDDING));
    EXPECT_FALSE(Bar()->IsChecked(MENU_LAST_TRICK));
}

TEST_F(Reactions, UndoOfEveryTrickShowsTheAuctionAgain)
{
    // The start is a table in play: auction hidden, trick list open. Going back to zero complete
    // tricks has to swap the two and bring the menu's mark along.
    panel->ShowBidding(false);
    panel->ShowTricks(true);
    frame->GetRoutes()->game.OnUndo();  // no board: no trick is complete
    EXPECT_TRUE(panel->IsBiddingShown());
    EXPECT_FALSE(panel->AreTricksShown());
    EXPECT_TRUE(Bar()->IsChecked(MENU_SHOW_BIDDING));
}

TEST_F(Reactions, BoardEndingRemembersTheBoardForItsResultLine)
{
    // The first argument is the board's id and the third its number. They differ here, 41 and 7,
    // so that expecting 41 proves the id is what gets remembered; the result's record is later
    // matched by it.
    core.game.Setup(41, 1, 7, Chair(0), 1, Deal());
    ASSERT_NE(nullptr, core.game.GetBoard());
    frame->GetRoutes()->game.OnBoardEnding();
    EXPECT_EQ(41, frame->GetEndingBoard());
}

TEST_F(Reactions, ViewCommandsOfTheTable)
{
    // A view command has to reach the saved setting, the panel and the menu's mark together. If
    // one were left behind, the menu would contradict the window, or the choice would be lost with
    // the settings.
    frame->GetTableHost()->DockBidding(false);
    EXPECT_FALSE(config->dockBidding);
    EXPECT_FALSE(panel->IsBiddingDocked());
    EXPECT_FALSE(Bar()->IsChecked(MENU_DOCK_BIDDING));
    frame->GetTableHost()->DockTricks(false);
    EXPECT_FALSE(config->dockTricks);
    EXPECT_FALSE(Bar()->IsChecked(MENU_DOCK_TRICKS));

    // The last trick shows once a trick is complete: North declares one no
    // trump (North holds the spades, East the hearts, South the diamonds,
    // West the clubs) and East leads.
    frame->GetTableHost()->ShowPreviousTrick(true);
    // There is no board yet, so there is no last trick to show and the command must leave the mark
    // off.
    EXPECT_FALSE(Bar()->IsChecked(MENU_LAST_TRICK));
    core.game.Setup(1, 1, 1, Chair(0), 1, Deal());
    // One call and three passes end the auction. The game itself is asked whose turn it is, so
    // each call is made from the right seat; MakeBid returns false for a call it refuses.
    for (int code : {15, 81, 81, 81})
        ASSERT_TRUE(core.game.MakeBid(Bid(code), core.game.GetChairToBid()));
    // East leads 14, the first of the hearts (14 to 26), then South plays 27, West 40 and North 1,
    // each the first card of the hand's own suit. Each hand holds a single suit, so nobody can
    // follow to the heart and all four plays are legal. Four cards complete the trick.
    for (int index : {14, 27, 40, 1})
        ASSERT_TRUE(core.game.MakePlay(Card(index), core.game.GetChairToPlay()));
    frame->GetTableHost()->ShowPreviousTrick(true);
    EXPECT_TRUE(Bar()->IsChecked(MENU_LAST_TRICK));

    // The played cards: the current value does not redraw the table.
    const int redraws = panel->GetRedrawCount();
    frame->GetTableHost()->ShowPlayedCards(false);
    EXPECT_EQ(redraws, panel->GetRedrawCount());
    frame->GetTableHost()->ShowPlayedCards(true);
    // Exactly one more redraw: a change must repaint the table, but not twice.
    EXPECT_EQ(redraws + 1, panel->GetRedrawCount());
    EXPECT_TRUE(Bar()->IsChecked(MENU_PLAYED_CARDS));

    // Reopening the floating trick list turns the setting back on once.
    config->showTricksAfterLead = false;
    // The setting and its mark are both turned off first, so that the command has to restore the
    // two of them.
    Bar()->Check(MENU_SHOW_TRICKS, false);
    frame->GetTableHost()->EnableReviewTricks(true);
    EXPECT_TRUE(config->showTricksAfterLead);
    EXPECT_TRUE(Bar()->IsChecked(MENU_SHOW_TRICKS));
}

// ---- table and activity -----------------------------------------------------------------

TEST_F(Reactions, JoiningATableSeatsTheUserAsVisitor)
{
    // The user comes from a player's seat with the played cards in view. Both belong to the table
    // he leaves and must not carry over to the new one.
    core.user.chair = Chair(0);
    table->showPlayedCards = true;
    Bar()->Check(MENU_PLAYED_CARDS, true);
    core.user.directorRight = true;
    // The timer is stopped so that finding it running at the end proves that joining the table
    // started it.
    frame->Parts().tablesFrame->GetRefreshTimer()->Stop();
    // Opens the match setup window, which joining has to close. The assertion after it guards
    // against a window that was never open, which would pass the final check for nothing.
    frame->Parts().teamsController->Show(nullptr);
    ASSERT_TRUE(frame->Parts().teamsController->GetFrame(0)->IsShown());
    frame->GetRoutes()->table.JoinedTable();
    EXPECT_EQ(Chair::VISITOR, core.user.chair.GetValue());
    EXPECT_FALSE(Bar()->IsChecked(MENU_PLAYED_CARDS));
    EXPECT_FALSE(table->showPlayedCards);
    EXPECT_FALSE(frame->Parts().teamsController->GetFrame(0)->IsShown());
    // A director's tables window asks for fresh lists (its Refresh button rests).
    EXPECT_TRUE(frame->Parts().tablesFrame->GetRefreshTimer()->IsRunning());
}

TEST_F(Reactions, UserParametersShowTheConsolesByRight)
{
    // The two rights are given and withdrawn together. The second call matters as much as the
    // first: a console that is already open has to close when its right is gone.
    core.user.directorRight = true;
    core.user.actForOthersRight = true;
    frame->GetRoutes()->activities.UserParameters();
    EXPECT_TRUE(frame->Satellites().DirectorTools()->IsShown());
    EXPECT_TRUE(frame->Parts().vugraphOperatorFrame->IsShown());
    core.user.directorRight = false;
    core.user.actForOthersRight = false;
    frame->GetRoutes()->activities.UserParameters();
    EXPECT_FALSE(frame->Satellites().DirectorTools()->IsShown());
    EXPECT_FALSE(frame->Parts().vugraphOperatorFrame->IsShown());
}

TEST_F(Reactions, TeamsMatchesOfAnEarlierActivityOrSessionAreForgotten)
{
    // Table numbers are reused: after an activity change or a log-out the
    // match that played at table 7 must not be found for a new table 7.
    struct Case {
        // One way an activity can go on or end: what names it in a failure, act performs it on the
        // frame, and kept tells whether the match must still be found afterwards.
        const char* what;
        std::function<void(ClientFrame&)> act;
        bool kept;
    };
    // Each pass starts in activity 2. Setting id 2 again is no change and keeps the match, while
    // id 9 and both ways of logging out drop it.
    const Case cases[] = {
        {"the same activity again", [](ClientFrame& f) { ActivityProcess a; a.id = 2; f.GetRoutes()->activities.SetActivity(a); }, true},
        {"another activity", [](ClientFrame& f) { ActivityProcess a; a.id = 9; f.GetRoutes()->activities.SetActivity(a); }, false},
        {"the server's log-out", [](ClientFrame& f) { f.OnLogout(); }, false},
        {"the user's log-out", [](ClientFrame& f) { f.LeaveClub(); }, false},
    };
    for (const Case& c : cases) {
        // An earlier case may have changed the activity and dropped the match, so each pass sets
        // the id back to 2 and stores a new match.
        TheSession().activityId = 2;
        TeamsController* teams = frame->Parts().teamsController;
        auto match = std::make_shared<Teams>();
        match->id = 4;
        match->host = "anna";
        // This number is the key by which FindTeams(7) and GetHostName(7) look for the match.
        match->home.tableNumber = 7;
        teams->SetTeams(match);
        c.act(*frame);
        EXPECT_EQ(c.kept, teams->FindTeams(7) != nullptr) << c.what;
        // For a table without a match the host name is empty rather than an error.
        EXPECT_EQ(c.kept ? "anna" : "", teams->GetHostName(7)) << c.what;
    }
}

TEST_F(Reactions, ANewActivityIsStoredAndItsWindowsReset)
{
    core.user.state = STATE_LOBBY;
    // The old id has to differ from the new one, 9: the reset depends on the change of id, as the
    // end of this test shows.
    TheSession().activityId = 2;
    ActivityProcess activity;
    activity.id = 9;
    activity.type = ACTIVITY_TEAMS;
    activity.name = "Teams evening";
    // A running countdown and an open participant window are leftovers of the old activity. They
    // are made here so that their absence later shows the reset.
    frame->Parts().lobbyPanel->SetCountdown(30, "x");
    frame->Parts().tournamentController->showParticipantAdd(nullptr);
    frame->GetRoutes()->activities.SetActivity(activity);
    EXPECT_EQ(9, TheSession().activityId);
    EXPECT_EQ(ACTIVITY_TEAMS, TheSession().activityType);
    EXPECT_EQ("Teams evening", TheSession().activityName);
    EXPECT_FALSE(frame->Parts().lobbyPanel->GetActivityPanel()->GetCountdownLabel()->IsShown());
    // The vugraph console was reset: loaded board 1 (0 before) and the closed
    // room checked.
    EXPECT_EQ(1, frame->Parts().vugraphOperatorFrame->GetLoadedBoardNumber());
    EXPECT_TRUE(wxDynamicCast(wxWindow::FindWindowById(VugraphOperatorFrame::ID_CLOSED_TABLE,
                                                       frame->Parts().vugraphOperatorFrame), wxCheckBox)->GetValue());
    EXPECT_EQ(nullptr, frame->Parts().tournamentController->getParticipantAddFrame());
    // The tables window follows the activity: Serve creates a match.
    EXPECT_EQ("Create &Match...", frame->Parts().tablesFrame->FindWindow(TablesFrame::ID_SERVE)->GetLabel());
    EXPECT_EQ("Create Match...", Bar()->FindItem(MENU_SERVE)->GetItemLabelText());
    // The same activity again resets nothing.
    frame->Parts().vugraphOperatorFrame->SetClosedRoom(false);
    // The closed room box was just unchecked by hand. A second reset would check it again, so its
    // staying unchecked proves that setting the same id leaves the user's choices alone.
    frame->GetRoutes()->activities.SetActivity(activity);
    EXPECT_FALSE(wxDynamicCast(wxWindow::FindWindowById(VugraphOperatorFrame::ID_CLOSED_TABLE,
                                                        frame->Parts().vugraphOperatorFrame), wxCheckBox)->GetValue());
}

TEST_F(Reactions, HistoryResultsRaiseTheResultsWindowAndWriteTheLineOnce)
{
    // The record lives in the current activity's boards, as the receiver keeps it.
    std::shared_ptr<CBoard> board = core.GetActivityProcess()->GetBoards()->CreateBoard(41);
    // The id, 41, ties this record to the board that ends in the game; the number, 3, is what the
    // written line shows.
    board->number = 3;
    board->scoring = 1;
    CHistory& game = *board->GetOrCreateHistory(1);
    game.scoreStatus = SCORE_CANCELLED;
    // With no board set up there is no id to remember, and -1 stands for none.
    frame->GetRoutes()->game.OnBoardEnding();  // no board in the game: nothing remembered
    EXPECT_EQ(-1, frame->GetEndingBoard());

    // The result line of a dropped board, once.
    core.game.Setup(41, 1, 3, Chair(0), 1, Deal());
    frame->GetRoutes()->game.OnBoardEnding();
    // Drops what the preparation wrote, so that the comparison below can ask for exactly one line.
    NewLines();
    // The first call finds the remembered board 41, writes the line and forgets the board. The
    // second finds nothing remembered and writes nothing, though the record is the same.
    frame->GetRoutes()->results.UpdateHistoryResult(game, false);
    frame->GetRoutes()->results.UpdateHistoryResult(game, false);
    EXPECT_EQ("Board 3 has been cancelled.\n", NewLines());
    EXPECT_TRUE(frame->Satellites().BoardResults()->IsShown());
    EXPECT_EQ(&game, frame->Satellites().BoardResults()->GetCurrentGame());

    // An update-only record changes the window's rows and nothing else.
    frame->Satellites().BoardResults()->Hide();
    frame->GetRoutes()->results.UpdateHistoryResult(game, true);
    EXPECT_FALSE(frame->Satellites().BoardResults()->IsShown());
    frame->Satellites().BoardResults()->Clear();  // the record goes with this test
}

namespace {

// The model's host that gives the receiver the current activity's boards.
struct StoreHost : ModelHost {
    // Borrowed from the core, not owned. While it is null the host reports that there is no board
    // store.
    ActivityProcess* activity = nullptr;
    BoardStore* GetCurrentBoardStore() const override { return activity ? activity->GetBoards() : nullptr; }
};

// A message as the server frames it, from its fields written with '|'.
std::string Wire(std::string notation)
{
    // The text was passed by value, so the separators are replaced in place: "41|0|70" becomes
    // three fields split by \x02 and closed by \x06. Two bars in a row give an empty field. A
    // field cannot itself contain a bar.
    for (char& c : notation)
        if (c == '|')
            c = '\x02';
    return notation + "\x06";
}

}  // namespace

// A server may end a board and send its play record before, after or
// without the board's result: the line and the results window name the
// board that was played and score it as its table does (match points).
TEST_F(Reactions, TheResultOfABoardWhateverOrderItsMessagesCome)
{
    // modelHost is a global pointer and this host lives on the test's stack, so the pointer has to
    // be set back to null before the test returns.
    StoreHost host;
    host.activity = core.GetActivityProcess();
    modelHost = &host;
    core.user.state = STATE_TABLE_PLAYING;
    // Board 3 as the user saw it: his own hand (South, the diamonds) only.
    std::string seen(52, 'A');
    // The third hand fills places 26 to 38: i = 0 puts card 27 at place 26 and i = 12 puts card 39
    // at place 38, the same places they have in Deal(). The other 39 places keep 'A'. This local
    // string hides the fixture's seen in this test, while NewLines() goes on counting with the
    // member.
    for (int i = 0; i < 13; ++i)
        seen[26 + i] = static_cast<char>('A' + 27 + i);
    // The result and the record both speak of board 70 and both carry 6250, which the line has to
    // show as 62.50%: the score is sent in hundredths of a percent.
    const std::string result = "1001|70|1|1|3|2|1|" + Deal() + "|1|0|1|alice|44|1|2|12|680|6250|3750|I|1";
    const std::string record = "41|0|70|1|north|east|alice|west|2|44|1|12|680|6250|3750|441811811811||1";
    // "23" ends the board. The orders are: result then record, record then result, the record with
    // no result at all, and the result ahead of the end. The same line and the same window must
    // come out of all four.
    const std::vector<std::vector<std::string>> orders = {
        {"23", result, record}, {"23", record, result}, {"23", record}, {result, "23", record}};
    for (const std::vector<std::string>& order : orders) {
        SCOPED_TRACE(order.front() + " then " + order[1].substr(0, 4));
        // Boards and window are both emptied, or the record left by the previous order would
        // satisfy the checks of this one.
        core.GetActivityProcess()->GetBoards()->Clear();
        frame->Satellites().BoardResults()->Clear();
        // The game knows just South's thirteen cards; the full deal comes with the result message.
        // The board has the same id as the messages, 70, so the remembered board and the record
        // can meet.
        core.game.Setup(70, SCORING_MATCHPOINTS, 3, Chair(Chair::SOUTH), VUL_NONE, seen);
        NewLines();
        for (const std::string& message : order)
            frame->Parts().serverRequest->HandleData(Wire(message));
        // Kept in a variable because a second call of NewLines() would return nothing, and three
        // checks need the text.
        const wxString line = NewLines();
        EXPECT_NE(wxNOT_FOUND, line.Find("Board 3, ")) << line;
        EXPECT_NE(wxNOT_FOUND, line.Find("[62.50%]")) << line;
        EXPECT_EQ(wxNOT_FOUND, line.Find("IMP")) << line;
        BoardResultFrame* window = frame->Satellites().BoardResults();
        EXPECT_EQ("Board Results - Match Points 3", window->GetTitle());
        // Exactly one row: the result and the record describe the same game, with id 1, and have
        // to be merged instead of listed twice.
        ASSERT_EQ(1u, window->GetPlayedPanel()->GetItems().size());
        ASSERT_NE(nullptr, window->GetCurrentGame());
        EXPECT_EQ(3, window->GetCurrentGame()->board->number);
        EXPECT_EQ(1, window->GetCurrentGame()->id);
    }
    // The window refers to records in the activity's boards, so it lets go of them before the test
    // ends, and the model stops using the local host.
    frame->Satellites().BoardResults()->Clear();
    modelHost = nullptr;
}

// The results window is made when first needed: a board's result that
// comes before the user ever opened it is held by the window made for it,
// and shown when he opens it.
TEST_F(Reactions, ABoardResultBeforeTheResultsWindowWasEverMadeIsKept)
{
    StoreHost host;
    host.activity = core.GetActivityProcess();
    modelHost = &host;
    core.user.state = STATE_TABLE_PLAYING;
    core.GetActivityProcess()->GetBoards()->Clear();
    // The field is read from Parts() because Satellites() makes the window on request, and asking
    // there would spoil the very state this test needs.
    ASSERT_EQ(nullptr, frame->Parts().boardResultFrame);
    frame->Parts().serverRequest->HandleData(
        Wire("1001|70|1|1|3|2|1|" + Deal() + "|1|0|1|alice|44|1|2|12|680|6250|3750|I|1"));

    // The message alone must have made the window. It stays hidden, since no board of the user's
    // own has ended that would bring it up.
    BoardResultFrame* window = frame->Parts().boardResultFrame;
    ASSERT_NE(nullptr, window);
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(window, frame->Satellites().BoardResults());
    frame->ShowFrame(frame->Satellites().BoardResults(), true, true);
    EXPECT_TRUE(window->IsShown());
    ASSERT_EQ(1u, window->GetPlayedPanel()->GetItems().size());
    // Being a child of the main window, it is destroyed together with it, so nobody has to delete
    // it separately.
    EXPECT_EQ(frame, window->GetParent());
    window->Clear();
    modelHost = nullptr;
}

TEST_F(Reactions, TournamentControlsFollowTheRoundOfASeatedPlayer)
{
    // A local tournament that core points to, so core.tournament is set back to null at the end of
    // the test.
    Tournament tournament;
    tournament.id = 31;
    core.tournament = &tournament;
    TheSession().activityType = ACTIVITY_TOURNAMENT;
    // what, state, chair and status set the scene; the two flags are the expected answers. They
    // differ in the lobby: seating is free there, but there is no table to change seats at or to
    // leave.
    struct Case {
        const char* what;
        int state;
        int chair;
        int status;
        bool freeSeating;  // expected
        bool moves;        // Sit, Visitor, Spectator, Leave Table usable
    };
    const std::vector<Case> cases = {
        {"player in a running round", STATE_TABLE_PLAYING, 0, 2, false, false},
        {"player when the tournament has finished", STATE_TABLE_PLAYING, 0, 4, true, true},
        {"spectator in a running round", STATE_TABLE_PLAYING, 4, 2, true, true},
        {"in the lobby", STATE_LOBBY, -1, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core.user.state = c.state;
        core.user.chair = Chair(c.chair);
        tournament.status = c.status;
        // Set to true before each case, so that a false afterwards can come from UpdateControls()
        // alone and not from the case before it.
        frame->SetFreeSeating(true);
        frame->Parts().lobbyPanel->SetCountdown(0, wxEmptyString);  // no Finished shown
        // Taken just before the update, because one update must refresh the table's round
        // information exactly once.
        const int rounds = table->GetRoundInfoCount();
        frame->UpdateControls(true);
        EXPECT_EQ(c.freeSeating, frame->GetFreeSeating());
        for (int id : {MENU_SIT, MENU_VISITOR, MENU_SPECTATOR, MENU_LEAVE_TABLE})
            EXPECT_EQ(c.moves, Bar()->IsEnabled(id)) << id;
        EXPECT_FALSE(Bar()->IsEnabled(MENU_SERVE));
        EXPECT_TRUE(Bar()->IsEnabled(MENU_TOURNAMENT_INFO));
        EXPECT_FALSE(frame->Parts().tablesFrame->FindWindow(TablesFrame::ID_SERVE)->IsEnabled());
        EXPECT_EQ(c.freeSeating, frame->Parts().tablesFrame->FindWindow(TablesFrame::ID_JOIN)->IsEnabled());
        EXPECT_EQ(rounds + 1, table->GetRoundInfoCount());
        const wxStaticText* countdown = frame->Parts().lobbyPanel->GetActivityPanel()->GetCountdownLabel();
        // Both sides are truth values: "Finished" has to be visible with status 4 and must not be
        // with the others. A visible label with another text counts as false on the right.
        EXPECT_EQ(c.status == 4, countdown->IsShown() && countdown->GetLabel() == "Finished");
    }
    // Seated in a running round, a seat request is not sent.
    core.user.state = STATE_TABLE_PLAYING;
    core.user.chair = Chair(0);
    tournament.status = 2;
    frame->UpdateControls(true);
    frame->GetRoutes()->activities.RequestSit(Chair(Chair::SPECTATOR));
    // The sender was not cleared in this test, so this also shows that none of the updates above
    // sent a frame.
    EXPECT_TRUE(sender->Frames().empty());
    core.tournament = nullptr;
}

TEST_F(Reactions, RoundCountdownLabels)
{
    // The caption is built from this object when the timer is set, so a changed field shows after
    // the next SetActivityTimer(): first the plain round, then the first half, then the second.
    Tournament tournament;
    tournament.currentRound = 3;
    tournament.rounds = 7;
    core.tournament = &tournament;
    frame->GetRoutes()->activities.SetActivityTimer(2, 600);
    EXPECT_EQ("Remaining time of round 3/7", frame->Parts().lobbyPanel->GetActivityPanel()->GetCaptionLabel()->GetLabel());
    tournament.twoHalves = true;
    frame->GetRoutes()->activities.SetActivityTimer(2, 600);
    EXPECT_EQ("1st half of round 3/7", frame->Parts().lobbyPanel->GetActivityPanel()->GetCaptionLabel()->GetLabel());
    tournament.secondHalf = true;
    frame->GetRoutes()->activities.SetActivityTimer(2, 300);
    EXPECT_EQ("2nd half of round 3/7", frame->Parts().lobbyPanel->GetActivityPanel()->GetCaptionLabel()->GetLabel());
    // The last call used 300 where the others used 600, so this shows that the table's own
    // countdown took the latest value along with the lobby's.
    EXPECT_EQ(300, panel->GetScoreInfoPanel()->GetRoundTimer());
    core.tournament = nullptr;
}

TEST_F(Reactions, TheSpectatorsTrickListOpensAfterTheOpeningLead)
{
    core.game.Setup(41, 1, 3, Chair(0), 1, Deal());
    config->showTricksAfterLead = true;
    // The list opens when three things hold together: the chair is 4, at least one card was played
    // and the setting is on. Each case after the first breaks one of them.
    struct Case {
        int chair;
        int cardsPlayed;
        bool setting;
        bool shown;
    };
    for (const Case c : {Case{4, 1, true, true}, Case{4, 0, true, false}, Case{4, 5, false, false},
                         Case{0, 5, true, false}, Case{5, 5, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.chair << " " << c.cardsPlayed << " " << c.setting);
        core.user.chair = Chair(c.chair);
        // The count is written straight into the history, which spares playing real cards; the
        // rule under test looks at the count.
        core.game.GetHistory()->cardsPlayed = c.cardsPlayed;
        config->showTricksAfterLead = c.setting;
        // The first case leaves the list open, so the second, with no card played, also shows that
        // the update closes a list that should not be there.
        frame->UpdateControls(true);
        EXPECT_EQ(c.shown, panel->AreTricksShown());
    }
}

TEST_F(Reactions, TheOpeningLeadOpensTheTrickListByTheSameRule)
{
    config->showTricksAfterLead = true;
    for (int chair : {Chair::SPECTATOR, Chair::SOUTH}) {
        SCOPED_TRACE(chair);
        core.user.chair = Chair(chair);
        core.game.Setup(41, 1, 3, Chair(0), 1, Deal());
        core.game.NotifyNewBoard();
        // Closed after the new board was announced, so that whatever the announcement does to the
        // view, the lead is what opens the list.
        panel->ShowTricks(false);
        // Three passes and a bid by the fourth hand: with North dealing, West declares and North
        // leads. The lead therefore comes from another seat than South, where the user sits in the
        // second pass.
        for (int call : {Bid::CODE_PASS, Bid::CODE_PASS, Bid::CODE_PASS}) {
            ASSERT_TRUE(core.game.MakeBid(Bid(call), core.game.GetChairToBid()));
        }
        ASSERT_TRUE(core.game.MakeBid(Bid(1, 5), core.game.GetChairToBid()));
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(core.game.MakeBid(Bid(Bid::CODE_PASS), core.game.GetChairToBid()));
        const Chair leader = core.game.GetChairToPlay();
        const CHand* hand = core.game.GetBoard()->GetHand(leader);
        // UpdateControls() is not called in this test: the game's own notice of the play has to
        // open the list. The card is simply the first one in the leader's hand, as an opening lead
        // may be any card.
        ASSERT_TRUE(core.game.MakePlay(hand->cards[0], leader));
        EXPECT_EQ(chair == Chair::SPECTATOR, panel->AreTricksShown());
    }
}

// ---- server notices ------------------------------------------------------------------------

TEST_F(Reactions, LevelUpdates)
{
    // The level before and after decides the wording: equal is maintained, higher is promoted,
    // lower is demoted. The average comes as a whole number in hundredths: 125 reads +1.25 IMP for
    // kind 2, and 5512 reads 55.12% for kind 1. Levels stop at 12 and show one star for each level
    // above it, so 14 reads 12**.
    struct Case {
        const char* what;
        int before, after, kind, boards, average;
        bool silent;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"Butler, maintained", 7, 7, 2, 8, 125, false,
         "You played 8 butler boards on which you achieved an average of +1.25 IMP. You have maintained yourself "
         "at level 7."},
        {"pairs, promoted", 7, 8, 1, 24, 5512, false,
         "You played 24 match points boards on which you achieved an average of 55.12%. You have been promoted "
         "to level 8."},
        {"demoted", 9, 8, 2, 10, -40, false, "You have been demoted to level 8."},
        {"two above the cap", 12, 14, 2, 10, 0, false, "You have been promoted to level 12**."},
        {"silent", 3, 4, 2, 10, 0, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old level must be in place before the update, as the message is chosen by comparing
        // it with the new one.
        core.user.SetLevel(c.kind, c.before);
        NewLines();
        frame->GetRoutes()->activities.LevelUpdate(c.after, c.kind, c.boards, c.average, c.silent);
        // The level is stored in the silent case too; silent suppresses just the text.
        EXPECT_EQ(c.after, core.user.GetLevel(c.kind));
        const wxString added = NewLines();
        if (c.line.empty())
            EXPECT_TRUE(added.empty()) << added;
        else
            EXPECT_NE(wxNOT_FOUND, added.Find(wxString::FromUTF8(c.line))) << added;
    }
}

TEST_F(Reactions, AbsurdLevelsShowABoundedNumberOfStars)
{
    // One star for each level above 12 would make a line of nearly two billion characters. The
    // number of stars must have a limit, which the length check below holds to.
    frame->GetRoutes()->activities.LevelUpdate(2000000000, 2, 1, 0, false);
    const wxString line = NewLines();
    EXPECT_LT(line.length(), 300u) << line.length();
    EXPECT_NE(wxNOT_FOUND, line.Find("12*")) << line;
}

TEST_F(Reactions, BoardResultLines)
{
    // status 0 is no result, 1 a played one, 2 a cancelled board and 3 an artificial score.
    // compScore tells whether the board's results may be shown, and with them the part in
    // brackets.
    struct Case {
        const char* what;
        int status;
        int scoring;
        bool compScore;
        std::string part;  // in the line; empty: no line
    };
    const std::vector<Case> cases = {
        {"no result: nothing", 0, 1, true, ""},
        {"cancelled without a competition score", 2, 1, false, "Board 3 has been cancelled."},
        {"match points", 1, 1, true, "[55.12%]"},
        {"Butler with its datum", 1, 2, true, "[+5 IMP (datum score = 120)]"},
        {"artificial score", 3, 2, true, " by N [+5 IMP (Artificial Score) (datum score = 120)]"},
        {"no competition score", 1, 1, false, "Board 3, "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBoard board;
        board.id = 41;
        board.number = 3;
        board.scoring = c.scoring;
        board.datumScore = 120;
        board.resultsVisible = c.compScore;
        board.SetViewChair(Chair(Chair::NORTH));
        CHistory game(&board);
        game.scoreStatus = c.status;
        game.contract.bid = Bid(4, 4);
        game.contract.penalty = 1;
        game.declarer = Chair(Chair::NORTH);
        // The board is viewed from North, so the line must use the North-South result: 5512 for
        // match points, 5 for IMPs. The -99 of the other side would stand out if the wrong one
        // were taken.
        game.resultNS = c.scoring == 1 ? 5512 : 5;
        game.resultEW = -99;
        core.game.Setup(41, 1, 3, Chair(0), 1, Deal());
        // A line is written for the board remembered here, whose id, 41, equals that of the
        // record.
        frame->GetRoutes()->game.OnBoardEnding();
        NewLines();
        frame->GetRoutes()->results.ShowBoardResult(game);
        const wxString line = NewLines();
        // The remembered board is used up even when no line was written, as in the case without a
        // result.
        EXPECT_EQ(-1, frame->GetEndingBoard());
        if (c.part.empty()) {
            EXPECT_TRUE(line.empty()) << line;
        } else {
            EXPECT_NE(wxNOT_FOUND, line.Find(wxString::FromUTF8(c.part))) << line;
            // A cancelled board makes both sides true and so passes whatever the line holds. For
            // the others a bracket must be there exactly when compScore is set: with status 1 and
            // no competition score, a '[' in the line fails.
            EXPECT_EQ(c.compScore || c.status == 2, line.Find('[') != wxNOT_FOUND || c.status == 2) << line;
        }
        // A record of another board writes nothing.
        frame->GetRoutes()->results.ShowBoardResult(game);
        EXPECT_TRUE(NewLines().empty());
    }
}

TEST_F(Reactions, DirectorCalls)
{
    DirectorCall call;
    call.type = DirectorCall::CLAIM_DECLINED;
    call.caller = "bob";
    call.table = "T4";
    // The number of tricks claimed. It goes into the director's text and must stay out of the
    // player's.
    call.extra = 9;

    // A director hears it, reads it with links and finds it on the call sheet.
    core.user.directorRight = true;
    NewLines();
    frame->GetRoutes()->table.OnDirectorCall(call);
    const wxString directorLine = NewLines();
    EXPECT_NE(wxNOT_FOUND, directorLine.Find("has declined a claim of 9 tricks.")) << directorLine;
    CallSheetPanel* callSheet = frame->Satellites().DirectorTools()->GetCallSheet();
    ASSERT_EQ(1u, callSheet->GetList()->GetCount());
    EXPECT_EQ("bob", callSheet->GetList()->GetString(0));
    const std::string sheet = callSheet->GetCalls().at("bob").text;
    // Names on the sheet are wrapped in \x02, with $ before a person and @ before a table; these
    // marks are the links.
    EXPECT_NE(std::string::npos, sheet.find("\x02$bob\x02 at table \x02@T4\x02")) << sheet;
    EXPECT_NE(std::string::npos, sheet.find("has declined a claim of 9 tricks.")) << sheet;

    // A player at the table is asked to stop playing; only the explanation.
    core.user.directorRight = false;
    core.user.chair = Chair(1);
    TableMessageDialog* message = table->GetTableMessageDialog();
    frame->GetRoutes()->table.OnDirectorCall(call);
    // The recording dialog counts how often it was shown. The count has to stay 1 for the rest of
    // this test, since none of the later calls may stop the user's play.
    ASSERT_EQ(1, message->shown);
    EXPECT_EQ("Tournament director requested", message->lastCaption);
    EXPECT_TRUE(message->lastText.StartsWith("The tournament director has been informed")) << message->lastText;
    EXPECT_TRUE(message->lastText.EndsWith("Please stop playing and wait until the tournament director has arrived."))
        << message->lastText;
    // Tells the player nothing of the 9 tricks: that a claim was declined, and its size, is for
    // the director.
    EXPECT_EQ(wxNOT_FOUND, message->lastText.Find("9")) << message->lastText;

    // The caller himself only reads a line; so does a spectator.
    call.type = DirectorCall::DIRECTOR_REQUESTED;
    // The caller's name now equals the user's, and that alone turns the dialog into a line,
    // although he still sits in chair 1.
    call.caller = "alice";
    NewLines();
    frame->GetRoutes()->table.OnDirectorCall(call);
    EXPECT_EQ(1, message->shown);
    EXPECT_EQ("alice has called the tournament director.\n", NewLines());
    call.caller = "bob";
    core.user.chair = Chair(4);
    frame->GetRoutes()->table.OnDirectorCall(call);
    EXPECT_EQ(1, message->shown);
    EXPECT_EQ("bob has called the tournament director.\n", NewLines());

    // A call of an unknown kind shows no text and asks nothing.
    call.type = 9;
    frame->GetRoutes()->table.OnDirectorCall(call);
    // Looks for the caller's name instead of asking for an empty output, so it is the text of the
    // call that must be missing.
    EXPECT_EQ(wxNOT_FOUND, NewLines().Find("bob"));
    EXPECT_EQ(1, message->shown);
}

// The director's message at a player's table, come with the server's news,
// holds the game's pause however it goes: answered, closed unanswered as
// the session ends, or destroyed with the activity's windows. Each way the
// pause is given back once, and the game runs on.
TEST_F(Reactions, TheDirectorsMessageGivesThePauseBackHoweverItCloses)
{
    // way names the case and close ends the box; it gets both the main window and the box, since
    // each way of closing needs another of them or neither.
    struct Case {
        const char* way;
        std::function<void(ClientFrame*, MessageDialog*)> close;
    };
    const Case cases[] = {
        {"answered", [](ClientFrame*, MessageDialog* box) { ASSERT_TRUE(ClickButton(box, MessageDialog::ID_OK)); }},
        {"the session ends", [](ClientFrame*, MessageDialog*) { unaskedboxes::CloseUnanswered(); }},
        {"the activity changes", [](ClientFrame* main, MessageDialog*) { main->Parts().uiController->CloseDialogs(); }},
    };
    core.user.chair = Chair(1);
    DirectorCall call;
    call.type = DirectorCall::DIRECTOR_REQUESTED;
    call.caller = "bob";
    call.table = "T4";
    TableMessageDialog* message = table->GetTableMessageDialog();
    // One board throughout: a new one would end a pause left standing.
    core.game.Setup(1, 1, 1, Chair(Chair::NORTH), 1, Deal());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        // Counts from the number already open, so that one case cannot hide a message left
        // standing by another.
        const int open = message->open;
        {
            // The scope lasts for the one call, as it would around the handling of a message. The
            // box stays open after it ends and is found in the list of unasked boxes.
            const UnaskedScope news;
            frame->GetRoutes()->table.OnDirectorCall(call);
        }
        ASSERT_EQ(open + 1, message->open);
        ASSERT_FALSE(unaskedboxes::OpenBoxes().empty());
        auto* box = dynamic_cast<MessageDialog*>(unaskedboxes::OpenBoxes().back());
        // The weak reference turns null when the window is really destroyed. wxWidgets may delay
        // that until events are handled, so the wait below pumps events for up to five seconds.
        wxWeakRef<wxWindow> standing(box);
        EXPECT_EQ(1, core.game.GetPauseCounter());
        c.close(frame, box);
        EXPECT_TRUE(PumpUntil([&] { return !standing; }, std::chrono::seconds(5))) << "the message still stands";
        EXPECT_FALSE(core.game.IsPaused());
        // Zero shows that the one pause taken was given back once; a pause still held would leave
        // 1.
        EXPECT_EQ(0, core.game.GetPauseCounter());
        EXPECT_EQ(open, message->open);
    }
    EXPECT_EQ(std::vector<std::string>{}, core.errors);
}

// A call as the server sends it (type, table number, caller, text, state,
// number) reaches the director with the table named by its number and the
// caller's text after the description.
TEST_F(Reactions, DirectorCallsFromTheWireNameTheTableByItsNumber)
{
    core.user.directorRight = true;
    core.user.state = STATE_LOBBY;
    struct Case {
        const char* wire;
        const char* caller;
        const char* sheet;
    };
    // The literals are cut after \x02 because a hex escape takes in all the hex digits that
    // follow: "\x02" and "5" in one piece would read as a single character. The second call has an
    // empty text, so nothing follows its description, and its last field, 8, gives the number of
    // tricks.
    const Case cases[] = {
        {"1051\x02" "0\x02" "5\x02" "carol\x02" "revoke on board 5?\x02" "1\x02\x06", "carol",
         "\x02$carol\x02 at table \x02@5\x02 has called the tournament director. revoke on board 5?"},
        {"1051\x02" "2\x02" "7\x02" "frank\x02\x02" "1\x02" "8\x02\x06", "frank",
         "\x02$frank\x02 at table \x02@7\x02 has declined a claim of 8 tricks."},
    };
    CallSheetPanel* callSheet = frame->Satellites().DirectorTools()->GetCallSheet();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caller);
        NewLines();
        frame->Parts().serverRequest->HandleData(c.wire);
        // The calls are kept by caller. The check comes before at(), which throws for a missing
        // name.
        ASSERT_EQ(1u, callSheet->GetCalls().count(c.caller));
        const DirectorCall& call = callSheet->GetCalls().at(c.caller);
        EXPECT_EQ(c.sheet, call.text);
        EXPECT_NE(wxNOT_FOUND, NewLines().Find(" at table ")) << "the status line is shown";
    }
    // The sheet goes to the caller's table by its name.
    EXPECT_EQ("5", callSheet->GetCalls().at("carol").table);
}

TEST_F(Reactions, DirectorMoves)
{
    core.user.directorRight = true;
    DirectorCall call;
    call.caller = "amy";
    call.table = "T12";
    frame->GetRoutes()->table.OnDirectorCall(call);
    NewLines();
    // The move is matched to the call by the table's name, T12, and the director is then added to
    // the call's row.
    frame->GetRoutes()->table.OnDirectorMoved("td", "T12");
    EXPECT_NE(wxNOT_FOUND, NewLines().Find("TD td has moved to table")) << Output();
    CallSheetPanel* callSheet = frame->Satellites().DirectorTools()->GetCallSheet();
    ASSERT_EQ(1u, callSheet->GetList()->GetCount());
    EXPECT_EQ("amy <- td", callSheet->GetList()->GetString(0));

    // The server's names of any length: the line and the call's row show a
    // director's name cut to a name's length and the table's to a title's;
    // the call is still found by the whole table name.
    const std::string table = "T" + std::string(60000, '\t');
    // From here on table is the long string and hides the fixture's controller; the route's own
    // table member is not affected.
    call.caller = "bob";
    call.table = table;
    frame->GetRoutes()->table.OnDirectorCall(call);
    NewLines();
    frame->GetRoutes()->table.OnDirectorMoved(std::string(60000, '\t') + "x", table);
    // 49 characters and the ellipsis make 50, the longest a director's name may be on screen. The
    // 'x' at the far end of the sent name is cut off with the rest.
    const std::string director = std::string(49, '\t') + utf8::ELLIPSIS;
    const wxString line = NewLines();
    EXPECT_TRUE(line.StartsWith(wxString::FromUTF8("TD " + director + " has moved to table "))) << line.length();
    EXPECT_LT(line.length(), 200u);
    ASSERT_EQ(2u, callSheet->GetList()->GetCount());
    // The later call stands in row 0, ahead of amy's, and its row carries the same shortened name
    // as the line.
    EXPECT_EQ(wxString::FromUTF8("bob <- " + director), callSheet->GetList()->GetString(0));
}

TEST_F(Reactions, ActivityCountdowns)
{
    // The seconds are taken over for any kind listed, while the caption depends on it: 1 and 4
    // share a text, 3 is the break, and the others leave it empty. Kind 2 has no caption here
    // because no tournament is set.
    struct Case {
        int kind;
        const char* label;
    };
    for (const Case c : {Case{0, ""}, Case{1, "Time before start"}, Case{2, ""}, Case{3, "Break"},
                         Case{4, "Time before start"}, Case{7, ""}}) {
        SCOPED_TRACE(c.kind);
        frame->GetRoutes()->activities.SetActivityTimer(c.kind, 90);
        ActivityFrontPanel* front = frame->Parts().lobbyPanel->GetActivityPanel();
        EXPECT_EQ(90, front->GetSecondsLeft());
        EXPECT_EQ(c.label, front->GetCaptionLabel()->GetLabel());
    }
    EXPECT_EQ(90, panel->GetScoreInfoPanel()->GetRoundTimer());  // kind 2 also runs the table's round countdown
    // The directors' tools, made for the first timer of a tournament, keep it.
    EXPECT_EQ(nullptr, frame->Parts().tournamentDirectorFrame);
    // The timers above must not have made the window, so the session becomes a tournament only
    // after that check.
    TheSession().activityType = ACTIVITY_TOURNAMENT;
    frame->GetRoutes()->activities.SetActivityTimer(3, 45);
    ASSERT_NE(nullptr, frame->Parts().tournamentDirectorFrame);
    EXPECT_FALSE(frame->Parts().tournamentDirectorFrame->IsShown());
    // The window stays hidden yet holds the 45 seconds, so a director who opens it later finds the
    // countdown there.
    EXPECT_EQ(45, frame->Satellites().DirectorTools()->GetRoundSeconds());
}

TEST_F(Reactions, VideoTableQuestion)
{
    // mode is the table's video setting and answer the button pressed. frames is what must be
    // sent, with the mode and then 1 for yes or 0 for no; parts must be in the text and absent
    // must not.
    struct Case {
        const char* what;
        int chair;
        int mode;
        bool answerWanted;
        int answer;
        Frames frames;
        std::vector<std::string> parts;
        std::vector<std::string> absent;
    };
    // The second text depends on the seat: players are told about their camera, spectators about
    // watching without video. When no answer is wanted, even a Yes sends nothing. An unknown mode
    // is sent back as it came.
    const std::vector<Case> cases = {
        {"seated player says yes", 0, 3, true, wxYES, {"2054|3|1"},
         {"Setting of this table: spectators can see video and hear speech\n",
          "You have the option to disable your camera", "Do you want to switch to the web version now?"},
         {"As a spectator"}},
        {"spectator says no", 4, 1, true, wxNO, {"2054|1|0"},
         {"spectators cannot see video", "As a spectator you can also watch without video"},
         {"You have the option to disable"}},
        {"no answer wanted", 4, 2, false, wxYES, {}, {}, {}},
        {"unknown mode: no mode text, still asked", 4, 9, true, wxNO, {"2054|9|0"},
         {"Setting of this table: \n"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core.user.chair = Chair(c.chair);
        // Frames of the case before would otherwise be compared with those of this one.
        sender->Clear();
        frame->GetRoutes()->table.OnVideoBridgeWarning(c.mode, c.answerWanted);
        const auto& windows = frame->Parts().uiController->GetWindows();
        ASSERT_FALSE(windows.empty());
        // The question is the newest window the controller holds, hence the last in the list.
        auto* window = dynamic_cast<MessageDialog*>(windows.back());
        ASSERT_NE(nullptr, window);
        EXPECT_EQ("Video Table", window->GetTitle());
        const wxString text = window->GetLabelCtrl()->GetLabel();
        for (const std::string& part : c.parts)
            EXPECT_NE(wxNOT_FOUND, text.Find(wxString::FromUTF8(part))) << part << "\n" << text;
        for (const std::string& part : c.absent)
            EXPECT_EQ(wxNOT_FOUND, text.Find(wxString::FromUTF8(part))) << part;
        ClickButton(window, window->GetButton(c.answer)->GetId());
        // The click is worked off by the event loop, so the frames are compared after the events
        // were handled.
        PumpEvents();
        EXPECT_EQ(c.frames, sender->Frames());
    }
}

TEST_F(Reactions, WithdrawnPermissionsAreExplained)
{
    struct Case {
        int option;
        const char* part;
    };
    for (const Case c : {Case{1, "the matchmaking at Tarvelo is a privilege you no longer have"},
                         Case{3, "the matchmaking at tournaments is a privilege you no longer have"},
                         Case{4, "You can't use this feature."}}) {
        SCOPED_TRACE(c.option);
        std::string caption;
        std::string text;
        {
            // The expectation is registered before the call because a modal dialog holds the
            // caller until it is closed. The handler copies the title and text out, since the box
            // may be gone when they are compared. The block ends the script before the next one is
            // made.
            ModalScript script;
            script.Expect([&](wxDialog* dialog) {
                auto* box = dynamic_cast<MessageDialog*>(dialog);
                ASSERT_NE(nullptr, box);
                caption = box->GetTitle().utf8_string();
                text = box->GetLabelCtrl()->GetLabel().utf8_string();
                wxButton* yes = box->GetButton(wxYES);
                // There is nothing to agree to here, so Yes may be missing or hidden; either will
                // do.
                EXPECT_TRUE(!yes || !yes->IsShown());
                ClickButton(box, box->GetButton(wxOK)->GetId());
            });
            frame->HandlePermissionDenied(UserPermission{c.option, false, CAUSE_WITHDRAWN});
        }
        EXPECT_EQ("Not available", caption);
        EXPECT_NE(std::string::npos, text.find(c.part)) << text;
    }
    // Allowed, or an unknown reason: nothing shown.
    ModalScript none;
    // The first is allowed, so its cause does not count; the second is denied for a reason the
    // client does not know. With no dialog expected, the script's count must stay 0.
    frame->HandlePermissionDenied(UserPermission{4, true, CAUSE_GUEST});
    frame->HandlePermissionDenied(UserPermission{4, false, 7});
    EXPECT_EQ(0, none.Shown());
}

TEST_F(Reactions, GuestsMayOpenTheMembershipPage)
{
    config->urls->membershipUrl = "https://www.example.org/member";
    // The same denial with the guest's cause becomes an offer instead of a refusal, and Yes opens
    // the configured page.
    ModalScript script;
    script.Expect([](wxDialog* dialog) {
        auto* box = dynamic_cast<MessageDialog*>(dialog);
        ASSERT_NE(nullptr, box);
        EXPECT_EQ("Membership", box->GetTitle());
        ClickButton(box, box->GetButton(wxYES)->GetId());
    });
    frame->HandlePermissionDenied(UserPermission{5, false, CAUSE_GUEST});
    ASSERT_NE(nullptr, frame->GetWebFrame());
    // The configured address is not used bare: the version is added to it as a query.
    EXPECT_EQ("https://www.example.org/member?version=600030037", frame->GetWebFrame()->GetLastAddress());
}

TEST_F(Reactions, RefusedRequests)
{
    NewLines();
    core.user.chair = Chair(1);
    // The quick menu must start hidden, or finding it shown at the end would say nothing about the
    // abort.
    ASSERT_FALSE(panel->GetQuickMenu()->IsShown());
    frame->GetRoutes()->table.Abort();
    EXPECT_EQ("Your request could not be executed.\n", NewLines());
    // The table took the abort: its side panels follow the seat again.
    EXPECT_TRUE(panel->GetQuickMenu()->IsShown());
}

TEST_F(Reactions, CompetitionResultsFollowTheReceiversCompetitions)
{
    CompetitionResultFrame* results = frame->Parts().competitionResultFrame;
    ASSERT_NE(nullptr, results);
    sender->Clear();
    // The evaluation goes in at the receiver's end, and the window has to pick it up without being
    // told by the test. 12 is its id and 3 the level named in the verdict.
    frame->Parts().serverRequest->GetButlerCompetition()->SetEvaluation(12, 1, 3, ServerDateTime());
    EXPECT_EQ(12, results->GetButlerPage()->GetShownEvaluation()->id);
    EXPECT_EQ("Promoted to level 3", results->GetButlerPage()->GetVerdictLine()->GetLabel());
    // The two competitions have a page each, so a Butler evaluation must leave the pairs page
    // empty.
    EXPECT_EQ(nullptr, results->GetPairsPage()->GetShownEvaluation());
    // Showing the evaluation sends one frame, which carries its id, 12, in the last field.
    EXPECT_EQ((Frames{"2026|2|12"}), sender->Frames());
}

}  // namespace
