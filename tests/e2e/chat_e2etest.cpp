// The real program against the scripted game server: lobby, table and
// private chat lines each shown where they belong (the program's log names
// where each line went) and the private line's window opening on the
// display. (The answer typed into a private window is checked in the main
// window's GUI test.)
//
// The display is read through the X library, loaded at run time (the test
// links nothing of it).
#include "support/e2esetup.h"

#include <gtest/gtest.h>

// After the test framework: the X headers define names such as None.
#include "support/xkeyboard.h"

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

constexpr int CMD_CHAT = 2;
constexpr int CMD_LOGIN = 9;
constexpr int CMD_SYSTEM_MESSAGE = 19;

TEST(ChatEndToEnd, LinesGoWhereTheyBelongAndAPrivateLineOpensItsWindow)
{
    XKeyboard screen;
    if (!screen.Available())
        GTEST_SKIP() << "no display";
    ScriptedServer server(90s);
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|alice|20|0|")
        .Send("2|bob|T5||anyone for a game|6|0")  // lobby, seen from the lobby
        .Send("1002|1|0")                          // the user is now at a table
        .Send("2|carl|||nice hand|1|0")            // table
        .Send("2|dora||alice|psst alice|0|0")      // private
        .Silent(60s);
    server.Start();
    ProgramRunner program(TOLVENMARK_EXE);
    WriteTestSettings(program, "[Preferences]\nAutoShowTables=0\nAutoShowChat=1\n");
    ASSERT_TRUE(program.Start(LogOnArgs("alice", server.Port())));

    ASSERT_TRUE(program.WaitForLog("Chat line (4) from 'bob at T5', 17 characters.", 30s)) << program.Log();
    ASSERT_TRUE(program.WaitForLog("Chat line (4) from 'carl', 9 characters.", 10s)) << program.Log();
    ASSERT_TRUE(program.WaitForLog("Private line (4) in the window of 'dora'.", 10s)) << program.Log();
    ASSERT_TRUE(program.WaitForLog("Chat line (3) from 'Private from dora', 10 characters.", 10s)) << program.Log();

    // The window of the private line is on the display, and the server is
    // told that it opened.
    const Window window = screen.WaitFor("dora", 10s);
    EXPECT_NE(0u, window) << program.Log();
    auto opening = [&] {
        for (const Frame& f : server.Received())
            if (f.code == CMD_SYSTEM_MESSAGE && f.fields == std::vector<std::string>{"Opening chat window to [dora]"})
                return true;
        return false;
    };
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (!opening() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(opening()) << program.Log();

    program.Signal(SIGTERM);
    EXPECT_EQ(0, program.Wait(20s)) << program.Log();
    server.Stop();
}

}  // namespace
