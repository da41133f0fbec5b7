// Questions and message boxes that the server brings up while the user
// types, with the real program against the scripted server under a window
// manager (openbox), each key and click a real one. The user types in the
// main window's chat, in a private chat window or in Contacts' message box;
// the server brings up a box (a row of the tables below) and the user types
// on, a line, a pause of a second and a half or three, another line, as
// people chat. No key of his answers or closes the box: each goes on into
// the box he types in, whose lines reach the server whole and where they
// were meant to go, and his window stays the active one all along. The box
// answers only once he turns to it: a click on it, or the desktop's window
// switch (Alt+Tab) and then Return. When it closes, the keyboard is back in
// the window and the box he typed in.
//
// The program says in its log when a box came by itself (whether it has
// the keyboard, where its default button stands in it), when it is in
// sight, when the user turned to it and when it takes keys; the test waits
// on those lines and on the frames the server receives. The pauses between
// the user's lines (a second and a half, three seconds, more than a second
// idle) are the rhythm of his typing under test, times of the user's hand
// measured by the display's stamps on his keys, not waits for the program:
// no condition of the program stands for them.
#include "support/boxdesktoptest.h"
#include "support/boxusers.h"
#include "support/desktop.h"
#include "support/e2esetup.h"
#include "support/requiremanager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using Frame = ScriptedServer::ClientFrame;

namespace {

constexpr int CMD_CHAT = 2;
constexpr int CMD_CONNECTION_TEST = 4;
constexpr int CMD_LOGIN = 9;
constexpr int CMD_TOURNAMENT_PARTICIPATE = 47;
constexpr int CMD_TABLE_JOIN_BY_ID = 66;
constexpr int CLI_TOURNAMENT_REGISTRATE = 2001;
constexpr int CLI_ACTIVITY_CHANGE = 2004;

using namespace boxlog;

// Where the user types.
enum class Place { Main, Private, Contacts };
// How the user meets the box: typing across it in his window; idle (it
// comes without the keyboard all the same), then typing on; or in another
// program.
enum class Meets { TypingAcross, Idle, InAnotherProgram };
// How he answers it once he has typed on: a click on its default button,
// or the desktop's window switch and Return.
enum class Answer { Click, AltTabReturn };

// A box the server brings up, and what its default button sends.
struct Box {
    std::string frame;  // the server's frame that brings it up
    std::string title;  // its title
    int answerCode;     // 0: it sends nothing
    std::vector<std::string> answerFields;
};

const Box kRequestAnna{"1032|7|Friday pairs|2026-12-14 20:30|anna|1|5|8", "Friday pairs", CLI_TOURNAMENT_REGISTRATE,
                       {"7", "2", "anna", "3", "1"}};
const Box kRequestBert{"1032|8|Saturday pairs|2026-12-15 20:30|bert|1|5|8", "Saturday pairs",
                       CLI_TOURNAMENT_REGISTRATE, {"8", "2", "bert", "3", "1"}};
Box StartsSoon(const std::string& id)
{
    return {"19|62|" + id + "|Cup " + id + "|120", "", CLI_ACTIVITY_CHANGE, {id}};
}
const Box kParticipation{"47|3|2", "", CMD_TOURNAMENT_PARTICIPATE, {"3", "2"}};
const Box kGameInProgress{"19|80", "", CMD_TABLE_JOIN_BY_ID, {"1", "1"}};
const Box kServerMessage{"19|116", "", 0, {}};

struct Round {
    const char* what;
    Box box;
    Place place;
    Meets meets;
    std::chrono::milliseconds pause;  // between the user's lines
    Answer answer;
};

const std::vector<Round>& Rounds()
{
    static const std::vector<Round> rounds = {
        {"a partnership request, typing in the main chat", kRequestAnna, Place::Main, Meets::TypingAcross, 1500ms,
         Answer::Click},
        {"the tournament starts soon, typing in a private window", StartsSoon("3"), Place::Private,
         Meets::TypingAcross, 3000ms, Answer::AltTabReturn},
        {"the participation question, typing in Contacts", kParticipation, Place::Contacts, Meets::TypingAcross,
         1500ms, Answer::AltTabReturn},
        {"a game in progress, typing in the main chat", kGameInProgress, Place::Main, Meets::TypingAcross, 1500ms,
         Answer::AltTabReturn},
        {"a server message box, typing in a private window", kServerMessage, Place::Private, Meets::TypingAcross,
         3000ms, Answer::Click},
        {"a game in progress, typing in a private window", kGameInProgress, Place::Private, Meets::TypingAcross,
         1500ms, Answer::Click},
        {"a partnership request, typing in Contacts", kRequestBert, Place::Contacts, Meets::TypingAcross, 3000ms,
         Answer::AltTabReturn},
        {"a server message box, typing in Contacts", kServerMessage, Place::Contacts, Meets::TypingAcross, 1500ms,
         Answer::AltTabReturn},
        {"the tournament starts soon, the user idle in the main chat", StartsSoon("4"), Place::Main, Meets::Idle,
         1500ms, Answer::AltTabReturn},
        {"a game in progress, the user idle in a private window", kGameInProgress, Place::Private, Meets::Idle,
         3000ms, Answer::Click},
        {"a server message box while another program has the keyboard", kServerMessage, Place::Main,
         Meets::InAnotherProgram, 1500ms, Answer::Click},
        {"the participation question while another program has the keyboard", kParticipation, Place::Contacts,
         Meets::InAnotherProgram, 3000ms, Answer::Click},
    };
    return rounds;
}

// erin is on the contact list, present.
const std::string kContacts = "1018|1~erin|1|1|0|1|friend";

class UnaskedBoxes : public BoxDesktopTest {
protected:

