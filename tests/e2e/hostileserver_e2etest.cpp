// The real program against a server whose messages a modal question holds
// up: a tournament question (Yes/No), then three chat messages of 90 KB,
// more than the receive buffer takes; the question is answered after two
// seconds. Whatever waited in the socket is then read and handled in order:
// the system message sent after the answer is answered as well.
#include "support/desktop.h"
#include "support/requiremanager.h"
#include "support/e2esetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <string>
#include <vector>
#include <thread>

using namespace std::chrono_literals;
using Frame = ScriptedServer::ClientFrame;

namespace {
constexpr int CMD_LOGIN = 9;
constexpr int CMD_SYSTEM_MESSAGE = 19;
}  // namespace

TEST(HostileServer, BytesWaitingDuringAModalQuestionAreReadWhenItIsAnswered)
{
    Desktop desktop;
    if (!desktop.Available() || !desktop.CanType())
        GTEST_SKIP() << "no display or no test extension";
    START_WINDOW_MANAGER(desktop);

    const std::string chat = "2|anna||player|" + std::string(90000, 'x') + "|0|0";
    std::atomic<bool> asked{false};
    std::atomic<bool> answered{false};
    ScriptedServer server(150s);
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|player|20|0|")
        .Send("43|20|1|Evening pairs|10|12|0|0|0|1|25")
        .Silent(2s)
        .Send("47|7|2")  // "take part in the tournament?": a modal question
        .Send(chat)
        .Send(chat)
        .Send(chat)
        .Do([&](ScriptedServer&) { asked = true; })
        .Do([&](ScriptedServer&) {
            for (int i = 0; i < 300 && !answered; ++i)
                std::this_thread::sleep_for(100ms);
        })
        .Send("19|870001")  // a system message the client does not know: it reports it
        .Silent(20s);
    server.Start();

    ProgramRunner program(TOLVENMARK_EXE);
    WriteTestSettings(program, "[Preferences]\nAutoShowTables=0\n");
    ASSERT_TRUE(program.Start(LogOnArgs("player", server.Port())));
    ASSERT_TRUE(WaitFlag(asked, 60s)) << Describe(server, program);
    // The question: it came by itself, and waits for the user to turn to
    // it; the topmost window of the program other than the main window.
    const Desktop::Window main =
        MainWindowOrEvidence(desktop.WaitFor("Tolvenmark - player", false, 60s), program, "Tolvenmark - player");
    ASSERT_NE(0u, main) << Describe(server, program);
    ASSERT_TRUE(program.WaitForLog("The message box that came by itself is in sight.", 60s))
        << Describe(server, program);
    ASSERT_TRUE(desktop.ManagerCaughtUp()) << Describe(server, program);
    Desktop::Window question = 0;
    const std::vector<Desktop::Window> shown = desktop.TopLevels();
    const std::vector<Desktop::Window> stacking = desktop.Stacking();
    for (auto it = stacking.rbegin(); it != stacking.rend() && !question; ++it)
        if (*it != main && std::find(shown.begin(), shown.end(), *it) != shown.end())
            question = *it;
    ASSERT_NE(0u, question) << Describe(server, program);
    ASSERT_TRUE(desktop.PingAnswered(question)) << Describe(server, program);
    // The user turns to it with a click on its text, and answers it.
    ASSERT_TRUE(desktop.ClickText(question)) << Describe(server, program);
    ASSERT_TRUE(program.WaitForLog("The message box that came by itself takes keys now.", 60s))
        << Describe(server, program);
    ASSERT_TRUE(desktop.WaitActive(question)) << Describe(server, program);
    desktop.Key("Return");
    answered = true;

    ASSERT_TRUE(server.WaitDone(90s)) << Describe(server, program);
    bool reported = false;
    for (const Frame& f : server.Received())
        reported = reported || (f.code == CMD_SYSTEM_MESSAGE && f.text.find("[870001]") != std::string::npos);
    EXPECT_TRUE(reported) << Describe(server, program);
    program.Signal(SIGTERM);
    program.Wait(20s);
}
