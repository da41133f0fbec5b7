// The windows the program brings up by itself at the table (the bidding box
// at the user's turn and at each new board, Board Results at a board's
// end, a private window someone's line opens), with the real program
// against the scripted server under a window manager (openbox; i3 in the
// tiling runs), each key and click a real one.
//
// Each comes in sight without the keyboard: the user's keys go on, whole,
// into the line he types in the main window. The bidding box stands in
// sight whenever it is up (what the display shows under its middle is the
// box, or a question that holds the program above it), also after he chose
// a call in it (his click gave it the keyboard) and the next board came,
// while a question stands and after it is answered: the program never
// brings the main window above it.
//
// The test waits on the program's log, on the windows the manager reports,
// on the display's stacking and on the frames the server receives.
#include "support/boxdesktoptest.h"
#include "support/boxusers.h"
#include "support/desktop.h"
#include "support/e2esetup.h"
#include "support/e2etable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using namespace boxlog;

namespace {

constexpr int CMD_TOURNAMENT_PARTICIPATE = 47;
const std::string kParticipation = "47|3|2";
const std::string kNewBoard = "Table after new board: ";
const std::string kBoxTitle = "Bidding box";

class UnaskedWindows : public BoxDesktopTest {
protected:
    std::string State() const { return user.State(); }

    // Every board of the script: South deals, nobody vulnerable.
    static std::string Deal()
    {
        std::string deal;
        for (int i = 1; i <= 52; ++i)
            deal += static_cast<char>('A' + i);
        return deal;
    }
    // The server's script up to the user's seat South, board 7 dealt with
    // him to bid (the bidding box up).
    void ScriptSeated() { ScriptAliceSeatedSouth(server.Accept()).NewBoard(2, 70, 1, 7, Deal(), 2, 1); }
    // A step of the script: the frames, sent once `go` reaches it.
    void Step(const std::vector<std::string>& frames)
    {
        const int step = steps++;
        server.SilentUntil([this, step] { return go > step; }, 280s);
        for (const std::string& frame : frames)
            server.Send(frame);
    }
    // The same with a new board (South to bid again) after the frames.
    void StepWithBoard(const std::vector<std::string>& frames, int boardId, int number)
    {
        Step(frames);
        server.NewBoard(2, boardId, 1, number, Deal(), 2, 1);
    }
    // Ends the script, starts the program and waits for the main window and
    // the bidding box of board 7; the keyboard in the main window.
    void Launch()
    {
        server.Silent(280s);
        server.Start();
        WriteTestSettings(program, "[Preferences]\nAutoShowTables=0\nAutoShowChat=1\n");
        program.SetEnv("TOLVENMARK_TABLE_TO_LOG", "1");
        ASSERT_TRUE(program.Start(LogOnArgs("alice", server.Port())));
        main = desktop.WaitFor("Tolvenmark - alice", false, 30s);
        ASSERT_NE(0u, main) << State();
        const std::string table = WaitForTable(program, "[box: ");
        ASSERT_NE(std::string::npos, table.find("[S alice: DA@")) << table << State();
        box = desktop.WaitFor(kBoxTitle, true, 20s);
        ASSERT_NE(0u, box) << State();
        ASSERT_TRUE(user.TurnTo(main));
    }
    ::testing::AssertionResult Settled() const { return SettledWith(main); }
    // What the display shows under the middle of the bidding box is the box
    // (or `holds`, a question that holds the program above every window).
    ::testing::AssertionResult BoxInSight(Desktop::Window holds = 0) const
    {
        if (desktop.Find(kBoxTitle) != box)
            return ::testing::AssertionFailure() << "the bidding box is not up" << State();
        if (desktop.SettledFrame(box).width <= 0)
            return ::testing::AssertionFailure() << "the bidding box never settled" << State();
        const Desktop::Rect area = desktop.ClientRect(box);
        const Desktop::Window seen = desktop.WindowAt(area.x + area.width / 2, area.y + area.height / 2);
        if (seen != box && (holds == 0 || seen != holds))
            return ::testing::AssertionFailure() << "at the middle of the bidding box stands '" << desktop.Title(seen)
                                                 << "'" << State();
        return ::testing::AssertionSuccess();
    }
    // The user chooses one club in the box with the mouse (not sent yet)
    // once it has been a second in sight: the click gives the box the
    // keyboard.
    void ChooseOneClub()
    {
        ASSERT_TRUE(ShownWithin([&] { return desktop.TakesKeyboard(box); }, 20s))
            << "the box never let the desktop give it the keyboard" << State();
        std::string table = WaitForTable(program, "[box: ");
        int x = 0, y = 0;
        ASSERT_TRUE(Where(table, "1C", x, y)) << table << State();
        const std::size_t before = TablesWritten(program);
        desktop.Click(x, y);
        table = WaitForTableAfter(program, before, "selected=1C");
        ASSERT_NE(std::string::npos, table.find("selected=1C")) << table << State();
        ASSERT_TRUE(desktop.WaitActive(box)) << "active: " << desktop.Title(desktop.Active()) << State();
        ASSERT_TRUE(desktop.PingAnswered(box)) << State();
    }
    // The keys are the main window's again, and a line he types there
    // reaches the server whole.
    void LineReachesTheChat(const std::string& line)
    {
        ASSERT_TRUE(desktop.WaitActive(main)) << "active: " << desktop.Title(desktop.Active()) << State();
        ASSERT_TRUE(desktop.PingAnswered(main)) << State();
        user.TypeSlowly(line + "\n");
        ASSERT_TRUE(user.LineSent(line, ""));
    }
    static std::string ScreenName()
    {
        const char* screen = std::getenv("SCREEN");
        const char* manager = std::getenv("MANAGER");
        return std::string(manager && *manager ? manager : "openbox") + "-" + (screen ? screen : "");
    }

