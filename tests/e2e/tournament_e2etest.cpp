// The real program against the scripted game server: the server announces a
// tournament with an invitation from a partner; the user accepts it with the
// keyboard, which registers the partnership at the server; the server then
// reports the partner's answer, which the main window shows as a status
// line.
#include <gtest/gtest.h>

#include "support/e2esetup.h"
// After gtest: the X headers define macros such as None.
#include "support/xkeyboard.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using Frame = ScriptedServer::ClientFrame;

namespace {

constexpr int CMD_LOGIN = 9;
constexpr int CLI_TOURNAMENT_REGISTRATE = 2001;
// What the program says once a box that came by itself takes keys (the
// user turned to it), and once it is on the screen.
const std::string kTakesKeys = "The message box that came by itself takes keys now.";
const std::string kInSight = "The message box that came by itself is in sight.";

void WriteSettings(const ProgramRunner& program)
{
    WriteTestSettings(program, "[Preferences]\nAutoShowTables=0\n");
}

// The server's script: the log-on, then `messages`; once they are sent the
// phase turns 3; then the user's registration (its fields into
// `registration`) and the partner's answer `answer`.
void Script(ScriptedServer& server, const std::vector<std::string>& messages, std::atomic<int>& phase,
            std::vector<std::string>& registration, const std::string& answer)
{
    server.Accept().Expect(CMD_LOGIN).Send("9|0|player|20|0|").Silent(1s);
    for (const std::string& message : messages)
        server.Send(message);
    server.Do([&](ScriptedServer&) { phase = 3; })
        .Expect(CLI_TOURNAMENT_REGISTRATE, [&](const Frame& f) { registration = f.fields; }, 30s)
        .Send(answer)
        .Silent(2s);
    server.Start();
}

bool StartProgram(ProgramRunner& program, const ScriptedServer& server)
{
    WriteSettings(program);
    return program.Start({"-log", "-C", "TS", "-u", "player", "-p", "s3cret", "--port", std::to_string(server.Port())});
}

bool WaitPhase(const std::atomic<int>& phase, int wanted)
{
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (phase < wanted && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(20ms);
    return phase >= wanted;
}

// The user's desktop, the scripted server and the program; the phase of the
// server's script and the registration the user sent.
class Tournament : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!keyboard.Available() || !keyboard.CanType())
            GTEST_SKIP() << "no display or no test keyboard";
        // An invitation takes the keyboard at the user's turn: a desktop's
        // matter, under its window manager.
        START_WINDOW_MANAGER(keyboard);
    }
    XKeyboard keyboard;
    ScriptedServer server{90s};
    std::atomic<int> phase{0};
    std::vector<std::string> registration;
    ProgramRunner program{TOLVENMARK_EXE};
};

TEST_F(Tournament, InvitationAcceptedAndThePartnersAnswerReported)
{
    // anna invites the user; she pays for him.
    Script(server, {"1032|7|Friday pairs|2026-12-14 20:30|anna|1|5|8"}, phase, registration,
           "1033|7|Friday pairs|2026-12-14 20:30|anna|3|5|8");
    ASSERT_TRUE(StartProgram(program, server));

    // The invitation arrives in a window titled with the tournament; Yes is
    // its default button.
    ASSERT_TRUE(WaitPhase(phase, 3)) << testing::PrintToString(server.Failures()) << program.Log();
    const Window invitation = keyboard.WaitFor("Friday pairs", 20s);
    ASSERT_NE(0u, invitation) << program.Log();
    // It came by itself: it takes keys once the user has turned to it, with
    // a click on it once it is in sight.
    ASSERT_TRUE(program.WaitForLog(kInSight, 20s)) << program.Log();
    ASSERT_TRUE(keyboard.CaughtUp()) << program.Log();
    ASSERT_TRUE(keyboard.ClickText(invitation)) << program.Log();
    ASSERT_TRUE(program.WaitForLog(kTakesKeys, 20s)) << program.Log();
    ASSERT_TRUE(keyboard.CaughtUp()) << program.Log();
    keyboard.Press(XK_Return);

    ASSERT_TRUE(program.WaitForLog("Status line (2): You are registered with partner anna.", 30s)) << program.Log();
    ASSERT_TRUE(server.WaitDone(30s)) << testing::PrintToString(server.Failures()) << program.Log();
    // Registered with the inviting partner, who pays (older server layout).
    EXPECT_EQ((std::vector<std::string>{"7", "2", "anna", "3", "1"}), registration);

    program.Signal(SIGTERM);
    EXPECT_EQ(0, program.Wait(20s)) << program.Log();
}

// About 90,000 characters of words: far more than any window shows.
std::string LongWords()
{
    const std::string words = "lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod ";
    std::string text;
    while (text.size() < 90000)
        text += words;
    return text;
}

TEST_F(Tournament, AnInvitationWithAVeryLongTextNeitherStallsNorHoldsTheMessagesBehindIt)
{
    const std::string longText = LongWords();
    // A team invitation whose second member is a long run of words, and
    // right behind it another partner's answer.
    Script(server,
           {"1032|7|Friday teams|2026-12-14 20:30|anna|1|5|8~anna|" + longText + "|carl|dirk",
            "1033|8|Saturday pairs|2026-12-15 20:30|bert|2|5|8"},
           phase, registration, "1033|7|Friday teams|2026-12-14 20:30|anna|3|5|8");
    ASSERT_TRUE(StartProgram(program, server));
    ASSERT_TRUE(WaitPhase(phase, 3)) << testing::PrintToString(server.Failures()) << program.Log();

    // The question opens at once, and the answer behind it is handled while
    // the question is still open.
    const Window invitation = keyboard.WaitFor("Friday teams", 5s);
    ASSERT_NE(0u, invitation) << program.Log();
    EXPECT_TRUE(program.WaitForLog("Status line (1): bert is unavailable for tournament 'Saturday pairs'.", 5s))
        << program.Log();

    // Answered, the question registers the team, and what follows is handled.
    ASSERT_TRUE(program.WaitForLog(kInSight, 20s)) << program.Log();
    ASSERT_TRUE(keyboard.CaughtUp()) << program.Log();
    ASSERT_TRUE(keyboard.ClickText(invitation)) << program.Log();
    ASSERT_TRUE(program.WaitForLog(kTakesKeys, 20s)) << program.Log();
    ASSERT_TRUE(keyboard.CaughtUp()) << program.Log();
    keyboard.Press(XK_Return);
    ASSERT_TRUE(program.WaitForLog("Status line (2): You are registered with partner anna.", 30s)) << program.Log();
    ASSERT_TRUE(server.WaitDone(30s)) << testing::PrintToString(server.Failures()) << program.Log();
    ASSERT_GE(registration.size(), 3u);
    EXPECT_EQ("7", registration[0]);
    EXPECT_EQ("2", registration[1]);

    program.Signal(SIGTERM);
    EXPECT_EQ(0, program.Wait(20s)) << program.Log();
}

}  // namespace
