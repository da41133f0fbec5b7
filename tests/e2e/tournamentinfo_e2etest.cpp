// The real program against the scripted game server: the server moves the
// user into a tournament (the activity change, the tournament's
// configuration, the change's end) and, once the program has read that,
// the user picks Club > Tourney > Information with the keyboard. Nothing
// is awaited then, so the pick asks the server for the tournament's
// information at once, and the information window comes with the server's
// answer; the window's participants are asked for next.
//
// Runs under a window manager (openbox) on the test's display. The chat
// input has the keyboard after log-on, where Alt with a suit's initial
// types the suit (Alt+C the club): the keys open the Location menu and
// walk left to Club.
#include "support/desktop.h"
#include "support/requiremanager.h"
#include "support/e2esetup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using Frame = ScriptedServer::ClientFrame;

namespace {

constexpr int CMD_LOGIN = 9;
constexpr int CLI_TOURNAMENT_PARTICIPANTS_GET = 2005;
constexpr int CLI_TOURNAMENT_INFO_GET = 2006;

TEST(TournamentInformation, PickedSoonAfterEnteringTheTournamentItIsAskedForAndComes)
{
    Desktop desktop;
    ASSERT_TRUE(desktop.Available() && desktop.CanType()) << "no display with a test keyboard (scripts/install-deps)";
    START_WINDOW_MANAGER(desktop);
    ScriptedServer server(90s);
    std::vector<std::string> asked;
    std::vector<std::string> participants;
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|player|20|0|")
        .Send("43|20|1|Evening pairs|10|12|0|0|0|1|25")
        // The server moves the user into the tournament.
        .Send("1006|40|3|Spring cup")
        .Send("43|40|3|Spring cup|10|12|0|0|0|1|25")
        .Send("1007|40|3|Spring cup")
        // A status line: the program has read all of the above once it shows it.
        .Send("5|Welcome to the Spring cup.")
        .Expect(CLI_TOURNAMENT_INFO_GET, [&](const Frame& f) { asked = f.fields; }, 30s)
        .AckLast()
        .Expect(CLI_TOURNAMENT_PARTICIPANTS_GET, [&](const Frame& f) { participants = f.fields; }, 20s)
        .Silent(2s);
    server.Start();
    ProgramRunner program(TOLVENMARK_EXE);
    WriteTestSettings(program, "[Preferences]\nAutoShowTables=0\n");
    ASSERT_TRUE(program.Start(LogOnArgs("player", server.Port())));
    auto state = [&] { return Describe(server, program); };

    const Desktop::Window main =
        MainWindowOrEvidence(desktop.WaitFor("Tolvenmark - player", false, 20s), program, "Tolvenmark - player");
    ASSERT_NE(0u, main) << program.Log();
    ASSERT_TRUE(desktop.WaitActive(main)) << state();
    ASSERT_TRUE(program.WaitForLog("Status line (5): Welcome to the Spring cup.", 20s)) << state();
    ASSERT_TRUE(desktop.ProgramCaughtUp()) << state();

    // Location's menu, left twice to Club, down to Tourney (Login... is
    // disabled once logged on), right into its menu, Return on Information.
    const int before = desktop.Popups();
    desktop.Key("l", false, false, true);
    ASSERT_TRUE(desktop.WaitPopups(before + 1)) << "the menu did not open" << state();
    for (const char* key : {"Left", "Left", "Down", "Right"})
        desktop.Key(key);
    ASSERT_TRUE(desktop.WaitPopups(before + 2)) << "the tourney menu did not open" << state();
    desktop.Key("Return");

    EXPECT_NE(0u, desktop.WaitFor("Tournament information", true, 20s)) << "no information window" << state();
    ASSERT_TRUE(server.WaitDone(30s)) << state();
    EXPECT_EQ(std::vector<std::string>{"40"}, asked);
    EXPECT_EQ((std::vector<std::string>{"40", "1"}), participants);

    program.Signal(SIGTERM);
    EXPECT_EQ(0, program.Wait(20s)) << program.Log();
}

}  // namespace
