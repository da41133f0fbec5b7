// The chat's rules as tables: how incoming lines are headed, coloured and
// routed, private-window routing, not-delivered texts, the grid of private
// windows, the targets a user has and where a typed line goes.
#include "app/language.h"
#include "mainwindow/chatrouting.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Chat links as the headers hold them.
std::string U(const std::string& name)
{
    // A hex escape swallows every hex digit that follows it, so the literal must end it with a
    // character like $ or the @ of T(). The name is joined at run time: "bob", whose first letter
    // is a hex digit, would change the escape if it stood in the same literal. U("bob") gives byte
    // 2, "$bob", byte 2.
    return "\x02$" + name + "\x02";
}
std::string T(const std::string& name)
{
    return "\x02@" + name + "\x02";
}

// The expected headers and messages below are English texts, so the language is installed before
// each test body. gtest builds a new fixture object per test, so a test that compares texts has to
// be a TEST_F on this class. The ChatCells test compares none and does without it.
class ChatRules : public ::testing::Test {
protected:
    void SetUp() override { english.Install(); }
    Language english{1, 1};
};

// Each row feeds one line through RouteIncoming and checks all five results. The user is "me"
// throughout, so a row makes a line one's own, addressed to oneself or between others through its
// sender and receiver alone.
TEST_F(ChatRules, IncomingLinesAreHeadedColouredAndRouted)
{
    struct Case {
        const char* what;
        // The braces fill ChatLine in the order text, sender, receiver, table, channel, role. Two
        // strings or the two numbers swapped would still compile and test something else, so keep
        // to this order when adding rows.
        ChatLine line;
        bool director;
        bool inLobby;
        // Role and channel both decide the kind. Role 1 gives 6, role 2 gives 7 and role 4 gives
        // 0. With role 0 the channel decides: 3 on private channel 0, 5 on server channel 9, 7 on
        // channel 7, and 4 on the table and opponent channels. A role outranks the private
        // channel, so a private line from a teacher stays 6.
        int kind;
        std::string header;
        bool sound;
        // Remembering the sender and showing the private window are separate results. A line from
        // an opponent on channel 3 or 4 is remembered but opens no private window, while one's own
        // private line shows the window but is neither remembered nor sounded.
        bool remember;
        bool showPrivate;
    };
    // The rows come in groups: roles on the table channel, then the other public channels, then
    // private ones. Fallbacks have rows too: unknown role 3 is headed like role 0, while unknown
    // channel 42 gives an empty header yet still takes its kind from role 1. Role 8 replaces the
    // sender's name altogether.
    const Case cases[] = {
        {"table line", {"hi", "bob", "", "", 1, 0}, false, false, 4, U("bob"), false, false, false},
        {"teacher", {"hi", "tom", "", "", 1, 1}, false, false, 6, U("tom") + " [TE]", false, false, false},
        {"director", {"hi", "dan", "", "", 1, 2}, false, false, 7, U("dan") + " [TD]", false, false, false},
        {"commentator", {"hi", "cay", "", "", 1, 4}, false, false, 0, U("cay") + " [VG]", false, false, false},
        {"tournament: the word alone", {"hi", "x", "", "", 1, 8}, false, false, 4, "Tournament", false, false, false},
        {"unknown role", {"hi", "bob", "", "", 1, 3}, false, false, 4, U("bob"), false, false, false},
        {"spectators", {"hi", "bob", "", "", 2, 0}, false, false, 4, U("bob") + " to Spectators", false, false, false},
        {"explanation", {"1C = 3+", "bob", "me", "", 5, 0}, false, false, 4, U("bob") + " to opps + spectators",
         false, false, false},
        {"lobby seen in the lobby", {"hi", "bob", "", "T5", 6, 0}, false, true, 4, U("bob") + " at " + T("T5"), false,
         false, false},
        {"lobby seen at a table", {"hi", "bob", "", "T5", 6, 0}, false, false, 4, U("bob") + " to Lobby", false, false,
         false},
        {"everybody", {"hi", "dan", "", "", 8, 2}, false, false, 7, U("dan") + " [TD] to everybody", false, false, false},
        {"all spectators", {"hi", "bob", "", "", 10, 0}, false, false, 4, U("bob") + " to all spectators", false,
         false, false},
        {"server with a name", {"hi", "srv", "", "", 9, 0}, false, false, 5, U("srv"), true, false, false},
        {"server without a name", {"hi", "", "", "", 9, 0}, false, false, 5, "Server", true, false, false},
        {"unknown channel", {"hi", "bob", "", "", 42, 1}, false, false, 6, "", false, false, false},
        {"private to me", {"hi", "bob", "me", "T5", 0, 0}, false, false, 3, "Private from " + U("bob"), true, true,
         true},
        {"private to a director names the table", {"hi", "bob", "me", "T5", 0, 0}, true, false, 3,
         "Private from " + U("bob") + " at " + T("T5"), true, true, true},
        {"director without a table", {"hi", "bob", "me", "", 0, 0}, true, false, 3, "Private from " + U("bob"), true,
         true, true},
        {"private teacher keeps its kind", {"hi", "tom", "me", "", 0, 1}, false, false, 6,
         "Private from " + U("tom") + " [TE]", true, true, true},
        {"between two others", {"hi", "bob", "eve", "", 0, 0}, true, false, 3,
         "Private from " + U("bob") + " to " + U("eve"), true, true, true},
        {"my own private line", {"hi", "me", "eve", "", 0, 0}, false, false, 3, "Private to eve", false, false, true},
        {"left opponent", {"hi", "bob", "me", "", 3, 0}, false, false, 4, "Private from " + U("bob"), true, true,
         false},
        {"right opponent", {"hi", "bob", "me", "", 4, 0}, false, false, 4, "Private from " + U("bob"), true, true,
         false},
        {"to the director", {"hi", "bob", "me", "", 7, 0}, false, false, 7, "Private from " + U("bob"), true, true,
         true},
        {"to the director, seen by another", {"hi", "bob", "dan", "", 7, 0}, false, false, 7,
         "Private from " + U("bob") + " to " + U("dan") + " [TD]", true, true, true},
        {"names compare case-sensitively", {"hi", "Me", "eve", "", 0, 0}, false, false, 3,
         "Private from " + U("Me") + " to " + U("eve"), true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The facts are built anew for each row so that nothing carries over. tableInfo stays
        // unset here, so the rows that name T5 also check that a header is built without that
        // function.
        ChatFacts facts;
        facts.userName = "me";
        facts.directorRight = c.director;
        facts.inLobby = c.inLobby;
        // With the setting on, the sound column shows what the routing itself decides. The next
        // test covers the setting turned off.
        facts.privateSound = true;
        const ChatRoute route = chatrules::RouteIncoming(c.line, facts);
        EXPECT_EQ(c.kind, route.kind);
        EXPECT_EQ(c.header, route.header.utf8_string());
        EXPECT_EQ(c.sound, route.playSound);
        EXPECT_EQ(c.remember, route.rememberSender);
        EXPECT_EQ(c.showPrivate, route.showPrivate);
    }
}

TEST_F(ChatRules, LobbyLineNamesTheTableOfTheActivityAndSoundFollowsTheSetting)
{
    ChatFacts facts;
    facts.userName = "me";
    facts.inLobby = true;
    // The function knows T5 and answers with an empty string for any other table. The T6 check
    // below therefore makes sure that an empty answer adds nothing to the header, not even the
    // space that separates the details from the table link.
    facts.tableInfo = [](const std::string& name) { return name == "T5" ? std::string("[M 0-99 F]") : std::string(); };
    EXPECT_EQ(U("bob") + " at " + T("T5") + " [M 0-99 F]",
              chatrules::RouteIncoming({"hi", "bob", "", "T5", 6, 0}, facts).header.utf8_string());
    EXPECT_EQ(U("bob") + " at " + T("T6"),
              chatrules::RouteIncoming({"hi", "bob", "", "T6", 6, 0}, facts).header.utf8_string());

    // Despite its name the setting covers server lines as well: both lines below play a sound in
    // the table above and must be silent here.
    facts.privateSound = false;
    EXPECT_FALSE(chatrules::RouteIncoming({"hi", "bob", "me", "", 0, 0}, facts).playSound);
    EXPECT_FALSE(chatrules::RouteIncoming({"hi", "", "", "", 9, 0}, facts).playSound);
}

// RoutePrivate picks the window by its partner, the other person in the conversation. Its kinds
// differ from those of RouteIncoming: 4 is a line sent to me, 5 is my own and 7 is one between two
// other people.
TEST_F(ChatRules, PrivateLinesGoToThePartnersWindow)
{
    struct Case {
        const char* what;
        ChatLine line;
        std::string partner;
        int kind;
        // The header names the receiver when a line between others lands in the sender's window,
        // since the window itself does not tell it. In the receiver's window that part is left
        // out: bob to eve with role 1 goes to eve's window headed just with bob and his role.
        std::string header;
        // In each row this is true exactly when the sender is the window's partner. Between two
        // others it thus depends on which of the two windows was chosen.
        bool fromPartner;
    };
    const Case cases[] = {
        {"from the partner", {"hi", "bob", "me", "", 0, 0}, "bob", 4, U("bob"), true},
        {"my own line", {"hi", "me", "bob", "", 0, 0}, "bob", 5, U("me"), false},
        {"to me as director", {"hi", "bob", "me", "", 7, 0}, "bob", 4, U("bob") + " to TD", true},
        {"between others, channel 0 role 0: the sender's window", {"hi", "bob", "eve", "", 0, 0}, "bob", 7,
         U("bob") + " to " + U("eve"), true},
        {"between others with a role: the receiver's window", {"hi", "bob", "eve", "", 0, 1}, "eve", 7,
         U("bob") + " [TE]", false},
        {"between others on channel 7", {"hi", "bob", "dan", "", 7, 0}, "dan", 7, U("bob"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PrivateRoute route = chatrules::RoutePrivate(c.line, "me");
        EXPECT_EQ(c.partner, route.partner);
        EXPECT_EQ(c.kind, route.kind);
        EXPECT_EQ(c.header, route.header.utf8_string());
        EXPECT_EQ(c.fromPartner, route.fromPartner);
    }
}

TEST_F(ChatRules, NotDeliveredTextsAndExplanations)
{
    EXPECT_EQ("Your message was not delivered because the person you sent the message to currently has connection "
              "troubles.",
              chatrules::NotDeliveredText(4, "bob").utf8_string());
    EXPECT_EQ("bob is not present to receive your message.", chatrules::NotDeliveredText(5, "bob").utf8_string());
    EXPECT_EQ("Only players and commentators can send messages at a VuGraph table.",
              chatrules::NotDeliveredText(6, "bob").utf8_string());
    // Reasons outside 1 to 6 have no text. Both neighbours of the range and a negative number are
    // tried, and the empty result is what tells the caller's side that there is nothing to say.
    for (int reason : {0, 7, -1})
        EXPECT_EQ("", chatrules::NotDeliveredText(reason, "bob").utf8_string()) << reason;
    // find_first_of gives the index of the first space, so 0 would mean that a text starts with
    // one. This goes through all six known reasons, including 1 to 3, whose wording is not
    // compared above.
    for (int reason = 1; reason <= 6; ++reason)
        EXPECT_NE(0u, chatrules::NotDeliveredText(reason, "bob").find_first_of(' ')) << reason;

    // The call and its meaning are joined with " = ". Channel 5 is the one that the "Opps +
    // Spectators" target sends on and that RouteIncoming heads "to opps + spectators", so the
    // three have to change together.
    const ChatLine line = chatrules::ExplanationLine("1C", "3+ clubs", "bob", "me");
    EXPECT_EQ("1C = 3+ clubs", line.text);
    EXPECT_EQ("bob", line.sender);
    EXPECT_EQ("me", line.receiver);
    EXPECT_EQ(5, line.channel);
    EXPECT_EQ(0, line.role);
}

TEST_F(ChatRules, GridPlacesWindowsColumnByColumn)
{
    using chatrules::GridFacts;
    // The expected points follow from cells 400 wide and 300 high: 1600 / 400 gives 4 columns and
    // 900 / 300 gives 3 rows, 12 cells in all. Another display size here would change nearly every
    // number below.
    const wxSize display(1600, 900);
    // The first window: left of the main window, or below its top when
    // there is no room on the left.
    {
        GridFacts facts;
        // At x 300 a window 400 wide does not fit to the left, so it goes to x 10 and 60 below the
        // main window's top: (10, 160). At x 500 it fits, 500 - 400 = 100, and keeps the main
        // window's top.
        facts.mainWindow = wxPoint(300, 100);
        facts.display = display;
        wxPoint origin(-1, -1);
        EXPECT_EQ(wxPoint(10, 160), chatrules::GridPosition(0, facts, origin));
        EXPECT_EQ(wxPoint(10, 160), origin);
        facts.mainWindow = wxPoint(500, 100);
        EXPECT_EQ(wxPoint(100, 100), chatrules::GridPosition(0, facts, origin));
    }
    struct Case {
        const char* what;
        wxPoint cellZero;
        int cell;
        wxPoint expected;
    };
    // Cell n stands in column n / 3 and row n % 3, so cell 11 is at 3 * 400 = 1200 and 2 * 300 =
    // 600. Cell 12 starts over, shifted by 30. The origin (-50, -20) is first moved to (10, 60),
    // and cell 1 is 300 below it. From (1300, 700) no full cell fits, so the origin becomes 1600 -
    // 400 and 900 - 300 and the steps are subtracted. Past cell 11 the shift grows by 30 per cell,
    // so cell 13 is at 1200 + 60 and 600 + 60.
    const Case cases[] = {
        // From (0, 0): 4 columns x 3 rows, filled top to bottom.
        {"cell 0", {0, 0}, 0, {0, 0}},
        {"cell 1 below", {0, 0}, 1, {0, 300}},
        {"cell 3 next column", {0, 0}, 3, {400, 0}},
        {"cell 11 last", {0, 0}, 11, {1200, 600}},
        {"cell 12 second pass, offset", {0, 0}, 12, {30, 30}},
        {"origin clamped into the display", {-50, -20}, 1, {10, 360}},
        // One cell left: the grid runs backwards from the origin.
        {"reversed, cell 0", {1300, 700}, 0, {1200, 600}},
        {"reversed, cell 1", {1300, 700}, 1, {1200, 300}},
        {"reversed, cell 3", {1300, 700}, 3, {800, 600}},
        // Beyond the cells of the reversed grid: cascaded from cell 0.
        {"reversed, cell 12", {1300, 700}, 12, {1230, 630}},
        {"reversed, cell 13", {1300, 700}, 13, {1260, 660}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridFacts facts;
        facts.anyOccupied = true;
        facts.hasCellZero = true;
        facts.cellZero = c.cellZero;
        facts.display = display;
        // The origin passed in is not a usable point, so a right answer can come only from the
        // place of the window in cell 0.
        wxPoint origin(-1, -1);
        EXPECT_EQ(c.expected, chatrules::GridPosition(c.cell, facts, origin));
    }
    // Without a window in cell 0 the stored origin stays; a point inside
    // the active chat window leaves the window where the system puts it.
    GridFacts facts;
    facts.anyOccupied = true;
    facts.display = display;
    wxPoint origin(400, 300);
    EXPECT_EQ(wxPoint(400, 600), chatrules::GridPosition(1, facts, origin));
    facts.hasActive = true;
    // The rectangle spans x 350 to 750 and y 550 to 850, so it holds the point (400, 600) that the
    // call before returned. (-1, -1) is wxWidgets' default position, which leaves the placing to
    // the system.
    facts.active = wxRect(350, 550, 400, 300);
    EXPECT_EQ(wxPoint(-1, -1), chatrules::GridPosition(1, facts, origin));
    // A display smaller than one cell still gives a point.
    facts = GridFacts();
    facts.anyOccupied = true;
    // Neither 300 / 400 nor 200 / 300 leaves a whole cell, so a count of columns or rows taken by
    // plain division would be 0. The exact point does not matter, as long as it is not the default
    // position.
    facts.display = wxSize(300, 200);
    origin = wxPoint(0, 0);
    const wxPoint small = chatrules::GridPosition(2, facts, origin);
    EXPECT_NE(wxPoint(-1, -1), small);

    // The result is the smallest number from 0 up that is missing, not the count or the highest
    // plus one: {0, 2} gives the gap 1. The last list is written out of order on purpose to show
    // that order plays no part.
    EXPECT_EQ(0, chatrules::FirstFreeCell({}));
    EXPECT_EQ(1, chatrules::FirstFreeCell({0, 2}));
    EXPECT_EQ(3, chatrules::FirstFreeCell({2, 0, 1}));
}

// The cells of the private windows shown, as windows show, move and close:
// the smallest free cell, the place stored under it or else its grid point,
// and the place a window closes at saved under the cell it stands in.
TEST(ChatCells, WindowsTakeFreeCellsAndSaveTheirPlacesUnderThem)
{
    // Each cell's grid point is its own.
    const auto grid = [](int cell) { return wxPoint(1000 + cell, 500); };
    enum Op { SHOW, MOVE, CLOSE, STORED };
    struct Step {
        Op op;
        const char* name;  // (STORED: none)
        // MOVE and CLOSE do not read this field. A MOVE row holds 0 just to reach the place behind
        // it, even when the window stands in another cell.
        int cell;          // SHOW: the cell taken; STORED: the cell looked at
        wxPoint place;     // SHOW: where it goes; MOVE: where the user puts
                           // it; STORED: the place stored under the cell
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const wxPoint g0 = grid(0), g1 = grid(1), g2 = grid(2);
    // In the last case b closes in cell 1 at (300, 310), which is stored under 1. Since a is gone
    // too, b comes back in cell 0 at a's stored place, is moved to (70, 80) and closes there. That
    // must overwrite the entry of cell 0 and leave the one of cell 1 alone: places belong to
    // cells, not to names.
    const Case cases[] = {
        {"one after the other in cell 0, then three at once",
         {{SHOW, "gina", 0, g0}, {CLOSE, "gina"}, {SHOW, "harry", 0, g0}, {CLOSE, "harry"},
          {SHOW, "gina", 0, g0}, {SHOW, "harry", 1, g1}, {SHOW, "erin", 2, g2},
          {CLOSE, "gina"}, {CLOSE, "harry"}, {CLOSE, "erin"},
          {STORED, nullptr, 0, g0}, {STORED, nullptr, 1, g1}, {STORED, nullptr, 2, g2}}},
        {"a place the user gave is kept for the cell",
         {{SHOW, "ann", 0, g0}, {MOVE, "ann", 0, {50, 60}}, {CLOSE, "ann"}, {SHOW, "bob", 0, {50, 60}}}},
        {"a cell freed between others is taken first",
         {{SHOW, "a", 0, g0}, {SHOW, "b", 1, g1}, {SHOW, "c", 2, g2}, {CLOSE, "b"}, {SHOW, "d", 1, g1},
          {SHOW, "b", 3, grid(3)}}},
        {"a window shown again in another cell saves under that cell",
         {{SHOW, "a", 0, g0}, {SHOW, "b", 1, g1}, {MOVE, "b", 0, {300, 310}}, {CLOSE, "a"}, {CLOSE, "b"},
          {SHOW, "b", 0, g0}, {MOVE, "b", 0, {70, 80}}, {CLOSE, "b"},
          {STORED, nullptr, 0, {70, 80}}, {STORED, nullptr, 1, {300, 310}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        chatrules::ChatCells cells;
        std::map<int, wxPoint> stored;  // "ChatPos<cell>"
        // An entry stays in the map after CLOSE, like a window that is hidden and shown again. Its
        // old cell and place are still in it, so SHOW has to replace both; a cell kept from the
        // last time would save the place under the wrong number.
        struct Window {
            int cell = -1;
            wxPoint at;
        };
        std::map<std::string, Window> windows;
        int stepNumber = 0;
        for (const Step& step : c.steps) {
            SCOPED_TRACE("step " + std::to_string(++stepNumber));
            switch (step.op) {
            case SHOW: {
                Window& window = windows[step.name];
                // Take chooses the cell and asks two functions about it. The first looks for a
                // stored place, moves the window there and reports whether it found one; the
                // second supplies the grid point when nothing is stored. The answer carries the
                // cell and which of the two ways applied.
                const chatrules::CellPlace place = cells.Take(
                    [&](int cell) {
                        const auto found = stored.find(cell);
                        if (found != stored.end())
                            window.at = found->second;
                        return found != stored.end();
                    },
                    [&](int cell) {
                        // While the grid is asked, the cell must not count as taken yet.
                        // GridPosition handles the first window differently from later ones, so
                        // the window being placed must not be mistaken for one already there.
                        EXPECT_EQ(0u, cells.Taken().count(cell)) << "the grid asked with the cell taken";
                        return grid(cell);
                    });
                window.cell = place.cell;
                // With a stored place the first function has already set the window's position,
                // and the point must not overwrite it.
                if (!place.stored)
                    window.at = place.point;
                EXPECT_EQ(step.cell, window.cell) << step.name;
                EXPECT_EQ(step.place, window.at) << step.name;
                break;
            }
            case MOVE: windows[step.name].at = step.place; break;
            case CLOSE: {
                const Window& window = windows[step.name];
                // Free hands the cell to the function that saves the place, so the number used for
                // saving is the one being released. Afterwards the cell has to be free for the
                // next SHOW.
                cells.Free(window.cell, [&](int cell) { stored[cell] = window.at; });
                EXPECT_EQ(0u, cells.Taken().count(window.cell)) << step.name << "'s cell still taken";
                break;
            }
            case STORED:
                // This has to be an ASSERT: with a missing entry, the stored[] below would quietly
                // insert a default point and compare against that.
                ASSERT_EQ(1u, stored.count(step.cell));
                EXPECT_EQ(step.place, stored[step.cell]) << "under cell " << step.cell;
                break;
            }
        }
    }
}

// Flattens the targets to strings such as "Lobby=6", so that one comparison covers texts,
// channels, number and order, and a failure prints readable lists.
std::vector<std::string> Texts(const std::vector<chatrules::ChatTarget>& targets)
{
    std::vector<std::string> out;
    for (const auto& t : targets)
        out.push_back(t.text.utf8_string() + "=" + std::to_string(t.channel));
    return out;
}

TEST_F(ChatRules, TargetsFollowSeatRightsAndActivity)
{
    struct Case {
        const char* what;
        // In order: chair, table chat allowed, lobby chat allowed, tournament, director's right,
        // level. Chairs 0 to 2 in the rows are seats, 4 is a spectator, 5 a visitor and -1 the
        // lobby. The chair outweighs the table permission: in the lobby no table targets appear
        // although it is set.
        chatrules::TargetFacts facts;
        std::vector<std::string> targets;
        // An index into the list, so it depends on the order of the targets; -1 stands for an
        // empty list. A spectating director starts on entry 1, "Table", where a plain spectator
        // starts on entry 0, "Spectators".
        int selected;
    };
    const std::vector<std::string> seat = {"Table=1",         "Spectators=2",        "Left opponent=3",
                                           "Right opponent=4", "Opps + Spectators=5", "Lobby=6"};
    // The first list is taken by value, so seat itself stays unchanged for the rows that follow.
    auto plus = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Case cases[] = {
        {"seated", {2, true, true, false, false, 0}, seat, 0},
        {"seated in a tournament", {0, true, true, true, false, 0}, plus(seat, {"Tourn. Director=7"}), 0},
        {"seated director", {1, true, true, false, true, 0}, plus(seat, {"Everybody=8", "All spectators=10"}), 0},
        {"level 40 without the right", {1, true, true, false, false, 40},
         plus(seat, {"Everybody=8", "All spectators=10"}), 0},
        {"spectator", {4, true, true, false, false, 0}, {"Spectators=2", "Table=1", "Lobby=6"}, 0},
        {"spectating director: second entry", {4, true, true, false, true, 0},
         {"Spectators=2", "Table=1", "Lobby=6", "Everybody=8", "All spectators=10"}, 1},
        {"visitor without table chat", {5, false, true, false, false, 0}, {"Lobby=6"}, 0},
        {"visitor without either", {5, false, false, false, false, 0}, {}, -1},
        {"in the lobby", {-1, true, true, false, false, 0}, {"Lobby=6"}, 0},
        {"lobby chat denied", {-1, true, false, false, false, 0}, {}, -1},
        {"director alone in the lobby", {-1, true, false, false, true, 0}, {"Everybody=8", "All spectators=10"}, 0},
        {"spectating director with one entry", {4, false, false, false, false, 0}, {"Spectators=2"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto targets = chatrules::BuildTargets(c.facts);
        EXPECT_EQ(c.targets, Texts(targets));
        EXPECT_EQ(c.selected, chatrules::DefaultTarget(targets.size(), c.facts.directorRight, c.facts.chair));
    }
    // A spectating director would get entry 1, but with a single target that index lies outside
    // the list, so 0 is expected.
    EXPECT_EQ(0, chatrules::DefaultTarget(1, true, 4)) << "never past the last entry";
}

TEST_F(ChatRules, TypedLinesGoToTheirTarget)
{
    const auto seated = chatrules::BuildTargets({0, true, true, false, false, 0});
    const auto lobby = chatrules::BuildTargets({-1, true, true, false, false, 0});
    struct Case {
        const char* what;
        // The rows share the two lists built above through pointers; null stands for an empty
        // list, which is put in when the row is run.
        const std::vector<chatrules::ChatTarget>* targets;
        const char* target;
        chatrules::SendFacts facts;
        bool send;
        int channel;
        std::string receiver;
        std::string refusal;
    };
    const chatrules::SendFacts north{"me", 0, false, "east", "west"};
    const chatrules::SendFacts alone{"me", 0, false, "", ""};
    // Both opponents are named here although chair 4 is no seat. The refusal in its row therefore
    // comes from the chair and not from a missing name.
    const chatrules::SendFacts watching{"me", 4, false, "east", "west"};
    const chatrules::SendFacts inLobby{"me", -1, true, "", ""};
    // A text that matches no target is taken as a person's name: "  bob " is trimmed and goes to
    // bob on channel 0. Comparison with one's own name ignores case here, so " ME" is refused,
    // whereas RouteIncoming treats "Me" and "me" as two people. The lobby entry carries channel 6,
    // but from inside the lobby the line goes out on channel 1.
    const Case cases[] = {
        {"table", &seated, "Table", north, true, 1, "", ""},
        {"matching ignores case", &seated, "table", north, true, 1, "", ""},
        {"spectators", &seated, "Spectators", north, true, 2, "", ""},
        {"left opponent", &seated, "Left opponent", north, true, 3, "east", ""},
        {"right opponent", &seated, "Right opponent", north, true, 4, "west", ""},
        {"no left opponent", &seated, "Left opponent", alone, false, 3, "", "MSG_NO_LEFT_OPPONENT"},
        {"no right opponent", &seated, "Right opponent", alone, false, 4, "", "MSG_NO_RIGHT_OPPONENT"},
        {"not seated has no opponent", &seated, "Left opponent", watching, false, 3, "", "MSG_NO_LEFT_OPPONENT"},
        {"explanation", &seated, "Opps + Spectators", north, true, 5, "", ""},
        {"lobby at a table", &seated, "Lobby", north, true, 6, "", ""},
        {"lobby from the lobby goes as table", &lobby, "Lobby", inLobby, true, 1, "", ""},
        {"a typed name", &seated, "  bob ", north, true, 0, "bob", ""},
        {"oneself, any case", &seated, " ME", north, false, 0, "", "MSG_MESSAGE_TO_SELF"},
        {"empty list, typed name", nullptr, "bob", inLobby, true, 0, "bob", ""},
    };
    const std::vector<chatrules::ChatTarget> none;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const chatrules::SendTarget out = chatrules::ResolveTarget(c.target, c.targets ? *c.targets : none, c.facts);
        EXPECT_EQ(c.send, out.send);
        // Channel and receiver matter just for a line that is sent. The channels in the refused
        // rows are not compared.
        if (c.send) {
            EXPECT_EQ(c.channel, out.channel);
            EXPECT_EQ(c.receiver, out.receiver);
        }
        // The refusal is a message name or null when there is none. Null is turned into an empty
        // string first, because comparing a std::string with a null pointer is undefined.
        EXPECT_EQ(c.refusal, out.refusal ? out.refusal : "");
    }
}

}  // namespace
