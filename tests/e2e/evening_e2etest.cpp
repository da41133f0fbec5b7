// A whole evening with the real program against the scripted game server, as
// a player spends it: log on, the lobby with several activities, another
// activity opened and left, a table joined, a seat taken, a line to the
// table and a private answer, the partner's convention card accepted, one
// no trump bid alerted with its explanation, the board played with the mouse
// until the declarer claims the last trick and both defenders accept, a
// new-board vote answered, the board's field and another table's game looked
// at in the board-results window, the table left, a contact's location looked up and gone to, one option
// changed, and the log-off. Every frame the client sends is checked where
// the server receives it, the table through the program's account of its
// windows (TOLVENMARK_TABLE_TO_LOG), and the log holds no error at the end.
//
// The server deals as a game server does: each player his own hand only, the
// dummy's hand shown after the opening lead. The user declares the first
// board, playing the dummy's cards with the mouse, and defends the second:
// he passes, leads, sees the dummy, and answers the declarer's claim in a
// window that leaves his hand and the dummy's in sight; that board's play
// record comes before its result. The same evening runs in the diagram view.
//
// The last test spends the same evening with the connection dropped in the
// middle of a trick: the client logs on again by itself, the server sends the
// table and the board so far again, and the board goes on to its end with no
// call or card lost.
//
// Runs under a window manager (openbox) on the test's display: menus,
// the floating bidding box and the private chat window behave as on a
// user's desktop. Keys and clicks go through the display's test extension.
#include "support/desktop.h"
#include "support/requiremanager.h"
#include "support/e2esetup.h"
#include "support/e2etable.h"

#include <gtest/gtest.h>

// After the test framework: the X headers define names such as None.
#include "support/xkeyboard.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using Frame = ScriptedServer::ClientFrame;

namespace {

constexpr int CMD_CHAT = 2;
constexpr int CMD_LOGIN = 9;
constexpr int CMD_PLAY_CARD = 11;
constexpr int CMD_SIT = 14;
constexpr int CMD_VIEW_TABLE_USERS = 17;
constexpr int CMD_CLAIM = 20;
constexpr int CMD_CLAIM_RESPONSE = 21;
constexpr int CMD_LOGOUT = 25;
constexpr int CMD_SEARCH_USER = 34;
constexpr int CMD_HISTORY_RESULT = 41;
constexpr int CMD_TABLE_JOIN_BY_ID = 66;
constexpr int CLI_VIEW_TABLES = 2025;
constexpr int CLI_CONVENTIONCARD_GET = 2033;
constexpr int CLI_CONVENTIONCARD_PLAY = 2036;
constexpr int CLI_ACTIVITY_LIST = 2042;
constexpr int CLI_VOTE_RESPONSE = 2040;
constexpr int CLI_BID = 2045;

// A row of the server's table list: number, host, scoring, mode, value,
// lowest, highest, undo, players, total, status, vugraph, group, carousel, video.
std::string Row(int number, const std::string& host, int players)
{
    return std::to_string(number) + "|" + host + "|1|2|1|1|12|1|" + std::to_string(players) + "|4||0||0|0";
}

const std::string kEveningTables = "1025|20~" + Row(1, "^LOBBY^", 9) + "~" + Row(5, "north", 3) + "~" +
                                   Row(8, "pete", 4) + "~" + Row(11, "rosa", 2);

// The contact list the server sends after each log-on: dora, present.
const std::string kContacts = "1018|1~dora|1|1|0|1|partner on tuesdays";

// North holds the spades, East the hearts, South (the user) the diamonds,
// West the clubs: in no trump West wins every trick with his clubs.
std::string Deal()
{
    std::string deal;
    for (int i = 1; i <= 52; ++i)
        deal += static_cast<char>('A' + i);
    return deal;
}

std::string Rank(int t) { return std::string(1, "AKQJT98765432"[t]); }

// The cards of the first `count` plays in the order West, North, East,
// South of each trick, as a restored board's play text spells them.
std::string PlayText(int count)
{
    std::string text;
    for (int n = 0; n < count; ++n) {
        const int t = n / 4;
        const int index = n % 4 == 0 ? 40 + t : n % 4 == 1 ? 1 + t : n % 4 == 2 ? 14 + t : 27 + t;
        text += static_cast<char>('A' + index);
    }
    return text;
}


// The keys and values of one section of the settings file.
std::map<std::string, std::string> SettingsSection(const ProgramRunner& program, const std::string& section)
{
    std::ifstream in(program.ConfigDir() + "/tolvenmark/tolvenmark.conf");
    std::map<std::string, std::string> values;
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '[') {
            inside = line == "[" + section + "]";
            continue;
        }
        const std::size_t eq = line.find('=');
        if (inside && eq != std::string::npos)
            values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return values;
}

// One evening: the server's script and the user's hands on keyboard and
// mouse. With `dropInPlay` the server drops the connection after West's lead
// to the seventh trick and, once the client has logged on again, sends the
// table and the board so far again.
class Evening {
public:
    explicit Evening(bool dropInPlay, int viewStyle = 0) : drop(dropInPlay), viewMode(viewStyle) {}

