// The vugraph operator console and the score correction dialog as real
// windows: what each action sends (through a recording sender), how results
// load into the console, and what a correction writes into a game.
#include "model/utf8.h"
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/choicebk.h>
#include <wx/combobox.h>
#include <wx/spinctrl.h>
#include <wx/app.h>
#include <wx/textctrl.h>

#include "model/board.h"
#include "model/boardstore.h"
#include "model/history.h"
#include "protocol/commandcodes.h"
#include "protocol/servercommand.h"
#include "support/fakedebugswitch.h"
#include "support/fakeseatedplayers.h"
#include "support/fakeserverlink.h"
#include "support/listchoice.h"
#include "tournaments/scoreeditordialog.h"
#include "tournaments/vugraphoperatorframe.h"
#include "tournaments/support/sentframes.h"

// The recording fakes of the protocol tests.
#include "protocol/support/fakes.cpp"

namespace {

using Recorder = SentFrames;

// Stands in for the program around the console: it records questions, messages and floating
// requests, and answers from plain fields that a test may change between two actions.
class FakeServices : public VugraphOperatorServices,
                     public FakeServerLink,
                     public FakeSeatedPlayers,
                     public FakeDebugSwitch {
public:
    // Both arguments are kept by reference, so the recorder and the board store have to outlive
    // this object; the fixture holds them as members.
    FakeServices(Recorder& r, BoardStore& b) : recorder(r), boards(b)
    {
        // Pointing the link at the recorder's command object makes what the console sends turn up
        // in recorder.Frames().
        command = &recorder.command;
        names[0] = "nina";
    }
    // This number is the second field of the table commands, as in 10|12|5$ and 2010|12|...
    int GetTableNumber() override { return 12; }
    BoardStore* GetBoards() override { return &boards; }
    int GetRoleLevel() override { return roleLevel; }
    void OpenManagerPage() override { ++managerOpened; }
    // The answer comes at once from answerYes, so no modal box holds up the test; the question is
    // kept for checking.
    bool AskYesNo(const wxString& text, const wxString&) override
    {
        questions.push_back(text.utf8_string());
        return answerYes;
    }
    void ShowMessage(const wxString& text, const wxString&) override { messages.push_back(text.utf8_string()); }
    int SecondOfDay() override { return now; }
    void FloatOnParent(wxWindow*, bool on) override { floating.push_back(on); }
    bool IsMainWindowMinimised() const override { return minimised; }

    Recorder& recorder;
    BoardStore& boards;
    int roleLevel = 0;
    int managerOpened = 0;
    bool answerYes = true;
    // 36090 is 10:01:30 in seconds (10 * 3600 + 90). A start time of 10:00 is 36000, which is 90
    // seconds ago; a day of 86400 less 90 gives the 86310 sent by the set time step.
    int now = 36090;
    std::vector<std::string> questions;
    std::vector<std::string> messages;
    std::vector<bool> floating;
    bool minimised = false;
};

// Looks up a control by id below the given window and checks its type. A wrong id or type is
// reported with the id and gives null. EXPECT is used because ASSERT cannot stand in a function
// that returns a value.
template <typename T>
T* Find(wxWindow* parent, int id)
{
    T* window = dynamic_cast<T*>(wxWindow::FindWindowById(id, parent));
    EXPECT_NE(nullptr, window) << id;
    return window;
}

// Builds a console over a recorder and a board store for each test. Events are handed to the
// window directly, so no user input or running event loop is needed for a click.
class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        console = new VugraphOperatorFrame(nullptr, 10118, "VugraphOperatorFrame");
        auto owned = std::make_unique<FakeServices>(recorder, boards);
        // The raw pointer is taken before ownership moves to the console; tests use it to change
        // answers and read the records.
        services = owned.get();
        console->SetServices(std::move(owned));
    }
    void TearDown() override { console->Destroy(); }

    // Board 16 with a closed-room 4S by East, 9 tricks, doubled, lead SA.
    void StoreBoard()
    {
        // 501 is the board's id in the store, while 16 is the number an operator enters. The erase
        // frame carries the id, the update frame the number.
        std::shared_ptr<CBoard> board = boards.CreateBoard(501);
        board->number = 16;
        board->vulnerability = VUL_EW;
        CHistory* closed = board->GetOrCreateHistory(77);
        closed->room = 1;
        // Ten tricks are needed, so nine is one down. Doubled and vulnerable that costs East-West
        // 200, which the console shows as a plain 200, seen from North-South.
        closed->contract = Contract(Bid(4, STRAIN_SPADES), PENALTY_DOUBLE);
        closed->declarer = Chair(Chair::EAST);
        closed->SetDeclarerTricks(9);
        closed->SetOpeningLead(Card(1));
        // The score follows from the contract, declarer, tricks and vulnerability, so it is
        // computed after they are set.
        closed->CalculateScore();
        CHistory* open = board->GetOrCreateHistory(78);
        open->room = 0;
        // A bid of level 0 stands for a board that was passed out, which differs from having no
        // result.
        open->contract = Contract(Bid(0, 0), PENALTY_NONE);
    }
    // The event goes straight to the console without touching the button, so the handler runs even
    // when the button is disabled. The erase test without a loaded result depends on that.
    void Click(int id)
    {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(console);
        console->ProcessWindowEvent(event);
    }
    // SetSelection sends no event in wx, so the choice event is sent by hand. It starts at the
    // control and, being a command event, travels up to the console.
    void Choose(int id, int index)
    {
        wxChoice* choice = Find<wxChoice>(console, id);
        choice->SetSelection(index);
        wxCommandEvent event(wxEVT_CHOICE, id);
        event.SetInt(index);
        event.SetEventObject(choice);
        choice->ProcessWindowEvent(event);
    }
    int Selection(int id) { return Find<wxChoice>(console, id)->GetSelection(); }
    wxString Score() { return Find<wxTextCtrl>(console, VugraphOperatorFrame::ID_SCORE)->GetValue(); }

    Recorder recorder;
    BoardStore boards;
    FakeServices* services = nullptr;
    VugraphOperatorFrame* console = nullptr;
};

}  // namespace

