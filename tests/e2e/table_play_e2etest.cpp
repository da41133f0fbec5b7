// The real program plays a whole board against the scripted game server: it
// logs on, is seated South at a table, receives a board, bids one no trump
// with the bidding box and plays its own and dummy's cards with the mouse,
// while the server echoes every call and card and plays for East and West.
// The test checks every frame the client sends and, through the program's
// account of its table windows (TOLVENMARK_TABLE_TO_LOG), the hands, the
// auction and the tricks shown at each step.
//
// The clicks are the display's own: pointer moves and button presses through
// the X test extension, loaded at run time.
#include "support/desktop.h"
#include "support/requiremanager.h"
#include "support/e2esetup.h"
#include "support/e2etable.h"

#include <gtest/gtest.h>

// After the test framework: the X headers define names such as None.
#include "support/xkeyboard.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using Frame = ScriptedServer::ClientFrame;

namespace {

std::string Rank(int t) { return RankOfTrick(t); }

void WriteSettings(const ProgramRunner& program)
{
    // A table area high enough for the whole table (sash at 660 pixels).
    // The view style can be chosen for the documentation's pictures.
    const char* viewMode = std::getenv("TOLVENMARK_TABLE_VIEW_MODE");
    WriteTestSettings(program, "[Preferences]\nAutoShowTables=0\n" +
                                   (viewMode && *viewMode ? "ViewMode=" + std::string(viewMode) + "\n" : std::string()) +
                                   "[FormSettings]\nsplitTable=660\n");
}

TEST(TablePlay, AWholeBoardBidAndPlayedThroughTheTableWindows)
{
    XKeyboard pointer;
    if (!pointer.Available() || !pointer.CanType())
        GTEST_SKIP() << "no display or no test extension";
    // The floating bidding box stays above the main window only where a
    // window manager keeps a window above its parent.
    Desktop manager;
    START_WINDOW_MANAGER(manager);
    // North holds the spades, East the hearts, South the diamonds, West the
    // clubs: in no trump West wins every trick with his clubs.
    ScriptedServer server(240s);
    std::vector<Frame> calls;
    std::vector<Frame> cards;
    ScriptSouthDeclaresOneNoTrump(server, 13, calls, cards);
    server.Silent(3s);
    server.Start();

    ProgramRunner program(TOLVENMARK_EXE);
    WriteSettings(program);
    program.SetEnv("TOLVENMARK_TABLE_TO_LOG", "1");
    ASSERT_TRUE(program.Start(LogOnArgs("alice", server.Port())));

    // The new board: South's own diamonds face up, the others' backs, the box open.
    std::string table = WaitForTable(program, "[box: ");
    ASSERT_NE(std::string::npos, table.find("[S alice: DA@")) << table << program.Log();
    EXPECT_NE(std::string::npos, table.find("[N north: back back")) << table;
    EXPECT_EQ(std::string::npos, table.find("[N north: SA")) << table;  // the server has not shown it
    EXPECT_NE(std::string::npos, table.find("[W west: back")) << table;
    EXPECT_EQ("", Calls(table)) << table;
    int x = 0, y = 0;
    ASSERT_TRUE(Where(table, "1N", x, y)) << table;
    // A double click on the cell sends the call (unalerted: no explanation).
    pointer.DoubleClick(x, y);

    // The call shows when the server echoes it; the box is gone by then.
    ASSERT_TRUE(program.WaitForLog("Table after call: ", 15s)) << program.Log();
    const std::string log = program.Log();
    const std::size_t echoed = log.find("Table after call: ");
    const std::string firstCall = log.substr(echoed, log.find('\n', echoed) - echoed);
    EXPECT_EQ(std::string::npos, firstCall.find("[box: ")) << firstCall;
    EXPECT_NE("", Calls(firstCall)) << firstCall;

    // A hand takes no second click within 700 ms of the last one: each card
    // is clicked once the program says its hand takes clicks.
    auto clickHand = [&](const std::string& hand, int atX, int atY) -> ::testing::AssertionResult {
        const std::string now = WaitForTable(program, [&](const std::string& t) { return TakesClicks(t, hand); });
        if (!TakesClicks(now, hand))
            return ::testing::AssertionFailure() << "the hand " << hand << " takes no clicks: " << now;
        pointer.Click(atX, atY);
        return ::testing::AssertionSuccess();
    };
    for (int t = 0; t < 13; ++t) {
        SCOPED_TRACE("trick " + std::to_string(t + 1));
        // West's lead shows, and dummy's hand is face up.
        table = WaitForTable(program, "[play: W:C" + Rank(t) + "]");
        if (t == 0)
            table = WaitForTable(program, "[N north: SA@");  // shown after the lead
        ASSERT_NE(std::string::npos, table.find("[play: W:C" + Rank(t) + "]")) << table << program.Log();
        if (t == 0) {
            // The whole auction is listed: one no trump and three passes.
            const std::string auction = Calls(table);
            EXPECT_EQ(4, std::count(auction.begin(), auction.end(), ' ') + 1) << auction;
            EXPECT_EQ(0u, auction.find("1")) << auction;
            EXPECT_NE(std::string::npos, table.find("[N north: SA@")) << table;  // dummy face up
        }
        ASSERT_TRUE(Where(table, "S" + Rank(t), x, y)) << table;  // dummy's spade
        ASSERT_TRUE(clickHand("N", x, y));
        table = WaitForTable(program, "[play: N:S" + Rank(t) + " E:H" + Rank(t) + " W:C" + Rank(t) + "]");
        ASSERT_TRUE(Where(table, "D" + Rank(t), x, y)) << table;  // South's diamond
        ASSERT_TRUE(clickHand("S", x, y));
        // The whole trick shows (the server may lead the next one at once).
        const std::string trick =
            "[play: N:S" + Rank(t) + " E:H" + Rank(t) + " S:D" + Rank(t) + " W:C" + Rank(t) + "]";
        ASSERT_TRUE(program.WaitForLog(trick, 15s)) << LastTable(program);
        // A picture of the table for the documentation, when asked for.
        const char* picture = std::getenv("TOLVENMARK_TABLE_PICTURE");
        if (t == 3 && picture && *picture) {
            EXPECT_TRUE(PictureOfScreen(picture));
        }
    }
    ASSERT_TRUE(server.WaitDone(30s)) << testing::PrintToString(server.Failures()) << program.Log();

    // Every frame the client sent for the board.
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ((std::vector<std::string>{"151", ""}), calls[0].fields);
    ASSERT_EQ(26u, cards.size());
    for (int t = 0; t < 13; ++t) {
        EXPECT_EQ((std::vector<std::string>{"", "0", std::to_string(1 + t)}), cards[2 * t].fields) << t;
        EXPECT_EQ((std::vector<std::string>{"", "2", std::to_string(27 + t)}), cards[2 * t + 1].fields) << t;
    }

    // The end of the board: empty hands, thirteen tricks listed, all to East-West.
    table = LastTable(program);
    EXPECT_NE(std::string::npos, table.find("[S alice: ]")) << table;
    EXPECT_NE(std::string::npos, table.find("[N north: ]")) << table;
    const std::string tricks = Section(table, "tricks");
    int listed = 0;
    for (std::size_t at = tricks.find("\xE2\x99"); at != std::string::npos; at = tricks.find("\xE2\x99", at + 1))
        ++listed;
    EXPECT_EQ(52, listed) << tricks;  // 52 cards, each with its suit symbol
    EXPECT_NE(std::string::npos, program.Log().find("Table after card")) << program.Log();

    program.Signal(SIGTERM);
    EXPECT_EQ(0, program.Wait(20s)) << program.Log();
}

}  // namespace