    int steps = 0;
    Desktop::Window main = 0, box = 0;
};

// South chose a call in the bidding box (his click gave it the keyboard),
// and the next board comes with him to bid: the box stands in sight above
// the main window, and his keys go to the chat line.
TEST_F(UnaskedWindows, TheBiddingBoxStandsInSightAtTheNextBoardAfterACallChosenInIt)
{
    ScriptSeated();
    StepWithBoard({}, 71, 8);
    Launch();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(BoxInSight());
    ChooseOneClub();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(Settled());

    go = 1;
    ASSERT_TRUE(program.WaitForLog(kNewBoard, 20s, 2)) << State();
    ASSERT_NE(std::string::npos, WaitForTable(program, "[box: ").find("[box: ")) << State();
    ASSERT_TRUE(Settled());
    Screenshot("unasked-box-next-board-" + ScreenName() + ".png");
    EXPECT_TRUE(BoxInSight());
    LineReachesTheChat("at board eight");
    EXPECT_TRUE(BoxInSight());
    End();
}

// A question comes with the next board while South has a call chosen in
// the bidding box: the box stands in sight while the question stands (under
// the question alone) and after he answered it; then his keys go to the
// chat line.
TEST_F(UnaskedWindows, TheBiddingBoxStandsInSightWhileAQuestionStandsAndAfter)
{
    ScriptSeated();
    StepWithBoard({kParticipation}, 71, 8);
    Launch();
    if (HasFatalFailure())
        return;
    ChooseOneClub();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(Settled());

    go = 1;
    ASSERT_TRUE(program.WaitForLog(kInSight, 20s)) << State();
    ASSERT_TRUE(Settled());
    // The question: the window that came besides the main window and the box.
    Desktop::Window question = 0;
    ASSERT_TRUE(ShownWithin([&] {
        for (Desktop::Window shown : desktop.TopLevels())
            if (shown != main && shown != box)
                question = shown;
        return question != 0;
    })) << State();
    ASSERT_GT(desktop.SettledFrame(question).width, 0) << State();
    ASSERT_TRUE(Settled());
    Screenshot("unasked-box-question-" + ScreenName() + ".png");
    EXPECT_TRUE(BoxInSight(question));

    const int turns = user.Count(kTurned);
    ASSERT_TRUE(user.ClickText(question));
    ASSERT_TRUE(program.WaitForLog(kTurned, 20s, turns + 1)) << "the click was no turn" << State();
    ASSERT_TRUE(desktop.WaitActive(question)) << "active: " << desktop.Title(desktop.Active()) << State();
    ASSERT_TRUE(desktop.PingAnswered(question)) << State();
    desktop.Key("Return");
    ASSERT_TRUE(user.Answered(CMD_TOURNAMENT_PARTICIPATE, {"3", "2"}, 0));
    ASSERT_TRUE(user.Gone(question)) << "the question stands" << State();
    // The new board, read while the question stood or once it was answered.
    ASSERT_TRUE(program.WaitForLog(kNewBoard, 20s, 2)) << State();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(BoxInSight());
    // The keys go back where he last clicked outside the boxes: the
    // bidding box; his click into the main window's line brings them there.
    ASSERT_TRUE(user.TurnTo(main));
    LineReachesTheChat("after the question");
    EXPECT_TRUE(BoxInSight());
    End();
}

// What comes by itself while the user types a line in the main window:
// his line, typed across its coming, reaches the server whole, and the
// window is shown, not active.
struct Coming {
    const char* name;
    std::vector<std::string> frames;
    std::string title;  // the window that comes (its title's start)
    std::string cameLog;  // the program's word that it came
};

std::vector<Coming> Comings()
{
    return {
        // Board 7's result of another table: the end of the board brings
        // Board Results.
        {"BoardResults",
         {"41|0|70|9|north|east|rosa|west|1|15|1|7|90|100|0|151811811811||1"},
         "Board Results - ",
         "Board results show the game of board "},
        // erin's line opens her private window.
        {"APrivateWindow", {"2|erin||alice|hello alice|0|0"}, "erin", "in the window of 'erin'"},
        // wendy asks for a new board.
        {"AVote", {"1040|8|41|3|wendy|1|"}, "New board request", "A window that came by itself is in sight (New"},
        // South passes, West opens one no trump, all pass; West claims seven
        // tricks before the lead: South defends and is to answer.
        {"AClaimToAnswer",
         {"1||0|2|811", "1||0|3|151", "1||0|0|811", "1||0|1|811", "1||0|2|811", "20|all mine|7|5"},
         "Claim",
         "A window that came by itself is in sight (Claim"},
    };
}

void PrintTo(const Coming& c, std::ostream* os) { *os << c.name; }

class ComesWhileHeTypes : public UnaskedWindows, public ::testing::WithParamInterface<Coming> {};

TEST_P(ComesWhileHeTypes, ALineTypedAcrossItsComingIsSentWhole)
{
    const Coming& c = GetParam();
    ScriptSeated();
    Step(c.frames);
    Launch();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(desktop.PingAnswered(main)) << State();
    user.TypeSlowly("typed across ");
    ASSERT_TRUE(desktop.PingAnswered(main)) << State();

    go = 1;
    ASSERT_TRUE(program.WaitForLog(c.cameLog, 20s)) << State();
    const Desktop::Window came = desktop.WaitFor(c.title, false, 20s);
    ASSERT_NE(0u, came) << State();
    ASSERT_GT(desktop.SettledFrame(came).width, 0) << State();
    ASSERT_TRUE(Settled());
    user.TypeSlowly("its coming\n");
    EXPECT_TRUE(user.LineSent("typed across its coming", ""));
    Screenshot(std::string("unasked-") + c.name + "-" + ScreenName() + ".png");
    EXPECT_NE(0u, desktop.Find(c.title, false)) << "it is gone" << State();
    EXPECT_NE(came, desktop.Active()) << "it took the keyboard" << State();
    EXPECT_EQ(main, desktop.Active()) << "active: " << desktop.Title(desktop.Active()) << State();
    End();
}

INSTANTIATE_TEST_SUITE_P(UnaskedWindows, ComesWhileHeTypes, ::testing::ValuesIn(Comings()),
                         [](const ::testing::TestParamInfo<Coming>& info) { return std::string(info.param.name); });

// The windows that come by themselves through the door, each brought by
// the server's frames while the user has a draft in the main window's line.
struct Switched {
    const char* name;
    // The server's frames that bring the window, after a board (when set:
    // a new one, or one rejoined with this auction).
    enum class Board { None, New, Rejoined } board;
    std::string auction;
    std::vector<std::string> frames;
    std::string title;  // the window that comes (its title's start)
    int answerCode;     // what the program sends when Return answers it (0: nothing)
    // A window of the program that comes just before it (its title's
    // start): it comes once that one is in sight.
    std::string comesOver = "";
    // The frames that bring that window.
    std::vector<std::string> framesBefore = {};
    // The user turns to that window (a click on its text: it has his keys)
    // before this one comes.
    bool turnedToIt = false;
    // The screen (its SCREEN) where under i3 the two frames overlap (the
    // claim's over the vote's title): there the case shows which of them the
    // desktop stacks above.
    std::string overlapsUnderI3On = "";
};

constexpr int CLI_VOTE_RESPONSE = 2040;
constexpr int CMD_CLAIM_RESPONSE = 21;
constexpr int CLI_BID = 2045;

std::vector<Switched> Switches()
{
    using Board = Switched::Board;
    return {
        // A new board with South to bid brings the bidding box.
        {"BiddingBox", Board::New, "", {}, kBoxTitle, 0},
        // wendy asks for a new board.
        {"Vote", Board::None, "", {"1040|8|41|3|wendy|1|"}, "New board request", CLI_VOTE_RESPONSE},
        // West declares one no trump and claims seven tricks before the
        // lead: South defends and is to answer.
        {"ClaimResponse", Board::Rejoined, "811151811811811", {"20|all mine|7|5"}, "Claim", CMD_CLAIM_RESPONSE},
    };
}

void PrintTo(const Switched& c, std::ostream* os) { *os << c.name; }

class ComesToHisDraft : public UnaskedWindows {
protected:
    // South seated, no board to bid; the user types a draft in the main
    // window's line; then the server brings the window. Waits until the
    // program says it is in sight (in `came`).
    void DraftThenComes(const Switched& c)
    {
        ScriptAliceSeatedSouth(server.Accept());
        server.SilentUntil([this] { return go > 0; }, 280s);
        if (c.board == Switched::Board::New)
            server.NewBoard(2, 70, 1, 7, Deal(), 2, 1);
        else if (c.board == Switched::Board::Rejoined)
            server.RestoreBoard(2, 70, 1, 7, Deal(), 2, 1, c.auction, "");
        // The window it comes over in sight first.
        for (const std::string& frame : c.framesBefore)
            server.Send(frame);
        if (!c.comesOver.empty())
            server.SilentUntil([this] { return go > 1; }, 280s);
        for (const std::string& frame : c.frames)
            server.Send(frame);
        server.Silent(280s);
        server.Start();
        WriteTestSettings(program, "[Preferences]\nAutoShowTables=0\nAutoShowChat=1\n");
        program.SetEnv("TOLVENMARK_TABLE_TO_LOG", "1");
        if (longFirstSecond)
            program.SetEnv("TOLVENMARK_FIRST_SECOND_MS", "30000");
        ASSERT_TRUE(program.Start(LogOnArgs("alice", server.Port())));
        main = desktop.WaitFor("Tolvenmark - alice", false, 30s);
        ASSERT_NE(0u, main) << State();
        ASSERT_TRUE(user.TurnTo(main));
        ASSERT_TRUE(desktop.PingAnswered(main)) << State();
        user.TypeSlowly("a draft");
        ASSERT_TRUE(desktop.PingAnswered(main)) << State();

        go = 1;
        if (!c.comesOver.empty()) {
            ASSERT_TRUE(program.WaitForLog("A window that came by itself is in sight (" + c.comesOver, 20s))
                << State();
            over = desktop.WaitFor(c.comesOver, false, 20s);
            ASSERT_NE(0u, over) << State();
            if (c.turnedToIt) {
                ASSERT_TRUE(desktop.ClickText(over)) << State();
                ASSERT_TRUE(desktop.WaitActive(over)) << "active: " << desktop.Title(desktop.Active()) << State();
                ASSERT_TRUE(desktop.PingAnswered(over)) << State();
            }
            go = 2;
        }
        ASSERT_TRUE(program.WaitForLog("A window that came by itself is in sight (" + c.title, 20s)) << State();
        came = desktop.WaitFor(c.title, false, 20s);
        ASSERT_NE(0u, came) << State();
    }
    // The program's word that the window's first second in sight is over.
    bool SecondOver(const Switched& c) const
    {
        return program.Log().find("A window that came by itself has been in sight a second (" + c.title) !=
               std::string::npos;
    }
    // The window the desktop shows active is the main window or the one that
    // came, and it holds the display's keyboard focus (in `active`).
    ::testing::AssertionResult ActiveHasTheKeys()
    {
        if (!Settled())
            return Settled();
        const bool agree = ShownWithin(
            [&] {
                active = desktop.Active();
                return (active == came || active == main) && desktop.KeyboardIn() == active;
            },
            10s);
        if (!agree)
            return ::testing::AssertionFailure() << "shown active: '" << desktop.Title(active) << "', the keys in '"
                                                 << desktop.Title(desktop.KeyboardIn()) << "'" << State();
        return ::testing::AssertionSuccess();
    }
    // His Return went to the main window: the draft is his line, sent once,
    // and the window that came stands.
    void DraftSentByReturn(const Switched& c)
    {
        ASSERT_TRUE(desktop.PingAnswered(main)) << State();
        desktop.Key("Return");
        ASSERT_TRUE(user.LineSent("a draft", ""));
        EXPECT_NE(0u, desktop.Find(c.title, false)) << "it is gone" << State();
    }