TEST_F(ConsoleTest, CreatedStateAndReset)
{
    // Before Reset no board is loaded and the number is 0; Reset below moves it to 1.
    EXPECT_EQ(0, console->GetLoadedBoardNumber());
    EXPECT_EQ(-1, console->GetLoadedHistoryId());
    EXPECT_FALSE(Find<wxButton>(console, VugraphOperatorFrame::ID_ERASE)->IsEnabled());
    EXPECT_FALSE(Find<wxCheckBox>(console, VugraphOperatorFrame::ID_CLOSED_TABLE)->GetValue());
    // With no contract chosen there is no declarer to pick and no result to list.
    EXPECT_FALSE(Find<wxChoice>(console, VugraphOperatorFrame::ID_DECLARER)->IsEnabled());
    EXPECT_EQ(0u, Find<wxChoice>(console, VugraphOperatorFrame::ID_RESULT)->GetCount());
    EXPECT_EQ("Vugraph ", console->GetTitle());
    console->SetTeamNames("Lions", "Tigers");
    EXPECT_EQ("Vugraph Lions - Tigers", console->GetTitle());

    console->SetPlayerName(Chair(Chair::SOUTH), "sam");
    // Neither a spectator nor the empty chair has a name box; the calls must be harmless and leave
    // South's name as it is.
    console->SetPlayerName(Chair(Chair::SPECTATOR), "x");
    console->SetPlayerName(Chair(Chair::NONE), "y");
    EXPECT_EQ("sam", Find<wxComboBox>(console, VugraphOperatorFrame::ID_NAME_SOUTH)->GetValue());

    // Reset also checks the closed room, so the tests that call it first load closed-room results
    // unless they switch.
    console->Reset();
    EXPECT_EQ(1, console->GetLoadedBoardNumber());
    EXPECT_TRUE(Find<wxCheckBox>(console, VugraphOperatorFrame::ID_CLOSED_TABLE)->GetValue());
    EXPECT_EQ("", Find<wxComboBox>(console, VugraphOperatorFrame::ID_NAME_SOUTH)->GetValue());
}

TEST_F(ConsoleTest, AHugeNameOrTeamFromTheServerIsShownCut)
{
    // The entry lays out what it is given: a run of tabs of the server's
    // full size held the program for minutes.
    const wxString tabs = "west" + wxString(240000, '\t');
    // The limit on what is shown must be applied before the text reaches the entry, because the
    // layout itself is the slow part.
    console->SetPlayerName(Chair(Chair::WEST), tabs);
    const wxString shown = Find<wxComboBox>(console, VugraphOperatorFrame::ID_NAME_WEST)->GetValue();
    EXPECT_LE(shown.length(), utf8::SHOWN_NAME_LIMIT);
    EXPECT_TRUE(shown.StartsWith("west"));
    console->SetTeamNames(wxString(100000, 'L'), "Tigers");
    // The title holds two cut names plus fixed text: "Vugraph " is 8 characters and " - " is 3,
    // well within the 20 allowed here.
    EXPECT_LE(console->GetTitle().length(), 2 * utf8::SHOWN_TITLE_LIMIT + 20);
    // The second name must survive: cutting the finished title as a whole would lose it behind the
    // long first one.
    EXPECT_TRUE(console->GetTitle().EndsWith(" - Tigers"));
}

