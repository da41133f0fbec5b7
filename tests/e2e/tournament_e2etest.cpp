// The real program against the scripted game server: the server announces a
// tournament with an invitation from a partner; the user accepts it with the
// keyboard, which registers the partnership at the server; the server then
// reports the partner's answer, which the main window shows as a status
// line.
#include <gtest/gtest.h>

#include "support/programrunner.h"
#include "support/scriptedserver.h"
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
    const std::string dir = program.ConfigDir() + "/tolvenmark";
    ::mkdir(program.ConfigDir().c_str(), 0700);
    ::mkdir(dir.c_str(), 0700);
    std::ofstream out(dir + "/tolvenmark.conf");
    out << "[Hosts]\nHostsTS=127.0.0.1\n[Debug]\nMultipleInstances=1\n[Preferences]\nAutoShowTables=0\n";
}

TEST(Tournament, InvitationAcceptedAndThePartnersAnswerReported)
{
    XKeyboard keyboard;
    if (!keyboard.Available())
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

}  // namespace
