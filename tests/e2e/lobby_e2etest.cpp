// The real program against the scripted game server in the lobby: after the
// log-on the tables window lists the server's activities and the current
// one's tables; the user opens another activity and comes back with the
// keyboard, selects a table (its users are asked for and shown) and joins
// it with Return; the server seats him and the main window lists the
// table's users.
//
// Keys go through the display's test extension, loaded at run time (the
// test links nothing of the X libraries). With TOLVENMARK_SCREENSHOT_DIR set
// the test saves a picture of the screen with the lobby (imagemagick).
#include "support/e2esetup.h"

#include <gtest/gtest.h>

// After the test framework: the X headers define names such as None.
#include "support/xkeyboard.h"

#include <atomic>
#include <chrono>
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
constexpr int CMD_VIEW_TABLE_USERS = 17;
constexpr int CMD_TABLE_JOIN_BY_ID = 66;
constexpr int CLI_VIEW_TABLES = 2025;
constexpr int CLI_ACTIVITY_LIST = 2042;

// A row of the server's table list: number, host, scoring, mode, value,
// lowest, highest, undo, players, total, status, vugraph, group, carousel, video.
std::string Row(int number, const std::string& host, int scoring, int mode, int lowest, int highest, int players,
                int total, const std::string& status, int video = 0)
{
    return std::to_string(number) + "|" + host + "|" + std::to_string(scoring) + "|" + std::to_string(mode) + "|1|" +
           std::to_string(lowest) + "|" + std::to_string(highest) + "|1|" + std::to_string(players) + "|" +
           std::to_string(total) + "|" + status + "|0||0|" + std::to_string(video);
}

const std::string kEveningTables = "1025|20~" + Row(1, "^LOBBY^", 0, 0, 0, 0, 9, 9, "") + "~" +
                                   Row(5, "alice", 1, 2, 1, 9, 3, 4, "spel 2 slag 3", 1) + "~" +
                                   Row(8, "bob", 2, 1, 2, 12, 2, 2, "") + "~" +
                                   Row(11, "carol", 1, 2, 4, 10, 4, 6, "^b^ 7 ^a^", 3) + "~" +
                                   Row(14, "dave", 1, 1, 1, 12, 1, 1, "");

}  // namespace

TEST(Lobby, OpenAnActivityJoinATableAndSeeItsUsers)
{
    XKeyboard keyboard;
    if (!keyboard.Available() || !keyboard.CanType())
        GTEST_SKIP() << "no display or no test keyboard";

    std::atomic<bool> eveningShown{false};
    std::atomic<bool> teamsShown{false};
    std::atomic<bool> eveningAgain{false};
    std::atomic<bool> tableUsersShown{false};
    std::atomic<bool> seated{false};
    std::vector<std::string> joined;

    ScriptedServer server(120s);
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|player|20|0|")
        .Send("43|20|1|Evening pairs|10|12|0|0|0|1|25")
        .Expect(CLI_ACTIVITY_LIST)
        .Send("1046|header~20|1|Evening pairs|0|0~30|2|Knock-out|0|0~40|3|Spring cup|0|1~22|1|afternoon|0|0")
        // The current activity is selected at once and its tables asked for.
        .Expect(CLI_VIEW_TABLES)
        .SendRaw(WithHashes(kEveningTables))
        // The user is in its lobby: that row is his own table, selected, and
        // its users are asked for.
        .Expect(CMD_VIEW_TABLE_USERS)
        .Send("17|7|1|2|5|eve|1|5|fred|1")
        .Probe([&] { eveningShown = true; })
        // Down: the next activity (a teams match) is opened.
        .Expect(CLI_VIEW_TABLES)
        .SendRaw(WithHashes("1025|30~" + Row(1, "^LOBBY^", 0, 0, 0, 0, 2, 2, "") + "~" +
                            Row(2, "^open^", 3, 2, 1, 12, 4, 4, "") + "~" + Row(3, "^closed^", 3, 2, 1, 12, 4, 4, "")))
        .Probe([&] { teamsShown = true; })
        // Up: back to the evening pairs.
        .Expect(CLI_VIEW_TABLES)
        .SendRaw(WithHashes(kEveningTables))
        .Probe([&] { eveningAgain = true; })
        // Tab, Down: alice's table and its users.
        .Expect(CMD_VIEW_TABLE_USERS)
        .Send("17|7|5|4|0|alice|1|2|dave|0|4|kib|1|4|lou|0")
        .Probe([&] { tableUsersShown = true; })
        // Return: join the table; the server seats the user there.
        .Expect(CMD_TABLE_JOIN_BY_ID, [&](const Frame& f) { joined = f.fields; })
        .Send("1002|1|0")
        .Send("17|8|5|5|1|player|1|0|alice|1|2|dave|0|4|kib|1|4|lou|0")
        .Probe([&] { seated = true; })
        .Silent(3s);
    server.Start();

    ProgramRunner program(TOLVENMARK_EXE);
    WriteTestSettings(program, "[Preferences]\nAutoShowTables=1\n");
    ASSERT_TRUE(program.Start(LogOnArgs("player", server.Port())));
    auto state = [&] { return Describe(server, program); };

    const Window tables = keyboard.WaitFor("Tables", 20s);
    ASSERT_NE(0u, tables) << program.Log();
    // The program has read the evening's tables and the lobby's users (each
    // flag is set once the probe behind a reply is answered).
    ASSERT_TRUE(WaitFlag(eveningShown, 20s)) << state();
    // The activity list has the keyboard: afternoon, [Evening pairs], Knock-out, Spring cup.
    keyboard.Focus(tables);
    keyboard.Press(XK_Down);
    ASSERT_TRUE(WaitFlag(teamsShown, 10s)) << state();
    keyboard.Press(XK_Up);
    ASSERT_TRUE(WaitFlag(eveningAgain, 10s)) << state();
    keyboard.Press(XK_Tab);
    // Rows sorted by table: [lobby], alice, bob, carol, dave.
    keyboard.Press(XK_Down);
    ASSERT_TRUE(WaitFlag(tableUsersShown, 10s)) << state();
    Screenshot("lobby.png");
    keyboard.Press(XK_Return);
    ASSERT_TRUE(WaitFlag(seated, 10s)) << state();
    EXPECT_TRUE(program.WaitForLog("User list: 5 users.", 10s)) << state();
    Screenshot("table-users.png");
    EXPECT_TRUE(server.WaitDone(20s)) << state();

    // What the client asked for, in order: tables of an activity (one
    // field) or the users of a table (activity, 7, table).
    std::vector<std::vector<std::string>> asked;
    for (const Frame& f : server.Received())
        if (f.code == CLI_VIEW_TABLES || f.code == CMD_VIEW_TABLE_USERS)
            asked.push_back(f.fields);
    const std::vector<std::vector<std::string>> expectedAsks = {
        {"20"}, {"20", "7", "1"}, {"30"}, {"20", "7", "1"}, {"20"}, {"20", "7", "5"},
    };
    EXPECT_EQ(expectedAsks, asked);
    EXPECT_EQ((std::vector<std::string>{"5", "0"}), joined);
    program.Signal(SIGTERM);
    EXPECT_EQ(0, program.Wait(20s)) << program.Log();
}