TEST_F(ConsoleTest, SendNamesSendsTheWholeNamesBehindTheCutOnes)
{
    // Names longer than a box shows go to the server whole: the name the
    // console put in and the seated player's list entry; a box the operator
    // edited sends what he typed.
    const std::string north = "north" + std::string(70, 'n');
    // The names are 75, 64, 61 and 60 characters long, North to West, so that sending a shown text
    // in place of the whole name would change the frame.
    const std::string east = "east" + std::string(60, 'e');
    const std::string south = "south" + std::string(56, 's');
    services->names[0] = north;
    services->names[1] = east;
    // The seated names are put in place before the console is shown; the lists are read after
    // that.
    console->Show(true);
    console->SetPlayerName(Chair(Chair::SOUTH), wxString::FromUTF8(south));
    console->SetPlayerName(Chair(Chair::WEST), "wim" + wxString(57, 'w'));
    auto* northBox = Find<wxComboBox>(console, VugraphOperatorFrame::ID_NAME_NORTH);
    auto* eastBox = Find<wxComboBox>(console, VugraphOperatorFrame::ID_NAME_EAST);
    auto* westBox = Find<wxComboBox>(console, VugraphOperatorFrame::ID_NAME_WEST);
    // The entry is read by index below, so the list must hold exactly one name.
    ASSERT_EQ(1u, northBox->GetCount());
    EXPECT_LE(northBox->GetString(0).length(), utf8::SHOWN_NAME_LIMIT);
    EXPECT_LE(Find<wxComboBox>(console, VugraphOperatorFrame::ID_NAME_SOUTH)->GetValue().length(),
              utf8::SHOWN_NAME_LIMIT);
    // North: the seated player chosen from the list; East: chosen, then
    // edited; West: typed over.
    ChooseFromList(northBox, 0);
    // Choosing from the list ties East's box to the long seated name; the edit on the next line
    // has to break that tie, or the long name would be sent for "eve".
    ChooseFromList(eastBox, 0);
    eastBox->SetValue("eve");
    westBox->SetValue("walt");
    Click(VugraphOperatorFrame::ID_SEND_NAMES);
    const auto frames = recorder.Frames();
    ASSERT_FALSE(frames.empty());
    // After the command and the table come pairs of seat number and name, 0 to 3 for North, East,
    // South and West, closed by $. South was not touched, yet goes out with its full 61
    // characters.
    EXPECT_EQ("2010|12|0|" + north + "|1|eve|2|" + south + "|3|walt$", frames.back());
}

TEST_F(ConsoleTest, AnEditOfACutNameNeverSendsTheEllipsis)
{
    // The operator edits a name the box shows cut: the edit is one of the
    // whole name while the ellipsis stays; without it, the box is sent.
    // North: the server's long name replaced by the seated player's, also
    // long, from the list, and a letter typed in front: that name, with the
    // letter, and nothing of the server's.
    const std::string seated = "seated" + std::string(56, 'p');
    services->names[0] = seated;
    console->Show(true);
    const std::string north = "north" + std::string(56, 'n');
    const std::string south = "south" + std::string(56, 's');
    const std::string west = "west" + std::string(56, 'w');
    console->SetPlayerName(Chair(Chair::NORTH), wxString::FromUTF8(north));
    console->SetPlayerName(Chair(Chair::SOUTH), wxString::FromUTF8(south));
    console->SetPlayerName(Chair(Chair::WEST), wxString::FromUTF8(west));
    auto* northBox = Find<wxComboBox>(console, VugraphOperatorFrame::ID_NAME_NORTH);
    auto* southBox = Find<wxComboBox>(console, VugraphOperatorFrame::ID_NAME_SOUTH);
    auto* westBox = Find<wxComboBox>(console, VugraphOperatorFrame::ID_NAME_WEST);
    ASSERT_TRUE(southBox->GetValue().EndsWith(wxString::FromUTF8(utf8::ELLIPSIS)));
    // The choice replaces the server's name, so the whole name behind the box must now be the
    // seated one. Keeping the old one would send North's earlier text with the X.
    ChooseFromList(northBox, 0);
    northBox->SetInsertionPoint(0);
    northBox->WriteText("X");
    // Takes the first letter off a cut text whose ellipsis stays, so the same edit is applied to
    // the whole name: south.substr(1) is expected.
    southBox->Remove(0, 1);
    const long last = westBox->GetLastPosition();
    // Removes the last character, which is the ellipsis. The box no longer stands for a longer
    // name, so its text is sent as shown.
    westBox->Remove(last - 1, last);
    const std::string shownWest = westBox->GetValue().utf8_string();
    Click(VugraphOperatorFrame::ID_SEND_NAMES);
    const auto frames = recorder.Frames();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(std::string::npos, frames.back().find(utf8::ELLIPSIS));
    // One frame covers the three kinds of edit: a letter in front of the whole name, a letter less
    // in front, and the plain shown text. East goes out as its seated name.
    EXPECT_EQ("2010|12|0|X" + seated + "|1|" + services->names[1] + "|2|" + south.substr(1) + "|3|" + shownWest + "$",
              frames.back());
}

