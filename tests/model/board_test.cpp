// Boards, hands and play records: reading deals and stored plays, the
// contract of an auction, jump bids and the record store of a board.
#include <gtest/gtest.h>

#include "model/board.h"
#include "model/support/cards.h"
#include "model/support/recordinghost.h"

namespace {

// The deal lists 13 cards per hand, North first, then East, South and West; here each hand is one
// full suit. ToString writes spades, hearts, diamonds and clubs with dots between them, so a void
// leaves its place empty and West's clubs follow three dots.
TEST(Board, SetupReadsTheFourHands)
{
    CBoard board;
    EXPECT_TRUE(board.Setup(77, 1, 5, Chair::NORTH, VUL_EW, SuitDeal()));
    EXPECT_EQ(77, board.id);
    EXPECT_EQ(5, board.number);
    EXPECT_EQ(Chair(Chair::NORTH), board.dealer);
    EXPECT_EQ("AKQJT98765432...", board.GetHand(Chair::NORTH)->ToString());
    EXPECT_EQ(".AKQJT98765432..", board.GetHand(Chair::EAST)->ToString());
    EXPECT_EQ("...AKQJT98765432", board.GetHand(Chair::WEST)->ToString());
    EXPECT_FALSE(board.GetHand(Chair::WEST)->cards[0].played);
    // A spectator is a chair value without a hand, so callers must expect null from GetHand.
    EXPECT_EQ(nullptr, board.GetHand(Chair::SPECTATOR));
}

TEST(Board, ABadDealIsRefusedAndNothingOfItIsRead)
{
    std::string withBadCard = SuitDeal();
    // Card characters run from 'A' (index 0, hidden) to 'A' + 52, which is 'u'. The tilde lies
    // beyond that.
    withBadCard[40] = '~';
    std::string aceTwice = SuitDeal();
    aceTwice[13] = 'B';  // East holds North's ace of spades as well
    // Puts the ace of spades at positions 12 and 51, the last card of North and of West, with
    // hidden cards everywhere else. Hidden cards are exempt from the duplicate check but must not
    // keep it from seeing these two.
    std::string twiceInOneHand = std::string(12, 'A') + "B" + std::string(38, 'A') + "B";
    struct Case {
        const char* name;
        std::string deal;
    } cases[] = {
        {"empty", ""},
        {"51 characters", SuitDeal().substr(0, 51)},
        {"13 characters", SuitDeal().substr(0, 13)},
        {"a character that is no card", withBadCard},
        {"52 aces of spades", std::string(52, 'B')},
        {"one card in two hands", aceTwice},
        {"one card twice among hidden ones", twiceInOneHand},
    };
    for (const auto& c : cases) {
        RecordingHost host;
        CBoard board;
        EXPECT_FALSE(board.Setup(3, 1, 3, Chair::SOUTH, VUL_NONE, c.deal)) << c.name;
        EXPECT_EQ(3, board.number) << c.name;  // the board's own values are kept
        for (int seat = 0; seat < 4; ++seat)
            EXPECT_EQ("...", board.GetHand(seat)->ToString()) << c.name;
        // ASSERT rather than EXPECT, because the next line reads the first report and would run
        // past the end if there were none.
        ASSERT_EQ(1u, host.reports.size()) << c.name;
        EXPECT_EQ(ERR_UNEXPECTED_DATA, host.reports[0].code) << c.name;

        // The second half starts from a board that already has cards. They must survive the
        // refused deal, which requires checking the whole string before the first card is stored.
        CBoard filled;
        filled.SetAllHands(SuitDeal());
        EXPECT_FALSE(filled.SetAllHands(c.deal)) << c.name;
        EXPECT_EQ("AKQJT98765432...", filled.GetHand(Chair::NORTH)->ToString()) << c.name;
    }
}

TEST(Board, CardsNotShownMayStandAnyNumberOfTimes)
{
    RecordingHost host;
    // Two hands of hidden cards, South's 13 diamonds from positions 26 to 38, and one more hidden
    // hand: 26 + 13 + 13 makes 52.
    const std::string southOnly = std::string(26, 'A') + SuitDeal().substr(26, 13) + std::string(13, 'A');
    const struct {
        std::string deal;
        const char* south;
    } cases[] = {{std::string(52, 'A'), "..."}, {southOnly, "..AKQJT98765432."}};
    for (const auto& c : cases) {
        CBoard board;
        EXPECT_TRUE(board.Setup(3, 1, 3, Chair::SOUTH, VUL_NONE, c.deal)) << c.deal;
        EXPECT_EQ(c.south, board.GetHand(Chair::SOUTH)->ToString()) << c.deal;
        EXPECT_EQ("...", board.GetHand(Chair::NORTH)->ToString()) << c.deal;
    }
    EXPECT_TRUE(host.reports.empty());
}

// A bad dealer or vulnerability refuses the setup as a whole, so even the number stays 0. That
// differs from a bad deal, after which the board keeps its number.
TEST(Board, DealerAndVulnerabilityOutOfRangeAreRefused)
{
    // The dealer is a plain int so that the table can hold values such as 9 that name no chair.
    // The rows with vulnerability 0, 5 and -5 show that 0 is not a valid setting either; VUL_NONE
    // has a value of its own.
    struct Case {
        int dealer;
        int vulnerability;
        bool accepted;
    } cases[] = {
        {Chair::NORTH, VUL_NONE, true}, {Chair::WEST, VUL_BOTH, true}, {9, VUL_NONE, false},
        {Chair::NONE, VUL_NONE, false}, {Chair::SPECTATOR, VUL_NS, false}, {Chair::EAST, 0, false},
        {Chair::EAST, 5, false},        {Chair::EAST, -5, false},
    };
    for (const auto& c : cases) {
        RecordingHost host;
        CBoard board;
        EXPECT_EQ(c.accepted, board.Setup(3, 1, 8, Chair(c.dealer), c.vulnerability, SuitDeal()))
            << c.dealer << " " << c.vulnerability;
        EXPECT_EQ(c.accepted ? 8 : 0, board.number);
        EXPECT_EQ(c.accepted ? c.dealer : Chair::NONE, board.dealer.GetValue());
        // A refused setup leaves the default, which is VUL_NONE, whatever vulnerability was
        // passed.
        EXPECT_EQ(c.accepted ? c.vulnerability : VUL_NONE, board.vulnerability);
        EXPECT_EQ(c.accepted ? "AKQJT98765432..." : "...", board.GetHand(Chair::NORTH)->ToString());
        EXPECT_EQ(c.accepted ? 0u : 1u, host.reports.size());
    }
}

TEST(Board, AHandMayHoldACardWhenItShowsItOrHidesSomeAndNoOtherHandShowsIt)
{
    CBoard board;
    // North and East are shown in full, while South and West are never set and stay hidden. A
    // hidden hand may hold a card unless another hand shows it: South can have the ace of diamonds
    // but not the ace of spades.
    board.setDeck(SuitDeal().substr(0, 13), Chair::NORTH);  // spades
    board.setDeck(SuitDeal().substr(13, 13), Chair::EAST);  // hearts
    struct Case {
        int chair;
        const char* card;
        bool canHold;
    } cases[] = {
        {Chair::NORTH, "SA", true},  {Chair::NORTH, "HA", false},     // shown in full
        {Chair::SOUTH, "DA", true},  {Chair::SOUTH, "SA", false},     // hidden; North shows the ace
        {Chair::WEST, "C2", true},   {Chair::SPECTATOR, "C2", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.canHold, board.CanHold(Chair(c.chair), C(c.card).GetIndex())) << c.chair << " " << c.card;
    // Index 0 stands for a hidden card, not for a card that a hand could hold, so the answer is
    // false even for a hidden hand.
    EXPECT_FALSE(board.CanHold(Chair::SOUTH, 0));
}

// The length decides how the text is read: 13 characters are the cards, 26 are the cards followed
// by a played flag for each, and 52 are a whole deal from which the chair's 13 are taken. In
// "1010000000000" the first and third cards are played, which gives a count of 2.
TEST(Board, SetDeckLengths)
{
    const std::string spades = SuitDeal().substr(0, 13);
    struct Case {
        const char* name;
        std::string characters;
        int chair;
        bool accepted;
        const char* hand;
        int playedCount;
    } cases[] = {
        {"13 cards", spades, Chair::EAST, true, "AKQJT98765432...", 0},
        {"26: all played", spades + std::string(13, '1'), Chair::EAST, true, "AKQJT98765432...", 13},
        {"26: some played", spades + "1010000000000", Chair::EAST, true, "AKQJT98765432...", 2},
        {"52: the chair's slice", SuitDeal(), Chair::EAST, true, ".AKQJT98765432..", 0},
        {"hidden hand", std::string(13, 'A'), Chair::EAST, true, "...", 0},
        {"12 characters", spades.substr(0, 12), Chair::EAST, false, "...AKQJT98765432", 0},
        {"27 characters", spades + std::string(14, '1'), Chair::EAST, false, "...AKQJT98765432", 0},
        {"no card", "BCDEFGHIJKLM!", Chair::EAST, false, "...AKQJT98765432", 0},
        {"no seat", spades, Chair::SPECTATOR, false, "...AKQJT98765432", 0},
        {"a card twice", "BBCDEFGHIJKLM", Chair::EAST, false, "...AKQJT98765432", 0},
        {"a card North shows", "\\" + spades.substr(1), Chair::EAST, false, "...AKQJT98765432", 0},
        {"52: a deal with a card twice", "C" + SuitDeal().substr(1), Chair::EAST, false, "...AKQJT98765432", 0},
        {"its own cards again", SuitDeal().substr(39), Chair::EAST, true, "...AKQJT98765432", 0},
    };
    // The 52-character row with "C" in front doubles the king of spades inside North's part.
    // East's own slice is faultless, yet it is refused, so the whole deal is checked and not just
    // the part that is used.
    for (const auto& c : cases) {
        RecordingHost host;
        CBoard board;
        // Every row starts from this known hand, so a refusal is recognised by East still holding
        // the clubs. Setting the clubs again is accepted: the cards being replaced do not count as
        // taken by another hand.
        board.setDeck(SuitDeal().substr(39), Chair::EAST);  // East holds the clubs
        // The backslash is 'A' + 27, the ace of diamonds. With North's other twelve cards hidden,
        // that ace is the one card East cannot be given.
        board.setDeck("\\" + std::string(12, 'A'), Chair::NORTH);  // North shows the ace of diamonds
        EXPECT_EQ(c.accepted, board.setDeck(c.characters, c.chair)) << c.name;
        const CHand* east = board.GetHand(Chair::EAST);
        EXPECT_EQ(c.hand, east->ToString()) << c.name;
        int played = 0;
        for (const Card& card : east->cards)
            played += card.played;
        EXPECT_EQ(c.playedCount, played) << c.name;
        EXPECT_EQ(c.accepted ? 0u : 1u, host.reports.size()) << c.name;
    }
}

// Played flags are not taken from the string alone: setDeck also looks for the hand's cards in the
// tricks of the live record. Without that, a card played while the hand was hidden would come back
// as unplayed.
TEST(Board, AHandShownInTheMiddleOfThePlayKeepsItsPlayedCardsPlayed)
{
    CBoard board;
    CHistory& live = *board.GetLiveHistory();
    live.tricks[0].cards[0] = C("CA");
    live.tricks[0].cards[1] = C("SK");  // North's card, played while his hand was hidden
    ASSERT_TRUE(board.setDeck(SuitDeal().substr(0, 13), Chair::NORTH));
    int played = 0;
    for (const Card& card : board.GetHand(Chair::NORTH)->cards) {
        played += card.played;
        // The ace of clubs is in the trick too, but it is not in North's hand and marks nothing
        // there. The king of spades must be the one played card.
        EXPECT_EQ(card.GetIndex() == C("SK").GetIndex(), card.played) << card.GetIndex();
    }
    EXPECT_EQ(1, played);
}

TEST(Board, SetDeckReportsAWrongLength)
{
    RecordingHost host;
    CBoard board;
    // Twelve equal cards break two rules, the length and the ban on duplicates. The text reported
    // below shows that the length is checked first.
    board.setDeck(std::string(12, 'B'), Chair::NORTH);
    ASSERT_EQ(1u, host.reports.size());
    EXPECT_EQ("CBoard::setDeck(const char *, const Chair &)", host.reports[0].where);
    EXPECT_EQ("Deck string length must be 13 or 52!", host.reports[0].text);
}

TEST(Board, RecordsAndTheCurrentRecord)
{
    CBoard board;
    CHistory* live = board.GetCurrentHistory();
    ASSERT_NE(nullptr, live);
    // A board has its live record from the start, under id -1, and it is the current record until
    // another one is chosen.
    EXPECT_EQ(-1, live->id);
    EXPECT_EQ(live, board.GetLiveHistory());

    CHistory* stored = board.GetOrCreateHistory(12);
    stored->names[0] = "ann";
    stored->room = 1;
    // Asking again for a known id returns the same object, so pointers to it stay valid, but its
    // contents are wiped. That is why the room is set once more below.
    EXPECT_EQ(stored, board.GetOrCreateHistory(12));  // reused, reset
    EXPECT_EQ("", stored->names[0]);
    stored->room = 1;
    CHistory* open = board.GetOrCreateHistory(15);
    // Room 1 is the closed room, and a record whose room was never set counts as the open room.
    EXPECT_EQ(stored, board.GetClosedRoomHistory());
    EXPECT_EQ(open, board.GetOpenRoomHistory());  // the live record is never counted

    live->inUse = true;
    // The live record is in use, so it is not handed out under its id; returning it by this way
    // would mean resetting it, as happens to a stored record.
    EXPECT_EQ(nullptr, board.GetOrCreateHistory(-1));

    // The views may point at a stored record; erasing it falls back to the live one.
    EXPECT_EQ(stored, board.SetCurrentHistory(12));
    EXPECT_EQ(stored, board.SetCurrentHistory(99));  // unknown id: unchanged
    // The stored record is gone after this call, so the pointer to it must not be used any more.
    // It was the current record, hence the check that the live one has taken its place.
    EXPECT_TRUE(board.RemoveHistory(12));
    EXPECT_EQ(nullptr, board.FindHistory(12));
    EXPECT_EQ(live, board.GetCurrentHistory());
    EXPECT_TRUE(board.RemoveHistory(-1));  // the live record stays
    EXPECT_EQ(live, board.FindHistory(-1));
    // Removing an unknown id also returns true, as does -1, whose record stays. The result
    // therefore does not tell whether a record was really removed.
    EXPECT_TRUE(board.RemoveHistory(404));
}

// The names are indexed by chair, 0 for North and 1 for East. GetPlayerChair compares exactly and
// falls back to the view chair, whereas FindPlayer ignores case and returns an empty Chair when
// nobody matches.
TEST(Board, PlayerChairFallsBackToTheViewChair)
{
    CBoard board;
    board.GetCurrentHistory()->names[1] = "Erik";
    EXPECT_EQ(Chair(Chair::EAST), board.GetPlayerChair("Erik"));
    // No name matches exactly, so this is the default view chair and not a seat that was found.
    EXPECT_EQ(Chair(Chair::SOUTH), board.GetPlayerChair("erik"));  // exact comparison
    board.SetViewChair(Chair::WEST);
    EXPECT_EQ(Chair(Chair::WEST), board.GetPlayerChair("nobody"));
    EXPECT_EQ(Chair(Chair::NORTH), board.GetCurrentHistory()->FindPlayer("")); // empty names match an empty name
    EXPECT_EQ(Chair(Chair::EAST), board.GetCurrentHistory()->FindPlayer("ERIK"));
    EXPECT_EQ(Chair(), board.GetCurrentHistory()->FindPlayer("Olga"));
}

// Each call takes three digits: two for its code and one for the alert, where 1 means not alerted.
// "141" is 1S without an alert; "142" is the same bid alerted, printed as "1SA".
TEST(History, SetAuctionReadsThreeDigitCodes)
{
    CBoard board;
    CHistory& record = *board.GetCurrentHistory();
    record.SetAuction("141811811");
    // The list is filled up to 50 entries with code -1. CallCount includes this padding, while
    // GetAuctionString leaves it out.
    ASSERT_EQ(50, record.CallCount());
    EXPECT_EQ(14, record.auction[0].GetCode());
    EXPECT_FALSE(record.auction[0].alerted);
    EXPECT_EQ(81, record.auction[2].GetCode());
    EXPECT_EQ(-1, record.auction[3].GetCode());
    EXPECT_EQ("1SPP", record.GetAuctionString());

    record.SetAuction("111811142811351811811811");
    EXPECT_EQ("1CP1SAP3NPPP", record.GetAuctionString());
    EXPECT_TRUE(record.CalculateContract());  // padding calls are no calls
    EXPECT_EQ("3N", record.contract.ToString());
    EXPECT_TRUE(record.auctionClosed);

    // 200 characters would make 66 whole codes. The first is a pass and the rest are made of
    // eights, which is enough to test the limit of 50.
    record.SetAuction(std::string(200, '8').replace(0, 3, "811"));  // more than 50 codes: only 50 read
    EXPECT_EQ(50, record.CallCount());
    record.SetAuction("14");  // too short for one code
    EXPECT_EQ("", record.GetAuctionString());
}

// One row for the contract test: the calls by code, whether they form a legal auction, the
// contract as text ("-" for none) and whether the auction has ended. In a code, the first digit is
// the level and the second runs from 1 for clubs to 5 for no trump; 81 is pass, 82 double and 83
// redouble.
struct AuctionCase {
    const char* name;
    std::vector<int> calls;
    bool valid;
    const char* contract;
    bool closed;
};

// An auction closes after three passes behind a bid, or after four passes without one. That is why
// three opening passes are legal but still open.
TEST(History, CalculateContract)
{
    // Sides follow from the position in the list, as the calls go round the table. In {11, 81, 81,
    // 82} the double is three places after the bid and comes from an opponent; in {11, 81, 82} it
    // is two places after, from the partner, and is illegal.
    const AuctionCase cases[] = {
        {"one club, three passes", {11, 81, 81, 81}, true, "1C", true},
        {"three passes", {81, 81, 81}, true, "-", false},
        {"four passes", {81, 81, 81, 81}, true, "PASSED_OUT", true},
        {"double, redouble", {11, 82, 83}, true, "1CXX", false},
        {"double after two passes", {11, 81, 81, 82}, true, "1CX", false},
        {"redouble after double and two passes", {11, 81, 81, 82, 81, 81, 83}, true, "1CXX", false},
        {"double of partner", {11, 81, 82}, false, "-", false},
        {"double twice", {11, 82, 82}, false, "-", false},
        {"redouble undoubled", {11, 81, 83}, false, "-", false},
        {"insufficient", {14, 81, 13}, false, "-", false},
        {"bid after the close", {11, 81, 81, 81, 12}, false, "-", false},
        {"new bid clears the double", {11, 82, 12, 81, 81, 81}, true, "1D", true},
        {"empty", {}, true, "-", false},
    };
    for (const auto& c : cases) {
        RecordingHost host;
        CBoard board;
        CHistory& record = *board.GetCurrentHistory();
        for (int code : c.calls)
            record.auction.push_back(Bid(code));
        // The calls are added directly, without SetAuction, so there is no padding. For an illegal
        // auction the contract must stay "-", even though the calls before the offending one were
        // legal: 1S, pass, 1H does not leave 1S behind.
        EXPECT_EQ(c.valid, record.CalculateContract()) << c.name;
        EXPECT_EQ(c.contract, record.contract.ToString()) << c.name;
        EXPECT_EQ(c.closed, record.auctionClosed) << c.name;
    }
}

TEST(History, CalculateContractLogLines)
{
    RecordingHost host;
    CBoard board;
    CHistory& record = *board.GetCurrentHistory();
    record.auction = {Bid(81), Bid(81), Bid(81), Bid(81)};
    record.CalculateContract();
    EXPECT_TRUE(host.HasDebugLine("Calculated contract: PASSED_OUT closed"));
    record.auction = {Bid(11), Bid(81), Bid(81), Bid(81), Bid(12)};
    // Set by hand so that the last check does not rest on what the calculation above left. A
    // failed calculation must not touch the flag.
    record.auctionClosed = true;
    EXPECT_FALSE(record.CalculateContract());
    EXPECT_TRUE(host.HasDebugLine("Invalid bidding streak, too many bids after pass."));
    EXPECT_TRUE(record.auctionClosed);  // left as it was
}

// A bid is a jump when a lower level in the same suit would have been enough. Over 1S the lowest
// heart bid is 2H, so 23 is no jump and 33 is one. With no bid before it, any bid above level 1 is
// a jump.
TEST(History, JumpBids)
{
    struct Case {
        std::vector<int> auction;
        int call;
        bool jump;
    } cases[] = {
        {{14}, 23, false},
        {{14}, 33, true},
        {{}, 24, true},
        {{}, 14, false},
        {{11}, 23, true},
        {{13}, 21, false},
        {{11, 81, 23}, 23, true},  // the call itself is skipped when it ends the auction
        {{14, 82}, 33, true},      // the double is no bid
        {{14}, 81, false},
    };
    for (const auto& c : cases) {
        CBoard board;
        CHistory& record = *board.GetCurrentHistory();
        for (int code : c.auction)
            record.auction.push_back(Bid(code));
        // In the row {11, 81, 23} with call 23, the call is already the last of the auction. It is
        // passed over and compared with 1C, where 1H would have been enough; compared with itself,
        // it could not be judged.
        EXPECT_EQ(c.jump, record.IsJumpBid(Bid(c.call))) << c.call;
    }
}

// The offset counts back from the last call, starting at 0. With three calls, offset 3 lies before
// the first and gives a bid with code 0 instead of reading outside the list.
TEST(History, BidFromEnd)
{
    CBoard board;
    CHistory& record = *board.GetCurrentHistory();
    record.auction = {Bid(11), Bid(81), Bid(21)};
    EXPECT_EQ(21, record.GetBidFromEnd(0).GetCode());
    EXPECT_EQ(11, record.GetBidFromEnd(2).GetCode());
    EXPECT_EQ(0, record.GetBidFromEnd(3).GetCode());
    // 2C is the lowest club bid over 1C and so no jump, while 2D below is one, because 1D would
    // have been enough.
    EXPECT_FALSE(record.IsLastBidJump());
    record.auction.back() = Bid(22);
    EXPECT_TRUE(record.IsLastBidJump());
}

// Scores are given from the side of North and South, so a contract made by East is negative. The
// vulnerability that counts is the declarer's: 4S by East with ten tricks is -420 when North and
// South are vulnerable and -620 when East and West are.
TEST(History, Scores)
{
    struct Case {
        int declarer;
        int code;
        int penalty;
        int declarerTricks;
        int vulnerability;
        int score;
    } cases[] = {
        {Chair::EAST, 44, PENALTY_NONE, 10, VUL_NONE, -420},
        {Chair::EAST, 44, PENALTY_NONE, 10, VUL_NS, -420},
        {Chair::EAST, 44, PENALTY_NONE, 10, VUL_EW, -620},
        {Chair::NORTH, 44, PENALTY_NONE, 10, VUL_BOTH, 620},
        {Chair::SOUTH, 35, PENALTY_DOUBLE, 7, VUL_NS, -500},
        {Chair::NORTH, 0, PENALTY_NONE, 0, VUL_BOTH, 0},  // passed out
    };
    for (const auto& c : cases) {
        CBoard board;
        board.vulnerability = c.vulnerability;
        CHistory& record = *board.GetCurrentHistory();
        // The declarer goes in before the tricks, because SetDeclarerTricks divides the 13 tricks
        // between the two sides and needs to know which one is the declarer's.
        record.declarer = c.declarer;
        record.contract = Contract(Bid(c.code), c.penalty);
        record.SetDeclarerTricks(c.declarerTricks);
        // The score is both returned and stored in the record. For South's doubled 3N with seven
        // tricks, two down and vulnerable, that is 200 + 300 = 500 against the declarer.
        EXPECT_EQ(c.score, record.CalculateScore()) << c.code;
        EXPECT_EQ(c.score, record.score);
        EXPECT_EQ(c.declarerTricks, record.GetDeclarerTricks());
        EXPECT_EQ(c.declarerTricks, record.GetTricksByDeclarerSide().first);
    }
    CBoard board;
    EXPECT_EQ(0, board.GetCurrentHistory()->CalculateScore());  // no contract yet
    EXPECT_EQ(std::make_pair(0, 0), board.GetCurrentHistory()->GetTricksByDeclarerSide());
}

// A trick count outside 0 to 13 is reported and dropped. Accepting 14 would leave the other side
// with -1 tricks, and the extreme ints would overflow in the subtraction.
TEST(History, DeclarerTricksOutOfRangeAreReportedAndKeepTheTotal)
{
    struct Case {
        int declarer;
        int tricks;
        bool accepted;
    } cases[] = {
        {Chair::SOUTH, 0, true},          {Chair::WEST, 13, true},
        {Chair::SOUTH, 14, false},        {Chair::EAST, -1, false},
        {Chair::NORTH, -2147483647 - 1, false}, {Chair::WEST, 2147483647, false},
    };
    for (const auto& c : cases) {
        RecordingHost host;
        CBoard board;
        CHistory& record = *board.GetCurrentHistory();
        record.declarer = c.declarer;
        record.contract = Contract(Bid(44), PENALTY_NONE);
        // Gives a rejected value something to leave alone: the declarer keeps 9 and the defenders
        // 4, so the total of 13 holds in either case.
        record.SetDeclarerTricks(9);
        record.SetDeclarerTricks(c.tricks);
        EXPECT_EQ(record.GetDeclarerTricks(), c.accepted ? c.tricks : 9) << c.tricks;
        EXPECT_EQ(record.GetTricksPlayed(), 13) << c.tricks;
        EXPECT_EQ(host.reports.size(), c.accepted ? 0u : 1u) << c.tricks;
        record.CalculateScore();  // stays within range
    }
}

// The play text holds cards in the order they were played, without seats. SetPlay works out the
// seats: the player after the declarer leads first, and each later trick is led by the winner of
// the one before.
TEST(History, SetPlayFindsLeadersAndWinners)
{
    CBoard board;
    CHistory& record = *board.GetCurrentHistory();
    record.declarer = Chair::SOUTH;
    // Spades are trumps here, which decides the first trick: North's two of spades beats the ace
    // of clubs. In no trump West would win and lead again, and the seats of the second trick would
    // shift.
    record.contract = Contract(Bid(44), PENALTY_NONE);
    record.SetDeclarerTricks(11);  // tricks NS 11, EW 2: all 13 complete
    // Trick 1: West leads the club ace, North ruffs with the two of spades.
    // Trick 2: North leads the spade ace.
    std::string play;
    // Indexes run through spades, hearts, diamonds and clubs, from ace down to two within each:
    // the suits begin at 1, 14, 27 and 40, so 13 is the two of spades and 43 the jack of clubs.
    play += static_cast<char>('A' + 40);  // CA by West
    play += static_cast<char>('A' + 13);  // S2 by North
    play += static_cast<char>('A' + 41);  // CK by East
    play += static_cast<char>('A' + 42);  // CQ by South
    play += static_cast<char>('A' + 1);   // SA by North
    play += static_cast<char>('A' + 14);  // HA by East
    play += static_cast<char>('A' + 27);  // DA by South
    play += static_cast<char>('A' + 43);  // CJ by West
    record.SetPlay(play);
    EXPECT_EQ(Chair(Chair::WEST), record.tricks[0].leader);
    EXPECT_EQ(Chair(Chair::NORTH), record.tricks[0].winner);
    EXPECT_EQ(Chair(Chair::NORTH), record.tricks[1].leader);
    EXPECT_EQ(Chair(Chair::NORTH), record.tricks[1].winner);
    EXPECT_EQ(Chair(), record.tricks[2].winner);  // no cards: nothing decided
    EXPECT_EQ("CAS2CKCQSAHADACJ", record.GetPlayString());
    // The opening lead is the first card of the first trick, here the ace of clubs with index 40.
    EXPECT_EQ(Card(40).GetIndex(), record.GetOpeningLead().GetIndex());
}

// The trick is found from the tricks won by both sides. Argument 0 gives the one at that index;
// argument 1 steps back to the trick just finished as long as the next has no leader. Before any
// trick is won, both mean the first one.
TEST(History, CurrentAndPreviousTrick)
{
    CBoard board;
    CHistory& record = *board.GetCurrentHistory();
    EXPECT_EQ(&record.tricks[0], record.GetCurrentTrick(1));
    EXPECT_EQ(nullptr, record.GetPreviousTrick(0));
    record.tricksNS = 1;
    EXPECT_EQ(&record.tricks[1], record.GetCurrentTrick(0));
    EXPECT_EQ(&record.tricks[0], record.GetCurrentTrick(1));  // next trick not led yet
    EXPECT_EQ(&record.tricks[0], record.GetPreviousTrick(0));
    // With argument 1 the finished first trick still counts as current, so there is none before
    // it.
    EXPECT_EQ(nullptr, record.GetPreviousTrick(1));
    // Setting a leader is what marks the second trick as begun, and argument 1 moves on to it.
    record.tricks[1].leader = Chair::EAST;
    EXPECT_EQ(&record.tricks[1], record.GetCurrentTrick(1));
    EXPECT_EQ(Chair(Chair::EAST), record.GetCurrentTrickLeader());
    // 1 + 12 makes 13 tricks, so the plain index would be 13, one past the last. The result is
    // held at the last trick, which has no leader here because none was set.
    record.tricksEW = 12;
    EXPECT_EQ(&record.tricks[12], record.GetCurrentTrick(0));
    EXPECT_EQ(Chair(), record.GetCurrentTrickLeader());
    EXPECT_EQ(0, record.GetTricksLeft());
}

TEST(Hand, TextSkipsHiddenCardsAndKeepsHandOrder)
{
    CBoard board;
    CHand& hand = *board.GetHand(Chair::NORTH);
    // By index: the two, ace and king of spades, the ace of hearts, the queen of diamonds, a
    // hidden card, then the ace and two of clubs and five more hidden cards. The order is
    // deliberately unsorted and has cards behind a hidden one.
    const int indexes[] = {13, 1, 2, 14, 29, 0, 40, 52, 0, 0, 0, 0, 0};
    for (int i = 0; i < 13; ++i)
        hand.cards[i] = Card(indexes[i]);
    hand.cards[1].played = true;
    // Cards are grouped by suit but not sorted within it, so the two comes before the ace in
    // spades. The clubs behind the hidden card are written, and so is the ace of spades, although
    // it is marked as played.
    EXPECT_EQ("2AK.A.Q.A2", hand.ToString());
    EXPECT_TRUE(hand.HoldsUnplayed(SUIT_HEARTS));
    EXPECT_FALSE(hand.HoldsUnplayed(SUIT_CLUBS));  // only cards before the first hidden card count
    // Clears the flags through the board, which reaches the hand held here by reference; the cards
    // themselves are kept.
    board.ClearPlayedFlags();
    EXPECT_FALSE(hand.cards[1].played);
}

}  // namespace
