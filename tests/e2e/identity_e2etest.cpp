// The real program against the scripted game server: in the tables window
// the user activates a player of his table's user list (Return, as a double
// click does); the client asks the server for that player's identity and
// card, and the server's reply opens the player's identity window.
//
// With TOLVENMARK_SCREENSHOT_DIR set the test saves a picture of the screen
// with the identity window (imagemagick).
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
constexpr int CMD_VIEW_TABLE_USERS = 17;
constexpr int CMD_IDENTITY_GET = 24;
constexpr int CLI_VIEW_TABLES = 2025;
constexpr int CLI_CONVENTIONCARD_GET = 2033;
constexpr int CLI_ACTIVITY_LIST = 2042;

constexpr const char* kFredsCard =
    R"({"metaversion":4,"description":"Strong club, five-card majors",)"
    R"("opening":[{"bid":"1C","_":"16+","answer":"1D negative"},{"bid":"1D","_":"2+ diamonds","answer":""},)"
    R"({"bid":"1H","_":"5+ hearts","answer":""},{"bid":"1S","_":"5+ spades","answer":""},)"
    R"({"bid":"1NT","_":"13-15","answer":"2C Stayman"}],"overcalls":"Sound","leads":"4th best"})";

}  // namespace

TEST(Identity, ActivatingAUserAsksForHisIdentityAndShowsIt)
{
    XKeyboard keyboard;
    if (!keyboard.Available() || !keyboard.CanType())
        GTEST_SKIP() << "no display or no test keyboard";

    std::atomic<bool> usersShown{false};
    std::atomic<bool> answered{false};
    std::vector<std::string> asked;
    std::vector<std::string> card;

    ScriptedServer server(120s);
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|player|20|0|")
        .Send("43|20|1|Evening pairs|10|12|0|0|0|1|25")
        .Expect(CLI_ACTIVITY_LIST)
        .Send("1046|header~20|1|Evening pairs|0|0")
        .Expect(CLI_VIEW_TABLES)
        .SendRaw(WithHashes("1025|20~1|^LOBBY^|0|0|1|0|0|1|1|1||0||0|0"))
        // The user's own lobby: its users are asked for.
        .Expect(CMD_VIEW_TABLE_USERS)
        .Send("17|7|1|2|5|eve|1|5|fred|1")
        .Do([&](ScriptedServer&) { usersShown = true; })
        .Expect(CMD_IDENTITY_GET, [&](const Frame& f) { asked = f.fields; })
        .Expect(CLI_CONVENTIONCARD_GET, [&](const Frame& f) { card = f.fields; })
        .Send("24|1|fred|Fred Example|x|Plays a strong club.|unused|5|6")
        // His card: a description, five opening rows and the sections.
        .Send("1035|fred|8|3|Fred's club|" + std::string(kFredsCard) + "|0")
        .Do([&](ScriptedServer&) { answered = true; })
        .Silent(3s);
    server.Start();

    ProgramRunner program(TOLVENMARK_EXE);
    WriteTestSettings(program, "[Preferences]\nAutoShowTables=1\n");
    ASSERT_TRUE(program.Start(LogOnArgs("player", server.Port())));
    auto state = [&] { return Describe(server, program); };

    const Window tables = keyboard.WaitFor("Tables", 20s);
    ASSERT_NE(0u, tables) << program.Log();
    ASSERT_TRUE(WaitFlag(usersShown, 20s)) << state();
    // The program has read the table's users.
    ASSERT_TRUE(keyboard.CaughtUp()) << state();
    // Activity list, table list, user list (eve has the focus); Down selects
    // fred, Return activates him.
    keyboard.Focus(tables);
    keyboard.Press(XK_Tab);
    keyboard.Press(XK_Tab);
    keyboard.Press(XK_Down);
    keyboard.Press(XK_Return);
    ASSERT_TRUE(WaitFlag(answered, 10s)) << state();
    EXPECT_EQ((std::vector<std::string>{"1", "fred"}), asked);
    EXPECT_EQ((std::vector<std::string>{"fred", "0", "0"}), card);

    const Window identity = keyboard.WaitFor("fred - ", 10s, false);
    EXPECT_NE(0u, identity) << state();
    Screenshot("identity.png");
    EXPECT_TRUE(server.WaitDone(20s)) << state();
    // The card page lays out the card without a complaint of the toolkit.
    EXPECT_TRUE(GtkComplaints(program.Log()).empty()) << testing::PrintToString(GtkComplaints(program.Log()));
    program.Signal(SIGTERM);
    EXPECT_EQ(0, program.Wait(20s)) << program.Log();
}
