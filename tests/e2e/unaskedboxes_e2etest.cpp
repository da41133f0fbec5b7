// Questions and message boxes that the server brings up while the user
// types, with the real program against the scripted server under a window
// manager (openbox), each key and click a real one. The user types in the
// main window's chat, in a private chat window or in Contacts' message box;
// the server brings up a box (a row of the table below) and the user types
// on for several seconds, a Return in the middle. None of those keys
// answers or closes the box: each goes on into the box he types in, whose
// lines reach the server whole and where they were meant to go. Once he has
// stopped typing (the program says when the box takes keys), a Return
// answers it, or a click does; a click answers at once too. When the box
// closes, the keyboard is back in the window and the box he typed in.
//
// The program says in its log when a box came by itself, where its default
// button stands in it, and when it takes keys; the test waits on those
// lines and on the frames the server receives, never on a time.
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
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using Frame = ScriptedServer::ClientFrame;

namespace {

constexpr int CMD_CHAT = 2;
constexpr int CMD_LOGIN = 9;
constexpr int CMD_TOURNAMENT_PARTICIPATE = 47;
constexpr int CMD_TABLE_JOIN_BY_ID = 66;
constexpr int CLI_TOURNAMENT_REGISTRATE = 2001;
constexpr int CLI_ACTIVITY_CHANGE = 2004;

const std::string kShown = "A message box came by itself";
const std::string kTakesKeys = "The message box that came by itself takes keys now.";

// Where the user types.
enum class Place { Main, Private, Contacts };
// How the box is answered: Return once it takes keys, a click on its
// default button once it takes keys, or a click at once (nothing typed).
enum class Answer { ReturnOnceQuiet, ClickOnceQuiet, ClickAtOnce };

struct Round {
    const char* what;
    std::string frame;  // the server's frame that brings up the box
    std::string title;  // the box's title
    Place place;
    Answer answer;
    int answerCode;     // what its default button sends (0: nothing)
    std::vector<std::string> answerFields;
    int boxes = 1;      // the frame sent this many times at once: boxes over boxes
};

const std::vector<Round>& Rounds()
{
    static const std::vector<Round> rounds = {
        {"a partnership request while typing in the main chat", "1032|7|Friday pairs|2026-12-14 20:30|anna|1|5|8",
         "Friday pairs", Place::Main, Answer::ReturnOnceQuiet, CLI_TOURNAMENT_REGISTRATE, {"7", "2", "anna", "3", "1"}},
        {"the tournament starts in 2 minutes, typing in a private window", "19|62|3|Spring cup|120", "", Place::Private,
         Answer::ReturnOnceQuiet, CLI_ACTIVITY_CHANGE, {"3"}},
        {"the participation question, typing in Contacts", "47|3|2", "", Place::Contacts, Answer::ReturnOnceQuiet,
         CMD_TOURNAMENT_PARTICIPATE, {"3", "2"}},
        {"a game in progress, typing in Contacts", "19|80", "", Place::Contacts, Answer::ReturnOnceQuiet,
         CMD_TABLE_JOIN_BY_ID, {"1", "1"}},
        {"a server message box, typing in the main chat", "19|116", "", Place::Main, Answer::ClickOnceQuiet, 0, {}},
        {"a partnership request while typing in Contacts", "1032|8|Saturday pairs|2026-12-15 20:30|bert|1|5|8",
         "Saturday pairs", Place::Contacts, Answer::ClickOnceQuiet, CLI_TOURNAMENT_REGISTRATE,
         {"8", "2", "bert", "3", "1"}},
        {"a server message box, typing in a private window", "19|116", "", Place::Private, Answer::ReturnOnceQuiet, 0,
         {}},
        {"two server message boxes at once, typing in a private window", "19|116", "", Place::Private,
         Answer::ReturnOnceQuiet, 0, {}, 2},
        {"the tournament starts in 2 minutes, clicked at once", "19|62|4|Autumn cup|120", "", Place::Main,
         Answer::ClickAtOnce, CLI_ACTIVITY_CHANGE, {"4"}},
    };
    return rounds;
}

// erin is on the contact list, present.
const std::string kContacts = "1018|1~erin|1|1|0|1|friend";

class UnaskedBoxes : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktop.Available() || !desktop.CanType())
            GTEST_SKIP() << "no display with a test keyboard (scripts/install-deps)";
        START_WINDOW_MANAGER(desktop);
    }

    std::string State() const { return Describe(server, program); }

    // The chat lines the server received with this text.
    std::vector<Frame> ChatLines(const std::string& text) const
    {
        std::vector<Frame> lines;
        for (const Frame& f : server.Received())
            if (f.code == CMD_CHAT && f.fields.size() >= 3 && f.fields[1] == text)
                lines.push_back(f);
        return lines;
    }
    int CountOf(int code) const
    {
        int count = 0;
        for (const Frame& f : server.Received())
            count += f.code == code;
        return count;
    }
    // The line reached the server once, to `to` ("" the main chat's target).
    void ExpectLineSent(const std::string& text, const std::string& to)
    {
        ASSERT_TRUE(ShownWithin([&] { return !ChatLines(text).empty(); })) << "no line '" << text << "'" << State();
        const std::vector<Frame> lines = ChatLines(text);
        ASSERT_EQ(1u, lines.size()) << text;
        EXPECT_EQ(to, lines[0].fields[2]) << lines[0].text;
        if (!to.empty())
            EXPECT_EQ("0", lines[0].fields[0]) << lines[0].text;
    }
    // The user's hand: one key at a time at a typist's steady pace. The
    // pause is the rhythm of the typing under test, not a wait for the
    // program: the keys must follow each other well within the quiet a box
    // waits for, whatever the program's load (the program judges each key
    // by the display's time stamp on it), which a wait for the program to
    // read each key could not promise.
    void TypeSlowly(const std::string& text)
    {
        for (char c : text) {
            if (c == '\n')
                desktop.Key("Return");
            else
                desktop.Type(std::string(1, c));
            std::this_thread::sleep_for(60ms);
        }
    }
    // The default button's place in the box, from the program's last word
    // that a box came by itself.
    bool DefaultButton(int& x, int& y) const
    {
        const std::string log = program.Log();
        const std::size_t at = log.rfind(kShown);
        return at != std::string::npos &&
               std::sscanf(log.c_str() + at, "A message box came by itself (its default button at %d,%d", &x, &y) == 2;
    }
    void ClickDefault(Desktop::Window box)
    {
        int x = 0, y = 0;
        ASSERT_TRUE(DefaultButton(x, y)) << program.Log();
        ASSERT_GT(desktop.SettledFrame(box).width, 0) << State();
        const Desktop::Rect area = desktop.ClientRect(box);
        // The program tells the button's place in its own pixels; the
        // display's are the desktop's scale times as many.
        const char* given = std::getenv("GDK_SCALE");
        const int scale = given ? std::max(1, std::atoi(given)) : 1;
        desktop.Click(area.x + x * scale, area.y + y * scale);
    }

    Desktop desktop;
    ScriptedServer server{300s};
    ProgramRunner program{TOLVENMARK_EXE};
    std::atomic<int> go{0};
};

