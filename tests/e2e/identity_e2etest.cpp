// The real program against the scripted game server: in the tables window
// the user activates a player of his table's user list (Return, as a double
// click does); the client asks the server for that player's identity and
// card, and the server's reply opens the player's identity window. The
// user may be in the user list before its users arrive: his keys stay there,
// and no table is joined that he did not ask for.
//
// With TOLVENMARK_SCREENSHOT_DIR set the test saves a picture of the screen
// with the identity window (imagemagick).
#include "support/e2esetup.h"

#include <gtest/gtest.h>

// After the test framework: the X headers define names such as None.
#include "support/xkeyboard.h"

#include <algorithm>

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
constexpr int CMD_TABLE_JOIN = 66;

constexpr const char* kFredsCard =
    R"({"metaversion":4,"description":"Strong club, five-card majors",)"
    R"("opening":[{"bid":"1C","_":"16+","answer":"1D negative"},{"bid":"1D","_":"2+ diamonds","answer":""},)"
    R"({"bid":"1H","_":"5+ hearts","answer":""},{"bid":"1S","_":"5+ spades","answer":""},)"
    R"({"bid":"1NT","_":"13-15","answer":"2C Stayman"}],"overcalls":"Sound","leads":"4th best"})";

// The server's script up to the user's own lobby shown in the tables window:
// logged on, the evening's activity listed, its tables sent.
void ScriptUpToHisLobby(ScriptedServer& server)
{
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|player|20|0|")
        .Send("43|20|1|Evening pairs|10|12|0|0|0|1|25")
        .Expect(CLI_ACTIVITY_LIST)
        .Send("1046|header~20|1|Evening pairs|0|0")
        .Expect(CLI_VIEW_TABLES)
        .SendRaw(WithHashes("1025|20~1|^LOBBY^|0|0|1|0|0|1|1|1||0||0|0"));
}

}  // namespace

TEST(Identity, ActivatingAUserAsksForHisIdentityAndShowsIt)
{
    XKeyboard keyboard;
    ASSERT_TRUE(keyboard.Available() && keyboard.CanType()) << "no display or no test keyboard";

    std::atomic<bool> usersShown{false};
    std::atomic<bool> answered{false};
    std::vector<std::string> asked;
    std::vector<std::string> card;

    ScriptedServer server(120s);
    ScriptUpToHisLobby(server);
    server
        // The user's own lobby: its users are asked for.
        .Expect(CMD_VIEW_TABLE_USERS)
        .Send("17|7|1|2|5|eve|1|5|fred|1")
        // Read by the program once the probe behind it is answered.
        .Probe([&] { usersShown = true; })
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
    // The program has read the table's users.
    ASSERT_TRUE(WaitFlag(usersShown, 20s)) << state();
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

// The users' reply is held back until the user has pressed Tab into the
// still-empty user list, Down and Return; it comes after them, and then his
// Down and Return open a player. What the server received is the evidence:
// the player's identity asked, no join of the table.
TEST(Identity, KeysInTheUserListBeforeItsUsersCameJoinNothing)
{
    XKeyboard keyboard;
    ASSERT_TRUE(keyboard.Available() && keyboard.CanType()) << "no display or no test keyboard";
    if (!std::getenv("MANAGER"))
        START_WINDOW_MANAGER(keyboard);

    std::atomic<bool> usersAsked{false};
    std::atomic<bool> keysPressed{false};
    std::atomic<bool> usersRead{false};
    std::atomic<bool> answered{false};
    std::vector<std::string> asked;

    ScriptedServer server(120s);
    ScriptUpToHisLobby(server);
    server
        .Expect(CMD_VIEW_TABLE_USERS)
        .Do([&](ScriptedServer&) { usersAsked = true; })
        // Held back until the user's keys were read.
        .SilentUntil([&] { return keysPressed.load(); }, 60s)
        .Send("17|7|1|2|5|eve|1|5|fred|1")
        .Probe([&] { usersRead = true; })
        .Expect(CMD_IDENTITY_GET, [&](const Frame& f) { asked = f.fields; })
        .Expect(CLI_CONVENTIONCARD_GET)
        .Send("24|1|fred|Fred Example|x|Plays a strong club.|unused|5|6")
        .Send("1035|fred|8|3|Fred's club|" + std::string(kFredsCard) + "|0")
        .Do([&](ScriptedServer&) { answered = true; })
        .Silent(2s);
    server.Start();

    ProgramRunner program(TOLVENMARK_EXE);
    WriteTestSettings(program, "[Preferences]\nAutoShowTables=1\n");
    ASSERT_TRUE(program.Start(LogOnArgs("player", server.Port())));
    auto state = [&] { return Describe(server, program); };

    const Window tables = keyboard.WaitFor("Tables", 20s);
    ASSERT_NE(0u, tables) << program.Log();
    ASSERT_TRUE(WaitFlag(usersAsked, 20s)) << state();
    // Activity list, table list, then the user list, still empty; Down and
    // Return there while the users are on their way.
    keyboard.Focus(tables);
    keyboard.Press(XK_Tab);
    keyboard.Press(XK_Tab);
    keyboard.Press(XK_Down);
    keyboard.Press(XK_Return);
    keysPressed = true;
    ASSERT_TRUE(WaitFlag(usersRead, 20s)) << state();
    // eve is the current row: Down goes to fred, Return opens him.
    keyboard.Press(XK_Down);
    keyboard.Press(XK_Return);
    ASSERT_TRUE(WaitFlag(answered, 20s)) << state();
    EXPECT_EQ((std::vector<std::string>{"1", "fred"}), asked);
    EXPECT_NE(0u, keyboard.WaitFor("fred - ", 10s, false)) << state();
    EXPECT_TRUE(server.WaitDone(20s)) << state();
    const std::vector<int> codes = Codes(server.Received());
    EXPECT_EQ(0, std::count(codes.begin(), codes.end(), CMD_TABLE_JOIN)) << state();
    // The tables window stays: no join closed it.
    EXPECT_NE(0u, keyboard.WaitFor("Tables", 1s)) << state();
    program.Signal(SIGTERM);
    EXPECT_EQ(0, program.Wait(20s)) << program.Log();
}
