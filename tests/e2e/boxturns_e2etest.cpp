// When a box that came by itself from the server takes the keyboard, with
// the real program against the scripted server under a window manager
// (openbox; i3 in the tiling runs), each key and click a real one.
//
// Such a box takes keys only once the user turns to it by his own action
// on it: a click on it (its text, its buttons) or his own window switch
// (Alt+Tab) that brings it. The desktop handing it the keyboard as one of
// the program's windows goes (the close box of a private window, F9 closing
// Contacts, the close box of Options, F7 closing Board Results, the bidding box
// going with the call) is no turn, nor is a pause of the user's before it
// came: his keys go on, whole, where he types, and with his window gone to
// the main window's message entry. When the box closes the keys go back to
// the control he last clicked into or typed in outside the boxes. Two
// questions that come in one read are each answered in turn, and the
// program reads on from the server.
//
// The program says in its log when a box came by itself (where its default
// button stands), when it is in sight, when it has been so a second and
// when the user turned to it; the test waits on
// those lines, on the windows the manager reports and on the frames the
// server receives. The pauses of a second and more are the user's own (he
// stops typing, then a box comes; he waits before his Return), the rhythm
// of his hand under test, not waits for the program.
#include "support/boxdesktoptest.h"
#include "support/boxusers.h"
#include "support/desktop.h"
#include "support/e2esetup.h"
#include "support/e2etable.h"
#include "support/requiremanager.h"
#include "support/skipsinci.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

using namespace std::chrono_literals;
using namespace boxlog;
using Frame = ScriptedServer::ClientFrame;

namespace {

constexpr int CMD_LOGIN = 9;
constexpr int CMD_TOURNAMENT_PARTICIPATE = 47;
constexpr int CLI_TOURNAMENT_REGISTRATE = 2001;
constexpr int CLI_TOURNAMENT_INVITE_RESPONSE = 2002;
constexpr int CLI_ACTIVITY_CHANGE = 2004;
constexpr int CLI_USER_LEAVE_OPINION = 2027;
constexpr int CLI_BID = 2045;

// A box the server brings up, and what its default button sends (code 0:
// nothing).
struct Box {
    std::string frame;
    std::string title;  // "" for the boxes that have none
    int answerCode;
    std::vector<std::string> answerFields;
};

// Partnership requests: a server before 60570 is answered with the
// registration, a later one with the invitation's answer.
const Box kRequestAnna{"1032|7|Friday pairs|2026-12-14 20:30|anna|1|5|8", "Friday pairs", CLI_TOURNAMENT_REGISTRATE,
                       {"7", "2", "anna", "3", "1"}};
const Box kRequestBert{"1032|8|Saturday pairs|2026-12-15 20:30|bert|1|5|8", "Saturday pairs",
                       CLI_TOURNAMENT_REGISTRATE, {"8", "2", "bert", "3", "1"}};
const Box kRequestBob{"1032|3|Sunday cup|2026-12-16 20:30|bob|1|5|8", "Sunday cup", CLI_TOURNAMENT_INVITE_RESPONSE,
                      {"3", "bob", "1"}};
const Box kRequestCarl{"1032|4|Monday cup|2026-12-17 20:30|carl|1|5|8", "Monday cup",
                       CLI_TOURNAMENT_INVITE_RESPONSE, {"4", "carl", "1"}};
const std::string kNewServer = "1017|0|60570|";
Box StartsSoon(const std::string& id)
{
    return {"19|62|" + id + "|Cup " + id + "|120", "", CLI_ACTIVITY_CHANGE, {id}};
}
const Box kServerMessage{"19|116", "", 0, {}};
const Box kParticipation{"47|3|2", "", CMD_TOURNAMENT_PARTICIPATE, {"3", "2"}};
// eric left the table prematurely: report him? Don't send is the default.
const Box kLeaveQuestion{"1028|31|eric|1|0|0", "Player leaves table", CLI_USER_LEAVE_OPINION, {"31", "0"}};

// erin is on the contact list, present; her line opens her private window.
const std::string kContacts = "1018|1~erin|1|1|0|1|friend";
const std::string kErinsLine = "2|erin||alice|hello alice|0|0";

// Where the user is: the lobby, at a table with South (he) to bid, or at
// a table in the play (the dummy's card to play after West's lead).
enum class At { Lobby, Bidding, Playing };

class BoxTurns : public BoxDesktopTest {
protected:

    std::string State() const { return user.State(); }

    // The server's script up to the user's session: logged on in the lobby
    // (erin on the contact list) or seated South with a board dealt (and,
    // `at` the play, his call 1NT echoed, West's lead and the dummy); the
    // newer server's version when asked; erin's line when asked.
    void Script(At at, bool erinsWindow, bool newServer)
    {
        if (at == At::Lobby) {
            server.Accept().Expect(CMD_LOGIN).Send("9|0|alice|20|0|").Send(kContacts);
        } else {
            ScriptAliceSeatedSouth(server.Accept());
        }
        if (newServer)
            server.Send(kNewServer);
        if (erinsWindow)
            server.Send(kErinsLine);
        if (at == At::Lobby)
            return;
        std::string deal;
        for (int i = 1; i <= 52; ++i)
            deal += static_cast<char>('A' + i);
        server.NewBoard(2, 70, 1, 7, deal, 2, 1);  // board 7, South deals, nobody vulnerable
        if (at == At::Playing) {
            server.Expect(CLI_BID, {}, 60s)
                .AckLast()
                .Send("1||0|2|151")  // South 1NT
                .Send("1||0|3|811")
                .Send("1||0|0|811")
                .Send("1||0|1|811")
                .Send("11||3|40")  // West leads a club
                .ShowHand("", 0);
        }
    }
    // A step of the script: the frames, sent once `go` reaches it.
    void Step(const std::vector<std::string>& frames)
    {
        const int step = steps++;
        server.SilentUntil([this, step] { return go > step; }, 280s);
        for (const std::string& frame : frames)
            server.Send(frame);
    }
    // The same with the frames in one write.
    void StepInOneWrite(const std::vector<std::string>& frames)
    {
        const int step = steps++;
        server.SilentUntil([this, step] { return go > step; }, 280s);
        std::string bytes;
        for (const std::string& frame : frames)
            bytes += ScriptedServer::FromNotation(frame + "$");
        server.SendRaw(bytes);
    }
    // Ends the script, starts the program and waits for the main window
    // (and erin's, when her line comes; the table when the user sits).
    void Launch(At at, bool erinsWindow)
    {
        server.Silent(280s);
        server.Start();
        WriteTestSettings(program, "[Preferences]\nAutoShowTables=0\nAutoShowChat=1\n");
        program.SetEnv("TOLVENMARK_TABLE_TO_LOG", "1");
        ASSERT_TRUE(program.Start(LogOnArgs("alice", server.Port())));
        main = MainWindowOrEvidence(desktop.WaitFor("Tolvenmark - alice", false, 30s), program, "Tolvenmark - alice");
        ASSERT_NE(0u, main) << State();
        if (erinsWindow) {
            erin = desktop.WaitFor("erin", true, 20s);
            ASSERT_NE(0u, erin) << State();
        }
        if (at == At::Lobby)
            return;
        const std::string table = WaitForTable(program, "[box: ");
        ASSERT_NE(std::string::npos, table.find("[S alice: DA@")) << table << State();
        if (at == At::Playing) {
            // 1NT with a double click on its cell; then West's lead and the
            // dummy: the dummy's card is South's to play.
            int x = 0, y = 0;
            ASSERT_TRUE(Where(table, "1N", x, y)) << table;
            desktop.DoubleClick(x, y);
            const std::string played = WaitForTable(program, "[N north: SA@");
            ASSERT_NE(std::string::npos, played.find("[play: W:CA]")) << played << State();
        }
    }
    // South's call of one club with the mouse: the cell, then the box's OK
    // (the box goes with the call); the server echoes it.
    void BidOneClub()
    {
        std::string table = WaitForTable(program, "[box: ");
        int x = 0, y = 0;
        ASSERT_TRUE(Where(table, "1C", x, y)) << table << State();
        const std::size_t before = TablesWritten(program);
        desktop.Click(x, y);
        table = WaitForTableAfter(program, before, "selected=1C");
        ASSERT_NE(std::string::npos, table.find("selected=1C")) << table << State();
        ASSERT_TRUE(Where(table, "OK", x, y)) << table;
        desktop.Click(x, y);
        ASSERT_TRUE(ShownWithin([&] { return user.CountOf(CLI_BID) == 1; })) << "no call sent" << State();
        ASSERT_TRUE(program.WaitForLog("Table after call: ", 15s)) << State();
        EXPECT_EQ((std::vector<std::string>{"111", ""}), user.LastOf(CLI_BID).fields) << State();
    }
    // The server's echo of that call, once it comes.
    void ScriptCallEchoed() { server.Expect(CLI_BID, {}, 120s).AckLast().Send("1||0|2|111"); }