    Desktop::Window came = 0, active = 0;
    // The window it came over (Switched::comesOver; 0: none).
    Desktop::Window over = 0;
    // The window's first second lasts half a minute: what the test does
    // there falls within it however loaded the machine.
    bool longFirstSecond = false;
};

// The user's window switch to the window soon after it came, while it takes
// no keyboard yet (0.3 and 0.6 s in sight, its first second made long
// enough to hold them however loaded the machine, and the program's log
// showing the switch fell inside it), and once it may (1.5 s, past the
// program's word that its second is over): the window the desktop then
// shows active is the one that has his keys, and his Return goes there.
// Where his switch brings the window (i3) it is his turn to it: his Return
// is the window's and his draft stays his; else the draft is his line and
// the window stands.
struct SwitchAfter {
    Switched window;
    int afterMs;
};

void PrintTo(const SwitchAfter& c, std::ostream* os) { *os << c.window.name << " after " << c.afterMs << " ms"; }

std::vector<SwitchAfter> SwitchesAfter()
{
    std::vector<SwitchAfter> cases;
    for (const Switched& window : Switches())
        for (int after : {300, 600, 1500})
            cases.push_back({window, after});
    return cases;
}

class SwitchToIt : public ComesToHisDraft, public ::testing::WithParamInterface<SwitchAfter> {};

TEST_P(SwitchToIt, WhatLooksActiveTakesHisReturn)
{
    const Switched& c = GetParam().window;
    const std::chrono::milliseconds after(GetParam().afterMs);
    const bool inFirstSecond = after < 1500ms;
    longFirstSecond = inFirstSecond;
    DraftThenComes(c);
    if (HasFatalFailure())
        return;
    // His pause, then his switch; at 1.5 s once the window's second is over
    // and it takes the keyboard, however late a loaded machine let it.
    std::this_thread::sleep_for(after);
    if (!inFirstSecond) {
        ASSERT_TRUE(program.WaitForLog("A window that came by itself has been in sight a second (" + c.title, 20s))
            << State();
        ASSERT_TRUE(ShownWithin([&] { return desktop.TakesKeyboard(came); }, 20s))
            << "it never let the desktop give it the keyboard" << State();
    }
    desktop.WindowSwitch();
    ASSERT_TRUE(ActiveHasTheKeys());
    // The program has read the switch (the main window answered after it)
    // and its word that the second is over has not come: the switch fell
    // within the window's first second.
    if (inFirstSecond)
        ASSERT_FALSE(SecondOver(c)) << "the switch came after the window's first second" << State();
    // i3's switch from the tiled main window brings the floating one it
    // came as; openbox's leaves out these windows, which are no dialogs.
    const char* manager = std::getenv("MANAGER");
    if (manager && std::string(manager) == "i3")
        EXPECT_EQ(came, active) << "his switch did not bring it" << State();
    if (active != came) {
        DraftSentByReturn(c);
        End();
        return;
    }
    ASSERT_TRUE(desktop.PingAnswered(came)) << State();
    desktop.Key("Return");
    ASSERT_TRUE(Settled());
    if (c.answerCode)
        EXPECT_TRUE(ShownWithin([&] { return user.LastOf(c.answerCode).code == c.answerCode; }, 20s))
            << "his Return did not answer it" << State();
    EXPECT_TRUE(user.ChatLines("a draft").empty()) << "the draft was sent" << State();
    ASSERT_TRUE(user.TurnTo(main));
    ASSERT_TRUE(desktop.PingAnswered(main)) << State();
    user.TypeSlowly(" ended\n");
    ASSERT_TRUE(user.LineSent("a draft ended", ""));
    End();
}

INSTANTIATE_TEST_SUITE_P(UnaskedWindows, SwitchToIt, ::testing::ValuesIn(SwitchesAfter()),
                         [](const ::testing::TestParamInfo<SwitchAfter>& info) {
                             return std::string(info.param.window.name) + "After" +
                                    std::to_string(info.param.afterMs) + "ms";
                         });

// The desktop is asked to make the window active in its first second (a
// pager's request, no key of the user's): no turn of his. The window does
// not take the keyboard, the main window is shown active (again) with the
// keys, and his Return sends his draft. Its first second is
// made long enough to hold the test's doings.
class ActivatedByTheDesktop : public ComesToHisDraft, public ::testing::WithParamInterface<Switched> {};

TEST_P(ActivatedByTheDesktop, TheKeysStayWhereHeTypes)
{
    const Switched& c = GetParam();
    longFirstSecond = true;
    DraftThenComes(c);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(desktop.AskToActivate(came)) << State();
    // i3 shows the window active at the request without giving it the
    // keys, which the program must hear; openbox leaves a window that
    // takes no keyboard as it stands.
    const char* manager = std::getenv("MANAGER");
    if (manager && std::string(manager) == "i3")
        ASSERT_TRUE(program.WaitForLog("The desktop made a window that came by itself active (" + c.title, 20s))
            << "the program never heard the desktop's activation" << State();
    ASSERT_TRUE(ActiveHasTheKeys());
    EXPECT_EQ(main, active) << "it took the keyboard" << State();
    ASSERT_FALSE(SecondOver(c)) << "the test outlasted the window's first second" << State();
    DraftSentByReturn(c);
    End();
}

INSTANTIATE_TEST_SUITE_P(UnaskedWindows, ActivatedByTheDesktop, ::testing::ValuesIn(Switches()),
                         [](const ::testing::TestParamInfo<Switched>& info) { return std::string(info.param.name); });

// The user clicks a call in the bidding box in its first second (made long
// enough to hold the test's doings): his press is his turn to it, the box
// takes the keyboard at once, and his Return makes the call; his draft
// stays his.
TEST_F(ComesToHisDraft, APressInItsFirstSecondGivesItTheKeys)
{
    const Switched c = Switches().front();
    longFirstSecond = true;
    DraftThenComes(c);
    if (HasFatalFailure())
        return;
    const std::string table = WaitForTable(program, "[box: ");
    int x = 0, y = 0;
    ASSERT_TRUE(Where(table, "1C", x, y)) << table << State();
    const std::size_t before = TablesWritten(program);
    desktop.Click(x, y);
    ASSERT_NE(std::string::npos, WaitForTableAfter(program, before, "selected=1C").find("selected=1C")) << State();
    ASSERT_TRUE(ActiveHasTheKeys());
    ASSERT_EQ(came, active) << "his press did not give it the keys" << State();
    ASSERT_TRUE(desktop.PingAnswered(came)) << State();
    desktop.Key("Return");
    EXPECT_TRUE(ShownWithin([&] { return user.LastOf(CLI_BID).code == CLI_BID; }, 20s))
        << "his Return made no call" << State();
    EXPECT_TRUE(user.ChatLines("a draft").empty()) << "the draft was sent" << State();
    EXPECT_FALSE(SecondOver(c)) << "the test outlasted the window's first second" << State();
    End();
}

// The window comes on top: once the desktop has settled it, the display
// shows it under its middle (and under i3 where it overlaps the window it
// came over), above the main window; the window the user is in stays the
// active one.
class ComesOnTop : public ComesToHisDraft, public ::testing::WithParamInterface<Switched> {};

TEST_P(ComesOnTop, ItStandsInSightAboveTheMainWindow)
{
    const Switched& c = GetParam();
    DraftThenComes(c);
    if (HasFatalFailure())
        return;
    ASSERT_GT(desktop.SettledFrame(came).width, 0) << State();
    ASSERT_TRUE(Settled());
    Screenshot(std::string("unasked-on-top-") + c.name + "-" + ScreenName() + ".png");
    const Desktop::Rect area = desktop.ClientRect(came);
    const Desktop::Window seen = desktop.WindowAt(area.x + area.width / 2, area.y + area.height / 2);
    EXPECT_EQ(came, seen) << "at its middle stands '" << desktop.Title(seen) << "'" << State();
    // Where the desktop lets the program stack the windows it floats (i3,
    // which maps one that takes no keyboard below the others), it stands
    // above the window it came over where they overlap; their frames may
    // overlap alone (the claim's over the vote's title).
    const char* manager = std::getenv("MANAGER");
    if (over != 0 && manager && std::string(manager) == "i3") {
        const Desktop::Rect frame = desktop.DrawnFrame(came), under = desktop.DrawnFrame(over);
        const int left = std::max(frame.x, under.x), right = std::min(frame.Right(), under.Right());
        const int top = std::max(frame.y, under.y), bottom = std::min(frame.Bottom(), under.Bottom());
        const char* screen = std::getenv("SCREEN");
        const bool mustOverlap = !c.overlapsUnderI3On.empty() && screen && c.overlapsUnderI3On == screen;
        ASSERT_TRUE(!mustOverlap || (left < right && top < bottom))
            << "it no longer overlaps '" << desktop.Title(over) << "': the case checks nothing" << State();
        if (left < right && top < bottom) {
            const Desktop::Window atOverlap = desktop.WindowAt((left + right) / 2, (top + bottom) / 2);
            EXPECT_EQ(came, atOverlap) << "where it overlaps '" << desktop.Title(over) << "' stands '"
                                       << desktop.Title(atOverlap) << "'" << State();
        }
    }
    EXPECT_TRUE(desktop.StackedAbove(came, main)) << State();
    const Desktop::Window in = c.turnedToIt ? over : main;
    EXPECT_EQ(in, desktop.Active()) << "active: " << desktop.Title(desktop.Active()) << State();
    End();
}

// The windows one by one, and a vote that comes once the bidding box,
// Board Results or a claim to answer is in sight (the user in the claim's
// window, or still in the main window): in sight too, above the main window
// and the window it came over.
std::vector<Switched> OnTopCases()
{
    std::vector<Switched> cases = Switches();
    Switched overBox = cases[1];
    overBox.name = "VoteOverTheBiddingBox";
    overBox.board = Switched::Board::New;
    overBox.comesOver = kBoxTitle;
    cases.push_back(overBox);
    Switched overResults = cases[1];
    overResults.name = "VoteOverBoardResults";
    overResults.comesOver = "Board Results - ";
    overResults.framesBefore = {"41|0|70|9|north|east|rosa|west|1|15|1|7|90|100|0|151811811811||1"};
    cases.push_back(overResults);
    Switched overClaim = cases[1];
    overClaim.name = "VoteOverAClaim";
    overClaim.board = cases[2].board;
    overClaim.auction = cases[2].auction;
    overClaim.comesOver = cases[2].title;
    overClaim.framesBefore = cases[2].frames;
    overClaim.overlapsUnderI3On = "1280x720x24";
    cases.push_back(overClaim);
    Switched inClaim = overClaim;
    inClaim.name = "VoteOverTheClaimHeIsIn";
    inClaim.turnedToIt = true;
    cases.push_back(inClaim);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(UnaskedWindows, ComesOnTop, ::testing::ValuesIn(OnTopCases()),
                         [](const ::testing::TestParamInfo<Switched>& info) { return std::string(info.param.name); });

}  // namespace
