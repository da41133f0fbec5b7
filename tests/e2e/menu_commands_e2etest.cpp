// The real program against the scripted game server, driven through its
// menu bar with the keyboard: at a table, Location > Sit > North sends the
// seat request and Location > Leave Table the move to the lobby; once the
// server has moved the user to the lobby the window follows and the same
// keys send nothing more.
//
// Runs under a window manager (openbox) on the test's display, as a user's
// desktop would: the keys go through the display's test extension to the
// window the manager has given the keyboard, which after log-on holds the
// chat in its communication area.
#include "support/desktop.h"
#include "support/requiremanager.h"
#include "support/e2esetup.h"

#include <gtest/gtest.h>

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
constexpr int CMD_SIT = 14;
constexpr int CMD_TABLE_JOIN_BY_ID = 66;


TEST(MenuCommands, SitAndLeaveTheTableFromTheMenu)
{
    Desktop desktop;
    if (!desktop.Available() || !desktop.CanType())
        GTEST_SKIP() << "no display with a test keyboard (scripts/install-deps)";
    START_WINDOW_MANAGER(desktop);
    ScriptedServer server(90s);
    std::atomic<int> phase{0};
    std::vector<std::string> sit;
    std::vector<std::string> leave;
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|player|20|0|")
        // The user's table parameters (host of a table) and the table's own.
        .Send("1002|1|0")
        .Silent(1s)
        .Do([&](ScriptedServer&) { phase = 1; })
        .Expect(CMD_SIT, [&](const Frame& f) { sit = f.fields; }, 30s)
        .Do([&](ScriptedServer&) { phase = 2; })
        .Expect(CMD_TABLE_JOIN_BY_ID, [&](const Frame& f) { leave = f.fields; }, 30s)
        .AckLast()
        // The server moves the user to the lobby.
        .Send("22|player|T5||-1|5|0|1")
        .Silent(1500ms)
        .Do([&](ScriptedServer&) { phase = 3; })
        .Silent(6s);
    server.Start();
    ProgramRunner program(TOLVENMARK_EXE);
    WriteTestSettings(program, "[Preferences]\nAutoShowTables=0\n");
    ASSERT_TRUE(program.Start(LogOnArgs("player", server.Port())));

    const Desktop::Window main =
        MainWindowOrEvidence(desktop.WaitFor("Tolvenmark - player", false, 20s), program, "Tolvenmark - player");
    ASSERT_NE(0u, main) << program.Log();
    ASSERT_TRUE(desktop.WaitActive(main)) << program.Log();
    auto waitPhase = [&](int wanted) {
        const auto end = std::chrono::steady_clock::now() + 30s;
        while (phase < wanted && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(20ms);
        return phase >= wanted;
    };

    ASSERT_TRUE(waitPhase(1)) << testing::PrintToString(server.Failures()) << program.Log();
    ASSERT_TRUE(desktop.MenuPath("lin")) << "the menu did not open" << program.Log();  // Location > Sit > North
    ASSERT_TRUE(waitPhase(2)) << testing::PrintToString(server.Failures()) << program.Log();
    ASSERT_TRUE(desktop.MenuPath("ll")) << "the menu did not open" << program.Log();  // Location > Leave Table
    ASSERT_TRUE(waitPhase(3)) << testing::PrintToString(server.Failures()) << program.Log();
    // In the lobby the item cannot be used: the same keys send nothing.
    ASSERT_TRUE(desktop.MenuPath("ll")) << "the menu did not open" << program.Log();
    desktop.Key("Escape");
    desktop.Key("Escape");

    ASSERT_TRUE(server.WaitDone(30s)) << testing::PrintToString(server.Failures()) << program.Log();
    EXPECT_EQ((std::vector<std::string>{"", "0"}), sit);
    EXPECT_EQ((std::vector<std::string>{"1", "0"}), leave);
    int joins = 0;
    for (const Frame& f : server.Received())
        if (f.code == CMD_TABLE_JOIN_BY_ID)
            ++joins;
    EXPECT_EQ(1, joins);

    program.Signal(SIGTERM);
    EXPECT_EQ(0, program.Wait(20s)) << program.Log();
}

}  // namespace