TEST_F(ConsoleTest, LoadsTheChosenRoomOrClears)
{
    StoreBoard();
    console->Reset();  // closed room checked
    // Setting the spin control from code raises no event, so the load is started by the call that
    // follows.
    Find<wxSpinCtrl>(console, VugraphOperatorFrame::ID_ROOM_BOARD)->SetValue(16);
    console->LoadResult();
    EXPECT_EQ(501, console->GetLoadedBoardId());
    EXPECT_EQ(77, console->GetLoadedHistoryId());
    EXPECT_TRUE(Find<wxButton>(console, VugraphOperatorFrame::ID_ERASE)->IsEnabled());
    // Row 0 is PASS and five strains follow for each level: 4S is 3 * 5 + 4 = 19, just as 3NT is 2
    // * 5 + 5 = 15.
    EXPECT_EQ(19, Selection(VugraphOperatorFrame::ID_CONTRACT));
    EXPECT_EQ(1, Selection(VugraphOperatorFrame::ID_DECLARER));
    EXPECT_EQ(1, Selection(VugraphOperatorFrame::ID_DOUBLING));
    // Nine tricks against the ten that 4S needs read as -1.
    EXPECT_EQ("-1", Find<wxChoice>(console, VugraphOperatorFrame::ID_RESULT)->GetStringSelection());
    // Row 0 means no lead, so the 52 cards take rows 1 to 52; the ace of spades is the last.
    EXPECT_EQ(52, Selection(VugraphOperatorFrame::ID_LEAD));
    EXPECT_EQ("200", Score());

    // The open room was passed out.
    console->SetClosedRoom(false);
    console->LoadResult();
    EXPECT_EQ(78, console->GetLoadedHistoryId());
    // A passed out board selects the PASS row and shows a score of 0. The missing board further
    // down has no selection and an empty score instead; the two states must stay distinct.
    EXPECT_EQ(0, Selection(VugraphOperatorFrame::ID_CONTRACT));
    EXPECT_EQ(0, Selection(VugraphOperatorFrame::ID_DECLARER));
    EXPECT_EQ("0", Score());
    EXPECT_EQ(0, Selection(VugraphOperatorFrame::ID_LEAD));
    EXPECT_FALSE(Find<wxChoice>(console, VugraphOperatorFrame::ID_DECLARER)->IsEnabled());

    // A board not in the store.
    Find<wxSpinCtrl>(console, VugraphOperatorFrame::ID_ROOM_BOARD)->SetValue(3);
    console->LoadResult();
    // Failing to find a board also forgets the one loaded before, so erase cannot act on the
    // earlier result.
    EXPECT_EQ(-1, console->GetLoadedBoardId());
    EXPECT_EQ(-1, console->GetLoadedHistoryId());
    EXPECT_FALSE(Find<wxButton>(console, VugraphOperatorFrame::ID_ERASE)->IsEnabled());
    EXPECT_EQ(wxNOT_FOUND, Selection(VugraphOperatorFrame::ID_CONTRACT));
    EXPECT_EQ("", Score());
}

