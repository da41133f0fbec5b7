// The real program against the scripted game server: after the log-on the
// server announces competition periods and board results for both scoring
// kinds; the client asks at once for the period before the first one of
// each kind, and F8 opens the competition results window.
//
// With TOLVENMARK_SCREENSHOT_DIR set the test saves a picture of the screen
// with the window (imagemagick).
#include "support/e2esetup.h"

#include <gtest/gtest.h>

// After the test framework: the X headers define names such as None.
#include "support/xkeyboard.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using Frame = ScriptedServer::ClientFrame;

namespace {

constexpr int CMD_LOGIN = 9;
constexpr int CLI_PREVIOUS_COMPETITION_EVALUATION = 2026;

// One result record: kind, evaluation, group, board result, board, declarer,
// call, penalty, tricks, real, compensated, reviewable, unused, counts.
std::string Result(const std::string& fields)
{
    return fields + "|~";
}

}  // namespace

TEST(Competition, PeriodsAskedForAndShownInTheResultsWindow)
{
    XKeyboard keyboard;
    if (!keyboard.Available())
        GTEST_SKIP() << "no display or no test keyboard";

    std::atomic<bool> loggedOn{false};

    ScriptedServer server(120s);
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|player|20|0|")
        // The user is in a competition (activity 20), where F8 is enabled.
        .Send("43|20|1|Evening pairs|10|12|0|0|0|1|25")
        .Silent(500ms)
        .Do([&](ScriptedServer&) { loggedOn = true; })
        // Pairs period 4 (open) and Butler period 12 (promotion to level 3).
        .Send("1027|header|~1|4|-99|0|2026-12-14 20:00|~2|12|1|3|2026-12-07|~")
        .Send("1026|h|h|~" + Result("1|4|0|501|1|0|44|1|10|5000|5000|1|0|1") +
              Result("1|4|0|502|2|1|33|2|8|6000|5500|1|0|1") + Result("1|4|0|503|3|2|81|1|0|4500|4800|0|0|1") +
              Result("1|4|0|504|4|3|15|1|7|5001|5100|1|0|1") + Result("1|4|0|505|5|0|23|1|9|9000|9000|0|0|0") +
              Result("2|12|0|601|7|2|44|2|9|-500|-275|1|0|1"))
        .Expect(CLI_PREVIOUS_COMPETITION_EVALUATION)
        .Expect(CLI_PREVIOUS_COMPETITION_EVALUATION)
        .Silent(6s);
    server.Start();

    ProgramRunner program(TOLVENMARK_EXE);
    WriteTestSettings(program, "");
    ASSERT_TRUE(program.Start(LogOnArgs("player", server.Port())));
    auto state = [&] { return Describe(server, program); };

    const Window main = MainWindowOrEvidence(keyboard.WaitFor("Tolvenmark", 20s, false), program, "Tolvenmark");
    ASSERT_NE(0u, main) << program.Log();
    ASSERT_TRUE(WaitFlag(loggedOn, 20s)) << state();
    // The program has handled the log-on's answer (its menus are a
    // logged-on user's).
    ASSERT_TRUE(program.WaitForLog("You have successfully logged in to Tolvenmark.", 20s)) << state();
    keyboard.Focus(main);
    keyboard.Press(XK_F8);
    const Window results = keyboard.WaitFor("Competition Results", 10s, false);
    EXPECT_NE(0u, results) << state();
    Screenshot("competition-results.png");
    // Opening the window made no size complaint of the toolkit.
    EXPECT_EQ(std::vector<std::string>{}, GtkComplaints(program.Log()));

    EXPECT_TRUE(server.WaitDone(30s)) << state();
    std::vector<std::string> asked;
    for (const Frame& f : server.Received())
        if (f.code == CLI_PREVIOUS_COMPETITION_EVALUATION)
            asked.push_back(f.fields.size() >= 2 ? f.fields[0] + "/" + f.fields[1] : f.text);
    EXPECT_EQ((std::vector<std::string>{"1/4", "2/12"}), asked) << state();
    program.Signal(SIGTERM);
    EXPECT_EQ(0, program.Wait(20s)) << program.Log();
}