    void Run()
    {
        XKeyboard pointer;
        if (!pointer.Available() || !pointer.CanType())
            GTEST_SKIP() << "no display or no test extension";
        if (!desktop.Available() || !desktop.CanType())
            GTEST_SKIP() << "no display with a test keyboard (scripts/install-deps)";
        START_WINDOW_MANAGER(desktop);
        Script();
        server.Start();
        WriteTestSettings(program, "[Preferences]\nAutoShowTables=1\nAutoShowChat=1\nViewMode=" + std::to_string(viewMode) +
                                       "\n[FormSettings]\nsplitTable=660\n");
        program.SetEnv("TOLVENMARK_TABLE_TO_LOG", "1");
        if (drop)
            program.SetEnv("TOLVENMARK_TIME_SCALE", "4");
        ASSERT_TRUE(program.Start(LogOnArgs("alice", server.Port())));
        auto state = [&] { return Describe(server, program); };

        // The lobby: the activities and the evening's tables.
        const Window tables = desktop.WaitFor("Tables", true, 20s);
        ASSERT_NE(0u, tables) << program.Log();
        ASSERT_TRUE(WaitPhase(1)) << state();
        // The activity list has the keyboard: afternoon, [Evening pairs],
        // Knock-out, Spring cup. Down opens the knock-out, Up comes back.
        pointer.Focus(tables);
        pointer.Press(XK_Down);
        ASSERT_TRUE(WaitPhase(2)) << state();
        pointer.Press(XK_Up);
        ASSERT_TRUE(WaitPhase(3)) << state();
        // Tab, Down: north's table and its users; Return joins it.
        pointer.Press(XK_Tab);
        pointer.Press(XK_Down);
        ASSERT_TRUE(WaitPhase(4)) << state();
        pointer.Press(XK_Return);
        ASSERT_TRUE(WaitPhase(5)) << state();
        ASSERT_TRUE(program.WaitForLog("User list: ", 10s)) << state();
        // The tables window goes; the main window has the keyboard.
        pointer.Close(tables);
        const Desktop::Window main =
            MainWindowOrEvidence(desktop.WaitFor("Tolvenmark - alice", false, 10s), program, "Tolvenmark - alice");
        ASSERT_NE(0u, main) << state();
        ASSERT_TRUE(desktop.WaitActive(main)) << state();

        // Location > Sit > South.
        ASSERT_TRUE(desktop.MenuPath("lis")) << "the menu did not open" << state();
        ASSERT_TRUE(WaitPhase(6)) << state();
        ASSERT_TRUE(program.WaitForLog("You are now south at this table.", 10s)) << state();

        // A line to the table from the chat input of the main window.
        desktop.Type("have fun");
        desktop.Key("Return");
        ASSERT_TRUE(WaitPhase(7)) << state();
        // dora's private line opens her window; the answer goes to her alone.
        const Window privateWindow = desktop.WaitFor("dora", true, 10s);
        ASSERT_NE(0u, privateWindow) << state();
        pointer.Focus(privateWindow);
        desktop.Type("at north");
        desktop.Key("Return");
        ASSERT_TRUE(WaitPhase(8)) << state();
        Screenshot(viewMode == 1 ? "evening-private-chat-diagram.png" : "evening-private-chat.png");

        // The partner's convention card is offered in the table centre.
        std::string table = WaitForTable(program, "[card choice: ");
        ASSERT_NE(std::string::npos, table.find("[card choice: Do you want to play the convention card of north? accept@"))
            << table << state();
        int x = 0, y = 0;
        ASSERT_TRUE(Where(table, "accept", x, y)) << table;
        pointer.Click(x, y);
        ASSERT_TRUE(WaitPhase(9)) << state();
        EXPECT_TRUE(program.WaitForLog("north-alice will play the convention card of north.", 10s)) << state();

        // The board: one no trump.
        table = WaitForTable(program, "[box: ");
        ASSERT_NE(std::string::npos, table.find("[S alice: DA@")) << table << state();
        EXPECT_EQ(std::string::npos, table.find("[N north: SA")) << table;  // only the own hand is dealt
        // 1NT chosen with a click, its explanation typed into the box, and
        // the call sent alerted with "OK + Alert", each clicked where an
        // account written after the click before says (the call selected
        // changes the box's buttons).
        ASSERT_TRUE(Where(table, "1N", x, y)) << table;
        const std::size_t beforeCall = TablesWritten(program);
        pointer.Click(x, y);
        table = WaitForTableAfter(program, beforeCall, "selected=1N");
        ASSERT_NE(std::string::npos, table.find("selected=1N")) << table << state();
        ASSERT_TRUE(Where(table, "Explanation", x, y)) << table;
        pointer.Click(x, y);
        // The keys once the program says the explanation has the keyboard:
        // the click that gives it may still be held by the window manager
        // (the box had no keyboard before the click on the call) while a
        // key typed now goes to the call's cell.
        table = WaitForTable(program, "keyboard=Explanation");
        ASSERT_NE(std::string::npos, table.find("keyboard=Explanation")) << table << state();
        desktop.Type("strong");
        ASSERT_TRUE(Where(table, "Alert", x, y)) << table;
        pointer.Click(x, y);
        // The lead, then the dummy's hand from the server.
        table = WaitForTable(program, "[N north: SA@");
        ASSERT_NE(std::string::npos, table.find("[play: W:CA]")) << table << state();
        if (!drop) {
            Screenshot(viewMode == 1 ? "evening-dummy-after-lead-diagram.png" : "evening-dummy-after-lead.png");
        }
        const std::string auction = Calls(table);
        EXPECT_EQ(0u, auction.find("1")) << auction;
        EXPECT_NE(std::string::npos, table.find("[N north: SA@")) << table;  // dummy face up

        // Twelve tricks with the mouse, then the claim of the last. A hand
        // takes no second click within 700 ms of its last one: each card
        // is clicked once the program says its hand takes clicks, and a
        // click it did not take fails the test.
        auto clickCard = [&](const std::string& hand, int atX, int atY, const std::string& shown) {
            if (!TakesClicks(WaitForTable(program, [&](const std::string& t) { return TakesClicks(t, hand); }), hand))
                return false;
            pointer.Click(atX, atY);
            return program.WaitForLog(shown, 10s);
        };
        for (int t = 0; t < 12; ++t) {
            SCOPED_TRACE("trick " + std::to_string(t + 1));
            if (drop && t == 6) {
                // The connection goes after West's lead; the client logs on
                // again and the server sends the table and the board again.
                ASSERT_TRUE(WaitPhase(20, 30s)) << state();
                ASSERT_TRUE(program.WaitForLog("The connection to Tolvenmark was lost.", 10s)) << state();
                // The log-on shows the tables window again; the player closes
                // it, as after the first log-on (where the desktop stacks it
                // depends on the moment, and over the table it takes the
                // clicks meant for the cards).
                const Window tablesAgain = desktop.WaitFor("Tables", true, 10s);
                ASSERT_NE(0u, tablesAgain) << state();
                pointer.Close(tablesAgain);
                ASSERT_TRUE(desktop.WaitGone("Tables")) << state();
                table = WaitForTable(program, "[tricks: ", 10s);
                // The board so far, then the dummy's hand shown again.
                table = WaitForTable(program, "[N north: S8@", 15s);
            }
            table = WaitForTable(program, "[play: W:C" + Rank(t) + "]");
            ASSERT_NE(std::string::npos, table.find("[play: W:C" + Rank(t) + "]")) << table << state();
            if (drop && t == 6) {
                // Nothing lost: the whole auction, six tricks and the lead.
                EXPECT_EQ(auction, Calls(table)) << table;
                EXPECT_EQ(std::string::npos, table.find("[S alice: DA")) << table;
                EXPECT_NE(std::string::npos, table.find("[S alice: D8@")) << table;
                EXPECT_NE(std::string::npos, table.find("[N north: S8@")) << table;
            }
            ASSERT_TRUE(Where(table, "S" + Rank(t), x, y)) << table;  // dummy's spade
            const std::string twoCards = "[play: N:S" + Rank(t) + " E:H" + Rank(t) + " W:C" + Rank(t) + "]";
            ASSERT_TRUE(clickCard("N", x, y, twoCards)) << LastTable(program) << state();
            table = LastTable(program);
            ASSERT_TRUE(Where(table, "D" + Rank(t), x, y)) << table;  // South's diamond
            const std::string trick =
                "[play: N:S" + Rank(t) + " E:H" + Rank(t) + " S:D" + Rank(t) + " W:C" + Rank(t) + "]";
            ASSERT_TRUE(clickCard("S", x, y, trick)) << LastTable(program) << state();
        }
        // The declarer claims the last trick (F2, the dialog's choice, OK).
        ASSERT_TRUE(WaitPhase(10)) << state();
        ASSERT_TRUE(desktop.WaitActive(main)) << state();
        desktop.Key("F2");
        const Desktop::Window claim = desktop.WaitFor("Claiming", true, 10s);
        ASSERT_NE(0u, claim) << state();
        ASSERT_TRUE(desktop.WaitActive(claim)) << state();
        desktop.Key("Return");
        ASSERT_TRUE(WaitPhase(11)) << state();
        EXPECT_TRUE(program.WaitForLog("The claim is accepted by both opponents.", 10s)) << state();

        ASSERT_TRUE(WaitPhase(17)) << state();
        if (!drop) {
            // West asks for a new board: the vote window, Alt+Y answers yes.
            const Desktop::Window vote = desktop.WaitFor("New board request", true, 10s);
            ASSERT_NE(0u, vote) << state();
            // It comes with the server's news, not at the user's word: the
            // keyboard stays where he had it until he gives it the window.
            pointer.Focus(vote);
            ASSERT_TRUE(desktop.WaitActive(vote)) << state();
            desktop.Key("y", false, false, true);
            ASSERT_TRUE(WaitPhase(18)) << state();
            ASSERT_TRUE(desktop.WaitGone("New board request", 10s)) << state();
        }

        // The played board in the board-results window (F7), which the
        // server's result of the board fills.
        ASSERT_TRUE(desktop.WaitActive(main)) << state();
        desktop.Key("F7");
        const Desktop::Window results = desktop.WaitFor("Board Results - ", false, 10s);
        ASSERT_NE(0u, results) << state();
        EXPECT_EQ("Board Results - Match Points 7", desktop.Title(results));
        Screenshot("evening-board-results.png");
        if (!drop) {
            // The field page: the other row is rosa's game, whose record the
            // client asks for before the detail page shows it (the result
            // has only her name).
            EXPECT_LT(reached.load(), 19) << "a record was asked before the detail page";
            ASSERT_TRUE(desktop.WaitActive(results)) << state();
            // A click on the page's tab opens the field, once the desktop and
            // the program are done placing the window.
            ASSERT_GT(desktop.SettledFrame(results).width, 0) << state();
            const Desktop::Rect area = desktop.ClientRect(results);
            pointer.Click(area.x + 71, area.y + 20);
            Screenshot("evening-board-field.png");
            // The field is sorted by score: rosa's row (+90) is the first,
            // the user's (-300, selected) the second. A double click on
            // rosa's row shows her game.
            pointer.DoubleClick(area.x + 100, area.y + 45);
            ASSERT_TRUE(WaitPhase(19)) << state();
            // Shown once the program has read the server's answer: a key
            // before then closes a window that the answer shows again.
            ASSERT_TRUE(program.WaitForLog("Board results show the game of board 7: ann, bob, rosa, dan.", 10s))
                << state();
            ASSERT_TRUE(desktop.PingAnswered(results)) << state();
            EXPECT_EQ("Board Results - Match Points 7", desktop.Title(results));
            Screenshot("evening-board-detail.png");
        }
        // F7 closes the window that has the keyboard.
        ASSERT_TRUE(desktop.WaitActive(results)) << "active: " << desktop.Title(desktop.Active()) << state();
        desktop.Key("F7");
        ASSERT_TRUE(desktop.WaitGone("Board Results - Match Points 7", 10s)) << state();
        if (!drop) {
            ASSERT_TRUE(desktop.WaitActive(main)) << state();
            Defend(pointer, main, clickCard);
        }

        // Location > Leave Table.
        ASSERT_TRUE(desktop.WaitActive(main)) << state();
        ASSERT_TRUE(desktop.MenuPath("ll")) << "the menu did not open" << state();
        ASSERT_TRUE(WaitPhase(12)) << state();
        ASSERT_TRUE(program.WaitForLog("You have left the table.", 10s)) << state();

        // The contacts window: dora's location is asked for and gone to.
        desktop.Key("F9");
        const Window contacts = desktop.WaitFor("Contacts", true, 10s);
        ASSERT_NE(0u, contacts) << state();
        pointer.Focus(contacts);
        // The keys go to the window once it has the keyboard (a loaded
        // machine gives it later).
        ASSERT_TRUE(desktop.WaitActive(contacts)) << state();
        // The toolkit gives the list the keyboard once it has handled the
        // window's activation: two round trips, the second one asked once
        // the first was read with the activation before it.
        ASSERT_TRUE(desktop.PingAnswered(contacts)) << state();
        ASSERT_TRUE(desktop.PingAnswered(contacts)) << state();
        // Down puts the list's cursor on her row, Control+Space selects it.
        // Each answer to the location's question is handled (the button that
        // goes there is enabled) once the program says so.
        const std::string located = "Location of 'dora': ";
        desktop.Key("Down");
        desktop.Key("space", true);
        ASSERT_TRUE(WaitPhase(13)) << state();
        ASSERT_TRUE(program.WaitForLog(located, 10s, 1)) << state();
        // The message field takes the keyboard: the location is asked anew.
        desktop.Key("Tab");
        ASSERT_TRUE(WaitPhase(14)) << state();
        ASSERT_TRUE(program.WaitForLog(located, 10s, 2)) << state();
        // The location's button goes to her table.
        desktop.Key("Tab");
        desktop.Key("space");
        ASSERT_TRUE(WaitPhase(15)) << state();

        // One option changed in the options dialog (Club > Options).
        const auto before = SettingsSection(program, "Preferences");
        ASSERT_TRUE(desktop.WaitActive(main)) << state();
        ASSERT_TRUE(desktop.MenuPath("co")) << "the menu did not open" << state();
        const Desktop::Window options = desktop.WaitFor("Options", true, 10s);
        ASSERT_NE(0u, options) << state();
        ASSERT_TRUE(desktop.WaitActive(options)) << state();
        // A click on "Four colour deck" of the first page, then OK: once the
        // desktop and the program are done sizing the window (its pages are
        // laid out only at their whole size).
        ASSERT_GT(desktop.SettledFrame(options).width, 0) << state();
        const Desktop::Rect area = desktop.ClientRect(options);
        pointer.Click(area.x + 133, area.y + 360);
        desktop.Key("Return");
        ASSERT_TRUE(desktop.WaitGone("Options", 10s)) << state();
        // The settings file is written at once with the changed preference.
        const std::string fourColours = "dword:00000001";
        EXPECT_NE(fourColours, before.count("FourColourDeck") ? before.at("FourColourDeck") : "");
        std::string written;
        const auto settingsEnd = std::chrono::steady_clock::now() + 5s;
        while (written != fourColours && std::chrono::steady_clock::now() < settingsEnd) {
            std::this_thread::sleep_for(100ms);
            const auto now = SettingsSection(program, "Preferences");
            written = now.count("FourColourDeck") ? now.at("FourColourDeck") : "";
        }
        EXPECT_EQ(fourColours, written);

        // Club > Leave: the log-off.
        ASSERT_TRUE(desktop.WaitActive(main)) << state();
        ASSERT_TRUE(desktop.MenuPath("cl")) << "the menu did not open" << state();
        ASSERT_TRUE(WaitPhase(16)) << state();
        EXPECT_TRUE(program.WaitForLog("You have left Tolvenmark.", 10s)) << state();
        ASSERT_TRUE(server.WaitDone(20s)) << state();

        CheckFrames();
        EXPECT_EQ(std::string::npos, program.Log().find("ERROR")) << program.Log();
        program.Signal(SIGTERM);
        EXPECT_EQ(0, program.Wait(20s)) << program.Log();
    }

private:
    // Board 8 as a defender: a pass, the lead, the dummy shown after it, the
    // declarer's claim answered in a window that leaves the user's hand and
    // the dummy's in sight, and the board's result line.
    template <typename ClickCard>
    void Defend(XKeyboard& pointer, Desktop::Window main, ClickCard& clickCard)
    {
        auto state = [&] { return Describe(server, program); };
        readyToDefend = true;
        std::string table = WaitForTable(program, "[box: ");
        ASSERT_NE(std::string::npos, table.find("[S alice: DA@")) << table << state();
        EXPECT_EQ(std::string::npos, table.find("[W west: CA")) << table;  // not dealt to the user
        int x = 0, y = 0;
        ASSERT_TRUE(Where(table, "P", x, y)) << table;
        pointer.DoubleClick(x, y);
        ASSERT_TRUE(WaitPhase(21)) << state();
        // The user leads the ace of diamonds once the auction is over; then
        // the dummy shows.
        auto auctionOver = [](const std::string& now) {
            std::istringstream calls(Calls(now));
            int count = 0;
            for (std::string call; calls >> call;)
                ++count;
            return count == 4 && now.find("[box: ") == std::string::npos;
        };
        table = WaitForTable(program, auctionOver);
        ASSERT_TRUE(auctionOver(table)) << table;
        ASSERT_TRUE(Where(table, "DA", x, y)) << table;
        ASSERT_TRUE(clickCard("S", x, y, "[W west: CA@")) << LastTable(program) << state();
        ASSERT_TRUE(WaitPhase(22)) << state();
        table = WaitForTable(program, "[W west: CK@");
        ASSERT_NE(std::string::npos, table.find("[W west: CK@")) << table << state();

        // The claim: its window covers none of the user's cards nor the dummy's.
        const Desktop::Window claim = desktop.WaitFor("Claim", true, 15s);
        ASSERT_NE(0u, claim) << state();
        ASSERT_GT(desktop.SettledFrame(claim).width, 0) << state();
        Screenshot(viewMode == 1 ? "evening-defender-claim-diagram.png" : "evening-defender-claim.png");
        const Desktop::Rect placed = desktop.FrameRect(claim);
        const Desktop::Rect inside = desktop.ClientRect(main);
        EXPECT_GE(placed.x, inside.x);
        EXPECT_GE(placed.y, inside.y);
        EXPECT_LE(placed.Right(), inside.Right());
        EXPECT_LE(placed.Bottom(), inside.Bottom());
        // The first trick whole: twelve cards left in each hand.
        table = WaitForTable(program, "[play: N:SA E:HA S:DA W:CA]");
        int cardsSeen = 0;
        for (const char* hand : {"S alice", "W west"}) {
            std::istringstream cards(Section(table, hand));
            std::string card;
            while (cards >> card) {
                if (!Where(card, card.substr(0, card.find('@')), x, y))
                    continue;
                ++cardsSeen;
                EXPECT_FALSE(x >= placed.x && x < placed.Right() && y >= placed.y && y < placed.Bottom())
                    << card << " is under the claim window";
            }
        }
        EXPECT_EQ(24, cardsSeen) << table;
        // Alt+A accepts.
        pointer.Focus(claim);
        ASSERT_TRUE(desktop.WaitActive(claim)) << state();
        desktop.Key("a", false, false, true);
        ASSERT_TRUE(WaitPhase(23)) << state();
        EXPECT_TRUE(program.WaitForLog("The claim is accepted by both opponents.", 10s)) << state();
        // The result line names board 8 and its match points, though its
        // play record came first.
        ASSERT_TRUE(program.WaitForLog("Board 8, ", 10s)) << state();
        const std::string log = program.Log();
        const std::size_t at = log.find("Board 8, ");
        const std::string line = log.substr(at, log.find('\n', at) - at);
        EXPECT_NE(std::string::npos, line.find("[25.00%]")) << line;
        const Desktop::Window results = desktop.WaitFor("Board Results - Match Points 8", true, 10s);
        ASSERT_NE(0u, results) << state();
        // It comes with the server's result, not at the user's word: he
        // gives it the keyboard.
        pointer.Focus(results);
        ASSERT_TRUE(desktop.WaitActive(results)) << state();
        desktop.Key("F7");
        ASSERT_TRUE(desktop.WaitGone("Board Results - Match Points 8", 10s)) << state();
    }

