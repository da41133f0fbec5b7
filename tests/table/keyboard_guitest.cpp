// Calls and cards typed in the chat input, as one table of cases: the text,
// the card letters (English or Dutch), the state of the board and the user's
// rights -> the call or card sent, the system line shown, or nothing (the
// text may go out as chat).
#include "support/tablefixture.h"

#include <map>

namespace {

// One hand per seat from card indices (spades 1-13, hearts 14-26, diamonds
// 27-39, clubs 40-52, ace first).
std::string DealOf(const std::vector<int> (&seats)[4])
{
    std::string deal;
    for (const auto& seat : seats)
        for (int index : seat)
            deal += static_cast<char>('A' + index);
    return deal;
}

// South (the user) holds hearts A K 8, clubs A K 2 and diamonds A-8; North
// the other hearts and diamonds 7 6 5; East all the spades; West diamonds
// 4 3 2 and the other clubs.
std::string MixedDeal()
{
    const std::vector<int> seats[4] = {
        {16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 34, 35, 36},
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
        {14, 15, 20, 40, 41, 52, 27, 28, 29, 30, 31, 32, 33},
        {37, 38, 39, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51},
    };
    return DealOf(seats);
}

enum class Board {
    Auction,         // dealer South, the calls of `calls` made
    BeforeLead,      // mixed deal, 1S by West, North to lead
    HeartLed,        // mixed deal, 1S by West, North led the queen of hearts, dummy a spade
    OnlyDiamonds,    // one suit per seat, 1S by West, North led the ace of spades, dummy the ace of hearts
    CardPending,     // as HeartLed, the user's clicked ace of hearts not echoed yet
    NoBoard,
};

struct KeyCase {
    const char* typed;
    bool dutch;
    Board board;
    std::vector<std::string> calls;  // the auction so far (Board::Auction)
    bool actForOthers;
    int userChair;
    bool taken;              // what ExecuteKeyboardCommand returns
    const char* sent;        // the recorded call or card, "" for none
    const char* line;        // the system line, "" for none
};

std::ostream& operator<<(std::ostream& out, const KeyCase& c)
{
    return out << '"' << c.typed << '"' << (c.dutch ? " (Dutch)" : "");
}

const KeyCase kCases[] = {
    // ---- calls ----
    {"1N", false, Board::Auction, {}, false, Chair::SOUTH, true, "SendBid 1N", ""},
    {"1n", false, Board::Auction, {}, false, Chair::SOUTH, true, "SendBid 1N", ""},
    {"1 n", false, Board::Auction, {}, false, Chair::SOUTH, false, "", ""},
    {"7s", false, Board::Auction, {}, false, Chair::SOUTH, true, "SendBid 7S", ""},
    {"3s*weak", false, Board::Auction, {}, false, Chair::SOUTH, true, "SendBid 3SA weak", ""},
    {"3s*  Weak Two", false, Board::Auction, {}, false, Chair::SOUTH, true, "SendBid 3SA Weak Two", ""},
    {"*3s weak", false, Board::Auction, {}, false, Chair::SOUTH, true, "SendBid 3SA weak", ""},
    {"*3s", false, Board::Auction, {}, false, Chair::SOUTH, true, "SendBid 3SA", ""},
    {"p*", false, Board::Auction, {}, false, Chair::SOUTH, true, "SendBid PA", ""},
    {"*p", false, Board::Auction, {}, false, Chair::SOUTH, true, "SendBid PA", ""},
    {"*3sx weak", false, Board::Auction, {}, false, Chair::SOUTH, false, "", ""},
    {"P", false, Board::Auction, {}, false, Chair::SOUTH, true, "SendBid P", ""},
    {"x", false, Board::Auction, {"1C"}, false, Chair::SOUTH, true, "SendBid X", ""},
    {"x", false, Board::Auction, {"1C", "X"}, false, Chair::SOUTH, true, "SendBid XX", ""},
    {"xx", false, Board::Auction, {"1C"}, false, Chair::SOUTH, true, "SendBid XX", ""},
    {"8c", false, Board::Auction, {}, false, Chair::SOUTH, false, "", ""},
    {"0s", false, Board::Auction, {}, false, Chair::SOUTH, false, "", ""},
    {"1x", false, Board::Auction, {}, false, Chair::SOUTH, false, "", ""},
    {"*", false, Board::Auction, {}, false, Chair::SOUTH, false, "", ""},
    {"hello", false, Board::Auction, {}, false, Chair::SOUTH, false, "", ""},
    {"1k", true, Board::Auction, {}, false, Chair::SOUTH, true, "SendBid 1C", ""},
    {"1r", true, Board::Auction, {}, false, Chair::SOUTH, true, "SendBid 1D", ""},
    {"1d", true, Board::Auction, {}, false, Chair::SOUTH, false, "", ""},
    {"1k", false, Board::Auction, {}, false, Chair::SOUTH, false, "", ""},
    // not the user's turn: the server decides
    {"2h", false, Board::Auction, {"1C"}, false, Chair::SOUTH, true, "SendBid 2H", ""},
    // a spectator is not at a seat; the vugraph operator calls for the seat to act
    {"1n", false, Board::Auction, {}, false, Chair::SPECTATOR, false, "", ""},
    {"1n", false, Board::Auction, {}, true, Chair::SPECTATOR, true, "SendBid 1N", ""},
    {"1n", false, Board::NoBoard, {}, false, Chair::SOUTH, false, "", ""},
    // ---- cards ----
    {"ha", false, Board::HeartLed, {}, false, Chair::SOUTH, true, "SendCard 2 HA", ""},
    {"HK", false, Board::HeartLed, {}, false, Chair::SOUTH, true, "SendCard 2 HK", ""},
    {"a", false, Board::HeartLed, {}, false, Chair::SOUTH, true, "SendCard 2 HA", ""},
    {"a", false, Board::BeforeLead, {}, false, Chair::SOUTH, false, "", ""},
    {"h-", false, Board::HeartLed, {}, false, Chair::SOUTH, true, "SendCard 2 H8", ""},
    {"-", false, Board::HeartLed, {}, false, Chair::SOUTH, true, "SendCard 2 H8", ""},
    {"d-", false, Board::HeartLed, {}, false, Chair::SOUTH, true, "", "You can't play card 'd-'."},
    {"ca", false, Board::HeartLed, {}, false, Chair::SOUTH, true, "", "You can't play card 'ca'."},
    {"ha", false, Board::BeforeLead, {}, false, Chair::SOUTH, true, "", "You can't play card 'ha'."},
    {"s-", false, Board::HeartLed, {}, false, Chair::SOUTH, false, "", ""},
    {"sa", false, Board::HeartLed, {}, false, Chair::SOUTH, false, "", ""},
    {"hq", false, Board::HeartLed, {}, false, Chair::SOUTH, false, "", ""},
    {"na", false, Board::HeartLed, {}, false, Chair::SOUTH, false, "", ""},
    {"hz", false, Board::HeartLed, {}, false, Chair::SOUTH, false, "", ""},
    {"hax", false, Board::HeartLed, {}, false, Chair::SOUTH, false, "", ""},
    {"-", false, Board::OnlyDiamonds, {}, false, Chair::SOUTH, true, "SendCard 2 D2", ""},
    {"a", false, Board::OnlyDiamonds, {}, false, Chair::SOUTH, true, "SendCard 2 DA", ""},
    {"ha", true, Board::HeartLed, {}, false, Chair::SOUTH, true, "SendCard 2 HA", ""},
    {"hh", true, Board::HeartLed, {}, false, Chair::SOUTH, true, "SendCard 2 HK", ""},
    {"rv", true, Board::HeartLed, {}, false, Chair::SOUTH, true, "", "You can't play card 'rv'."},
    {"hk", true, Board::HeartLed, {}, false, Chair::SOUTH, false, "", ""},
    {"ha", false, Board::CardPending, {}, false, Chair::SOUTH, true, "", "You can't play card 'ha'."},
    // the act-for-others right enters any card for the seat to play; the game checks it
    {"sa", false, Board::HeartLed, {}, true, Chair::SPECTATOR, true, "", "You can't play card 'sa'."},
    {"ha", false, Board::HeartLed, {}, true, Chair::SPECTATOR, true, "SendCard 2 HA", ""},
};

class TypedCommands : public TableFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(TypedCommands, SendTheCallOrCardOrSayWhyNot)
{
    const KeyCase& c = GetParam();
    config->cardLanguage = c.dutch ? 2 : 1;
    user.chair = Chair(c.userChair);
    user.actForOthersRight = c.actForOthers;
    switch (c.board) {
    case Board::NoBoard: break;
    case Board::Auction:
        NewBoard(Chair::SOUTH);
        Auction(c.calls);
        break;
    case Board::OnlyDiamonds:
        NewBoard(Chair::WEST);
        Auction({"1S", "P", "P", "P"});
        ASSERT_TRUE(game.MakePlay(Card(1), Chair(Chair::NORTH)));
        ASSERT_TRUE(game.MakePlay(Card(14), Chair(Chair::EAST)));
        break;
    default:
        game.Setup(70, 1, 7, Chair(Chair::WEST), 1, MixedDeal());
        game.NotifyNewBoard();
        Auction({"1S", "P", "P", "P"});
        if (c.board != Board::BeforeLead) {
            ASSERT_TRUE(game.MakePlay(Card(16), Chair(Chair::NORTH)));
            ASSERT_TRUE(game.MakePlay(Card(1), Chair(Chair::EAST)));
        }
        if (c.board == Board::CardPending)
            controller->PlayCard(Card(14), Chair(Chair::SOUTH));
        break;
    }
    host.calls.clear();
    host.lines.clear();