TEST_F(ConsoleTest, ContractChangeRebuildsTheResultChoice)
{
    Choose(VugraphOperatorFrame::ID_CONTRACT, 15);  // 3NT
    wxChoice* result = Find<wxChoice>(console, VugraphOperatorFrame::ID_RESULT);
    EXPECT_TRUE(result->IsEnabled());
    // A declarer can take 0 to 13 tricks, which makes 14 rows. For 3NT they run from +4 (13 less
    // 9) downwards, and the contract just made is preselected.
    ASSERT_EQ(14u, result->GetCount());
    EXPECT_EQ("+4", result->GetString(0));
    EXPECT_EQ("C", result->GetStringSelection());
    // PASS has no tricks to count, so the result list is emptied and disabled, and calculating
    // leaves the score empty.
    Choose(VugraphOperatorFrame::ID_CONTRACT, 0);
    EXPECT_FALSE(result->IsEnabled());
    EXPECT_EQ(0u, result->GetCount());
    Click(VugraphOperatorFrame::ID_CALCULATE);
    EXPECT_EQ("", Score());
}

// The steps run in order on one console and build on each other: a score, lead or answer set in
// one step is still there in the next, so moving a step can change the frames after it.
TEST_F(ConsoleTest, EachActionSendsItsFrame)
{
    StoreBoard();
    console->Reset();
    Find<wxSpinCtrl>(console, VugraphOperatorFrame::ID_ROOM_BOARD)->SetValue(16);
    console->LoadResult();
    // The board to start is a separate field from the board whose result is loaded: start sends 5,
    // while the updates send 16.
    Find<wxSpinCtrl>(console, VugraphOperatorFrame::ID_BOARD_NUMBER)->SetValue(5);
    Find<wxComboBox>(console, VugraphOperatorFrame::ID_NAME_NORTH)->SetValue("nina");
    Find<wxComboBox>(console, VugraphOperatorFrame::ID_NAME_WEST)->SetValue("wim");
    Find<wxTextCtrl>(console, VugraphOperatorFrame::ID_START_TIME)->SetValue("10:00");

    struct Step {
        const char* name;
        std::function<void()> act;
        const char* frame;  // "" when nothing may be sent
    };
    // An update reads: board 16, closed room 1, bid 44 (level 4, strain 4), 2 for doubled, 1 for
    // East, 9 tricks, lead and score. Undoubled is sent as 1, as the correction frame at the end
    // of the file shows.
    const Step steps[] = {
        {"start", [&] { Click(VugraphOperatorFrame::ID_START); }, "10|12|5$"},
        {"start while awaiting", [&] { Click(VugraphOperatorFrame::ID_START); }, ""},
        {"cancel after the reply", [&] { recorder.command.ResetAwaited(); recorder.frame.busy = false;
                                          // A start waits for its reply, which is why the second
                                          // start sent nothing. Clearing the awaited command and
                                          // the busy mark plays that reply, so the cancel can go
                                          // out; it is a start with board number 0.
                                          Click(VugraphOperatorFrame::ID_CANCEL); }, "10|12|0$"},
        {"update with the loaded score", [&] { Click(VugraphOperatorFrame::ID_UPDATE); },
         "2009|16|1|44|2|1|9|B|200$"},
        {"update with a typed score", [&] { Find<wxTextCtrl>(console, VugraphOperatorFrame::ID_SCORE)->SetValue("120abc");
                                            // The number at the front of the text counts and the
                                            // rest is dropped: "120abc" is sent as 120.
                                            Click(VugraphOperatorFrame::ID_UPDATE); },
         "2009|16|1|44|2|1|9|B|120$"},
        {"update with an empty score sends the computed one",
         [&] { Find<wxTextCtrl>(console, VugraphOperatorFrame::ID_SCORE)->SetValue("");
               // Row 0 takes the lead away, which leaves its field in the frame empty. The empty
               // score is replaced by the 200 computed from the contract.
               Choose(VugraphOperatorFrame::ID_LEAD, 0);
               Click(VugraphOperatorFrame::ID_UPDATE); },
         "2009|16|1|44|2|1|9||200$"},
        {"a score that is no number is refused", [&] {
             // Without a leading number there is nothing to send; the operator gets a message, the
             // one counted after the loop.
             Find<wxTextCtrl>(console, VugraphOperatorFrame::ID_SCORE)->SetValue("abc");
             Click(VugraphOperatorFrame::ID_UPDATE); }, ""},
        {"erase", [&] { Click(VugraphOperatorFrame::ID_ERASE); }, "2013|501|77$"},
        {"names", [&] { Click(VugraphOperatorFrame::ID_SEND_NAMES); }, "2010|12|0|nina|1||2||3|wim$"},
        {"set time, 10:00 at 10:01:30", [&] { Click(VugraphOperatorFrame::ID_SET_TIME); }, "45|86310$"},
        {"clear timer", [&] { Click(VugraphOperatorFrame::ID_CLEAR_TIMER); }, "45|-1$"},
        {"finish", [&] { Click(VugraphOperatorFrame::ID_FINISH); }, "2012|$"},
        {"restart", [&] { Click(VugraphOperatorFrame::ID_RESTART); }, "2011|$"},
        {"finish answered No", [&] { services->answerYes = false; Click(VugraphOperatorFrame::ID_FINISH); }, ""},
        {"update with PASS", [&] { Choose(VugraphOperatorFrame::ID_CONTRACT, 0);
                                   // Choosing PASS clears the result list, so this step has no
                                   // trick count to send.
                                   Click(VugraphOperatorFrame::ID_UPDATE); }, ""},
        {"select passes on", [&] { Click(VugraphOperatorFrame::ID_SELECT); }, ""},
    };
    auto* select = Find<wxButton>(console, VugraphOperatorFrame::ID_SELECT);
    ASSERT_NE(nullptr, select);
    EXPECT_EQ("Select", select->GetLabel());
    EXPECT_TRUE(select->IsEnabled());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Comparing counts shows that a step sent exactly one frame or none; looking at the last
        // frame alone would mistake an older one for a new one.
        const std::size_t before = recorder.frame.sent.size();
        step.act();
        const auto frames = recorder.Frames();
        if (*step.frame == '\0') {
            EXPECT_EQ(before, frames.size());
        } else {
            // A missing frame ends the test, since later steps depend on this one and back() needs
            // a frame to read.
            ASSERT_EQ(before + 1, frames.size());
            EXPECT_EQ(step.frame, frames.back());
        }
    }
    // The steps that ask a question do so through AskYesNo, which records elsewhere and does not
    // add to this count.
    EXPECT_EQ(1u, services->messages.size());  // the refused score
    EXPECT_EQ("Vugraph ", console->GetTitle());
}