    // The program's windows shown now.
    std::vector<Desktop::Window> Shown() const { return desktop.TopLevels(); }
    // The topmost window shown that was not among `before` (0: none).
    Desktop::Window Appeared(const std::vector<Desktop::Window>& before) const
    {
        const std::vector<Desktop::Window> now = desktop.Stacking();
        const std::vector<Desktop::Window> shown = Shown();
        for (auto it = now.rbegin(); it != now.rend(); ++it)
            if (std::find(before.begin(), before.end(), *it) == before.end() &&
                std::find(shown.begin(), shown.end(), *it) != shown.end())
                return *it;
        return 0;
    }
    // The program's last word that a box came by itself says it waits for
    // the user, and it took no keyboard.
    ::testing::AssertionResult CameWaiting() const
    {
        const std::string log = program.Log();
        const std::size_t at = log.rfind(kShown);
        if (at == std::string::npos)
            return ::testing::AssertionFailure() << "no box came" << State();
        const std::string line = log.substr(at, log.find('\n', at) - at);
        if (line.find(kShownWaiting) == std::string::npos)
            return ::testing::AssertionFailure() << "the box came taking the keyboard: " << line << State();
        return ::testing::AssertionSuccess();
    }
    // The box stands, unanswered.
    ::testing::AssertionResult Stands(const Box& box, Desktop::Window window, int answersBefore) const
    {
        if (box.answerCode && user.CountOf(box.answerCode) != answersBefore)
            return ::testing::AssertionFailure() << "a key answered the box" << State();
        const std::vector<Desktop::Window> shown = Shown();
        if (std::find(shown.begin(), shown.end(), window) == shown.end())
            return ::testing::AssertionFailure() << "the box is gone" << State();
        return ::testing::AssertionSuccess();
    }
    // No turn to a box was told.
    ::testing::AssertionResult NoTurn() const
    {
        if (user.Count(kTurned) != 0)
            return ::testing::AssertionFailure() << "a turn to the box was told with none of the user's" << State();
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult Settled() const { return SettledWith(main); }
    int steps = 0;
    Desktop::Window main = 0, erin = 0;
};

// ---- The desktop handing a box the keyboard is no turn ---------------------

// How the window the user typed in goes (Options by its close box).
enum class Shut { PrivateCloseBox, ContactsF9, OptionsCloseBox, ResultsF7, Call };

struct Closing {
    const char* name;
    At at;
    Shut shut;
    std::vector<Box> requests;
    bool newServer;
    // Yes on the last request right after the window went, before his line.
    bool yesAtOnce;
};

std::vector<Closing> Closings()
{
    return {
        {"LobbyPrivateWindowOneRequest", At::Lobby, Shut::PrivateCloseBox, {kRequestAnna}, false, false},
        {"LobbyPrivateWindowTwoRequests", At::Lobby, Shut::PrivateCloseBox, {kRequestBob, kRequestCarl}, true, false},
        {"LobbyContactsWithADraft", At::Lobby, Shut::ContactsF9, {kRequestAnna}, false, false},
        {"LobbyOptionsCloseBox", At::Lobby, Shut::OptionsCloseBox, {kRequestBob}, true, false},
        {"LobbyBoardResultsF7", At::Lobby, Shut::ResultsF7, {kRequestAnna}, false, false},
        {"SouthToBidPrivateWindow", At::Bidding, Shut::PrivateCloseBox, {kRequestAnna}, false, false},
        {"SouthToBidTheBiddingBoxGoes", At::Bidding, Shut::Call, {kRequestAnna, kRequestBert}, false, false},
        {"InPlayPrivateWindowTwoRequestsYesAtOnce", At::Playing, Shut::PrivateCloseBox, {kRequestBob, kRequestCarl},
         true, true},
    };
}

void PrintTo(const Closing& c, std::ostream* os) { *os << c.name; }

class WindowGoes : public BoxTurns, public ::testing::WithParamInterface<Closing> {};

// Requests stand, not turned to, while the user types in one of the
// program's windows; the window goes and the desktop hands the keyboard on
// (to a request, as it may): the user's line goes whole to the main chat
// and no request is answered. Yes on one of two answers that one alone.
TEST_P(WindowGoes, TheDesktopHandingARequestTheKeyboardIsNoTurn)
{
    const Closing& c = GetParam();
    const bool privateWindow = c.shut == Shut::PrivateCloseBox;
    const int answerCode = c.requests.front().answerCode;
    Script(c.at, privateWindow, c.newServer);
    std::vector<std::string> frames;
    for (const Box& request : c.requests)
        frames.push_back(request.frame);
    Step(frames);
    if (c.shut == Shut::Call)
        ScriptCallEchoed();
    Launch(c.at, privateWindow);
    if (HasFatalFailure())
        return;

    // The window he types in.
    Desktop::Window window = 0;
    std::string title;
    switch (c.shut) {
    case Shut::PrivateCloseBox:
        window = erin;
        title = "erin";
        ASSERT_TRUE(user.TurnTo(erin));
        user.TypeSlowly("for erin\n");
        ASSERT_TRUE(user.LineSent("for erin", "erin"));
        break;
    case Shut::ContactsF9:
        ASSERT_TRUE(user.TurnTo(main));
        desktop.Key("F9");
        window = desktop.WaitFor("Contacts", true, 10s);
        ASSERT_NE(0u, window) << State();
        title = "Contacts";
        ASSERT_TRUE(user.TurnTo(window));
        // erin's row chosen, the keys into the message field.
        desktop.Key("Down");
        desktop.Key("space", true);
        desktop.Key("Tab");
        ASSERT_TRUE(desktop.PingAnswered(window)) << State();
        user.TypeSlowly("a draft for erin");
        break;
    case Shut::OptionsCloseBox:
        ASSERT_TRUE(user.TurnTo(main));
        desktop.Key("comma", true);
        window = desktop.WaitFor("Options", true, 10s);
        ASSERT_NE(0u, window) << State();
        title = "Options";
        ASSERT_TRUE(desktop.WaitActive(window)) << State();
        break;
    case Shut::ResultsF7:
        ASSERT_TRUE(user.TurnTo(main));
        desktop.Key("F7");
        window = desktop.WaitFor("Board Results", false, 10s);
        ASSERT_NE(0u, window) << State();
        title = desktop.Title(window);
        ASSERT_TRUE(desktop.WaitActive(window)) << State();
        break;
    case Shut::Call:
        ASSERT_TRUE(user.TurnTo(main));
        user.TypeSlowly("at the table\n");
        ASSERT_TRUE(user.LineSent("at the table", ""));
        break;
    }

    // The requests come, and have been a second in sight: a keyboard the
    // desktop hands them now would be taken for the user's turn.
    const int count = static_cast<int>(c.requests.size());
    go = 1;
    ASSERT_TRUE(program.WaitForLog(kShown, 20s, count)) << State();
    ASSERT_TRUE(program.WaitForLog(kLongInSight, 20s, count)) << State();
    std::vector<Desktop::Window> boxes;
    for (const Box& request : c.requests) {
        boxes.push_back(desktop.WaitFor(request.title, true, 10s));
        ASSERT_NE(0u, boxes.back()) << request.title << State();
    }

    // His window goes.
    switch (c.shut) {
    case Shut::PrivateCloseBox:
        desktop.Close(erin);
        break;
    case Shut::ContactsF9:
        ASSERT_TRUE(desktop.WaitActive(window)) << "active: " << desktop.Title(desktop.Active()) << State();
        desktop.Key("F9");
        break;
    case Shut::OptionsCloseBox:
        ASSERT_TRUE(desktop.WaitActive(window)) << "active: " << desktop.Title(desktop.Active()) << State();
        desktop.Close(window);
        break;
    case Shut::ResultsF7:
        ASSERT_TRUE(desktop.WaitActive(window)) << "active: " << desktop.Title(desktop.Active()) << State();
        desktop.Key("F7");
        break;
    case Shut::Call:
        BidOneClub();
        if (HasFatalFailure())
            return;
        break;
    }
    if (!title.empty())
        ASSERT_TRUE(desktop.WaitGone(title)) << title << State();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(NoTurn());

    // (The click on Yes is the user's turn to that request.)
    const int turns = user.Count(kTurned);
    if (c.yesAtOnce) {
        ASSERT_TRUE(user.ClickDefault(boxes.back()));
        ASSERT_TRUE(user.Answered(answerCode, c.requests.back().answerFields, 0));
        ASSERT_TRUE(desktop.WaitActive(main)) << "active: " << desktop.Title(desktop.Active()) << State();
    }
    user.TypeSlowly(" hello there\n");
    ASSERT_TRUE(user.LineSent("hello there", "")) << "the line went elsewhere or lost its start";
    EXPECT_EQ(turns + (c.yesAtOnce ? 1 : 0), user.Count(kTurned)) << "a turn with none of the user's" << State();
    EXPECT_EQ(c.yesAtOnce ? 1 : 0, user.CountOf(answerCode)) << "a key answered a request" << State();
    for (std::size_t i = 0; i + (c.yesAtOnce ? 1 : 0) < boxes.size(); ++i)
        EXPECT_TRUE(Stands(c.requests[i], boxes[i], c.yesAtOnce ? 1 : 0));

    if (boxes.size() == 2 && !c.yesAtOnce) {
        // Yes on one of the two: the keyboard goes to the main window, the
        // other request waits on.
        ASSERT_TRUE(user.ClickDefault(boxes.back()));
        ASSERT_TRUE(user.Answered(answerCode, c.requests.back().answerFields, 0));
        ASSERT_TRUE(desktop.WaitActive(main)) << "active: " << desktop.Title(desktop.Active()) << State();
        user.TypeSlowly(" hello again\n");
        ASSERT_TRUE(user.LineSent("hello again", ""));
        EXPECT_EQ(1, user.CountOf(answerCode)) << "a key answered the other request" << State();
        EXPECT_TRUE(Stands(c.requests.front(), boxes.front(), 1));
    }
    End();
}

INSTANTIATE_TEST_SUITE_P(BoxTurns, WindowGoes, ::testing::ValuesIn(Closings()),
                         [](const ::testing::TestParamInfo<Closing>& info) { return std::string(info.param.name); });

// The user had been in fred's window before erin's; erin's goes while a
// request stands. The desktop would hand the keyboard to fred's window, the
// one he was in before: the program gives it to the main window's message
// entry itself, and his line reaches the chat, not fred.
TEST_F(BoxTurns, TheProgramNotTheDesktopChoosesWhereTheKeysGoWhenHisWindowGoes)
{
    Script(At::Lobby, true, false);
    Step({"2|fred||alice|hello from fred|0|0"});
    Step({kRequestAnna.frame});
    Launch(At::Lobby, true);
    if (HasFatalFailure())
        return;
    go = 1;
    const Desktop::Window fred = desktop.WaitFor("fred", true, 20s);
    ASSERT_NE(0u, fred) << State();
    ASSERT_TRUE(user.TurnTo(fred));
    ASSERT_TRUE(user.TurnTo(erin));
    user.TypeSlowly("for erin\n");
    ASSERT_TRUE(user.LineSent("for erin", "erin"));
    go = 2;
    ASSERT_TRUE(program.WaitForLog(kShown, 20s, 1)) << State();
    ASSERT_TRUE(program.WaitForLog(kLongInSight, 20s, 1)) << State();
    const Desktop::Window request = desktop.WaitFor(kRequestAnna.title, true, 10s);
    ASSERT_NE(0u, request) << State();

    desktop.Close(erin);
    ASSERT_TRUE(desktop.WaitGone("erin")) << State();
    // The program says it hands the keyboard on itself, before any key of his.
    ASSERT_TRUE(program.WaitForLog("The keyboard goes back to where the user typed.", 20s, 1)) << State();
    ASSERT_TRUE(desktop.ManagerCaughtUp()) << State();
    ASSERT_TRUE(desktop.WaitActive(main)) << "active: " << desktop.Title(desktop.Active()) << State();
    ASSERT_TRUE(Settled());
    const char* screen = std::getenv("SCREEN");
    Screenshot("window-gone-" + std::string(screen ? screen : "") + ".png");
    user.TypeSlowly(" hello there\n");
    ASSERT_TRUE(user.LineSent("hello there", "")) << "the line went to fred or lost its start";
    EXPECT_TRUE(Stands(kRequestAnna, request, 0));
    EXPECT_TRUE(NoTurn());
    End();
}

// The desktop gives a request the keyboard by itself (here at a pager's
// request, no key or press of the user's): that is no turn, and the program
// hands the keyboard back to where he types, so that what looks active is
// where his keys go.
TEST_F(BoxTurns, TheDesktopGivingABoxTheKeyboardByItselfIsNoTurn)
{
    Script(At::Lobby, false, false);
    Step({kRequestAnna.frame});
    Launch(At::Lobby, false);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(user.TurnTo(main));
    go = 1;
    ASSERT_TRUE(program.WaitForLog(kShown, 20s, 1)) << State();
    ASSERT_TRUE(program.WaitForLog(kLongInSight, 20s, 1)) << State();
    const Desktop::Window request = desktop.WaitFor(kRequestAnna.title, true, 10s);
    ASSERT_NE(0u, request) << State();
    ASSERT_TRUE(desktop.AskToActivate(request)) << State();
    ASSERT_TRUE(program.WaitForLog("no turn of the user's", 20s, 1)) << State();
    // The program says it hands the keyboard back, before any key of his.
    ASSERT_TRUE(program.WaitForLog("The keyboard goes back to where the user typed.", 20s, 1)) << State();
    ASSERT_TRUE(desktop.ManagerCaughtUp()) << State();
    ASSERT_TRUE(desktop.WaitActive(main)) << "active: " << desktop.Title(desktop.Active()) << State();
    ASSERT_TRUE(Settled());
    user.TypeSlowly("hello there\n");
    ASSERT_TRUE(user.LineSent("hello there", ""));
    EXPECT_TRUE(Stands(kRequestAnna, request, 0));
    EXPECT_TRUE(NoTurn());
    End();
}

// ---- A box never takes the keyboard as it shows ----------------------------

// What the user does before the box comes.
enum class Before { IdleInTheChat, CalledWithTheMouse, LineWaitsForReturn };

struct Idle {
    const char* name;
    At at;
    Before before;
    Box box;
};

std::vector<Idle> Idles()
{
    return {
        {"RequestTheUserIdleInTheChat", At::Lobby, Before::IdleInTheChat, kRequestAnna},
        {"ServerMessageTheUserIdleInTheChat", At::Lobby, Before::IdleInTheChat, kServerMessage},
        {"RequestAfterACallWithTheMouse", At::Bidding, Before::CalledWithTheMouse, kRequestAnna},
        {"TournamentStartsWhileALineWaitsForReturn", At::Lobby, Before::LineWaitsForReturn, StartsSoon("6")},
    };
}

void PrintTo(const Idle& c, std::ostream* os) { *os << c.name; }

class ShowsIdle : public BoxTurns, public ::testing::WithParamInterface<Idle> {};

// The user stops a while, then a box comes: it waits for him; the keys he
// types two seconds later (a line, or the Return of a line he had typed)
// go where he typed, and the box stands.
TEST_P(ShowsIdle, ABoxComingToAnIdleUserTakesNoKeys)
{
    const Idle& c = GetParam();
    Script(c.at, false, false);
    if (c.before == Before::CalledWithTheMouse)
        ScriptCallEchoed();
    Step({c.box.frame});
    Launch(c.at, false);
    if (HasFatalFailure())
        return;

    switch (c.before) {
    case Before::IdleInTheChat:
        ASSERT_TRUE(user.TurnTo(main));
        ASSERT_TRUE(user.ClickInto(main, 0));
        ASSERT_TRUE(desktop.PingAnswered(main)) << State();
        std::this_thread::sleep_for(1200ms);
        break;
    case Before::CalledWithTheMouse:
        BidOneClub();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Settled());
        std::this_thread::sleep_for(1200ms);
        break;
    case Before::LineWaitsForReturn:
        ASSERT_TRUE(user.TurnTo(main));
        user.TypeSlowly("my line waits");
        std::this_thread::sleep_for(3000ms);
        break;
    }
    const std::vector<Desktop::Window> before = Shown();
    go = 1;
    ASSERT_TRUE(program.WaitForLog(kShown, 20s, 1)) << State();
    EXPECT_TRUE(CameWaiting());
    ASSERT_TRUE(program.WaitForLog(kInSight, 20s, 1)) << State();
    const Desktop::Window box = Appeared(before);
    ASSERT_NE(0u, box) << State();
    std::this_thread::sleep_for(2000ms);