    void Mark(int phase) { server.Do([this, phase](ScriptedServer&) { reached = phase; }); }
    bool WaitPhase(int wanted, std::chrono::milliseconds timeout = 20s)
    {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (reached < wanted && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(20ms);
        return reached >= wanted;
    }
    std::function<void(const Frame&)> Keep(std::vector<Frame>& into)
    {
        return [&into](const Frame& f) { into.push_back(f); };
    }

    // The table as the server sends it to a user who comes (back) to it.
    void SendTable()
    {
        server.Send("1002|1|0")
            .Send("22|north||north|0|6|0|1")
            .Send("22|east||north|1|6|0|1")
            .Send("22|west||north|3|6|0|1");
    }

    void Script()
    {
        const std::string deal = Deal();
        server.Accept()
            .Expect(CMD_LOGIN)
            .Send("9|0|alice|20|0|")
            .Send("43|20|1|Evening pairs|10|12|0|0|0|1|25")
            // dora is on the contact list, present.
            .Send(kContacts)
            .Expect(CLI_ACTIVITY_LIST)
            .Send("1046|header~20|1|Evening pairs|0|0~30|2|Knock-out|0|0~40|3|Spring cup|0|1~22|1|afternoon|0|0")
            .Expect(CLI_VIEW_TABLES)
            .SendRaw(WithHashes(kEveningTables))
            .Expect(CMD_VIEW_TABLE_USERS)
            .Send("17|7|1|2|5|eve|1|5|fred|1");
        Mark(1);
        // Another activity opened, then back to the evening.
        server.Expect(CLI_VIEW_TABLES, Keep(asked))
            .SendRaw(WithHashes("1025|30~" + Row(1, "^LOBBY^", 2) + "~" + Row(2, "^open^", 4)));
        Mark(2);
        server.Expect(CLI_VIEW_TABLES, Keep(asked)).SendRaw(WithHashes(kEveningTables));
        Mark(3);
        server.Expect(CMD_VIEW_TABLE_USERS, Keep(asked)).Send("17|7|5|3|0|north|1|1|east|1|3|west|1");
        Mark(4);
        // Joined and seated at north's table.
        server.Expect(CMD_TABLE_JOIN_BY_ID, Keep(joins), 30s);
        SendTable();
        server.Send("17|8|5|3|0|north|1|1|east|1|3|west|1");
        Mark(5);
        server.Expect(CMD_SIT, Keep(sits), 30s).Send("22|alice||north|2|6|0|0");
        Mark(6);
        // A line to the table, then dora's private line and the answer.
        server.Expect(CMD_CHAT, Keep(chats), 30s).Send("2|alice|||have fun|1|0");
        server.Send("2|dora||alice|where are you tonight|0|0");
        Mark(7);
        server.Expect(CMD_CHAT, Keep(chats), 30s);
        Mark(8);
        // The pair has no card: the partner's is offered and accepted.
        server.Send("1037||0|0|~")
            .Expect(CLI_CONVENTIONCARD_PLAY, Keep(cardPlays), 30s)
            .Send("1037|north|0|1|~east|1|0|~")
            .Expect(CLI_CONVENTIONCARD_GET, Keep(cardGets), 20s);
        Mark(9);
        // Board 7, South deals, nobody vulnerable; South's 1NT.
        server.NewBoard(2, 70, 1, 7, deal, 2, 1)
            .Expect(CLI_BID, Keep(calls), 60s)
            .AckLast()
            .Send("1||0|2|152|strong")
            .Send("1||0|3|811")
            .Send("1||0|0|811")
            .Send("1||0|1|811");
        for (int t = 0; t < 12; ++t) {
            server.Send("11||3|" + std::to_string(40 + t));  // West leads a club
            if (t == 0)
                server.ShowHand("", 0);  // the dummy's hand after the lead (no table parameters: no host)
            if (drop && t == 6) {
                server.Silent(300ms)
                    .Drop()
                    .Accept(20s)
                    .Expect(CMD_LOGIN, Keep(logons))
                    .Send("9|0|alice|20|0|")
                    .Send(kContacts);
                SendTable();
                server.Send("22|alice||north|2|6|0|1")
                    // The auction as it was made: the opening alerted.
                    .RestoreBoard(2, 70, 1, 7, deal, 2, 1, "152811811811", PlayText(4 * t + 1))
                    .ShowHand("", 0);
                Mark(20);
            }
            server.Expect(CMD_PLAY_CARD, Keep(cards), 30s)
                .AckLast()
                .Send("11||0|" + std::to_string(1 + t))   // dummy's spade, as sent
                .Send("11||1|" + std::to_string(14 + t))  // East's heart
                .Expect(CMD_PLAY_CARD, Keep(cards), 30s)
                .AckLast()
                .Send("11||2|" + std::to_string(27 + t));  // South's diamond, as sent
        }
        Mark(10);
        // The claim of the last trick, accepted by both defenders; the board ends.
        server.Expect(CMD_CLAIM, Keep(claims), 30s)
            .AckLast()
            .SendMade([this] {
                const Frame& claim = server.LastExpected();
                return "20|" + claim.fields.at(0) + "|" + claim.fields.at(1) + "|" + claim.fields.at(2);
            })
            .SendMade([this] { return "21|" + server.LastExpected().fields.at(2) + "|1|1"; })
            .SendMade([this] { return "21|" + server.LastExpected().fields.at(2) + "|1|3"; })
            .Send("23");
        Mark(11);
        // The board's result with the user's play, then its record.
        // The field holds the user's play (1NT by South, one trick) and
        // another table's (1NT by South, seven tricks).
        const std::string record =
            "41|0|70|1|north|east|alice|west|2|15|1|1|-300|0|100|151811811811|" + PlayText(48) + "|1";
        server.Send("1001|70|1|1|7|2|1|" + deal + "|1|0|1|alice|15|1|2|1|-300|0|100|i|1|2|rosa|15|1|2|7|90|100|0||1")
            .Send(record);
        Mark(17);
        if (!drop) {
            // West asks the table for a new board; the user says yes.
            server.Send("1040|8|41|3|west|1|").Expect(CLI_VOTE_RESPONSE, Keep(votes), 30s);
            Mark(18);
            // rosa's game in the field, opened on the detail page: the
            // client asks for its record, which has the players.
            server.Expect(CMD_HISTORY_RESULT, Keep(records), 30s)
                .Send("41|0|70|2|ann|bob|rosa|dan|2|15|1|7|90|100|0|151811811811|" + PlayText(48) + "|1");
            Mark(19);
            // Board 8, once the user is back at the table: he defends. East
            // deals and opens one no trump; the user passes.
            server.Do([this](ScriptedServer&) {
                const auto end = std::chrono::steady_clock::now() + 60s;
                while (!readyToDefend && std::chrono::steady_clock::now() < end)
                    std::this_thread::sleep_for(20ms);
            });
            server.NewBoard(2, 80, 1, 8, deal, 1, 1)
                .Send("1||0|1|151")
                .Expect(CLI_BID, Keep(defence), 60s)
                .AckLast()
                .Send("1||0|2|811")
                .Send("1||0|3|811")
                .Send("1||0|0|811");
            Mark(21);
            // The user leads; the dummy's hand (West) is shown; the trick.
            server.Expect(CMD_PLAY_CARD, Keep(defence), 60s)
                .AckLast()
                .Send("11||2|27")  // South's ace of diamonds, as sent
                .ShowHand("", 3)
                .Send("11||3|40")
                .Send("11||0|1")
                .Send("11||1|14");
            Mark(22);
            // East claims twelve tricks; both defenders accept; the board's
            // play record comes before its result.
            server.Send("20||12|555")
                .Expect(CMD_CLAIM_RESPONSE, Keep(defence), 60s)
                .AckLast()
                .Send("21|555|1|2")
                .Send("21|555|1|0")
                .Send("23")
                .Send("41|0|80|1|north|east|alice|west|1|15|1|12|240|2500|7500|151811811811|" + PlayText(4) + "|1")
                .Send("1001|80|1|1|8|1|1|" + deal + "|1|0|1|east|15|1|1|12|240|2500|7500|K|1");
            Mark(23);
        }
        // Back to the lobby.
        server.Expect(CMD_TABLE_JOIN_BY_ID, Keep(joins), 30s).AckLast().Send("22|alice|north||-1|5|0|0");
        Mark(12);
        // dora's location, then her table.
        server.Expect(CMD_SEARCH_USER, Keep(searches), 30s).SendMade([this] {
            return "34|dora|20|1|Evening pairs|8|pete|" + server.LastExpected().fields.at(1);
        });
        Mark(13);
        server.Expect(CMD_SEARCH_USER, Keep(searches), 30s).SendMade([this] {
            return "34|dora|20|1|Evening pairs|8|pete|" + server.LastExpected().fields.at(1);
        });
        Mark(14);
        server.Expect(CMD_TABLE_JOIN_BY_ID, Keep(joins), 30s).AckLast();
        Mark(15);
        server.Expect(CMD_LOGOUT, {}, 60s).Send("25");
        Mark(16);
        server.Silent(500ms);
    }

    void CheckFrames()
    {
        // The tables of the knock-out and of the evening, then the users of north's table.
        const std::vector<std::vector<std::string>> expectedAsks = {{"30"}, {"20"}, {"20", "7", "5"}};
        EXPECT_EQ(expectedAsks, [&] {
            std::vector<std::vector<std::string>> fields;
            for (const Frame& f : asked)
                fields.push_back(f.fields);
            return fields;
        }());
        ASSERT_EQ(3u, joins.size());
        EXPECT_EQ((std::vector<std::string>{"5", "0"}), joins[0].fields);  // north's table
        EXPECT_EQ((std::vector<std::string>{"1", "0"}), joins[1].fields);  // the lobby
        EXPECT_EQ((std::vector<std::string>{"8", "0"}), joins[2].fields);  // dora's table
        ASSERT_EQ(1u, sits.size());
        EXPECT_EQ((std::vector<std::string>{"", "2"}), sits[0].fields);
        ASSERT_EQ(2u, chats.size());
        EXPECT_EQ((std::vector<std::string>{"1", "have fun", ""}), chats[0].fields);
        EXPECT_EQ((std::vector<std::string>{"0", "at north", "dora"}), chats[1].fields);
        ASSERT_EQ(1u, cardPlays.size());
        EXPECT_EQ((std::vector<std::string>{"north"}), cardPlays[0].fields);
        ASSERT_EQ(1u, cardGets.size());
        EXPECT_EQ((std::vector<std::string>{"north", "0", "0"}), cardGets[0].fields);
        ASSERT_EQ(1u, calls.size());
        EXPECT_EQ((std::vector<std::string>{"152", "strong"}), calls[0].fields);
        // Every card once, none lost or sent twice across the drop.
        ASSERT_EQ(24u, cards.size());
        for (int t = 0; t < 12; ++t) {
            EXPECT_EQ((std::vector<std::string>{"", "0", std::to_string(1 + t)}), cards[2 * t].fields) << t;
            EXPECT_EQ((std::vector<std::string>{"", "2", std::to_string(27 + t)}), cards[2 * t + 1].fields) << t;
        }
        ASSERT_EQ(1u, claims.size());
        ASSERT_EQ(3u, claims[0].fields.size());
        EXPECT_EQ("", claims[0].fields[0]);
        EXPECT_EQ("1", claims[0].fields[1]);
        ASSERT_EQ(2u, searches.size());
        EXPECT_EQ("dora", searches[0].fields.at(0));
        EXPECT_EQ("dora", searches[1].fields.at(0));
        if (drop) {
            EXPECT_TRUE(votes.empty());
        } else {
            ASSERT_EQ(1u, votes.size());
            EXPECT_EQ(CLI_VOTE_RESPONSE, votes[0].code);
            EXPECT_EQ((std::vector<std::string>{"8", "41", "1"}), votes[0].fields) << votes[0].text;
            ASSERT_EQ(1u, records.size());
            EXPECT_EQ((std::vector<std::string>{"70", "2"}), records[0].fields) << records[0].text;
            // The defender's pass, lead and acceptance of the claim.
            ASSERT_EQ(3u, defence.size());
            EXPECT_EQ(CLI_BID, defence[0].code);
            EXPECT_EQ("811", defence[0].fields.at(0)) << defence[0].text;
            EXPECT_EQ((std::vector<std::string>{"", "2", "27"}), defence[1].fields) << defence[1].text;
            EXPECT_EQ((std::vector<std::string>{"555", "1"}), defence[2].fields) << defence[2].text;
        }
        EXPECT_EQ(drop ? 2 : 1, server.Connections());
        if (drop) {
            ASSERT_EQ(1u, logons.size());
            EXPECT_EQ("alice", logons[0].fields.at(0));
            EXPECT_EQ(0, logons[0].seq);
        }
    }

    const bool drop;
    const int viewMode;
    std::atomic<bool> readyToDefend{false};
    Desktop desktop;
    ScriptedServer server{240s};
    ProgramRunner program{TOLVENMARK_EXE};
    std::atomic<int> reached{0};
    std::vector<Frame> asked, joins, sits, chats, cardPlays, cardGets, calls, cards, claims, searches, logons, votes, records,
        defence;
};

TEST(Evening, AWholeSessionFromLogOnToLogOff)
{
    Evening evening(false);
    evening.Run();
}

TEST(Evening, AWholeSessionInTheDiagramView)
{
    Evening evening(false, 1);
    evening.Run();
}

TEST(Evening, TheConnectionDropsInTheMiddleOfThePlay)
{
    Evening evening(true);
    evening.Run();
}

}  // namespace