TEST_F(ConsoleTest, UnparsableStartTimeSendsNothingAndWarnsAfterTheClick)
{
    Find<wxTextCtrl>(console, VugraphOperatorFrame::ID_START_TIME)->SetValue("25:00");
    Click(VugraphOperatorFrame::ID_SET_TIME);
    // The warning is queued and not shown from inside the click handler, so nothing is recorded
    // until the pending events have run.
    EXPECT_TRUE(services->messages.empty());
    wxTheApp->ProcessPendingEvents();
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Please enter time in correct format", services->messages[0]);
    EXPECT_TRUE(recorder.frame.sent.empty());
}

TEST_F(ConsoleTest, EraseWithoutALoadedResultDoesNothing)
{
    // The erase button is disabled in this state, but the click reaches the handler all the same;
    // the handler itself must stop before asking or sending.
    Click(VugraphOperatorFrame::ID_ERASE);
    EXPECT_TRUE(services->questions.empty());
    EXPECT_TRUE(recorder.frame.sent.empty());
}

TEST_F(ConsoleTest, BoardResultsOfOtherBoardsOrRoomsLeaveTheControlsAlone)
{
    StoreBoard();
    console->Reset();
    Find<wxSpinCtrl>(console, VugraphOperatorFrame::ID_ROOM_BOARD)->SetValue(16);
    std::shared_ptr<CBoard> board = boards.FindBoard(501);
    console->SetClosedRoom(false);
    // The console is set to the open room (0) and this game has room 1, so it is ignored although
    // the board number matches.
    console->OnGameResult(board->FindHistory(77));  // the closed room
    EXPECT_EQ(-1, console->GetLoadedHistoryId());
    // Null is accepted as a result and leaves the controls as they are.
    console->OnGameResult(nullptr);
    // Board 16 and the open room both match, so this result is loaded without a call to
    // LoadResult.
    console->OnGameResult(board->FindHistory(78));
    EXPECT_EQ(78, console->GetLoadedHistoryId());
    Find<wxSpinCtrl>(console, VugraphOperatorFrame::ID_ROOM_BOARD)->SetValue(4);
    console->SetClosedRoom(true);
    // The spin control now says 4 and the board is number 16, so the loaded history stays 78,
    // although the board does have a closed-room result.
    console->OnBoardResult(*board);
    EXPECT_EQ(78, console->GetLoadedHistoryId());
}

