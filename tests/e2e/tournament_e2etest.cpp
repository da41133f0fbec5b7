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

void WriteSettings(const ProgramRunner& program)
{
    WriteTestSettings(program, "[Preferences]\nAutoShowTables=0\n");
}

TEST(Tournament, InvitationAcceptedAndThePartnersAnswerReported)
{
    XKeyboard keyboard;
    if (!keyboard.Available() || !keyboard.CanType())
        GTEST_SKIP() << "no display or no test keyboard";
    ScriptedServer server(90s);
    std::atomic<int> phase{0};
    std::vector<std::string> registration;
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|player|20|0|")
        .Silent(1s)
        // anna invites the user; she pays for him.
        .Send("1032|7|Friday pairs|2026-12-14 20:30|anna|1|5|8")
        .Do([&](ScriptedServer&) { phase = 3; })
        .Expect(CLI_TOURNAMENT_REGISTRATE, [&](const Frame& f) { registration = f.fields; }, 30s)
        .Send("1033|7|Friday pairs|2026-12-14 20:30|anna|3|5|8")
        .Silent(2s);
    server.Start();
    ProgramRunner program(TOLVENMARK_EXE);
    WriteSettings(program);
    ASSERT_TRUE(program.Start({"-log", "-C", "TS", "-u", "player", "-p", "s3cret", "--port",
                               std::to_string(server.Port())}));
    auto waitPhase = [&](int wanted) {
        const auto end = std::chrono::steady_clock::now() + 30s;
        while (phase < wanted && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(20ms);
        return phase >= wanted;
    };

    // The invitation arrives in a window titled with the tournament; Yes is
    // its default button.
    ASSERT_TRUE(waitPhase(3)) << testing::PrintToString(server.Failures()) << program.Log();
    const Window invitation = keyboard.WaitFor("Friday pairs", 20s);
    ASSERT_NE(0u, invitation) << program.Log();
    keyboard.Focus(invitation);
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

TEST(Tournament, AnInvitationWithAVeryLongTextNeitherStallsNorHoldsTheMessagesBehindIt)
{
    XKeyboard keyboard;
    if (!keyboard.Available() || !keyboard.CanType())
        GTEST_SKIP() << "no display or no test keyboard";
    ScriptedServer server(90s);
    std::atomic<int> phase{0};
    std::vector<std::string> registration;
    const std::string longText = LongWords();
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|player|20|0|")
        .Silent(1s)
        // A team invitation whose second member is a long run of words, and
        // right behind it another partner's answer.
        .Send("1032|7|Friday teams|2026-12-14 20:30|anna|1|5|8~anna|" + longText + "|carl|dirk")
        .Send("1033|8|Saturday pairs|2026-12-15 20:30|bert|2|5|8")
        .Do([&](ScriptedServer&) { phase = 3; })
        .Expect(CLI_TOURNAMENT_REGISTRATE, [&](const Frame& f) { registration = f.fields; }, 40s)
        .Send("1033|7|Friday teams|2026-12-14 20:30|anna|3|5|8")
        .Silent(2s);
    server.Start();
    ProgramRunner program(TOLVENMARK_EXE);
    WriteSettings(program);
    ASSERT_TRUE(program.Start({"-log", "-C", "TS", "-u", "player", "-p", "s3cret", "--port",
                               std::to_string(server.Port())}));
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (phase < 3 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(20ms);
    ASSERT_EQ(3, phase.load()) << testing::PrintToString(server.Failures()) << program.Log();

    // The question opens at once, and the answer behind it is handled while
    // the question is still open.
    const Window invitation = keyboard.WaitFor("Friday teams", 5s);
    ASSERT_NE(0u, invitation) << program.Log();
    EXPECT_TRUE(program.WaitForLog("Status line (1): bert is unavailable for tournament 'Saturday pairs'.", 5s))
        << program.Log();

    // Answered, the question registers the team, and what follows is handled.
    keyboard.Focus(invitation);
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
