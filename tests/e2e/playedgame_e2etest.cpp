// The real program against the scripted game server: in a competition the
// user presses F11, types the number of a played game and Return; the client
// asks the server for that board, and the server's board result and game
// record open the board-results window on that game.
//
// With TOLVENMARK_SCREENSHOT_DIR set the test saves a picture of the screen
// with the board-results window (imagemagick).
#include "support/e2esetup.h"

#include <gtest/gtest.h>

// After the test framework: the X headers define names such as None.
#include "support/xkeyboard.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using Frame = ScriptedServer::ClientFrame;

namespace {

constexpr int CMD_LOGIN = 9;
constexpr int CMD_BOARD_RESULT_GET_BY_NR = 7;

void WriteSettings(const ProgramRunner& program)
{
    WriteTestSettings(program, "");
}

// A whole deal: 'A' plus the card index, 13 cards a seat.
std::string Deal()
{
    std::string deal;
    for (int index = 1; index <= 52; ++index)
        deal += static_cast<char>('A' + index);
    return deal;
}

}  // namespace

TEST(PlayedGame, FetchedByNumberAndShown)
{
    XKeyboard keyboard;
    if (!keyboard.Available() || !keyboard.CanType())
        GTEST_SKIP() << "no display or no test keyboard";

    std::atomic<bool> loggedOn{false};
    std::vector<std::string> asked;

    ScriptedServer server(120s);
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|player|20|0|")
        .Send("43|20|1|Evening pairs|10|12|0|0|0|1|25")
        .Silent(500ms)
        .Do([&](ScriptedServer&) { loggedOn = true; })
        .Expect(CMD_BOARD_RESULT_GET_BY_NR, [&](const Frame& f) { asked = f.fields; }, 40s)
        // Board 7 (id 70) with the user's play (record 1), then its record.
        .Send("1001|70|1|1|7|0|1|" + Deal() + "|1|0|1|player|44|1|0|10|420|5500|4500||1")
        .Send("41|0|70|1|player|east|south|west|0|44|1|10|420|5500|4500|||1")
        .Silent(3s);
    server.Start();

    ProgramRunner program(TOLVENMARK_EXE);
    WriteSettings(program);
    ASSERT_TRUE(program.Start({"-log", "-C", "TS", "-u", "player", "-p", "s3cret", "--port",
                               std::to_string(server.Port())}));
    auto state = [&] {
        std::string text = testing::PrintToString(server.Failures()) + "\n";
        for (const Frame& f : server.Received())
            text += f.text + "\n";
        return text + program.Log();
    };

    const Window main = MainWindowOrEvidence(keyboard.WaitFor("Tolvenmark", 20s, false), program, "Tolvenmark");
    ASSERT_NE(0u, main) << program.Log();
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (!loggedOn && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(20ms);
    ASSERT_TRUE(loggedOn) << state();
    // The program has handled the log-on's answer (its menus are a logged-on
    // user's).
    ASSERT_TRUE(program.WaitForLog("You have successfully logged in to Tolvenmark.", 20s)) << state();
    keyboard.Focus(main);
    keyboard.Press(XK_F11);
    const Window dialog = keyboard.WaitFor("Show played board", 10s);
    ASSERT_NE(0u, dialog) << state();
    keyboard.Focus(dialog);
    keyboard.Press(XK_7);
    keyboard.Press(XK_Return);

    const Window results = keyboard.WaitFor("Board Results - ", 20s, false);
    EXPECT_NE(0u, results) << state();
    // A competition: the scoring type (Pairs) and the number.
    EXPECT_EQ((std::vector<std::string>{"0", "1", "7"}), asked);
    if (results)
        EXPECT_EQ("Board Results - Match Points 7", keyboard.TitleStartingWith("Board Results - "));
    Screenshot("played-game.png");
    // Opening the window made no size complaint of the toolkit.
    EXPECT_EQ(std::vector<std::string>{}, GtkComplaints(program.Log()));
    EXPECT_TRUE(server.WaitDone(20s)) << state();
    program.Signal(SIGTERM);
    EXPECT_EQ(0, program.Wait(20s)) << program.Log();
}
