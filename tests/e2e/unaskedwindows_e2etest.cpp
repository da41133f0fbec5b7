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

// The user's window switch to a window that came by itself, soon after it
// came while it takes no keyboard yet (0.3 and 0.6 s in sight), and once it
// may (1.5 s), with a draft in the main window's line: the window the
// desktop then shows active is the one that has his keys, and his Return
// goes there. Where his switch brings the window (i3) it is his turn to
// it: his Return is the window's and his draft stays his; else the draft
// is his line and the window stands.
struct Switched {
    const char* name;
    // The server's frames that bring the window, after a board (when set:
    // a new one, or one rejoined with this auction).
    enum class Board { None, New, Rejoined } board;
    std::string auction;
    std::vector<std::string> frames;
    std::string title;  // the window that comes (its title's start)
    int answerCode;     // what the program sends when Return answers it (0: nothing)
};

constexpr int CLI_VOTE_RESPONSE = 2040;
constexpr int CMD_CLAIM_RESPONSE = 21;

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

class SwitchToIt : public UnaskedWindows, public ::testing::WithParamInterface<SwitchAfter> {};

TEST_P(SwitchToIt, WhatLooksActiveTakesHisReturn)
{
    const Switched& c = GetParam().window;
    const std::chrono::milliseconds after(GetParam().afterMs);
    ScriptAliceSeatedSouth(server.Accept());
    const int step = steps++;
    server.SilentUntil([this, step] { return go > step; }, 280s);
    if (c.board == Switched::Board::New)
        server.NewBoard(2, 70, 1, 7, Deal(), 2, 1);
    else if (c.board == Switched::Board::Rejoined)
        server.RestoreBoard(2, 70, 1, 7, Deal(), 2, 1, c.auction, "");
    for (const std::string& frame : c.frames)
        server.Send(frame);
    server.Silent(280s);
    server.Start();
    WriteTestSettings(program, "[Preferences]\nAutoShowTables=0\nAutoShowChat=1\n");
    ASSERT_TRUE(program.Start(LogOnArgs("alice", server.Port())));
    main = desktop.WaitFor("Tolvenmark - alice", false, 30s);
    ASSERT_NE(0u, main) << State();
    ASSERT_TRUE(user.TurnTo(main));
    ASSERT_TRUE(desktop.PingAnswered(main)) << State();
    user.TypeSlowly("a draft");
    ASSERT_TRUE(desktop.PingAnswered(main)) << State();

    go = 1;
    const std::string inSight = "A window that came by itself is in sight (" + c.title;
    ASSERT_TRUE(program.WaitForLog(inSight, 20s)) << State();
    const Desktop::Window came = desktop.WaitFor(c.title, false, 20s);
    ASSERT_NE(0u, came) << State();
    // His pause, then his switch; at 1.5 s once the window takes the
    // keyboard, however late a loaded machine let it.
    std::this_thread::sleep_for(after);
    if (after >= 1500ms)
        ASSERT_TRUE(ShownWithin([&] { return desktop.TakesKeyboard(came); }, 20s))
            << "it never let the desktop give it the keyboard" << State();
    desktop.WindowSwitch();
    ASSERT_TRUE(Settled());
    Desktop::Window active = 0;
    const bool agree = ShownWithin(
        [&] {
            active = desktop.Active();
            return (active == came || active == main) && desktop.KeyboardIn() == active;
        },
        10s);
    ASSERT_TRUE(agree) << "shown active: '" << desktop.Title(active) << "', the keys in '"
                       << desktop.Title(desktop.KeyboardIn()) << "'" << State();
    // i3's switch from the tiled main window brings the floating one it
    // came as; openbox's leaves out these windows, which are no dialogs.
    const char* manager = std::getenv("MANAGER");
    if (manager && std::string(manager) == "i3")
        EXPECT_EQ(came, active) << "his switch did not bring it" << State();
    ASSERT_TRUE(desktop.PingAnswered(active)) << State();
    desktop.Key("Return");
    ASSERT_TRUE(Settled());
    if (active == came) {
        if (c.answerCode)
            EXPECT_TRUE(ShownWithin([&] { return user.LastOf(c.answerCode).code == c.answerCode; }, 20s))
                << "his Return did not answer it" << State();
        EXPECT_TRUE(user.ChatLines("a draft").empty()) << "the draft was sent" << State();
        ASSERT_TRUE(user.TurnTo(main));
        ASSERT_TRUE(desktop.PingAnswered(main)) << State();
        user.TypeSlowly(" ended\n");
        ASSERT_TRUE(user.LineSent("a draft ended", ""));
    } else {
        ASSERT_TRUE(user.LineSent("a draft", ""));
        EXPECT_NE(0u, desktop.Find(c.title, false)) << "it is gone" << State();
    }
    End();
}

INSTANTIATE_TEST_SUITE_P(UnaskedWindows, SwitchToIt, ::testing::ValuesIn(SwitchesAfter()),
                         [](const ::testing::TestParamInfo<SwitchAfter>& info) {
                             return std::string(info.param.window.name) + "After" +
                                    std::to_string(info.param.afterMs) + "ms";
                         });

}  // namespace