namespace {

// Gives each test a dialog and one game: 3NT by South, just made, on a board with North-South
// vulnerable. The board owns the game, so the game pointer is valid as long as the fixture.
class ScoreEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        board.id = 9;
        board.number = 2;
        board.vulnerability = VUL_NS;
        board.scoring = SCORING_MATCHPOINTS;
        game = board.GetOrCreateHistory(4);
        game->names[0] = "north";
        game->contract = Contract(Bid(3, STRAIN_NOTRUMP), PENALTY_NONE);
        game->declarer = Chair(Chair::SOUTH);
        game->SetDeclarerTricks(9);
        game->CalculateScore();
        // Results are kept in hundredths: 5530 is shown as 55.30, and the two sides add up to
        // 10000, or 100 percent.
        game->resultNS = 5530;
        game->resultEW = 4470;
        // The dialog itself would answer to 10000, the id of its East-West field.
        dialog = new ScoreEditorDialog(nullptr, wxID_ANY);
        // Replaces the message box, which would wait for a user, with a list the tests can count.
        dialog->showMessage = [this](const wxString& text, const wxString&) { messages.push_back(text.utf8_string()); };
    }
    void TearDown() override { dialog->Destroy(); }
    wxChoicebook* Book() { return Find<wxChoicebook>(dialog, ScoreEditorDialog::ID_BOOK); }
    // ChangeValue sets the text without a text event, unlike SetValue, so no handler for typing
    // runs.
    void SetText(int id, const wxString& text) { Find<wxTextCtrl>(dialog, id)->ChangeValue(text); }

    CBoard board;
    CHistory* game = nullptr;
    ScoreEditorDialog* dialog = nullptr;
    std::vector<std::string> messages;
};

}  // namespace

TEST_F(ScoreEditorTest, OpensOnThePageOfTheGame)
{
    dialog->SetGame(game);
    EXPECT_EQ(0, Book()->GetSelection());
    EXPECT_EQ(15, Find<wxChoice>(dialog, ScoreEditorDialog::ID_CONTRACT)->GetSelection());
    EXPECT_EQ("C", Find<wxChoice>(dialog, ScoreEditorDialog::ID_RESULT)->GetStringSelection());
    EXPECT_EQ("55.30", Find<wxTextCtrl>(dialog, ScoreEditorDialog::ID_VALUE_NS)->GetValue());
    // Status 3 marks a game whose result is given as two values; it opens the second page, while
    // status 0 opens the contract page.
    game->scoreStatus = 3;
    dialog->SetGame(game);
    EXPECT_EQ(1, Book()->GetSelection());

    game->scoreStatus = 0;
    game->contract = Contract(Bid(0, 0), PENALTY_NONE);
    // A new dialog starts from its created state, so controls filled by the earlier SetGame calls
    // cannot affect the checks.
    ScoreEditorDialog fresh(nullptr);
    fresh.SetGame(game);
    EXPECT_EQ(0, Find<wxChoice>(&fresh, ScoreEditorDialog::ID_CONTRACT)->GetSelection());
    EXPECT_EQ(0, Find<wxChoice>(&fresh, ScoreEditorDialog::ID_LEAD)->GetSelection());
    EXPECT_FALSE(Find<wxChoice>(&fresh, ScoreEditorDialog::ID_DECLARER)->IsEnabled());
    // The game still holds 5530, but for a passed out game with status 0 the value field stays
    // empty.
    EXPECT_EQ("", Find<wxTextCtrl>(&fresh, ScoreEditorDialog::ID_VALUE_NS)->GetValue());
}

TEST_F(ScoreEditorTest, ReasonIsMandatoryAndValuesMustBeNumbers)
{
    game->scoreStatus = 3;
    dialog->SetGame(game);
    // Blanks alone count as no reason, though the reason itself is handed on untrimmed, as the
    // last check shows.
    SetText(ScoreEditorDialog::ID_REASON, "   ");
    EXPECT_FALSE(dialog->ApplyUpdate());
    EXPECT_EQ(1u, messages.size());
    SetText(ScoreEditorDialog::ID_REASON, "slow play ");
    SetText(ScoreEditorDialog::ID_VALUE_NS, "abc");
    EXPECT_FALSE(dialog->ApplyUpdate());
    EXPECT_EQ(2u, messages.size());
    // A refused update must leave the game as it was, so the values are checked before they are
    // written.
    EXPECT_EQ(5530, game->resultNS);
    // A comma works as the decimal sign. 0.29 * 100 falls just below 29 in floating point, so the
    // conversion must round: cutting off the fraction would give 28.
    SetText(ScoreEditorDialog::ID_VALUE_NS, "0,29");
    SetText(ScoreEditorDialog::ID_VALUE_EW, "60");
    EXPECT_TRUE(dialog->ApplyUpdate());
    EXPECT_EQ(29, game->resultNS);
    EXPECT_EQ(6000, game->resultEW);
    EXPECT_EQ(3, game->scoreStatus);
    EXPECT_EQ("slow play ", dialog->GetReason());
}

