// The program's account of its table (TOLVENMARK_TABLE_TO_LOG) tells where
// the user can click, and it is written only once that is so: the toolkit
// places and paints a window shown or moved by the program at its window's
// next frame, and a click read before then goes to whatever lay there.
//
// The program is made to stop for 150 ms after each account
// (TOLVENMARK_PAUSE_AFTER_TABLE_LOG), as a loaded machine may stop it: the
// clicks made at once after an account are read before anything else the
// program does. The partner's convention card is accepted with the Accept
// button that the account of the offer places, the one no trump call is
// made and explained in the bidding box that the account of the new board
// places, and the dummy's cards of two tricks are clicked as soon as the
// account says the dummy's hand takes clicks again.
//
// Runs under a window manager (openbox): the bidding box floats above the
// main window.
#include "support/desktop.h"
#include "support/requiremanager.h"
#include "support/e2esetup.h"
#include "support/e2etable.h"

#include <gtest/gtest.h>

// After the test framework: the X headers define names such as None.
#include "support/xkeyboard.h"

#include <chrono>
#include <csignal>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using Frame = ScriptedServer::ClientFrame;

namespace {

constexpr int CLI_CONVENTIONCARD_GET = 2033;
constexpr int CLI_CONVENTIONCARD_PLAY = 2036;

TEST(TableAccount, ClicksMadeAtOnceAfterAnAccountGoWhereItSays)
{
    XKeyboard pointer;
    if (!pointer.Available() || !pointer.CanType())
        GTEST_SKIP() << "no display or no test extension";
    Desktop desktop;
    START_WINDOW_MANAGER(desktop);

    // The pair has no card: North's is offered, accepted, and agreed; then
    // the board South declares in one no trump (two tricks played).
    ScriptedServer server(180s);
    std::vector<Frame> cardPlays, calls, cards;
    ScriptAliceSeatedSouth(server.Accept())
        .Send("1037||0|0|~")
        .Expect(CLI_CONVENTIONCARD_PLAY, [&](const Frame& f) { cardPlays.push_back(f); }, 30s)
        .Send("1037|north|0|1|~east|1|0|~")
        .Expect(CLI_CONVENTIONCARD_GET, {}, 20s);
    std::string deal;
    for (int i = 1; i <= 52; ++i)
        deal += static_cast<char>('A' + i);
    constexpr int CMD_PLAY_CARD = 11;
    constexpr int CLI_BID = 2045;
    server.NewBoard(2, 70, 1, 7, deal, 2, 1)
        .Expect(CLI_BID, [&](const Frame& f) { calls.push_back(f); }, 60s)
        .AckLast()
        .Send("1||0|2|152|strong")
        .Send("1||0|3|811")
        .Send("1||0|0|811")
        .Send("1||0|1|811");
    for (int t = 0; t < 2; ++t) {
        server.Send("11||3|" + std::to_string(40 + t));  // West leads a club
        if (t == 0)
            server.ShowHand("", 0);
        server.Expect(CMD_PLAY_CARD, [&](const Frame& f) { cards.push_back(f); }, 30s)
            .AckLast()
            .Send("11||0|" + std::to_string(1 + t))   // the dummy's spade, as sent
            .Send("11||1|" + std::to_string(14 + t))  // East's heart
            .Send("11||2|" + std::to_string(27 + t));  // South's diamond (from the server: no click)
    }
    server.Silent(2s);
    server.Start();

    ProgramRunner program(TOLVENMARK_EXE);
    WriteTestSettings(program, "[Preferences]\nAutoShowTables=0\n[FormSettings]\nsplitTable=660\n");
    program.SetEnv("TOLVENMARK_TABLE_TO_LOG", "1");
    program.SetEnv("TOLVENMARK_PAUSE_AFTER_TABLE_LOG", "150");
    ASSERT_TRUE(program.Start(LogOnArgs("alice", server.Port())));
    auto state = [&] { return Describe(server, program); };

    // The offer's Accept button, clicked as soon as the account names it.
    std::string table = WaitForTable(program, "[card choice: ", 30s);
    int x = 0, y = 0;
    ASSERT_TRUE(Where(table, "accept", x, y)) << table << state();
    pointer.Click(x, y);
    ASSERT_TRUE(program.WaitForLog("north-alice will play the convention card of north.", 20s)) << state();
    ASSERT_EQ(1u, cardPlays.size()) << state();
    EXPECT_EQ((std::vector<std::string>{"north"}), cardPlays[0].fields);

    // In the bidding box as soon as an account names it: one no trump, its
    // explanation typed once the program says the explanation has the
    // keyboard (the box had none before the click on the call: the window
    // manager may hold the click on the explanation while keys typed at
    // once go to the call's cell), and "OK + Alert", each clicked where an
    // account written after the click before says (the call selected
    // changes the box's buttons).
    table = WaitForTable(program, "[box: ");
    ASSERT_TRUE(Where(table, "1N", x, y)) << table << state();
    const std::size_t beforeCall = TablesWritten(program);
    pointer.Click(x, y);
    table = WaitForTableAfter(program, beforeCall, "selected=1N");
    ASSERT_NE(std::string::npos, table.find("selected=1N")) << table << state();
    ASSERT_TRUE(Where(table, "Explanation", x, y)) << table;
    pointer.Click(x, y);
    const std::string typing = WaitForTable(program, "keyboard=Explanation");
    ASSERT_NE(std::string::npos, typing.find("keyboard=Explanation")) << typing << state();
    desktop.Type("strong");
    ASSERT_TRUE(Where(typing, "Alert", x, y)) << typing;
    pointer.Click(x, y);

    // The dummy's spade of each trick, clicked as soon as the account says
    // the dummy's hand takes clicks (the second time within about a second
    // of the first).
    for (int t = 0; t < 2; ++t) {
        SCOPED_TRACE("trick " + std::to_string(t + 1));
        const std::string spade = "S" + RankOfTrick(t);
        table = WaitForTable(program, [&](const std::string& now) {
            return now.find("[play: W:C" + RankOfTrick(t) + "]") != std::string::npos &&
                   now.find("[N north: " + spade + "@") != std::string::npos && TakesClicks(now, "N");
        });
        ASSERT_TRUE(TakesClicks(table, "N")) << table << state();
        ASSERT_TRUE(Where(table, spade, x, y)) << table;
        pointer.Click(x, y);
        ASSERT_TRUE(program.WaitForLog("[play: N:" + spade + " E:H" + RankOfTrick(t) + " S:D" + RankOfTrick(t) +
                                           " W:C" + RankOfTrick(t) + "]",
                                       20s))
            << LastTable(program) << state();
    }
    ASSERT_TRUE(server.WaitDone(30s)) << state();
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ((std::vector<std::string>{"152", "strong"}), calls[0].fields);
    ASSERT_EQ(2u, cards.size());
    EXPECT_EQ((std::vector<std::string>{"", "0", "1"}), cards[0].fields);
    EXPECT_EQ((std::vector<std::string>{"", "0", "2"}), cards[1].fields);

    program.Signal(SIGTERM);
    EXPECT_EQ(0, program.Wait(20s)) << program.Log();
}

}  // namespace
