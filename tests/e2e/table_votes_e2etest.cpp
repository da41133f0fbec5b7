// The real program against the scripted game server: a vote at the table
// opens its window on the display, then its verdict comes; the
// question about a player who left opens over the main window, Return picks
// its default (no report) and the answer reaches the server.
//
// The display is read through the X library, loaded at run time (the test
// links nothing of it).
#include "support/e2esetup.h"

#include <gtest/gtest.h>

// After the test framework: the X headers define names such as None.
#include "support/xkeyboard.h"

#include <X11/keysym.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using Frame = ScriptedServer::ClientFrame;

namespace {

constexpr int CMD_LOGIN = 9;
constexpr int CLI_USER_LEAVE_OPINION = 2027;

TEST(TableVotesEndToEnd, AVoteWindowComesAndGoesAndTheReportQuestionIsAnswered)
{
    XKeyboard screen;
    if (!screen.CanType())
        GTEST_SKIP() << "no display to type on";
    // The question takes the keyboard at the user's turn: a desktop's
    // matter, under its window manager.
    START_WINDOW_MANAGER(screen);
    std::atomic<bool> voteSeen{false};
    std::atomic<bool> answered{false};
    std::vector<std::string> answer;  // written before `answered` is set
    ScriptedServer server(90s);
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|alice|20|0|")
        .Send("1040|8|41|3|wendy|1|")
        .Do([&](ScriptedServer&) { WaitFlag(voteSeen, 40s); })
        .Send("1043|8|41|1")
        .Send("1028|31|eric|1|0|0")
        .Expect(CLI_USER_LEAVE_OPINION, [&](const Frame& f) {
            answer = f.fields;
            answered = true;
        }, 40s)
        .Silent(30s);
    server.Start();
    ProgramRunner program(TOLVENMARK_EXE);
    WriteTestSettings(program, "[Preferences]\nAutoShowTables=0\n");
    ASSERT_TRUE(program.Start(LogOnArgs("alice", server.Port())));

    const Window vote = screen.WaitFor("New board request", 30s);
    ASSERT_NE(0u, vote) << Describe(server, program);
    Screenshot("table-vote.png");
    voteSeen = true;

    const Window question = screen.WaitFor("Player leaves table", 30s);
    ASSERT_NE(0u, question) << Describe(server, program);
    Screenshot("table-leave-opinion.png");
    // The question came by itself: once it is in sight the user turns to it
    // with a click on it, and answers it.
    ASSERT_TRUE(program.WaitForLog("The message box that came by itself is in sight.", 30s))
        << Describe(server, program);
    ASSERT_TRUE(screen.CaughtUp()) << Describe(server, program);
    ASSERT_TRUE(screen.ClickText(question)) << Describe(server, program);
    ASSERT_TRUE(program.WaitForLog("The message box that came by itself takes keys now.", 30s))
        << Describe(server, program);
    ASSERT_TRUE(screen.CaughtUp()) << Describe(server, program);
    screen.Press(XK_Return);
    ASSERT_TRUE(WaitFlag(answered, 20s)) << Describe(server, program);
    EXPECT_EQ((std::vector<std::string>{"31", "0"}), answer) << Describe(server, program);

    program.Signal(SIGTERM);
    EXPECT_EQ(0, program.Wait(20s)) << program.Log();
    server.Stop();
}

}  // namespace
