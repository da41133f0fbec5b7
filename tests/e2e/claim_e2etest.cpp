// The real program claims against the scripted game server: seated South,
// the user declares one no trump, presses F2 and confirms the claim dialog
// with Return. The server echoes the claim, both defenders accept, the board
// ends, and the server's result of the board is shown as a status line with
// the claimed tricks and the user's score.
#include "support/e2esetup.h"
#include "support/e2etable.h"

#include <gtest/gtest.h>

// After the test framework: the X headers define names such as None.
#include "support/xkeyboard.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using Frame = ScriptedServer::ClientFrame;

namespace {

constexpr int CMD_CLAIM = 20;
constexpr int CMD_LOGIN = 9;

// One no trump by South with this many tricks, nobody vulnerable.
int NoTrumpScore(int tricks)
{
    return tricks >= 7 ? 40 + 30 * (tricks - 7) + 50 : -50 * (7 - tricks);
}

TEST(Claim, MadeWithF2AcceptedByBothDefendersAndTheBoardScored)
{
    XKeyboard keyboard;
    if (!keyboard.Available() || !keyboard.CanType())
        GTEST_SKIP() << "no display or no test keyboard";
    // North holds the spades, East the hearts, South the diamonds, West the clubs.
    std::string deal;
    for (int i = 1; i <= 52; ++i)
        deal += static_cast<char>('A' + i);

    std::mutex mutex;
    Frame claim;
    std::atomic<bool> seated{false};
    auto claimed = [&](std::size_t field) {
        std::lock_guard<std::mutex> lock(mutex);
        return field < claim.fields.size() ? claim.fields[field] : std::string();
    };
    auto tricks = [&] { return std::atoi(claimed(1).c_str()); };

    ScriptedServer server(120s);
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|alice|20|0|")
        .Send("43|1|0|Lobby|10|12|0|0|0|0|25")
        .Send("1002|1|1")
        .Send("22|north||alice|0|6|0|1")
        .Send("22|east||alice|1|6|0|1")
        .Send("22|west||alice|3|6|0|1")
        .Send("22|alice||alice|2|6|0|0")
        .NewBoard(2, 70, 1, 7, deal, 2, 1)  // board 7, South deals, nobody vulnerable
        .Send("1||0|2|151")                    // South one no trump, three passes
        .Send("1||0|3|811")
        .Send("1||0|0|811")
        .Send("1||0|1|811")
        .Silent(300ms)
        .Do([&](ScriptedServer&) { seated = true; })
        .Expect(CMD_CLAIM, [&](const Frame& f) {
            std::lock_guard<std::mutex> lock(mutex);
            claim = f;
        }, 40s)
        // The claim as the server passes it on: explanation, tricks, claim id.
        .SendMade([&] { return "20|" + claimed(0) + "|" + claimed(1) + "|" + claimed(2); })
        .SendMade([&] { return "21|" + claimed(2) + "|1|1"; })  // East accepts
        .SendMade([&] { return "21|" + claimed(2) + "|1|3"; })  // West accepts
        .Send("23")                                              // the board ends
        // The board's result and the user's record (id 1) of it.
        .SendMade([&] {
            return "1001|70|1|1|7|2|1|" + deal + "|1|0|1|alice|15|1|2|" + std::to_string(tricks()) + "|" +
                   std::to_string(NoTrumpScore(tricks())) + "|6250|3750||1";
        })
        .SendMade([&] {
            return "41|0|70|1|north|east|alice|west|2|15|1|" + std::to_string(tricks()) + "|" +
                   std::to_string(NoTrumpScore(tricks())) + "|6250|3750|151811811811||1";
        })
        .Silent(3s);
    server.Start();

    ProgramRunner program(TOLVENMARK_EXE);
    WriteTestSettings(program, "[Preferences]\nAutoShowTables=0\n");
    program.SetEnv("TOLVENMARK_TABLE_TO_LOG", "1");
    ASSERT_TRUE(program.Start(LogOnArgs("alice", server.Port())));

    const Window main = MainWindowOrEvidence(keyboard.WaitFor("Tolvenmark", 20s, false), program, "Tolvenmark");
    ASSERT_NE(0u, main) << program.Log();
    ASSERT_TRUE(WaitFlag(seated, 20s)) << Describe(server, program);
    // The declarer may claim once the program has the auction closed: its
    // account of the table after the fourth call (its menus follow in the
    // same turn of its loop).
    const auto auctionEnd = std::chrono::steady_clock::now() + 20s;
    auto callsShown = [&] {
        std::istringstream calls(Calls(LastTable(program)));
        int count = 0;
        for (std::string call; calls >> call;)
            ++count;
        return count;
    };
    while (callsShown() < 4 && std::chrono::steady_clock::now() < auctionEnd)
        std::this_thread::sleep_for(50ms);
    ASSERT_EQ(4, callsShown()) << LastTable(program) << Describe(server, program);
    // The claim dialog from the main window's key, confirmed with Return.
    keyboard.Focus(main);
    keyboard.Press(XK_F2);
    const Window dialog = keyboard.WaitFor("Claiming", 10s);
    ASSERT_NE(0u, dialog) << Describe(server, program);
    Screenshot("claim-dialog.png");
    keyboard.Focus(dialog);
    keyboard.Press(XK_Return);

    ASSERT_TRUE(program.WaitForLog("The claim is accepted by both opponents.", 20s)) << Describe(server, program);
    const int count = tricks();
    EXPECT_GE(count, 0);
    EXPECT_LE(count, 13);
    EXPECT_EQ("", claimed(0));  // no explanation typed
    EXPECT_FALSE(claimed(2).empty());

    // The board's result: the claimed tricks, the score and the user's side's result.
    const std::string score = NoTrumpScore(count) > 0 ? "+" + std::to_string(NoTrumpScore(count))
                                                      : std::to_string(NoTrumpScore(count));
    ASSERT_TRUE(program.WaitForLog("Board 7, ", 20s)) << Describe(server, program);
    const std::string log = program.Log();
    const std::string line = log.substr(log.find("Board 7, "), log.find('\n', log.find("Board 7, ")) - log.find("Board 7, "));
    EXPECT_NE(std::string::npos, line.find(" by S = " + score)) << line;
    EXPECT_NE(std::string::npos, line.find("[62.50%]")) << line;
    Screenshot("claim-result.png");

    EXPECT_TRUE(server.WaitDone(20s)) << Describe(server, program);
    program.Signal(SIGTERM);
    EXPECT_EQ(0, program.Wait(20s)) << program.Log();
}

}  // namespace