TEST_F(ScoreEditorTest, AScoreOfTheServerLongerThanATypedOneShowsAndStaysWhole)
{
    // Six characters may be typed; the server's scores may take more.
    game->scoreStatus = 3;
    // 1234567 hundredths take eight characters as 12345.67. Cutting the text to the typing limit
    // would make the update write a different number back.
    game->resultNS = 1234567;
    game->resultEW = -2000000;
    dialog->SetGame(game);
    EXPECT_EQ("12345.67", Find<wxTextCtrl>(dialog, ScoreEditorDialog::ID_VALUE_NS)->GetValue());
    EXPECT_EQ("-20000.00", Find<wxTextCtrl>(dialog, ScoreEditorDialog::ID_VALUE_EW)->GetValue());
    SetText(ScoreEditorDialog::ID_REASON, "checked");
    EXPECT_TRUE(dialog->ApplyUpdate());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(1234567, game->resultNS);
    EXPECT_EQ(-2000000, game->resultEW);
}

TEST_F(ScoreEditorTest, ImpossibleResultIsRefused)
{
    dialog->SetGame(game);
    SetText(ScoreEditorDialog::ID_REASON, "claim");
    // The seven level already needs 13 tricks, so six more would be 19, which no hand can give.
    Find<wxChoice>(dialog, ScoreEditorDialog::ID_CONTRACT)->SetSelection(34);  // 7NT
    Find<wxChoice>(dialog, ScoreEditorDialog::ID_RESULT)->SetSelection(0);     // +6
    EXPECT_FALSE(dialog->ApplyUpdate());
    // The bid code is ten times the level plus the strain, so 35 is still the 3NT set up by the
    // fixture: the refusal changed nothing.
    EXPECT_EQ(35, game->contract.bid.GetCode());
    EXPECT_EQ(9, game->GetDeclarerTricks());
    Find<wxChoice>(dialog, ScoreEditorDialog::ID_CONTRACT)->SetSelection(19);  // 4S
    Find<wxChoice>(dialog, ScoreEditorDialog::ID_DECLARER)->SetSelection(0);
    // Here the rows start at +6 and row 6 is the contract just made, so row 5 is one over: 10 + 1
    // = 11 tricks.
    Find<wxChoice>(dialog, ScoreEditorDialog::ID_RESULT)->SetSelection(5);     // +1
    EXPECT_TRUE(dialog->ApplyUpdate());
    EXPECT_EQ(11, game->GetDeclarerTricks());
    // 4S with an overtrick, vulnerable: 4 * 30 for the bid, 30 for the extra trick and 500 for
    // game make 650. North's side is the vulnerable one on this board.
    EXPECT_EQ(650, game->score);
    // A corrected contract moves the status from 0 to 4; an update on the value page above kept
    // its 3.
    EXPECT_EQ(4, game->scoreStatus);
}

TEST_F(ScoreEditorTest, CorrectionReachesTheGameOnlyWhenTheServerAccepts)
{
    Recorder recorder;
    // The correction is made on a copy, so the game on show keeps its old result until the reply
    // comes. The copy is captured by reference and has to live until then.
    CHistory copy(*game);
    // Row 19 is 4S and row 6 the contract just made; the zeros give North as declarer, no double
    // and no lead.
    ASSERT_TRUE(resultentry::ApplyReplacement(copy, {19, 0, 0, 6, 0}));
    bool applied = false;
    ASSERT_TRUE(recorder.command.HistoryResultSet(copy, "typo", [&](const Async& reply) {
        if (reply.success) {
            resultentry::CopyCorrection(copy, *game);
            applied = true;
        }
    }));
    // Board 9 and game 4 come first, then bid 44, undoubled, North, 10 tricks and an empty lead.
    // The score is 120 + 500 = 620, followed by status 4, the two unchanged results and the
    // reason.
    EXPECT_EQ("2029|9|4|44|1|0|10||620|4|5530|4470|typo$", recorder.Frames().back());
    EXPECT_EQ(35, game->contract.bid.GetCode());
    // The next sequence number less one is that of the command just sent, so the refusal reaches
    // its callback with success false and the game keeps its 3NT.
    recorder.command.HandleAbort(recorder.command.GetNextSequence() - 1, "refused");
    EXPECT_FALSE(applied);
    EXPECT_EQ(35, game->contract.bid.GetCode());
}