    EXPECT_EQ(c.taken, controller->ExecuteKeyboardCommand(c.typed));
    std::vector<std::string> sent;
    for (const std::string& call : host.calls)
        if (call.rfind("SendBid", 0) == 0 || call.rfind("SendCard", 0) == 0)
            sent.push_back(call);
    EXPECT_EQ(*c.sent ? std::vector<std::string>{c.sent} : std::vector<std::string>(), sent);
    EXPECT_EQ(*c.line ? std::vector<std::string>{c.line} : std::vector<std::string>(), host.SystemLines());
    // Typed cards wait for the server's echo: not pending, not shown.
    if (c.board == Board::HeartLed && *c.sent) {
        EXPECT_FALSE(controller->IsCardPending());
        EXPECT_EQ("", PlayAreaCard(Chair::SOUTH));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TypedCommands, ::testing::ValuesIn(kCases));

using TypedCommandTest = TableFixture;

TEST_F(TypedCommandTest, ACallHidesTheBiddingBoxAndTheDebugSwitchReportsIt)
{
    NewBoard(Chair::SOUTH);
    ASSERT_TRUE(controller->GetBiddingBox()->IsShown());
    host.debug = true;
    EXPECT_TRUE(controller->ExecuteKeyboardCommand("3s*weak"));
    EXPECT_FALSE(controller->GetBiddingBox()->IsShown());
    EXPECT_EQ(1, host.Count("line5: Bid 3")) << ::testing::PrintToString(host.lines);
    EXPECT_EQ(1, host.Count("line5: Bid ")) << ::testing::PrintToString(host.lines);

    NewBoard(Chair::WEST);
    Auction({"1S", "P", "P", "P"});
    ASSERT_TRUE(game.MakePlay(Card(1), Chair(Chair::NORTH)));
    ASSERT_TRUE(game.MakePlay(Card(14), Chair(Chair::EAST)));
    host.calls.clear();
    EXPECT_TRUE(controller->ExecuteKeyboardCommand("d2"));
    EXPECT_EQ(1, host.Count("SendCard 2 D2"));
    EXPECT_EQ(1, host.Count("line5: Play: ")) << ::testing::PrintToString(host.lines);
}

TEST_F(TypedCommandTest, StrainLettersFollowTheCardLanguage)
{
    const std::map<char, int> english = {{'*', 0}, {'c', 1}, {'d', 2}, {'h', 3}, {'s', 4}, {'n', 5}, {'k', -1},
                                         {'r', -1}, {'x', -1}, {'C', -1}};
    const std::map<char, int> dutch = {{'*', 0}, {'k', 1}, {'r', 2}, {'h', 3}, {'s', 4}, {'n', 5}, {'c', -1},
                                       {'d', -1}};
    config->cardLanguage = 1;
    for (const auto& [letter, strain] : english)
        EXPECT_EQ(strain, TableController::StrainFromLetter(letter)) << letter;
    config->cardLanguage = 2;
    for (const auto& [letter, strain] : dutch)
        EXPECT_EQ(strain, TableController::StrainFromLetter(letter)) << letter << " (Dutch)";
}

}  // namespace