    if (c.before == Before::LineWaitsForReturn) {
        desktop.Key("Return");
        ASSERT_TRUE(user.LineSent("my line waits", "")) << "the Return went to the box";
    } else {
        user.TypeSlowly(" hello there\n");
        ASSERT_TRUE(user.LineSent("hello there", "")) << "the line went to the box or lost its start";
    }
    EXPECT_TRUE(Stands(c.box, box, 0));
    EXPECT_TRUE(NoTurn());
    End();
}

INSTANTIATE_TEST_SUITE_P(BoxTurns, ShowsIdle, ::testing::ValuesIn(Idles()),
                         [](const ::testing::TestParamInfo<Idle>& info) { return std::string(info.param.name); });

// ---- After a box the keys go back where the user last was ------------------

struct Home {
    const char* name;
    bool typedToErin;  // else in the main chat; he then clicks into the other
    Box box;
};

std::vector<Home> Homes()
{
    // The tournament-start question is answered with its default button
    // (Yes): the program tells the place of that one alone.
    return {
        {"TypedToErinClickedIntoTheMainChat", true, kServerMessage},
        {"TypedInTheMainChatClickedIntoErinsWindow", false, kServerMessage},
        {"TournamentStartTypedToErinClickedIntoTheMainChat", true, StartsSoon("5")},
    };
}

void PrintTo(const Home& c, std::ostream* os) { *os << c.name; }

class KeysGoHome : public BoxTurns, public ::testing::WithParamInterface<Home> {};

// The user types in one window, a box comes, he clicks into his other
// window and answers the box with a click: his next line goes where he
// clicked, not where he typed before.
TEST_P(KeysGoHome, AfterTheBoxTheKeysGoWhereTheUserLastClicked)
{
    const Home& c = GetParam();
    Script(At::Lobby, true, false);
    Step({c.box.frame});
    Launch(At::Lobby, true);
    if (HasFatalFailure())
        return;
    const Desktop::Window typed = c.typedToErin ? erin : main;
    const Desktop::Window clicked = c.typedToErin ? main : erin;
    const std::string typedTo = c.typedToErin ? "erin" : "";
    const std::string clickedTo = c.typedToErin ? "" : "erin";

    ASSERT_TRUE(user.TurnTo(typed));
    user.TypeSlowly("the first line\n");
    ASSERT_TRUE(user.LineSent("the first line", typedTo));
    const std::vector<Desktop::Window> before = Shown();
    go = 1;
    ASSERT_TRUE(program.WaitForLog(kShown, 20s, 1)) << State();
    ASSERT_TRUE(program.WaitForLog(kInSight, 20s, 1)) << State();
    const Desktop::Window box = Appeared(before);
    ASSERT_NE(0u, box) << State();

    ASSERT_TRUE(user.ClickInto(clicked, box)) << "the box covers the window" << State();
    ASSERT_TRUE(desktop.WaitActive(clicked)) << "active: " << desktop.Title(desktop.Active()) << State();
    ASSERT_TRUE(desktop.PingAnswered(clicked)) << State();
    EXPECT_TRUE(NoTurn());
    ASSERT_TRUE(user.ClickDefault(box));
    if (c.box.answerCode)
        ASSERT_TRUE(user.Answered(c.box.answerCode, c.box.answerFields, 0));
    ASSERT_TRUE(user.Gone(box)) << "the box stands" << State();
    ASSERT_TRUE(desktop.WaitActive(clicked)) << "active: " << desktop.Title(desktop.Active()) << State();
    ASSERT_TRUE(desktop.PingAnswered(clicked)) << State();
    user.TypeSlowly("the next line\n");
    ASSERT_TRUE(user.LineSent("the next line", clickedTo));
    End();
}

INSTANTIATE_TEST_SUITE_P(BoxTurns, KeysGoHome, ::testing::ValuesIn(Homes()),
                         [](const ::testing::TestParamInfo<Home>& info) { return std::string(info.param.name); });

// ---- The user's own turns ---------------------------------------------------

// The desktop's window switch to a box, once it has been a second in
// sight, and Return answer it; the keys are then the main window's again.
TEST_F(BoxTurns, TheWindowSwitchToABoxAndReturnAnswerIt)
{
    Script(At::Lobby, false, false);
    Step({kRequestAnna.frame});
    Step({kServerMessage.frame});
    Launch(At::Lobby, false);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(user.TurnTo(main));
    user.TypeSlowly("before the boxes\n");
    ASSERT_TRUE(user.LineSent("before the boxes", ""));

    int shown = 0;
    for (const Box& box : {kRequestAnna, kServerMessage}) {
        SCOPED_TRACE(box.frame);
        const std::vector<Desktop::Window> before = Shown();
        go = shown + 1;
        ASSERT_TRUE(program.WaitForLog(kShown, 20s, ++shown)) << State();
        ASSERT_TRUE(program.WaitForLog(kInSight, 20s, shown)) << State();
        const Desktop::Window window = Appeared(before);
        ASSERT_NE(0u, window) << State();
        ASSERT_TRUE(user.AltTabAndReturn(window, shown));
        if (box.answerCode)
            ASSERT_TRUE(user.Answered(box.answerCode, box.answerFields, 0));
        ASSERT_TRUE(user.Gone(window)) << "the box stands" << State();
        ASSERT_TRUE(desktop.WaitActive(main)) << "active: " << desktop.Title(desktop.Active()) << State();
        ASSERT_TRUE(desktop.PingAnswered(main)) << State();
        const std::string line = "after box " + std::to_string(shown);
        user.TypeSlowly(line + "\n");
        ASSERT_TRUE(user.LineSent(line, ""));
    }
    End();
}

// The user's window switch to a box soon after it came, while it takes
// no keyboard yet (0.3 and 0.6 s in sight), and once it may (1.5 s): the
// window the desktop then shows active is the one that has his keys, and
// his Return goes there. Where his switch brings the box it is his turn
// to it: it takes the keyboard, and Return answers it; his draft in the
// chat stays his. The same where a window came by itself before the box
// (erin's private window, through the door for such windows, which hears
// the desktop's activations as the boxes do).
struct Soon {
    int afterMs;
    bool erinsWindowFirst;
};

void PrintTo(const Soon& c, std::ostream* os)
{
    *os << c.afterMs << " ms" << (c.erinsWindowFirst ? " after erin's window" : "");
}

class SwitchSoon : public BoxTurns, public ::testing::WithParamInterface<Soon> {};

TEST_P(SwitchSoon, WhatLooksActiveTakesHisReturn)
{
    const std::chrono::milliseconds after(GetParam().afterMs);
    const bool erinsWindow = GetParam().erinsWindowFirst;
    Script(At::Lobby, erinsWindow, false);
    Step({kRequestAnna.frame});
    Launch(At::Lobby, erinsWindow);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(user.TurnTo(main));
    user.TypeSlowly("a draft");

    const std::vector<Desktop::Window> before = Shown();
    go = 1;
    ASSERT_TRUE(program.WaitForLog(kShown, 20s, 1)) << State();
    ASSERT_TRUE(program.WaitForLog(kInSight, 20s, 1)) << State();
    const Desktop::Window box = Appeared(before);
    ASSERT_NE(0u, box) << State();
    // His pause, then his switch; at 1.5 s once the box takes the
    // keyboard, however late a loaded machine let it.
    std::this_thread::sleep_for(after);
    if (after >= 1500ms)
        ASSERT_TRUE(ShownWithin([&] { return desktop.TakesKeyboard(box); }, 20s))
            << "the box never let the desktop give it the keyboard" << State();
    desktop.WindowSwitch();
    ASSERT_TRUE(Settled());
    Desktop::Window active = 0;
    const bool agree = ShownWithin(
        [&] {
            active = desktop.Active();
            return (active == box || active == main) && desktop.KeyboardIn() == active;
        },
        10s);
    ASSERT_TRUE(agree) << "shown active: '" << desktop.Title(active) << "', the keys in '"
                       << desktop.Title(desktop.KeyboardIn()) << "'" << State();
    // Once the box takes the keyboard every desktop's switch brings it;
    // before, openbox's leaves it out (it takes no keyboard), while i3
    // shows it active: his switch is then his turn to it.
    const char* manager = std::getenv("MANAGER");
    if (after >= 1500ms || (manager && std::string(manager) == "i3"))
        EXPECT_EQ(box, active) << "his switch did not bring the box" << State();
    ASSERT_TRUE(desktop.PingAnswered(active)) << State();
    desktop.Key("Return");
    if (active == box) {
        ASSERT_TRUE(user.Answered(kRequestAnna.answerCode, kRequestAnna.answerFields, 0));
        ASSERT_TRUE(user.Gone(box)) << "the box stands" << State();
        ASSERT_TRUE(desktop.WaitActive(main)) << "active: " << desktop.Title(desktop.Active()) << State();
        EXPECT_TRUE(user.ChatLines("a draft").empty()) << "the draft was sent" << State();
        user.TypeSlowly(" ended\n");
        ASSERT_TRUE(user.LineSent("a draft ended", ""));
    } else {
        ASSERT_TRUE(user.LineSent("a draft", ""));
        EXPECT_TRUE(Stands(kRequestAnna, box, 0));
    }
    End();
}

INSTANTIATE_TEST_SUITE_P(BoxTurns, SwitchSoon,
                         ::testing::Values(Soon{300, false}, Soon{600, false}, Soon{1500, false}, Soon{300, true},
                                           Soon{600, true}),
                         [](const ::testing::TestParamInfo<Soon>& info) {
                             return "After" + std::to_string(info.param.afterMs) + "ms" +
                                    (info.param.erinsWindowFirst ? "WithErinsWindowUp" : "");
                         });

// A click on a box's text, away from its buttons, turns to it: Return then
// answers it; the user's draft in the chat stays his.
TEST_F(BoxTurns, AClickOnABoxsTextAndReturnAnswerIt)
{
    const Box startsSoon = StartsSoon("5");
    Script(At::Lobby, false, false);
    Step({startsSoon.frame});
    Step({kServerMessage.frame});
    Launch(At::Lobby, false);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(user.TurnTo(main));
    user.TypeSlowly("a draft");

    int shown = 0;
    for (const Box& box : {startsSoon, kServerMessage}) {
        SCOPED_TRACE(box.frame);
        const std::vector<Desktop::Window> before = Shown();
        const int turns = user.Count(kTurned);
        go = shown + 1;
        ASSERT_TRUE(program.WaitForLog(kShown, 20s, ++shown)) << State();
        ASSERT_TRUE(program.WaitForLog(kInSight, 20s, shown)) << State();
        const Desktop::Window window = Appeared(before);
        ASSERT_NE(0u, window) << State();
        ASSERT_TRUE(user.ClickText(window));
        ASSERT_TRUE(program.WaitForLog(kTurned, 20s, turns + 1)) << "the click was no turn" << State();
        ASSERT_TRUE(desktop.WaitActive(window)) << "active: " << desktop.Title(desktop.Active()) << State();
        ASSERT_TRUE(desktop.PingAnswered(window)) << State();
        desktop.Key("Return");
        if (box.answerCode)
            ASSERT_TRUE(user.Answered(box.answerCode, box.answerFields, 0));
        ASSERT_TRUE(user.Gone(window)) << "the box stands" << State();
        ASSERT_TRUE(desktop.WaitActive(main)) << "active: " << desktop.Title(desktop.Active()) << State();
        ASSERT_TRUE(desktop.PingAnswered(main)) << State();
    }
    EXPECT_TRUE(user.ChatLines("a draft").empty()) << "the draft was sent" << State();
    user.TypeSlowly(" ended\n");
    ASSERT_TRUE(user.LineSent("a draft ended", ""));
    End();
}

// ---- The boxes stand in front ---------------------------------------------

// The window of the program the user is in as the boxes come.
enum class Standing { Options, PlayerInfo, BiddingBox, AnotherBox };

struct Front {
    const char* name;
    At at;
    Standing standing;
    // The boxes that come, in one read, the last one holding the program.
    std::vector<Box> boxes;
};

std::vector<Front> Fronts()
{
    return {
        {"OptionsARequestAndAServerMessage", At::Lobby, Standing::Options, {kRequestAnna, kServerMessage}},
        {"ThePlayerInfoWindowAServerMessage", At::Lobby, Standing::PlayerInfo, {kRequestAnna, kServerMessage}},
        {"TheBiddingBoxAServerMessage", At::Bidding, Standing::BiddingBox, {kServerMessage}},
        {"ARequestStandsAServerMessage", At::Lobby, Standing::AnotherBox, {kServerMessage}},
    };
}

void PrintTo(const Front& c, std::ostream* os) { *os << c.name; }

class InFront : public BoxTurns, public ::testing::WithParamInterface<Front> {
protected:
    // What the user sees at the middle of each box (`boxes`, in the order
    // they came; `holds`: the one that holds the program, 0: none), and
    // where he clicks on its text, is that box, or the box that holds the
    // program above it; the window he is in (`in`) is the one the desktop
    // shows active.
    ::testing::AssertionResult StandInFront(const std::vector<Desktop::Window>& boxes, Desktop::Window holds,
                                            Desktop::Window in) const
    {
        if (!desktop.ManagerCaughtUp() || !desktop.PingAnswered(main))
            return ::testing::AssertionFailure() << "the desktop or the program did not catch up" << State();
        for (Desktop::Window box : boxes) {
            const Desktop::Rect area = desktop.ClientRect(box);
            for (const auto& [where, x, y] :
                 {std::tuple<const char*, int, int>{"middle", area.x + area.width / 2, area.y + area.height / 2},
                  {"text", area.x + area.width / 6, area.y + area.height / 5}}) {
                const Desktop::Window seen = desktop.WindowAt(x, y);
                if (seen != box && (seen != holds || box == holds))
                    return ::testing::AssertionFailure() << "at the " << where << " of '" << desktop.Title(box)
                                                         << "' stands '" << desktop.Title(seen) << "'" << State();
            }
        }
        if (desktop.Active() != in)
            return ::testing::AssertionFailure() << "shown active: '" << desktop.Title(desktop.Active())
                                                 << "', not '" << desktop.Title(in) << "'" << State();
        return ::testing::AssertionSuccess();
    }
};

// The user is in one of the program's windows that float above the main
// window (Options, a player's information, the bidding box) or a request
// stands, and boxes come, the last one holding the program: from the
// moment each is in sight it stands in front of every window of the
// program, the one that holds in front of the others, and the window he is
// in is still the active one. A click on the text of the one that holds
// and Return answer it; the keyboard is then his window's again and the
// others stand in front still.
TEST_P(InFront, BoxesStandInFrontOfEveryWindowOfTheProgram)
{
    const Front& c = GetParam();
    Script(c.at, false, false);
    if (c.standing == Standing::AnotherBox)
        Step({kRequestAnna.frame});
    std::vector<std::string> frames;
    for (const Box& box : c.boxes)
        frames.push_back(box.frame);
    Step(frames);
    Launch(c.at, false);
    if (HasFatalFailure())
        return;

    ASSERT_TRUE(user.TurnTo(main));
    Desktop::Window in = main;
    std::vector<Desktop::Window> boxes;
    switch (c.standing) {
    case Standing::Options:
        desktop.Key("comma", true);
        in = desktop.WaitFor("Options", true, 10s);
        ASSERT_NE(0u, in) << State();
        ASSERT_TRUE(desktop.WaitActive(in)) << State();
        break;
    case Standing::PlayerInfo: {
        desktop.Key("F9");
        const Desktop::Window contacts = desktop.WaitFor("Contacts", true, 10s);
        ASSERT_NE(0u, contacts) << State();
        ASSERT_TRUE(user.TurnTo(contacts));
        // erin's row, then Return: her information window.
        desktop.Key("Down");
        desktop.Key("space", true);
        desktop.Key("Return");
        in = desktop.WaitFor("erin", false, 10s);
        ASSERT_NE(0u, in) << State();
        ASSERT_TRUE(user.TurnTo(in));
        break;
    }
    case Standing::BiddingBox:
        ASSERT_NE(0u, desktop.WaitFor("Bidding box", true, 10s)) << State();
        break;
    case Standing::AnotherBox: {
        go = 1;
        ASSERT_TRUE(program.WaitForLog(kInSight, 20s, 1)) << State();
        boxes.push_back(desktop.WaitFor(kRequestAnna.title, true, 10s));
        ASSERT_NE(0u, boxes.back()) << State();
        ASSERT_GT(desktop.SettledFrame(boxes.back()).width, 0) << State();
        ASSERT_TRUE(StandInFront(boxes, 0, in));
        break;
    }
    }
    ASSERT_TRUE(desktop.PingAnswered(in)) << State();

    const int count = static_cast<int>(boxes.size() + c.boxes.size());
    std::vector<Desktop::Window> seen = Shown();
    go = steps;
    ASSERT_TRUE(program.WaitForLog(kInSight, 20s, count)) << State();
    // Each by its title; the one without (the server's message) the one
    // that appeared besides.
    for (const Box& box : c.boxes) {
        if (box.title.empty())
            continue;
        boxes.push_back(desktop.WaitFor(box.title, true, 10s));
        ASSERT_NE(0u, boxes.back()) << box.title << State();
        seen.push_back(boxes.back());
    }
    Desktop::Window message = 0;
    ASSERT_TRUE(ShownWithin([&] { return (message = Appeared(seen)) != 0; }, 20s)) << State();
    boxes.push_back(message);
    for (Desktop::Window box : boxes)
        ASSERT_GT(desktop.SettledFrame(box).width, 0) << State();
    const Desktop::Window holds = boxes.back();
    // In sight, and again once a second in sight (when the desktop may give
    // them the keyboard).
    EXPECT_TRUE(StandInFront(boxes, holds, in));
    ASSERT_TRUE(program.WaitForLog(kLongInSight, 20s, count)) << State();
    EXPECT_TRUE(StandInFront(boxes, holds, in));
    const char* screen = std::getenv("SCREEN");
    Screenshot(std::string("in-front-") + c.name + "-" + (screen ? screen : "") + ".png");
    EXPECT_TRUE(NoTurn());

    const int turns = user.Count(kTurned);
    ASSERT_TRUE(user.ClickText(holds));
    ASSERT_TRUE(program.WaitForLog(kTurned, 20s, turns + 1)) << "the click was no turn" << State();
    ASSERT_TRUE(desktop.WaitActive(holds)) << "active: " << desktop.Title(desktop.Active()) << State();
    ASSERT_TRUE(desktop.PingAnswered(holds)) << State();
    desktop.Key("Return");
    ASSERT_TRUE(user.Gone(holds)) << "the box stands" << State();
    boxes.pop_back();
    ASSERT_TRUE(desktop.WaitActive(in)) << "active: " << desktop.Title(desktop.Active()) << State();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(StandInFront(boxes, 0, in));
    if (in == main) {
        user.TypeSlowly("after the box\n");
        ASSERT_TRUE(user.LineSent("after the box", ""));
    } else if (c.standing == Standing::Options) {
        // No longer held: its close box closes it.
        desktop.Close(in);
        ASSERT_TRUE(desktop.WaitGone("Options")) << State();
    }
    End();
}

INSTANTIATE_TEST_SUITE_P(BoxTurns, InFront, ::testing::ValuesIn(Fronts()),
                         [](const ::testing::TestParamInfo<Front>& info) { return std::string(info.param.name); });

// ---- A box over Options ------------------------------------------------------

enum class Answer { ClickOnItsButton, ClickOnItsTextAndReturn };

struct OverDialog {
    const char* name;
    Box box;
    Answer answer;
};

std::vector<OverDialog> OverDialogs()
{
    return {
        {"ARequestByItsButton", kRequestAnna, Answer::ClickOnItsButton},
        {"ARequestByItsTextAndReturn", kRequestBert, Answer::ClickOnItsTextAndReturn},
        {"AServerMessageByItsButton", kServerMessage, Answer::ClickOnItsButton},
        {"AServerMessageByItsTextAndReturn", kServerMessage, Answer::ClickOnItsTextAndReturn},
        {"TheStartQuestionByItsButton", StartsSoon("5"), Answer::ClickOnItsButton},
        {"TheStartQuestionByItsTextAndReturn", StartsSoon("6"), Answer::ClickOnItsTextAndReturn},
    };
}

void PrintTo(const OverDialog& c, std::ostream* os) { *os << c.name; }

class OverOptions : public BoxTurns, public ::testing::WithParamInterface<OverDialog> {};

// The user works in Options, a modal dialog he opened, and a box comes: he
// answers it by a click on its button, or by a click on its text and
// Return; the server receives the box's answer, Options stands as he left
// it and takes his keys again (his Escape closes it), and nothing of his
// answer pressed a button of Options.
TEST_P(OverOptions, TheBoxIsAnsweredAndOptionsStaysAsHeLeftIt)
{
    const OverDialog& c = GetParam();
    Script(At::Lobby, false, false);
    Step({c.box.frame});
    Launch(At::Lobby, false);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(user.TurnTo(main));

    const std::string title = "Options";
    desktop.Key("comma", true);
    const Desktop::Window dialog = desktop.WaitFor(title, true, 10s);
    ASSERT_NE(0u, dialog) << State();
    ASSERT_TRUE(desktop.WaitActive(dialog)) << State();
    ASSERT_TRUE(desktop.PingAnswered(dialog)) << State();

    const std::vector<Desktop::Window> before = Shown();
    go = 1;
    ASSERT_TRUE(program.WaitForLog(kShown, 20s, 1)) << State();
    ASSERT_TRUE(program.WaitForLog(kInSight, 20s, 1)) << State();
    ASSERT_TRUE(CameWaiting());
    const Desktop::Window box = Appeared(before);
    ASSERT_NE(0u, box) << State();
    ASSERT_GT(desktop.SettledFrame(box).width, 0) << State();
    EXPECT_EQ(dialog, desktop.Active()) << "the box took the keyboard by itself" << State();
    const char* screen = std::getenv("SCREEN");
    Screenshot(std::string("over-options-") + c.name + "-" + (screen ? screen : "") + ".png");

    if (c.answer == Answer::ClickOnItsButton) {
        ASSERT_TRUE(user.ClickDefault(box));
    } else {
        const int turns = user.Count(kTurned);
        ASSERT_TRUE(user.ClickText(box));
        ASSERT_TRUE(program.WaitForLog(kTurned, 20s, turns + 1)) << "the click was no turn" << State();
        ASSERT_TRUE(desktop.WaitActive(box)) << "active: " << desktop.Title(desktop.Active()) << State();
        ASSERT_TRUE(desktop.PingAnswered(box)) << State();
        desktop.Key("Return");
    }
    if (c.box.answerCode)
        ASSERT_TRUE(user.Answered(c.box.answerCode, c.box.answerFields, 0));
    ASSERT_TRUE(user.Gone(box)) << "the box stands" << State();

    // The dialog stands, with the keyboard again: his key closes it.
    const std::vector<Desktop::Window> shown = Shown();
    ASSERT_NE(shown.end(), std::find(shown.begin(), shown.end(), dialog)) << "the answer closed " << title << State();
    ASSERT_TRUE(desktop.WaitActive(dialog)) << "active: " << desktop.Title(desktop.Active()) << State();
    ASSERT_TRUE(desktop.PingAnswered(dialog)) << State();
    desktop.Key("Escape");
    ASSERT_TRUE(desktop.WaitGone(title)) << title << " stands after his key" << State();
    ASSERT_TRUE(desktop.WaitActive(main)) << "active: " << desktop.Title(desktop.Active()) << State();
    user.TypeSlowly("after the dialog\n");
    ASSERT_TRUE(user.LineSent("after the dialog", ""));
    End();
}

INSTANTIATE_TEST_SUITE_P(BoxTurns, OverOptions, ::testing::ValuesIn(OverDialogs()),
                         [](const ::testing::TestParamInfo<OverDialog>& info) { return std::string(info.param.name); });

// ---- Two questions in one read ----------------------------------------------

// At the table the server's one write carries the leave question and the
// participation question: each is answered in turn by a click on the one
// in front and Return; then the user's line reaches the chat and the
// program reads on (erin's later line opens her window).
TEST_F(BoxTurns, TwoQuestionsInOneReadAreAnsweredInTurnAndTheProgramReadsOn)
{
    Script(At::Bidding, false, false);
    StepInOneWrite({kLeaveQuestion.frame, kParticipation.frame});
    Step({"2|erin||alice|one more line|0|0"});
    Launch(At::Bidding, false);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(user.TurnTo(main));
    std::vector<Desktop::Window> seen = Shown();
    go = 1;
    ASSERT_TRUE(program.WaitForLog(kShown, 20s, 1)) << State();
    // Both may stand at once, or the second come once the first is
    // answered: each time the one in front of those standing.
    for (int answered = 0; answered < 2; ++answered) {
        Desktop::Window front = 0;
        ASSERT_TRUE(ShownWithin([&] { return (front = Appeared(seen)) != 0; }, 20s))
            << "no question after " << answered << " answers" << State();
        ASSERT_TRUE(desktop.ManagerCaughtUp()) << State();
        ASSERT_GT(desktop.SettledFrame(front).width, 0) << State();
        front = Appeared(seen);
        const Box& box = desktop.Title(front) == kLeaveQuestion.title ? kLeaveQuestion : kParticipation;
        SCOPED_TRACE(box.frame);
        ASSERT_EQ(0, user.CountOf(box.answerCode)) << "this question came twice" << State();
        // Each came by itself: the keyboard stays in the main window until
        // the user turns to it.
        ASSERT_TRUE(program.WaitForLog(kShown, 20s, answered + 1)) << State();
        ASSERT_TRUE(desktop.WaitActive(main)) << "the question took the keyboard: "
                                              << desktop.Title(desktop.Active()) << State();
        ASSERT_TRUE(desktop.PingAnswered(main)) << State();
        const char* screen = std::getenv("SCREEN");
        Screenshot("one-read-" + std::to_string(answered + 1) + "-" + std::string(screen ? screen : "") + ".png");
        ASSERT_TRUE(user.ClickText(front));
        ASSERT_TRUE(desktop.WaitActive(front)) << "active: " << desktop.Title(desktop.Active()) << State();
        ASSERT_TRUE(desktop.PingAnswered(front)) << State();
        desktop.Key("Return");
        ASSERT_TRUE(user.Answered(box.answerCode, box.answerFields, 0));
        ASSERT_TRUE(user.Gone(front)) << "the question stands" << State();
        seen.push_back(front);
    }
    EXPECT_EQ(1, user.CountOf(CLI_USER_LEAVE_OPINION)) << State();
    EXPECT_EQ(1, user.CountOf(CMD_TOURNAMENT_PARTICIPATE)) << State();
    ASSERT_TRUE(desktop.WaitActive(main)) << "active: " << desktop.Title(desktop.Active()) << State();
    ASSERT_TRUE(desktop.PingAnswered(main)) << State();
    user.TypeSlowly("after the questions\n");
    ASSERT_TRUE(user.LineSent("after the questions", ""));
    go = 2;
    ASSERT_NE(0u, desktop.WaitFor("erin", true, 20s)) << "the program read no more" << State();
    End();
}

// ---- A session's end answers nothing and brings nothing into the next ------

struct Ending {
    const char* name;
    At at;
    // Sent in one write: the first may stand while the others wait behind it.
    std::vector<Box> boxes;
};

// The director's message at a player's table: bob called the director.
const Box kDirectorsMessage{"1051|0|1|bob|the hand was misdealt|1", "", 0, {}};

std::vector<Ending> Endings()
{
    return {
        {"LeaveQuestion", At::Bidding, {kLeaveQuestion}},
        {"Participation", At::Bidding, {kParticipation}},
        {"TournamentStart", At::Lobby, {StartsSoon("5")}},
        {"PartnershipRequest", At::Lobby, {kRequestAnna}},
        {"ServerMessage", At::Lobby, {kServerMessage}},
        {"DirectorsMessage", At::Bidding, {kDirectorsMessage}},
        {"LeaveQuestionWaitingBehindParticipation", At::Bidding, {kLeaveQuestion, kParticipation}},
    };
}

void PrintTo(const Ending& c, std::ostream* os) { *os << c.name; }

class SessionEnds : public BoxTurns, public ::testing::WithParamInterface<Ending> {};

// The connection drops while a box of the server's stands (and another
// waits behind it): the session's end answers none of them, writes nothing
// in the user's chat for them, and brings none of them into the next
// session. The reconnection's log-on is its connection's first frame, with
// sequence number 0. After it the user clicks where the box stood and
// presses Return: nothing of the old session is sent or shown.
TEST_P(SessionEnds, NothingOfItsBoxesIsAnsweredOrBroughtIntoTheNextSession)
{
    const Ending& c = GetParam();
    Script(c.at, false, false);
    std::vector<std::string> frames;
    for (const Box& box : c.boxes)
        frames.push_back(box.frame);
    StepInOneWrite(frames);
    Step({});
    std::atomic<std::size_t> firstOfNext{0};
    std::atomic<bool> loggedOnAgain{false};
    Frame logOn;
    server.Drop()
        .Accept(30s)
        .Do([&](ScriptedServer& self) { firstOfNext = self.Received().size(); })
        .Expect(CMD_LOGIN, [&](const Frame& f) { logOn = f; }, 30s)
        .Send("9|0|alice|20|0|")
        .Do([&](ScriptedServer&) { loggedOnAgain = true; });
    Launch(c.at, false);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(user.TurnTo(main));
    const std::vector<Desktop::Window> before = Shown();
    go = 1;
    ASSERT_TRUE(program.WaitForLog(kShown, 20s, 1)) << State();
    ASSERT_TRUE(program.WaitForLog(kInSight, 20s, 1)) << State();
    Desktop::Window box = 0;
    ASSERT_TRUE(ShownWithin([&] { return (box = Appeared(before)) != 0; }, 20s)) << State();
    ASSERT_TRUE(desktop.ManagerCaughtUp()) << State();
    const Desktop::Rect stood = desktop.SettledFrame(box);
    ASSERT_GT(stood.width, 0) << State();
    const char* screen = std::getenv("SCREEN");
    const std::string shot = std::string(c.name) + "-" + (screen ? screen : "") + ".png";
    Screenshot("session-ends-standing-" + shot);

    go = 2;  // the connection drops
    ASSERT_TRUE(WaitFlag(loggedOnAgain, 40s)) << State();
    ASSERT_TRUE(program.WaitForLog("The boxes that came by themselves close unanswered", 20s)) << State();
    ASSERT_TRUE(user.Gone(box)) << "the old session's box stands" << State();
    ASSERT_TRUE(Settled());
    // The user clicks where the box stood and presses Return, then writes
    // a line in the main chat, which the server receiving it closes.
    desktop.Click(stood.x + stood.width / 2, stood.y + stood.height / 2);
    desktop.Key("Return");
    ASSERT_TRUE(user.TurnTo(main));
    ASSERT_TRUE(user.ClickInto(main, 0));
    user.TypeSlowly("after the end\n");
    ASSERT_TRUE(user.LineSent("after the end", "")) << State();
    ASSERT_TRUE(Settled());
    Screenshot("session-ends-next-" + shot);

    const std::vector<Frame> received = server.Received();
    ASSERT_LT(firstOfNext.load(), received.size()) << State();
    EXPECT_EQ(CMD_LOGIN, received[firstOfNext].code) << received[firstOfNext].text << State();
    EXPECT_EQ(0, logOn.seq) << logOn.text << State();
    for (const Box& answered : c.boxes)
        if (answered.answerCode)
            EXPECT_EQ(0, user.CountOf(answered.answerCode)) << "an old session's box answered" << State();
    const std::string log = program.Log();
    EXPECT_EQ(std::string::npos, log.find("Status line (5): You didn't report")) << "a line in the user's name" << State();
    for (Desktop::Window shown : Shown())
        EXPECT_NE(before.end(), std::find(before.begin(), before.end(), shown))
            << "a window of the old session stands: " << desktop.Title(shown) << State();
    End();
}

INSTANTIATE_TEST_SUITE_P(BoxTurns, SessionEnds, ::testing::ValuesIn(Endings()),
                         [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

}  // namespace
