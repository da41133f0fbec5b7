// The real program against the scripted game server: closing the main
// window in the lobby (no question, lobby and log-out commands, clean exit),
// and at a table (the exit question first; declining keeps the session; the
// system's own close neither asks nor logs out).
//
// The user's close is the desktop's: a WM_DELETE_WINDOW message sent to the
// program's window on the test display, and the user's key a Return through
// the display's test extension, both through the X libraries loaded at run
// time (the test links nothing of them).
#include "support/e2esetup.h"

#include <gtest/gtest.h>

// After the test framework: the X headers define names such as None.
#include "support/xkeyboard.h"

#include <algorithm>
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
constexpr int CMD_LOGOUT = 25;
constexpr int CMD_TABLE_JOIN_BY_ID = 66;

bool Has(const std::vector<int>& codes, int code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

TEST(LogOnExit, ClosingInTheLobbyLogsOutWithoutAQuestion)
{
    XKeyboard desktop;
    if (!desktop.Available())
        GTEST_SKIP() << "no display";
    ScriptedServer server(60s);
    std::vector<std::string> lobby;
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|leaver|20|0|")
        .Expect(CMD_TABLE_JOIN_BY_ID, [&](const Frame& f) { lobby = f.fields; })
        .Expect(CMD_LOGOUT);
    server.Start();
    ProgramRunner program(TOLVENMARK_EXE);
    // No tables window after the log-on: only the main window is shown.
    WriteTestSettings(program, "[Preferences]\nAutoShowTables=0\n");
    ASSERT_TRUE(program.Start(LogOnArgs("leaver", server.Port())));

    const Window main =
        MainWindowOrEvidence(desktop.WaitFor("Tolvenmark - leaver", 20s, false), program, "Tolvenmark - leaver");
    ASSERT_NE(0u, main) << program.Log();
    desktop.Close(main);
    ASSERT_TRUE(server.WaitDone(20s)) << testing::PrintToString(server.Failures()) << program.Log();
    EXPECT_EQ((std::vector<std::string>{"1", "1"}), lobby);
    EXPECT_EQ(0, program.Wait(20s)) << program.Log();
}

TEST(LogOnExit, ClosingAtATableAsksAndTheSystemsCloseLeavesWithoutLogOut)
{
    XKeyboard desktop;
    if (!desktop.Available())
        GTEST_SKIP() << "no display";
    ScriptedServer server(60s);
    std::atomic<bool> seated{false};
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|player|20|0|")
        .Send("1002|1|0")  // the user's table parameters: at a table
        .Do([&](ScriptedServer&) { seated = true; })
        .Silent(30s);
    server.Start();
    ProgramRunner program(TOLVENMARK_EXE);
    // No tables window after the log-on: only the main window is shown.
    WriteTestSettings(program, "[Preferences]\nAutoShowTables=0\n");
    ASSERT_TRUE(program.Start(LogOnArgs("player", server.Port())));

    const Window main =
        MainWindowOrEvidence(desktop.WaitFor("Tolvenmark - player", 20s, false), program, "Tolvenmark - player");
    ASSERT_NE(0u, main) << program.Log();
    ASSERT_TRUE(WaitFlag(seated, 20s));
    // The program has read the table parameters sent before.
    ASSERT_TRUE(desktop.CaughtUp()) << program.Log();

    // The user's close asks first; closing the question keeps the session.
    desktop.Close(main);
    const Window question = desktop.WaitFor("Tolvenmark", 10s, true);
    ASSERT_NE(0u, question) << program.Log();
    desktop.Close(question);
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (desktop.Find("Tolvenmark", true) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(20ms);
    // The program has gone on past the question's close.
    ASSERT_TRUE(desktop.CaughtUp()) << program.Log();
    ASSERT_TRUE(program.Running()) << program.Log();
    EXPECT_EQ(0u, desktop.Find("Tolvenmark", true));

    // The system's close (SIGTERM): no question, no log-out, a clean end.
    program.Signal(SIGTERM);
    EXPECT_EQ(0, program.Wait(20s)) << program.Log();
    server.Stop();
    const std::vector<int> codes = Codes(server.Received());
    EXPECT_FALSE(Has(codes, CMD_LOGOUT)) << testing::PrintToString(codes);
    EXPECT_FALSE(Has(codes, CMD_TABLE_JOIN_BY_ID)) << testing::PrintToString(codes);
    EXPECT_EQ(1, server.Connections());
}

TEST(LogOnExit, ConfirmingTheExitAtATableLogsOut)
{
    XKeyboard desktop;
    if (!desktop.Available() || !desktop.CanType())
        GTEST_SKIP() << "no display or no test keyboard";
    ScriptedServer server(60s);
    std::vector<std::string> lobby;
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|finisher|20|0|")
        .Send("1002|1|0")
        .Expect(CMD_TABLE_JOIN_BY_ID, [&](const Frame& f) { lobby = f.fields; })
        .Expect(CMD_LOGOUT);
    server.Start();
    ProgramRunner program(TOLVENMARK_EXE);
    // No tables window after the log-on: only the main window is shown.
    WriteTestSettings(program, "[Preferences]\nAutoShowTables=0\n");
    ASSERT_TRUE(program.Start(LogOnArgs("finisher", server.Port())));

    const Window main =
        MainWindowOrEvidence(desktop.WaitFor("Tolvenmark - finisher", 20s, false), program, "Tolvenmark - finisher");
    ASSERT_NE(0u, main) << program.Log();
    // The program has read the table parameters sent with the log-on.
    ASSERT_TRUE(desktop.CaughtUp()) << program.Log();
    desktop.Close(main);
    const Window question = desktop.WaitFor("Tolvenmark", 10s, true);
    ASSERT_NE(0u, question) << program.Log();
    // Without a window manager the test gives the window the keyboard.
    desktop.Focus(question);
    desktop.Press(XK_Return);  // Yes is the default button
    ASSERT_TRUE(server.WaitDone(20s)) << testing::PrintToString(server.Failures()) << program.Log();
    EXPECT_EQ((std::vector<std::string>{"1", "1"}), lobby);
    EXPECT_EQ(0, program.Wait(20s)) << program.Log();
}

}  // namespace
