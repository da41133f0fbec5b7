// The user's own hand and the dummy's on the screen the test runs on (a
// small one, a large one, a desktop scaled twice): the real program under a
// window manager, at the size it chooses on a first start, is seated South
// against the scripted game server. While the user bids and while he plays,
// his hand lies whole inside the table and the screen with no other part of
// the table over it; after the lead the dummy's hand does too; a click on a
// card of either plays it.
//
// Positions come from the program's account of its table windows
// (TOLVENMARK_TABLE_TO_LOG) in the display's own pixels; the clicks go
// through the display's test extension.
#include "support/desktop.h"
#include "support/requiremanager.h"
#include "support/e2esetup.h"
#include "support/e2etable.h"

#include <gtest/gtest.h>

// After the test framework: the X headers define names such as None.
#include "support/xkeyboard.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using Frame = ScriptedServer::ClientFrame;

namespace {

std::string Rank(int t) { return RankOfTrick(t); }

using Places = std::map<std::string, Desktop::Rect>;

// "[places: table=0,60,800,300 N=... ]" -> each named rectangle.
Places ReadPlaces(const std::string& table)
{
    Places places;
    std::istringstream in(Section(table, "places"));
    std::string item;
    while (in >> item) {
        const std::size_t equals = item.find('=');
        if (equals == std::string::npos)
            continue;
        Desktop::Rect rect;
        char comma = 0;
        std::istringstream numbers(item.substr(equals + 1));
        numbers >> rect.x >> comma >> rect.y >> comma >> rect.width >> comma >> rect.height;
        places[item.substr(0, equals)] = rect;
    }
    return places;
}

bool Overlap(const Desktop::Rect& a, const Desktop::Rect& b)
{
    return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.x < b.Right() && b.x < a.Right() &&
           a.y < b.Bottom() && b.y < a.Bottom();
}

// The hand of `seat` ("S", "N") lies whole inside the table and the screen,
// no other part of the table over it, each of its face-up cards inside it.
void ExpectWholeHand(const std::string& table, const std::string& seat, const Desktop::Rect& screen,
                     const std::vector<std::string>& cards)
{
    SCOPED_TRACE(seat + " in " + table);
    const Places places = ReadPlaces(table);
    ASSERT_TRUE(places.count("table"));
    ASSERT_TRUE(places.count(seat));
    const Desktop::Rect hand = places.at(seat);
    EXPECT_TRUE(places.at("table").Inside(screen)) << places.at("table").Describe();
    EXPECT_TRUE(hand.Inside(places.at("table"))) << hand.Describe() << " in " << places.at("table").Describe();
    EXPECT_TRUE(hand.Inside(screen)) << hand.Describe();
    for (const auto& [name, rect] : places)
        if (name != seat && name != "table")
            EXPECT_FALSE(Overlap(rect, hand)) << name << " " << rect.Describe() << " over " << hand.Describe();
    for (const std::string& card : cards) {
        int x = 0, y = 0;
        ASSERT_TRUE(Where(table, card, x, y)) << card;
        EXPECT_TRUE(x >= hand.x && x < hand.Right() && y >= hand.y && y < hand.Bottom())
            << card << " at " << x << "," << y << " outside " << hand.Describe();
    }
}

// A picture of the screen for the documentation, into the file that the
// variable names (nothing when it is not set).
void TakePicture(const char* variable)
{
    const char* picture = std::getenv(variable);
    if (!picture || !*picture)
        return;
    EXPECT_TRUE(PictureOfScreen(picture));
}

TEST(TableOnSmallScreens, TheOwnHandAndTheDummysStayWholeAndPlayable)
{
    XKeyboard pointer;
    if (!pointer.Available() || !pointer.CanType())
        GTEST_SKIP() << "no display or no test extension";
    Desktop desktop;
    START_WINDOW_MANAGER(desktop);
    const Desktop::Rect screen = desktop.Screen();

    // North holds the spades, East the hearts, South the diamonds, West the
    // clubs; South bids one no trump, North is the dummy.
    ScriptedServer server(180s);
    std::vector<Frame> calls;
    std::vector<Frame> cards;
    ScriptSouthDeclaresOneNoTrump(server, 2, calls, cards);
    server.Silent(3s);
    server.Start();

    // A first start: the program picks its own size for this screen.
    ProgramRunner program(TOLVENMARK_EXE);
    // The view style can be chosen for the documentation's pictures.
    const char* viewMode = std::getenv("TOLVENMARK_TABLE_VIEW_MODE");
    WriteTestSettings(program, "[Preferences]\nAutoShowTables=0\n" +
                                   (viewMode && *viewMode ? "ViewMode=" + std::string(viewMode) + "\n" : std::string()));
    program.SetEnv("TOLVENMARK_TABLE_TO_LOG", "1");
    ASSERT_TRUE(program.Start(LogOnArgs("alice", server.Port())));

    auto ownCards = [](int from) {
        std::vector<std::string> names;
        for (int t = from; t < 13; ++t)
            names.push_back("D" + Rank(t));
        return names;
    };

    // The auction: the user's hand whole while the bidding box asks for his call.
    std::string table = WaitForTable(program, "[box: ");
    ASSERT_NE(std::string::npos, table.find("[S alice: DA@")) << table << program.Log();
    ExpectWholeHand(table, "S", screen, ownCards(0));
    TakePicture("TOLVENMARK_AUCTION_PICTURE");
    int x = 0, y = 0;
    ASSERT_TRUE(Where(table, "1N", x, y)) << table;
    pointer.DoubleClick(x, y);
    ASSERT_TRUE(program.WaitForLog("Table after call: ", 15s)) << program.Log();

    // A hand takes no second click within 700 ms of the last one: each card
    // is clicked once the program says its hand takes clicks.
    auto clickHand = [&](const std::string& hand, int atX, int atY) -> ::testing::AssertionResult {
        const std::string now = WaitForTable(program, [&](const std::string& t) { return TakesClicks(t, hand); });
        if (!TakesClicks(now, hand))
            return ::testing::AssertionFailure() << "the hand " << hand << " takes no clicks: " << now;
        pointer.Click(atX, atY);
        return ::testing::AssertionSuccess();
    };
    for (int t = 0; t < 2; ++t) {
        SCOPED_TRACE("trick " + std::to_string(t + 1));
        // West's lead, and the dummy's hand face up.
        table = WaitForTable(program, [t](const std::string& now) {
            return now.find("[N north: S" + Rank(t) + "@") != std::string::npos &&
                   now.find("[play: W:C" + Rank(t) + "]") != std::string::npos;
        });
        ASSERT_NE(std::string::npos, table.find("[play: W:C" + Rank(t) + "]")) << table << program.Log();
        // Both hands the user plays from: whole, clear and clickable.
        ExpectWholeHand(table, "S", screen, ownCards(t));
        std::vector<std::string> dummy;
        for (int r = t; r < 13; ++r)
            dummy.push_back("S" + Rank(r));
        ExpectWholeHand(table, "N", screen, dummy);
        ASSERT_TRUE(Where(table, "S" + Rank(t), x, y)) << table;
        ASSERT_TRUE(clickHand("N", x, y));
        table = WaitForTable(program, "[play: N:S" + Rank(t) + " E:H" + Rank(t) + " W:C" + Rank(t) + "]");
        ASSERT_TRUE(Where(table, "D" + Rank(t), x, y)) << table;
        ASSERT_TRUE(clickHand("S", x, y));
        ASSERT_TRUE(program.WaitForLog(
            "[play: N:S" + Rank(t) + " E:H" + Rank(t) + " S:D" + Rank(t) + " W:C" + Rank(t) + "]", 15s))
            << LastTable(program);
        if (t == 0)
            TakePicture("TOLVENMARK_TABLE_PICTURE");
    }
    ASSERT_TRUE(server.WaitDone(30s)) << testing::PrintToString(server.Failures()) << program.Log();

    // The clicks played the dummy's spade and the user's diamond of each trick.
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ((std::vector<std::string>{"151", ""}), calls[0].fields);
    ASSERT_EQ(4u, cards.size());
    for (int t = 0; t < 2; ++t) {
        EXPECT_EQ((std::vector<std::string>{"", "0", std::to_string(1 + t)}), cards[2 * t].fields) << t;
        EXPECT_EQ((std::vector<std::string>{"", "2", std::to_string(27 + t)}), cards[2 * t + 1].fields) << t;
    }
    program.Signal(SIGTERM);
    EXPECT_EQ(0, program.Wait(20s)) << program.Log();
}

}  // namespace