    std::string State() const { return user.State(); }
    int Count(const std::string& line) const { return user.Count(line); }
    std::vector<Frame> ChatLines(const std::string& text) const { return user.ChatLines(text); }
    int CountOf(int code) const { return user.CountOf(code); }
    ::testing::AssertionResult LineSent(const std::string& text, const std::string& to) const
    {
        return user.LineSent(text, to);
    }
    void TypeSlowly(const std::string& text) const { user.TypeSlowly(text); }
    ::testing::AssertionResult ClickDefault(Desktop::Window box) const { return user.ClickDefault(box); }
    ::testing::AssertionResult AltTabAndReturn(Desktop::Window box, int shown) const
    {
        return user.AltTabAndReturn(box, shown);
    }
    // The answer went out, as the box's default button sends it.
    ::testing::AssertionResult Answered(const Box& box, int answersBefore) const
    {
        if (!box.answerCode)
            return ::testing::AssertionSuccess();
        return user.Answered(box.answerCode, box.answerFields, answersBefore);
    }
    // The box stands, unanswered, and the user's window is still the one
    // with the keyboard.
    ::testing::AssertionResult Waiting(const Box& box, int answersBefore, Desktop::Window place) const
    {
        if (box.answerCode && CountOf(box.answerCode) != answersBefore)
            return ::testing::AssertionFailure() << "a key answered the box" << State();
        if (!desktop.Find(box.title, true))
            return ::testing::AssertionFailure() << "the box is gone" << State();
        if (desktop.Active() != place)
            return ::testing::AssertionFailure() << "active: " << desktop.Title(desktop.Active()) << State();
        return ::testing::AssertionSuccess();
    }
    // Logs on, erin in a private window and Contacts (F9) with erin chosen
    // and its message box given the keyboard, as the user leaves it; the
    // server sends the frames of each step once `go` reaches it.
    void LogOn(const std::vector<std::vector<std::string>>& steps)
    {
        server.Accept().Expect(CMD_LOGIN).Send("9|0|alice|20|0|").Send(kContacts).Send("2|erin||alice|hello alice|0|0");
        for (std::size_t i = 0; i < steps.size(); ++i) {
            server.SilentUntil([this, i] { return go > static_cast<int>(i); }, 280s);
            for (const std::string& frame : steps[i])
                server.Send(frame);
        }
        server.Silent(280s);
        server.Start();
        WriteTestSettings(program, "[Preferences]\nAutoShowTables=0\nAutoShowChat=1\n");
        ASSERT_TRUE(program.Start(LogOnArgs("alice", server.Port())));

        main = MainWindowOrEvidence(desktop.WaitFor("Tolvenmark - alice", false, 30s), program, "Tolvenmark - alice");
        ASSERT_NE(0u, main) << State();
        erin = desktop.WaitFor("erin", true, 20s);
        ASSERT_NE(0u, erin) << State();
        ASSERT_TRUE(desktop.GiveKeyboard(main)) << State();
        desktop.Key("F9");
        contacts = desktop.WaitFor("Contacts", true, 10s);
        ASSERT_NE(0u, contacts) << State();
        ASSERT_TRUE(desktop.GiveKeyboard(contacts)) << State();
        ASSERT_TRUE(desktop.WaitActive(contacts)) << State();
        desktop.Key("Down");
        desktop.Key("space", true);
        desktop.Key("Tab");
    }
    // A click in the window's own area, near one of its corners that the
    // box leaves in sight; false when the box covers them all.
    bool ClickInto(Desktop::Window window, Desktop::Window box) const { return user.ClickInto(window, box); }
    // The user gives the window the keyboard: under i3 by its own command
    // (as his key for it does), elsewhere as the desktop's click would.
    ::testing::AssertionResult TurnTo(Desktop::Window window) const { return user.TurnTo(window); }
    // The frames the server received other than chat lines and keep-alives.
    std::size_t Commands() const
    {
        std::size_t count = 0;
        for (const Frame& f : server.Received())
            count += f.code != CMD_CHAT && f.code != CMD_CONNECTION_TEST;
        return count;
    }
    std::vector<Desktop::Window> Shown() const
    {
        std::vector<Desktop::Window> shown = desktop.TopLevels();
        std::sort(shown.begin(), shown.end());
        return shown;
    }
    // Every box standing is above every other shown window of the program.
    ::testing::AssertionResult BoxesOnTop(const std::vector<Desktop::Window>& boxes,
                                          const std::vector<Desktop::Window>& windows) const
    {
        if (!desktop.ManagerCaughtUp())
            return ::testing::AssertionFailure() << "the manager did not catch up" << State();
        for (Desktop::Window box : boxes)
            for (Desktop::Window window : windows)
                if (window && !desktop.StackedAbove(box, window))
                    return ::testing::AssertionFailure()
                           << "'" << desktop.Title(window) << "' covers the box '" << desktop.Title(box) << "'"
                           << State();
        return ::testing::AssertionSuccess();
    }
    Desktop::Window WindowOf(Place place) const
    {
        return place == Place::Main ? main : place == Place::Private ? erin : contacts;
    }
    static std::string TargetOf(Place place) { return place == Place::Main ? "" : "erin"; }
    Desktop::Window main = 0, erin = 0, contacts = 0;
};

TEST_F(UnaskedBoxes, NoKeyTypedElsewhereAnswersABoxUntilTheUserTurnsToIt)
{
    std::vector<std::vector<std::string>> steps;
    for (const Round& round : Rounds())
        steps.push_back({round.box.frame});
    LogOn(steps);
    if (HasFatalFailure())
        return;
    Desktop::Window other = 0;

    int shown = 0;  // the boxes shown so far
    for (std::size_t i = 0; i < Rounds().size(); ++i) {
        const Round& round = Rounds()[i];
        SCOPED_TRACE(round.what);
        const std::string tag = "round " + std::to_string(i + 1);
        const Desktop::Window place = WindowOf(round.place);
        const std::string to = TargetOf(round.place);
        const int answersBefore = round.box.answerCode ? CountOf(round.box.answerCode) : 0;
        const int sightsBefore = Count(kInSight);
        ASSERT_TRUE(desktop.GiveKeyboard(place)) << State();
        ASSERT_TRUE(desktop.WaitActive(place)) << State();

        if (round.meets == Meets::TypingAcross) {
            // A part of a line before the box, the rest and its Return
            // after it, then lines after pauses.
            TypeSlowly(tag + " begun");
            go = static_cast<int>(i) + 1;
            ASSERT_TRUE(program.WaitForLog(kShown, 20s, ++shown)) << State();
            TypeSlowly(" and ended\n");
            ASSERT_TRUE(LineSent(tag + " begun and ended", to));
        } else if (round.meets == Meets::Idle) {
            // Nothing typed for more than a second: the box comes, and
            // waits all the same; the user goes on typing where he was.
            std::this_thread::sleep_for(1200ms);
            go = static_cast<int>(i) + 1;
            ASSERT_TRUE(program.WaitForLog(kShown, 20s, ++shown)) << State();
            EXPECT_NE(std::string::npos, program.Log().rfind(kShownWaiting)) << State();
            ASSERT_TRUE(program.WaitForLog(kInSight, 20s, sightsBefore + 1)) << State();
            ASSERT_TRUE(desktop.PingAnswered(place)) << State();
            EXPECT_EQ(place, desktop.Active()) << "active: " << desktop.Title(desktop.Active()) << State();
        } else {
            if (!other)
                other = desktop.OpenOtherWindow("Another program");
            ASSERT_NE(0u, other);
            ASSERT_TRUE(desktop.GiveKeyboard(other)) << State();
            ASSERT_TRUE(desktop.WaitActive(other)) << State();
            go = static_cast<int>(i) + 1;
            ASSERT_TRUE(program.WaitForLog(kShown, 20s, ++shown)) << State();
            ASSERT_TRUE(program.WaitForLog(kInSight, 20s, sightsBefore + 1)) << State();
            const Desktop::Window box = desktop.WaitFor(round.box.title, true, 10s);
            ASSERT_NE(0u, box) << State();
            EXPECT_TRUE(desktop.Urgent(box)) << "the desktop is not asked to mark the box";
            // The keys typed in the other program stay there.
            TypeSlowly("typed elsewhere\n");
            std::this_thread::sleep_for(round.pause);
            TypeSlowly("more\n");
            ASSERT_TRUE(desktop.WaitActive(other)) << "active: " << desktop.Title(desktop.Active()) << State();
            ASSERT_TRUE(Waiting(round.box, answersBefore, other));
            // The user comes back to the program where he typed: the mark
            // has served.
            ASSERT_TRUE(desktop.GiveKeyboard(place)) << State();
            ASSERT_TRUE(desktop.WaitActive(place)) << State();
            ASSERT_TRUE(desktop.PingAnswered(place)) << State();
            EXPECT_FALSE(desktop.Urgent(box)) << "the box is still marked with the user back in the program";
        }
        std::this_thread::sleep_for(round.pause);
        TypeSlowly(tag + " after a pause\n");
        ASSERT_TRUE(LineSent(tag + " after a pause", to));
        std::this_thread::sleep_for(round.pause);
        TypeSlowly(tag + " once more\n");
        ASSERT_TRUE(LineSent(tag + " once more", to));
        ASSERT_TRUE(Waiting(round.box, answersBefore, place));
        const Desktop::Window box = desktop.Find(round.box.title, true);
        if (i < 2 || round.meets != Meets::TypingAcross) {
            const char* screen = std::getenv("SCREEN");
            Screenshot("unasked-round" + std::to_string(i + 1) + "-" + std::string(screen ? screen : "") + ".png");
        }

        if (round.answer == Answer::Click)
            ASSERT_TRUE(ClickDefault(box));
        else
            ASSERT_TRUE(AltTabAndReturn(box, shown));
        ASSERT_TRUE(Answered(round.box, answersBefore));
        // The box is gone, and the keyboard is back where the user typed.
        ASSERT_TRUE(desktop.WaitActive(place)) << "active: " << desktop.Title(desktop.Active()) << State();
        ASSERT_TRUE(desktop.PingAnswered(place)) << State();
        TypeSlowly("back in " + tag + "\n");
        ASSERT_TRUE(LineSent("back in " + tag, to));
    }
    End();
}

// Two partnership requests at once (they are not modal: both stand) while
// the user types in the main chat: the answer to one gives the keyboard
// back to the chat, never to the other request, which waits on its own.
// Then a box the desktop is slow to map, the user idle: a blank typed as
// it appears does not answer it.
TEST_F(UnaskedBoxes, EachBoxWaitsOnItsOwnAndNoneAnswersBeforeItIsInSight)
{
    LogOn({{kRequestAnna.frame, kRequestBert.frame}, {kGameInProgress.frame}});
    if (HasFatalFailure())
        return;

    ASSERT_TRUE(desktop.GiveKeyboard(main)) << State();
    ASSERT_TRUE(desktop.WaitActive(main)) << State();
    TypeSlowly("two requests begun");
    go = 1;
    ASSERT_TRUE(program.WaitForLog(kShown, 20s, 2)) << State();
    ASSERT_TRUE(program.WaitForLog(kInSight, 20s, 2)) << State();
    TypeSlowly(" and ended\n");
    ASSERT_TRUE(LineSent("two requests begun and ended", ""));
    std::this_thread::sleep_for(1500ms);
    TypeSlowly("and a line more\n");
    ASSERT_TRUE(LineSent("and a line more", ""));
    ASSERT_TRUE(Waiting(kRequestAnna, 0, main));
    ASSERT_TRUE(Waiting(kRequestBert, 0, main));

    // Yes on one of them (the one last shown: its default button is the
    // one the log told last).
    const Desktop::Window bert = desktop.Find(kRequestBert.title, true);
    ASSERT_TRUE(ClickDefault(bert));
    ASSERT_TRUE(Answered(kRequestBert, 0));
    ASSERT_TRUE(desktop.WaitActive(main)) << "active: " << desktop.Title(desktop.Active()) << State();
    TypeSlowly("back in the chat\n");
    ASSERT_TRUE(LineSent("back in the chat", ""));
    EXPECT_EQ(1, CountOf(CLI_TOURNAMENT_REGISTRATE)) << "a key answered the other request" << State();
    const Desktop::Window anna = desktop.Find(kRequestAnna.title, true);
    ASSERT_NE(0u, anna) << State();
    ASSERT_TRUE(AltTabAndReturn(anna, 2));
    ASSERT_TRUE(Answered(kRequestAnna, 1));
    ASSERT_TRUE(desktop.WaitActive(main)) << "active: " << desktop.Title(desktop.Active()) << State();

    // The user idle; the desktop slow to put the box on the screen.
    std::this_thread::sleep_for(1200ms);
    const int sights = Count(kInSight);
    ASSERT_TRUE(desktop.PauseManager());
    go = 2;
    ASSERT_TRUE(program.WaitForLog(kShown, 20s, 3)) << State();
    EXPECT_NE(std::string::npos, program.Log().rfind(kShownWaiting)) << State();
    std::this_thread::sleep_for(1300ms);
    ASSERT_TRUE(desktop.ResumeManager());
    ASSERT_TRUE(program.WaitForLog(kInSight, 20s, sights + 1)) << State();
    const Desktop::Window box = desktop.WaitFor(kGameInProgress.title, true, 10s);
    ASSERT_NE(0u, box) << State();
    // A blank, then a line, as it appears.
    TypeSlowly(" ok as it appeared\n");
    ASSERT_TRUE(LineSent("ok as it appeared", "")) << "the line lost its start or went elsewhere";
    ASSERT_TRUE(Waiting(kGameInProgress, 0, main));
    ASSERT_TRUE(ClickDefault(box));
    ASSERT_TRUE(Answered(kGameInProgress, 0));
    ASSERT_TRUE(desktop.WaitActive(main)) << State();
    End();
}

// The keys that the program's menus list as shortcuts, as the user's hand
// presses them: its X name with Control, Shift and Alt.
struct Shortcut {
    const char* key;
    bool control, shift, alt;
};
const std::vector<Shortcut>& MenuShortcuts()
{
    static const std::vector<Shortcut> keys = {
        {"F1", false, false, false},  {"F2", false, false, false},  {"F3", false, false, false},
        {"F4", false, false, false},  {"F5", false, false, false},  {"F6", false, false, false},
        {"F7", false, false, false},  {"F8", false, false, false},  {"F9", false, false, false},
        {"F11", false, false, false}, {"F3", false, true, false},   {"F4", false, true, false},
        {"F4", true, true, false},    {"F4", false, true, true},    {"t", true, true, false},
        {"o", true, false, false},    {"comma", true, false, false},
    };
    return keys;
}

// A box that holds the program (a game in progress: leave the table?) while
// the user types in each of his windows: every shortcut the menus list,
// pressed there, waits, and so do the menus and the close box; his line
// goes on whole. Whichever window he clicks, the box stays above it; it
// answers at his click on it.
TEST_F(UnaskedBoxes, WhileABoxHoldsTheProgramItsCommandsWaitAndItStaysAboveEveryWindow)
{
    LogOn({{kGameInProgress.frame}});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(desktop.GiveKeyboard(main)) << State();
    ASSERT_TRUE(desktop.WaitActive(main)) << State();
    TypeSlowly("held begun");
    go = 1;
    ASSERT_TRUE(program.WaitForLog(kShown, 20s, 1)) << State();
    ASSERT_TRUE(program.WaitForLog(kInSight, 20s, 1)) << State();
    const Desktop::Window box = desktop.WaitFor(kGameInProgress.title, true, 10s);
    ASSERT_NE(0u, box) << State();
    const std::vector<Desktop::Window> shownBefore = Shown();

    for (const auto& [place, name] : std::vector<std::pair<Place, std::string>>{
             {Place::Main, "main"}, {Place::Private, "private"}, {Place::Contacts, "contacts"}}) {
        const Desktop::Window window = WindowOf(place);
        SCOPED_TRACE(name);
        // The user brings the window to the front (the box stays above it).
        // What the window asks of the server as it gets the keyboard (the
        // contact's place) is no command of the user's.
        ASSERT_TRUE(desktop.BringToFront(window)) << "active: " << desktop.Title(desktop.Active()) << State();
        ASSERT_TRUE(BoxesOnTop({box}, {main, erin, contacts}));
        const std::size_t commandsBefore = Commands();
        for (const Shortcut& k : MenuShortcuts())
            desktop.Key(k.key, k.control, k.shift, k.alt);
        ASSERT_TRUE(desktop.PingAnswered(window)) << State();
        EXPECT_EQ(shownBefore, Shown()) << "a shortcut opened or closed a window" << State();
        EXPECT_EQ(commandsBefore, Commands()) << "a shortcut sent a command" << State();
        // The close box of the window waits too.
        desktop.Close(window);
        ASSERT_TRUE(desktop.PingAnswered(window)) << State();
        EXPECT_EQ(shownBefore, Shown()) << "the close box closed a window" << State();
        ASSERT_TRUE(Waiting(kGameInProgress, 0, window));
        // A click back into the window raises it at the desktop's word: the
        // box comes back above it, and above the others.
        ASSERT_TRUE(ClickInto(window, box)) << "the box covers the window" << State();
        ASSERT_TRUE(desktop.ManagerCaughtUp()) << State();
        ASSERT_TRUE(desktop.PingAnswered(window)) << State();
        EXPECT_EQ(0, Count(kTurned)) << "a click elsewhere turned to the box" << State();
        ASSERT_TRUE(BoxesOnTop({box}, {main, erin, contacts}));
        const char* screen = std::getenv("SCREEN");
        Screenshot("held-clicked-" + name + "-" + std::string(screen ? screen : "") + ".png");
    }

    // The menu bar opens no menu.
    const Desktop::Rect area = desktop.ClientRect(main);
    const char* given = std::getenv("GDK_SCALE");
    const int scale = given ? std::max(1, std::atoi(given)) : 1;
    const int popups = desktop.Popups();
    desktop.Click(area.x + 12 * scale, area.y + 8 * scale);
    ASSERT_TRUE(desktop.PingAnswered(main)) << State();
    EXPECT_EQ(popups, desktop.Popups()) << "a menu opened under the box" << State();
    ASSERT_TRUE(BoxesOnTop({box}, {main, erin, contacts}));

    // The line begun in the main chat ends there, whole.
    ASSERT_TRUE(desktop.GiveKeyboard(main)) << State();
    ASSERT_TRUE(desktop.WaitActive(main)) << State();
    TypeSlowly(" and ended\n");
    ASSERT_TRUE(LineSent("held begun and ended", ""));
    ASSERT_TRUE(Waiting(kGameInProgress, 0, main));

    ASSERT_TRUE(ClickDefault(box));
    ASSERT_TRUE(Answered(kGameInProgress, 0));
    ASSERT_TRUE(desktop.WaitActive(main)) << State();
    // The commands are the user's again.
    desktop.Key("F6");
    ASSERT_NE(0u, desktop.WaitFor("Tables", false, 20s)) << "F6 opened no Tables after the answer" << State();
    End();
}

// Two partnership requests at once (they do not hold the program) both in
// sight, one not over the other; a private window that opens by itself
// stays below them. The user had typed in erin's window, which he then
// closes: answering one request gives the keyboard to the main window's
// message entry, and the desktop handing the other request the keyboard
// meanwhile is no turn to it: his next line goes to the table.
TEST_F(UnaskedBoxes, RequestsStandApartAboveWhatOpensAndTheKeyboardGoesHomeWhenHisWindowIsGone)
{
    LogOn({{kRequestAnna.frame, kRequestBert.frame}, {"2|fred||alice|hello from fred|0|0"}});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(TurnTo(erin));
    TypeSlowly("to erin begun");
    go = 1;
    ASSERT_TRUE(program.WaitForLog(kShown, 20s, 2)) << State();
    ASSERT_TRUE(program.WaitForLog(kInSight, 20s, 2)) << State();
    TypeSlowly(" and ended\n");
    ASSERT_TRUE(LineSent("to erin begun and ended", "erin"));
    const Desktop::Window anna = desktop.WaitFor(kRequestAnna.title, true, 10s);
    const Desktop::Window bert = desktop.WaitFor(kRequestBert.title, true, 10s);
    ASSERT_TRUE(anna && bert) << State();
    const Desktop::Rect a = desktop.SettledFrame(anna);
    const Desktop::Rect b = desktop.SettledFrame(bert);
    EXPECT_FALSE(std::abs(a.x - b.x) < 16 && std::abs(a.y - b.y) < 16)
        << "one request stands over the other: " << a.Describe() << " and " << b.Describe();

    // A private window opens by itself.
    go = 2;
    const Desktop::Window fred = desktop.WaitFor("fred", true, 20s);
    ASSERT_NE(0u, fred) << State();
    ASSERT_TRUE(desktop.PingAnswered(fred)) << State();
    ASSERT_TRUE(BoxesOnTop({anna, bert}, {fred}));
    const char* screen = std::getenv("SCREEN");
    Screenshot("requests-" + std::string(screen ? screen : "") + ".png");

    // erin's window goes; Yes on bert's request.
    ASSERT_TRUE(TurnTo(erin));
    desktop.Close(erin);
    ASSERT_TRUE(desktop.WaitGone("erin")) << State();
    ASSERT_TRUE(ClickDefault(bert));
    ASSERT_TRUE(Answered(kRequestBert, 0));
    ASSERT_TRUE(desktop.WaitActive(main)) << "active: " << desktop.Title(desktop.Active()) << State();
    TypeSlowly(" hello there\n");
    ASSERT_TRUE(LineSent("hello there", ""));
    EXPECT_EQ(1, CountOf(CLI_TOURNAMENT_REGISTRATE)) << "a key answered the other request" << State();
    ASSERT_TRUE(desktop.Find(kRequestAnna.title, true)) << State();
    End();
}

// On every desktop the program is tried on (openbox; i3 in the tiling run):
// what the desktop shows active is where the keys go while a box stands
// that the user has not turned to, and a click on the box's text turns to
// it; his draft in the chat stays his.
TEST_F(UnaskedBoxes, OnEveryDesktopWhatLooksActiveIsWhereTheKeysGoAndAClickOnTheTextTurnsToTheBox)
{
    LogOn({{kGameInProgress.frame}});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(TurnTo(main));
    TypeSlowly("d05 draft typed while the box comes");
    go = 1;
    ASSERT_TRUE(program.WaitForLog(kShown, 20s, 1)) << State();
    ASSERT_TRUE(program.WaitForLog(kLongInSight, 20s, 1)) << State();
    const Desktop::Window box = desktop.WaitFor(kGameInProgress.title, true, 10s);
    ASSERT_NE(0u, box) << State();
    ASSERT_TRUE(desktop.PingAnswered(main)) << State();
    EXPECT_EQ(main, desktop.Active()) << "active: " << desktop.Title(desktop.Active()) << State();

    // A click on the box's text, away from its buttons.
    const Desktop::Rect area = desktop.ClientRect(box);
    desktop.Click(area.x + area.width / 6, area.y + area.height / 5);
    ASSERT_TRUE(program.WaitForLog(kTurned, 20s, 1)) << State();
    ASSERT_TRUE(desktop.WaitActive(box)) << "active: " << desktop.Title(desktop.Active()) << State();
    ASSERT_TRUE(desktop.PingAnswered(box)) << State();
    desktop.Key("Return");
    ASSERT_TRUE(Answered(kGameInProgress, 0));
    ASSERT_TRUE(desktop.WaitActive(main)) << State();
    EXPECT_TRUE(ChatLines("d05 draft typed while the box comes").empty()) << "the draft was sent" << State();
    TypeSlowly(" ended\n");
    ASSERT_TRUE(LineSent("d05 draft typed while the box comes ended", ""));
    End();
}

// The participation question raises the main window (the server asks for
// it) while the user types in Contacts or in a private window: the window
// he types in stays above the main window, uncovered, with the keyboard,
// and his line reaches erin whole. While another program has the keyboard
// the main window comes up over it as before.
TEST_F(UnaskedBoxes, TheParticipationQuestionLeavesTheWindowTypedInUncovered)
{
    struct Case {
        const char* what;
        Place place;
        bool inAnotherProgram;
    };
    const Case cases[] = {
        {"typing in Contacts", Place::Contacts, false},
        {"typing in a private window", Place::Private, false},
        {"another program has the keyboard", Place::Main, true},
    };
    LogOn({{kParticipation.frame}, {kParticipation.frame}, {kParticipation.frame}});
    if (HasFatalFailure())
        return;
    Desktop::Window other = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const std::string tag = "question " + std::to_string(i + 1);
        const Desktop::Window place = WindowOf(c.place);
        const int answersBefore = CountOf(kParticipation.answerCode);
        Desktop::Window typingIn = place;
        if (c.inAnotherProgram) {
            other = desktop.OpenOtherWindow("Another program");
            ASSERT_NE(0u, other);
            typingIn = other;
        }
        ASSERT_TRUE(desktop.GiveKeyboard(typingIn)) << State();
        ASSERT_TRUE(desktop.WaitActive(typingIn)) << State();
        ASSERT_TRUE(desktop.StackedAbove(typingIn, main)) << "covered before the question" << State();
        if (!c.inAnotherProgram)
            TypeSlowly(tag + " begun");
        go = static_cast<int>(i) + 1;
        ASSERT_TRUE(program.WaitForLog(kShown, 20s, static_cast<int>(i) + 1)) << State();
        // Whatever the program asked of the desktop for the question has
        // been asked (its loop has gone round) and done (the manager has
        // handled all that reached it before).
        ASSERT_TRUE(desktop.PingAnswered(main)) << State();
        ASSERT_TRUE(desktop.ManagerCaughtUp()) << State();
        const char* screen = std::getenv("SCREEN");
        Screenshot("participation-" + std::to_string(i + 1) + "-" + std::string(screen ? screen : "") + ".png");
        if (c.inAnotherProgram) {
            EXPECT_TRUE(desktop.StackedAbove(main, other)) << "the main window did not come up" << State();
        } else {
            EXPECT_TRUE(desktop.StackedAbove(place, main)) << "the main window covers the window typed in" << State();
            EXPECT_EQ(place, desktop.Active()) << "active: " << desktop.Title(desktop.Active()) << State();
            TypeSlowly(" and ended\n");
            ASSERT_TRUE(LineSent(tag + " begun and ended", TargetOf(c.place)));
        }
        const Desktop::Window box = desktop.Find(kParticipation.title, true);
        ASSERT_NE(0u, box) << State();
        ASSERT_TRUE(ClickDefault(box));
        ASSERT_TRUE(Answered(kParticipation, answersBefore));
    }
    End();
}

}  // namespace
