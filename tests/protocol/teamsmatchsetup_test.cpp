// The teams-match set-up command: sixteen fields in a fixed order. The table
// numbers, the host and the server's flag are never sent.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/teams.h"
#include "protocol/servercommand.h"
#include "protocol/support/fakes.h"

namespace {

// Checks the exact text that TeamsMatchSetup sends for a Teams value. Match supplies a filled
// match, each case adjusts or replaces it, and a fresh Sender gives the command its own recording
// frame. The one sent frame, made readable by Show, must equal the case's text.
struct Sender {
    FakeCore core;
    FakeFrame frame;
    FakeSettings settings;
    ManualClock clock;
    ServerCommand command{core, frame, settings, clock};
};

// Each player has a different name and the carry-overs 3 and 17 differ, so fields swapped between
// seats or sides change the frame. Host, flag and table numbers are filled so that a leak would
// show.
Teams Match()
{
    Teams t;
    t.id = 31;
    t.host = "hostess";
    t.serverFlag = true;
    const char* home[4] = {"hn", "he", "hs", "hw"};
    const char* away[4] = {"an", "ae", "as", "aw"};
    for (int seat = 0; seat < 4; ++seat) {
        t.home.players[seat] = home[seat];
        t.away.players[seat] = away[seat];
    }
    t.home.tableNumber = 101;
    t.away.tableNumber = 102;
    t.home.carryOver = 3;
    t.away.carryOver = 17;
    return t;
}

TEST(TeamsMatchSetupCommand, SixteenFieldsInOrder)
{
    struct Case {
        const char* what;
        // Receives the filled match by reference; assigning Teams() discards all of it, which
        // leaves id 0 and eight empty name fields.
        std::function<void(Teams&)> change;
        const char* frame;
    };
    const Case cases[] = {
        {"a new match with the defaults", [](Teams& t) { t = Teams(); },
         "0|2046|0|12|1|2|||||||||0|0|0|0$"},
        {"players by side and seat, carry-overs, no table numbers", [](Teams&) {},
         "0|2046|31|12|1|2|hn|he|hs|hw|an|ae|as|aw|3|17|0|0$"},
        {"spectators kept from the closed table", [](Teams& t) { t.spectatorsAtClosedTable = false; },
         "0|2046|31|12|0|2|hn|he|hs|hw|an|ae|as|aw|3|17|0|0$"},
        {"boards, result mode and video", [](Teams& t) { t.boardsPerHalf = 32; t.resultMode = 0; t.videoMode = 1; },
         "0|2046|31|32|1|0|hn|he|hs|hw|an|ae|as|aw|3|17|0|1$"},
        {"the move for the second half", [](Teams& t) { t.secondHalf = true; },
         "0|2046|31|12|1|2|hn|he|hs|hw|an|ae|as|aw|3|17|1|0$"},
        {"a negative carry-over as given", [](Teams& t) { t.away.carryOver = -4; },
         "0|2046|31|12|1|2|hn|he|hs|hw|an|ae|as|aw|3|-4|0|0$"},
        {"control bytes in a name cannot add a field",
         [](Teams& t) { t.home.players[2] = std::string("x\x02y\x06z"); },
         "0|2046|31|12|1|2|hn|he|x y z|hw|an|ae|as|aw|3|17|0|0$"},
    };
    for (const Case& c : cases) {
        Sender s;
        Teams t = Match();
        c.change(t);
        EXPECT_TRUE(s.command.TeamsMatchSetup(t)) << c.what;
        // Stops here unless exactly one frame was sent, since back() on an empty container is
        // undefined.
        ASSERT_EQ(1u, s.frame.sent.size()) << c.what;
        EXPECT_EQ(c.frame, Show(s.frame.sent.back())) << c.what;
        // Sent as an ordinary command: nothing awaited.
        EXPECT_EQ(0, s.command.GetAwaitedCode()) << c.what;
    }
}

}  // namespace