TEST_F(UnaskedBoxes, KeysTypedElsewhereNeverAnswerABoxAndTheKeyboardComesBack)
{
    server.Accept().Expect(CMD_LOGIN).Send("9|0|alice|20|0|").Send(kContacts).Send("2|erin||alice|hello alice|0|0");
    for (std::size_t i = 0; i < Rounds().size(); ++i) {
        server.SilentUntil([this, i] { return go > static_cast<int>(i); }, 240s);
        for (int b = 0; b < Rounds()[i].boxes; ++b)
            server.Send(Rounds()[i].frame);
    }
    server.Silent(240s);
    server.Start();
    WriteTestSettings(program, "[Preferences]\nAutoShowTables=0\nAutoShowChat=1\n");
    ASSERT_TRUE(program.Start(LogOnArgs("alice", server.Port())));

    const Desktop::Window main = desktop.WaitFor("Tolvenmark - alice", false, 30s);
    ASSERT_NE(0u, main) << State();
    const Desktop::Window erin = desktop.WaitFor("erin", true, 20s);
    ASSERT_NE(0u, erin) << State();
    // Contacts (F9) with erin selected and its message box given the
    // keyboard, as the user leaves it.
    ASSERT_TRUE(desktop.GiveKeyboard(main)) << State();
    desktop.Key("F9");
    const Desktop::Window contacts = desktop.WaitFor("Contacts", true, 10s);
    ASSERT_NE(0u, contacts) << State();
    ASSERT_TRUE(desktop.GiveKeyboard(contacts)) << State();
    ASSERT_TRUE(desktop.WaitActive(contacts)) << State();
    ASSERT_TRUE(desktop.PingAnswered(contacts)) << State();
    ASSERT_TRUE(desktop.PingAnswered(contacts)) << State();
    desktop.Key("Down");
    desktop.Key("space", true);
    desktop.Key("Tab");

    int shown = 0;  // the boxes shown so far
    for (std::size_t i = 0; i < Rounds().size(); ++i) {
        const Round& round = Rounds()[i];
        SCOPED_TRACE(round.what);
        const int n = static_cast<int>(i) + 1;
        const Desktop::Window place = round.place == Place::Main      ? main
                                      : round.place == Place::Private ? erin
                                                                      : contacts;
        const std::string to = round.place == Place::Main ? "" : "erin";
        const std::string tag = std::to_string(n);
        ASSERT_TRUE(desktop.GiveKeyboard(place)) << State();
        ASSERT_TRUE(desktop.WaitActive(place)) << State();
        const int answersBefore = round.answerCode ? CountOf(round.answerCode) : 0;

        if (round.answer == Answer::ClickAtOnce) {
            go = n;
            shown += round.boxes;
            ASSERT_TRUE(program.WaitForLog(kShown, 20s, shown)) << State();
            const Desktop::Window box = desktop.WaitFor(round.title, true, 10s);
            ASSERT_NE(0u, box) << State();
            ClickDefault(box);
        } else {
            // Typing as the box comes: a part of a line before it, the
            // rest and its Return after it, then a second line, for
            // several seconds. Boxes sent at once come one at a time,
            // each as the one before is answered.
            TypeSlowly("round " + tag + " begun");
            go = n;
            for (int b = 0; b < round.boxes; ++b) {
                const std::string line = "round " + tag + " box " + std::to_string(b);
                ++shown;
                ASSERT_TRUE(program.WaitForLog(kShown, 20s, shown)) << State();
                TypeSlowly((b == 0 ? " and ended\n" : "") + line + " goes on for a few seconds more\n");
                // No key answered the box; each line went whole where it
                // was typed.
                if (b == 0)
                    ExpectLineSent("round " + tag + " begun and ended", to);
                ExpectLineSent(line + " goes on for a few seconds more", to);
                EXPECT_EQ(answersBefore, round.answerCode ? CountOf(round.answerCode) : 0) << State();
                const Desktop::Window box = desktop.Find(round.title, true);
                ASSERT_NE(0u, box) << "the box is gone" << State();
                if (b == 0) {
                    const char* screen = std::getenv("SCREEN");
                    Screenshot("unasked-round" + tag + "-" + std::string(screen ? screen : "") + ".png");
                }

                // The user stops; the box takes keys once the program says so.
                ASSERT_TRUE(program.WaitForLog(kTakesKeys, 20s, shown)) << State();
                if (round.answer == Answer::ReturnOnceQuiet) {
                    ASSERT_TRUE(desktop.GiveKeyboard(box)) << State();
                    desktop.Key("Return");
                } else {
                    ClickDefault(box);
                }
            }
        }
        // The answer went out, the box is gone, and the keyboard is back
        // where the user typed: the next line goes there.
        if (round.answerCode) {
            ASSERT_TRUE(ShownWithin([&] { return CountOf(round.answerCode) > answersBefore; })) << State();
            Frame answer;
            for (const Frame& f : server.Received())
                if (f.code == round.answerCode)
                    answer = f;
            EXPECT_EQ(round.answerFields, answer.fields) << answer.text;
        }
        ASSERT_TRUE(desktop.WaitActive(place)) << "active: " << desktop.Title(desktop.Active()) << State();
        ASSERT_TRUE(desktop.PingAnswered(place)) << State();
        TypeSlowly("back in round " + tag + "\n");
        ExpectLineSent("back in round " + tag, to);
    }

    program.Signal(SIGTERM);
    EXPECT_EQ(0, program.Wait(20s)) << program.Log();
    server.Stop();
}

}  // namespace
