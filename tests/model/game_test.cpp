// The game at the user's table: auctions and play by the rules, undo, pause,
// and the order in which observers hear of it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/boardstore.h"
#include "model/clientuser.h"
#include "model/game.h"
#include "model/support/cards.h"
#include "model/support/recordinghost.h"

namespace {

// Index 4i + seat + 1 goes to seat: every hand holds every suit.
//   North: SA ST S6 S2  HJ H7 H3  DQ D8 D4  CK C9 C5
//   East:  SK S9 S5  HA HT H6 H2  DJ D7 D3  CQ C8 C4
//   South: SQ S8 S4  HK H9 H5  DA DT D6 D2  CJ C7 C3
//   West:  SJ S7 S3  HQ H8 H4  DK D9 D5  CA CT C6 C2
std::string MixedDeal()
{
    // The string gives thirteen characters to each seat, North's first, and each character is 'A'
    // plus a card index from 1 to 52. North's first is 'B', index 1, the spade ace; West's tenth
    // is 'A' + 4 * 9 + 3 + 1, index 40, the club ace. No character here is a bare 'A', which other
    // tests use for a card that is not shown.
    std::string deal;
    for (int seat = 0; seat < 4; ++seat)
        for (int i = 0; i < 13; ++i)
            deal += static_cast<char>('A' + 4 * i + seat + 1);
    return deal;
}

// Writes every notification as text into a log that several recorders share, so one comparison
// checks what was told, to whom and in which order. The tag tells the recorders apart. The log is
// borrowed, so it has to outlive the recorder.
struct Recorder : GameObserver {
    std::vector<std::string>* log;
    std::string tag;
    Recorder(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {}
    void Add(const std::string& what) { log->push_back(tag + ":" + what); }
    void OnNewBoard() override { Add("new"); }
    void OnBid(const Bid& call, const Chair& chair) override { Add("bid " + call.ToString() + " " + chair.ToString()); }
    void OnCardPlayed(const Card& card, const Chair& chair) override { Add("card " + card.ToString() + " " + chair.ToString()); }
    void OnUndo() override { Add("undo"); }
    void OnBoardEnding() override { Add("ending"); }
    void OnGameReset() override { Add("reset"); }
    void OnGamePaused() override { Add("paused"); }
    void OnGameResumed() override { Add("resumed"); }
};

// Holds one game with two observers, "table" subscribed before "frame", so each expected log lists
// table first. Members are destroyed in reverse order: the subscriptions go first, while the game,
// the recorders and the log they write to still exist. Keep that order when adding members.
class GameTest : public ::testing::Test {
protected:
    RecordingHost host;
    ClientUser user;
    Game game;
    std::vector<std::string> log;
    Recorder table{&log, "table"};
    Recorder frame{&log, "frame"};
    Subscription tableSubscription;
    Subscription frameSubscription;

    void SetUp() override
    {
        // The host keeps a pointer, so a test can change user.chair or the user's rights later and
        // the game sees it without a new setup.
        host.user = &user;
        tableSubscription = game.Subscribe(&table);
        frameSubscription = game.Subscribe(&frame);
    }

    // Starts a fresh board, also in the middle of a test: the case loops call it once per case,
    // and the game drops the former board itself.
    void Deal(int dealer, const std::string& deal = MixedDeal())
    {
        game.Setup(101, 1, 7, dealer, VUL_NONE, deal);
        game.NotifyNewBoard();
        // Setup and the new-board notice have filled the log by now; clearing it lets a test
        // compare the log with its own steps alone.
        log.clear();
    }

    // Applies calls from the chair to bid; false at the first refused one.
    bool Calls(const std::vector<int>& codes)
    {
        // The chair is asked for again before every call, because each accepted call moves the
        // turn. In the codes the tens are the level and the units the strain from clubs up, so 14
        // is one spade; 81 is pass, 82 double and 83 redouble.
        for (int code : codes)
            if (!game.MakeBid(Bid(code), game.GetChairToBid()))
                return false;
        return true;
    }

    // Plays for whichever chair is on turn, so a false result means that the card itself was
    // refused, not the seat. Tests of the turn call MakePlay with a chair of their own.
    bool Play(const char* card) { return game.MakePlay(C(card), game.GetChairToPlay()); }

    // Needs a board: GetHistory returns null before the first Setup and after ClearBoard, and this
    // dereferences it unchecked.
    CHistory& Record() { return *game.GetHistory(); }
};

TEST_F(GameTest, CallsByTheRules)
{
    // North deals in every case, so the seat making the tested call follows from the length of the
    // list. After {11, 81, 81} it is West, an opponent of the bidder, and the double stands; after
    // {11, 81} it is South, the bidder's partner, and it is refused.
    struct Case {
        const char* name;
        std::vector<int> before;
        int call;
        bool accepted;
    } cases[] = {
        {"double as first call", {}, 82, false},
        {"double after two passes", {81, 81}, 82, false},
        {"double of the right-hand opponent", {11}, 82, true},
        {"balancing double", {11, 81, 81}, 82, true},
        {"double of partner", {11, 81}, 82, false},
        {"double of a double", {11, 82}, 82, false},
        {"redouble", {11, 82}, 83, true},
        {"redouble after two passes", {11, 82, 81, 81}, 83, true},
        {"redouble of a balancing double", {11, 81, 81, 82}, 83, true},
        {"redouble of partner's double", {11, 82, 81}, 83, false},
        {"redouble without double", {11}, 83, false},
        {"insufficient bid", {14}, 13, false},
        {"same bid again", {14, 81}, 14, false},
        {"higher bid", {14, 81}, 21, true},
        {"bid over a double", {11, 82}, 12, true},
        {"code 80 is no call", {11}, 80, false},
        {"passed-out value is no call", {}, 0, false},
        {"level 8 strain 4", {}, 84, false},
        {"bid after the auction closed", {11, 81, 81, 81}, 12, false},
        {"pass after the auction closed", {11, 81, 81, 81}, 81, false},
    };
    for (const auto& c : cases) {
        Deal(Chair::NORTH);
        ASSERT_TRUE(Calls(c.before)) << c.name;
        // The count is taken before the tested call because a refusal must also leave the record
        // untouched, not merely return false.
        int calls = Record().CallCount();
        // AddBid takes no chair, unlike MakeBid, so the outcome rests on the auction so far and
        // not on who is named as the caller.
        EXPECT_EQ(c.accepted, game.AddBid(Bid(c.call))) << c.name;
        EXPECT_EQ(calls + (c.accepted ? 1 : 0), Record().CallCount()) << c.name;
    }
}

TEST_F(GameTest, DoublingStateFollowsTheAuction)
{
    Deal(Chair::NORTH);
    ASSERT_TRUE(Calls({11, 82}));
    EXPECT_EQ(PENALTY_DOUBLE, Record().contract.penalty);
    ASSERT_TRUE(Calls({83}));
    EXPECT_EQ(PENALTY_REDOUBLE, Record().contract.penalty);
    // West's one diamond is a new contract, so the redouble on one club must not carry over to it.
    ASSERT_TRUE(Calls({12}));
    EXPECT_EQ(PENALTY_NONE, Record().contract.penalty);
    EXPECT_EQ("1D", Record().contract.ToString());
}

TEST_F(GameTest, ThreePassesLeaveTheAuctionOpenAndTheFourthPassesOut)
{
    Deal(Chair::EAST);
    ASSERT_TRUE(Calls({81, 81, 81}));
    // Three passes close an auction only after a bid. With East dealing, North has not called yet
    // and must still get a turn.
    EXPECT_FALSE(Record().auctionClosed);
    EXPECT_EQ(Chair(Chair::NORTH), game.GetChairToBid());
    ASSERT_TRUE(Calls({81}));
    EXPECT_TRUE(Record().auctionClosed);
    // A passed-out board still carries a declarer in its record, here North, while its contract
    // code is 0 and it has no dummy and nobody to act. Whoever asks whether a board is played
    // should look at the contract, not at the declarer.
    EXPECT_EQ(Chair(Chair::NORTH), Record().declarer);
    EXPECT_EQ(0, Record().contract.bid.GetCode());
    EXPECT_EQ(Chair(), game.GetDummy());
    EXPECT_EQ(Chair(), game.GetChairToPlay());
    EXPECT_EQ(Chair(), game.GetChairToBid());
    EXPECT_EQ(Chair(), game.GetPlayerToAct());
    EXPECT_EQ(0, Record().CalculateScore());
}

TEST_F(GameTest, Declarer)
{
    // Declarer is the first player of the winning side to name the final strain, not the one who
    // made the last bid. In the third case North bids one club and later two spades, but South had
    // already bid one spade, so South declares.
    struct Case {
        const char* name;
        int dealer;
        std::vector<int> calls;
        int declarer;
    } cases[] = {
        {"opener", Chair::NORTH, {14, 81, 81, 81}, Chair::NORTH},
        {"partner raised the opener's suit", Chair::NORTH, {13, 81, 23, 81, 81, 81}, Chair::NORTH},
        {"first of the side to name the strain", Chair::NORTH, {11, 81, 14, 81, 24, 81, 81, 81}, Chair::SOUTH},
        {"opponents, dealer East", Chair::EAST, {11, 14, 21, 24, 81, 81, 81}, Chair::SOUTH},
        {"doubled contract", Chair::WEST, {81, 15, 82, 81, 81, 81}, Chair::NORTH},
    };
    for (const auto& c : cases) {
        Deal(c.dealer);
        ASSERT_TRUE(Calls(c.calls)) << c.name;
        ASSERT_TRUE(Record().auctionClosed) << c.name;
        Chair declarer(c.declarer);
        EXPECT_EQ(declarer, Record().declarer) << c.name;
        // Once the auction closes, the turn passes to the chair after the declarer for the opening
        // lead, and dummy is the declarer's partner.
        EXPECT_EQ(declarer.Next(), game.GetChairToPlay()) << c.name;
        EXPECT_EQ(declarer.Partner(), game.GetDummy()) << c.name;
        EXPECT_EQ(declarer.Next(), game.GetPlayerToAct()) << c.name;
    }
}

TEST_F(GameTest, MakeBidOnlyForTheChairToBidAndTellsObserversInOrder)
{
    Deal(Chair::SOUTH);
    // The bid itself would be fine; it is refused because South is to call, and a refusal must not
    // reach the observers.
    EXPECT_FALSE(game.MakeBid(Bid(14), Chair::NORTH));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(game.MakeBid(Bid(14), Chair::SOUTH));
    EXPECT_FALSE(game.MakeBid(Bid(13), Chair::WEST));  // insufficient: refused, nobody told
    EXPECT_EQ((std::vector<std::string>{"table:bid 1S S", "frame:bid 1S S"}), log);
    EXPECT_EQ(Chair(Chair::WEST), game.GetChairToBid());
}

TEST_F(GameTest, TheFiftyFirstCallIsRefused)
{
    Deal(Chair::NORTH);
    // The limit is reached with legal calls: 25 bids from 11 upwards, each one step higher, with a
    // pass after each to keep the auction open.
    Bid bid(11);
    for (int i = 0; i < 25; ++i) {
        ASSERT_TRUE(game.AddBid(bid));
        ASSERT_TRUE(game.AddBid(Bid::PASS));
        bid = bid.Next();
    }
    EXPECT_EQ(50, Record().CallCount());
    // This bid is again higher than the last one and a pass would otherwise be legal, so both
    // refusals come from the limit of 50 calls and not from the auction rules.
    EXPECT_FALSE(game.AddBid(bid));
    EXPECT_FALSE(game.AddBid(Bid::PASS));
}

TEST_F(GameTest, PlayFollowsSuitAndTricksGoToTheWinner)
{
    Deal(Chair::SOUTH);
    ASSERT_TRUE(Calls({44, 81, 81, 81}));  // four spades by South, West leads
    log.clear();
    EXPECT_FALSE(game.MakePlay(C("CA"), Chair::NORTH));  // not North's turn
    EXPECT_TRUE(Play("CA"));
    EXPECT_EQ(SUIT_CLUBS, game.GetLedSuit());
    EXPECT_FALSE(Play("DQ"));  // North holds clubs
    EXPECT_FALSE(Play("CA"));  // already played
    EXPECT_TRUE(Play("C5"));
    EXPECT_TRUE(Play("CQ"));
    EXPECT_TRUE(Play("CJ"));
    // No trump was played, so the ace, highest in the led suit, wins for West, who then leads
    // again. The led suit falls back to 0 between tricks.
    EXPECT_EQ(Chair(Chair::WEST), Record().tricks[0].winner);
    EXPECT_EQ(1, Record().tricksEW);
    EXPECT_EQ(Chair(Chair::WEST), game.GetChairToPlay());
    EXPECT_EQ(0, game.GetLedSuit());

    EXPECT_TRUE(Play("HQ"));
    EXPECT_TRUE(Play("H3"));
    EXPECT_TRUE(Play("HA"));
    // Spades are trumps, but South still holds HK, H9 and H5 and so may not ruff. The refusal
    // keeps South on turn, and H5 then completes the trick.
    EXPECT_FALSE(Play("S4"));  // South must follow hearts
    EXPECT_TRUE(Play("H5"));
    EXPECT_EQ(Chair(Chair::EAST), game.GetChairToPlay());
    EXPECT_EQ(2, Record().tricksEW);
    EXPECT_EQ(8, Record().cardsPlayed);
    // West's cards follow the deal string, so CA with index 40 stands at position 9.
    EXPECT_TRUE(game.GetBoard()->GetHand(Chair::WEST)->cards[9].played);  // CA
    EXPECT_EQ("table:card CA W", log.front());
    // Eight accepted cards told to two observers make 16 entries; the refused attempts add none.
    EXPECT_EQ(16u, log.size());
}

TEST_F(GameTest, AHandWithoutTheLedSuitMayRuffOrDiscard)
{
    Deal(Chair::SOUTH, SuitDeal());
    ASSERT_TRUE(Calls({13, 81, 81, 81}));  // one heart by South; East holds all the hearts
    EXPECT_TRUE(Play("CA"));  // West
    EXPECT_TRUE(Play("S2"));  // North discards a spade
    EXPECT_TRUE(Play("H2"));  // East ruffs
    EXPECT_TRUE(Play("D2"));  // South
    // The two of hearts beats the club ace because hearts are trumps, so East leads to the next
    // trick.
    EXPECT_EQ(Chair(Chair::EAST), game.GetChairToPlay());
}

TEST_F(GameTest, ACardThatTheDealPutsElsewhereIsRefused)
{
    // South sees his own diamonds; the other hands are hidden, except where a
    // case shows West's clubs.
    const std::string southOnly = std::string(26, 'A') + SuitDeal().substr(26, 13) + std::string(13, 'A');
    // West has the lead in each case. What varies is whether West's last thirteen characters are
    // blank or spell out the clubs. A hidden hand cannot be checked directly, so a card is refused
    // there only when another hand visibly has it, as South does with DA.
    struct Case {
        const char* name;
        bool westShown;
        const char* lead;  // West leads after one heart by South
        bool accepted;
    } cases[] = {
        {"hidden hand: any card it may hold", false, "CA", true},
        {"hidden hand: not a card South shows", false, "DA", false},
        {"shown hand: its own card", true, "CA", true},
        {"shown hand: a card it does not hold", true, "SA", false},
    };
    for (const auto& c : cases) {
        Deal(Chair::SOUTH, c.westShown ? southOnly.substr(0, 39) + SuitDeal().substr(39) : southOnly);
        ASSERT_TRUE(Calls({13, 81, 81, 81})) << c.name;
        EXPECT_EQ(c.accepted, Play(c.lead)) << c.name;
        EXPECT_EQ(c.accepted ? 1 : 0, Record().cardsPlayed) << c.name;
        // Either way no card stands in a trick while a hand still holds it unplayed.
        const int index = C(c.lead).GetIndex();
        // All four seats are searched, since a wrongly accepted card could belong to any of them.
        // Find gives a negative position when the hand does not show the card, which is fine for a
        // hidden hand.
        for (int seat = 0; seat < 4; ++seat) {
            const CHand* hand = game.GetBoard()->GetHand(seat);
            const int at = hand->Find(index);
            EXPECT_FALSE(at >= 0 && Record().tricks[0].Holds(index) && !hand->cards[at].played) << c.name;
        }
    }
}

TEST_F(GameTest, AWholeBoardAndNoFiftyThirdCard)
{
    Deal(Chair::SOUTH, SuitDeal());
    ASSERT_TRUE(Calls({15, 81, 81, 81}));
    // Every hand holds a single suit, so nobody can ever follow another's lead and the first
    // unplayed card is legal each time. The loop needs no knowledge of tricks.
    for (int card = 0; card < 52; ++card) {
        Chair seat = game.GetChairToPlay();
        const CHand* hand = game.GetBoard()->GetHand(seat);
        int i = 0;
        while (hand->cards[i].played)
            ++i;
        ASSERT_TRUE(game.MakePlay(hand->cards[i], seat)) << card;
    }
    EXPECT_EQ(13, Record().GetTricksPlayed());
    EXPECT_EQ(52, Record().cardsPlayed);
    // With all 13 tricks full there is no place left for a card, so the game must refuse it rather
    // than write past the last trick.
    EXPECT_FALSE(game.AddCard(Card(1), game.GetChairToPlay()));
    // Taking back one card reopens the thirteenth trick, so the completed tricks drop from 13 to
    // 12 and the cards from 52 to 51.
    game.Undo(1);  // the last card of the last trick
    EXPECT_EQ(12, Record().GetTricksPlayed());
    EXPECT_EQ(51, Record().cardsPlayed);
}

TEST_F(GameTest, VugraphOperatorEntersAnySeatsCards)
{
    host.activityType = ACTIVITY_VUGRAPH;
    Deal(Chair::SOUTH);
    ASSERT_TRUE(Calls({44, 81, 81, 81}));
    // ReplayCard is given no seat and finds it from the deal, where SQ belongs to South. West
    // would normally lead against South's contract; here the turn simply continues from the seat
    // that led.
    EXPECT_TRUE(game.ReplayCard(C("SQ")));  // South's card leads: any seat may lead
    EXPECT_EQ(Chair(Chair::SOUTH), Record().tricks[0].leader);
    EXPECT_EQ(Chair(Chair::WEST), game.GetChairToPlay());
    // West still holds SJ, S7 and S3, so in normal play this heart on a spade lead would be
    // refused.
    EXPECT_TRUE(game.AddCard(C("HQ"), Chair::WEST));  // no suit check
    EXPECT_FALSE(game.AddCard(C("D9"), Chair::EAST));  // not the chair to play mid-trick
    EXPECT_FALSE(game.AddCard(C("HQ"), Chair::NORTH));  // already played
}

TEST_F(GameTest, UndoTakesBackCardsThenCalls)
{
    Deal(Chair::SOUTH);
    ASSERT_TRUE(Calls({44, 81, 81, 81}));
    ASSERT_TRUE(Play("CA"));
    ASSERT_TRUE(Play("C5"));
    log.clear();
    // Steps are counted across both phases: two go to the cards C5 and CA, the third to East's
    // closing pass. Observers hear of one undo, not of three.
    game.Undo(3);
    EXPECT_EQ((std::vector<std::string>{"table:undo", "frame:undo"}), log);
    EXPECT_EQ(0, Record().cardsPlayed);
    EXPECT_FALSE(game.GetBoard()->GetHand(Chair::WEST)->cards[9].played);
    EXPECT_EQ(3, Record().CallCount());
    EXPECT_FALSE(Record().auctionClosed);
    EXPECT_EQ(Chair(Chair::EAST), game.GetChairToBid());  // East made the last pass
    EXPECT_EQ(Chair(), game.GetChairToPlay());
    EXPECT_EQ(Chair(), game.GetDummy());
    // With the auction open again there is no declarer or dummy, but the contract still shows the
    // last bid, four spades, because that bid was not taken back.
    EXPECT_EQ(Chair(), Record().declarer);
    EXPECT_EQ("4S", Record().contract.ToString());
    // The state is fully usable again: East may now double where he had passed.
    EXPECT_TRUE(game.MakeBid(Bid(82), Chair::EAST));

    log.clear();
    // Four calls are left, counting East's double. The surplus steps are ignored, and the turn
    // returns to the dealer.
    game.Undo(10);  // more than there is
    EXPECT_EQ(0, Record().CallCount());
    EXPECT_EQ(Chair(Chair::SOUTH), game.GetChairToBid());
    EXPECT_EQ((std::vector<std::string>{"table:undo", "frame:undo"}), log);
}

TEST_F(GameTest, UndoOfACompletedTrick)
{
    Deal(Chair::SOUTH);
    ASSERT_TRUE(Calls({44, 81, 81, 81}));
    for (const char* card : {"CA", "C5", "CQ", "CJ"})
        ASSERT_TRUE(Play(card));
    // Taking back the fourth card must also undo the trick's result: West's trick is no longer
    // counted, the winner is cleared, and South is on turn again with clubs still led.
    game.Undo(1);
    EXPECT_EQ(0, Record().tricksEW);
    EXPECT_EQ(3, Record().cardsPlayed);
    EXPECT_EQ(Chair(Chair::SOUTH), game.GetChairToPlay());
    EXPECT_EQ(SUIT_CLUBS, game.GetLedSuit());
    EXPECT_EQ(Chair(), Record().tricks[0].winner);
    EXPECT_TRUE(Play("C3"));  // South plays another club instead
    EXPECT_EQ(Chair(Chair::WEST), Record().tricks[0].winner);

    // Four steps remove exactly the four cards, so the auction stays closed and West is again due
    // to lead.
    game.Undo(4);  // back to before the opening lead
    EXPECT_EQ(Chair(Chair::WEST), game.GetChairToPlay());
    EXPECT_EQ(0, game.GetLedSuit());
    EXPECT_TRUE(Record().auctionClosed);
}

TEST_F(GameTest, UndoingTheOpeningLeadHidesTheHandShownAfterIt)
{
    // Each case looks at two hands after the undo: one must be blank, shown as "...", and the
    // other must still be visible. Which one is blanked depends on where the user sits.
    struct Case {
        int userSeat;
        int hidden;
        int shown;
    } cases[] = {
        {Chair::EAST, Chair::NORTH, Chair::SOUTH},   // a defender: dummy hidden again
        {Chair::NORTH, Chair::SOUTH, Chair::NORTH},  // the dummy: the declarer's hand hidden
    };
    for (const auto& c : cases) {
        // The seat is set before the deal, so the whole board is played from that seat.
        user.chair = c.userSeat;
        Deal(Chair::SOUTH);
        ASSERT_TRUE(Calls({44, 81, 81, 81}));
        ASSERT_TRUE(Play("CA"));
        game.Undo(1);
        EXPECT_EQ("...", game.GetBoard()->GetHand(c.hidden)->ToString());
        EXPECT_NE("...", game.GetBoard()->GetHand(c.shown)->ToString());
    }
}

TEST_F(GameTest, PauseCountsAndReportsTooManyResumes)
{
    Deal(Chair::NORTH);
    game.SetPaused(true);
    EXPECT_EQ((std::vector<std::string>{"table:paused", "frame:paused"}), log);
    EXPECT_FALSE(game.CanBid(Chair::NORTH));
    log.clear();
    // Pauses are counted. The second one changes nothing for the observers, so nobody is told.
    game.SetPaused(true);
    EXPECT_TRUE(log.empty());
    // The count falls from 2 to 1, so the game is still paused, and observers are told "paused"
    // once more. They must therefore cope with hearing it while already paused.
    game.SetPaused(false);
    EXPECT_EQ((std::vector<std::string>{"table:paused", "frame:paused"}), log);
    log.clear();
    // Going from 1 to 0 is what really resumes the game.
    game.SetPaused(false);
    EXPECT_EQ((std::vector<std::string>{"table:resumed", "frame:resumed"}), log);
    EXPECT_TRUE(game.CanBid(Chair::NORTH));
    log.clear();
    // The counter must stop at 0: were it to reach -1, the next pause would only bring it back to
    // 0 and have no effect. The extra call goes to the host as a report and the observers hear
    // nothing.
    game.SetPaused(false);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(0, game.GetPauseCounter());
    ASSERT_EQ(1u, host.reports.size());
    EXPECT_EQ("Game::SetPaused(bool paused)", host.reports[0].where);
    EXPECT_EQ("Game was unpaused to often", host.reports[0].text);
}

TEST_F(GameTest, AHeldPauseIsGivenBackOnlyToItsBoard)
{
    // A window holds a pause (the director's message) while a new board, or
    // the end of the board, clears the pauses: closing it later must neither
    // report a resume too many nor end a pause taken for the new board.
    struct Case {
        const char* what;
        std::function<void(Game&)> between;
    };
    const Case cases[] = {
        {"a new board", [](Game& g) { g.Setup(102, 1, 8, Chair::EAST, VUL_NONE, MixedDeal()); }},
        {"the board cleared", [](Game& g) { g.ClearBoard(); }},
    };
    for (const Case& c : cases) {
        // The host keeps its reports between cases, so they are cleared for the checks below to
        // see this case alone.
        host.reports.clear();
        Deal(Chair::NORTH);
        const int held = game.TakePause();
        EXPECT_TRUE(game.IsPaused()) << c.what;
        c.between(game);
        EXPECT_FALSE(game.IsPaused()) << c.what;
        // In the second case there is no board at all here, and a pause can still be taken.
        const int fresh = game.TakePause();  // a pause of the next board
        log.clear();
        // The held value belongs to the earlier board, so giving it back does nothing; the fresh
        // pause still counts and ends only with its own value.
        game.GiveBackPause(held);
        EXPECT_TRUE(game.IsPaused()) << c.what;
        EXPECT_TRUE(log.empty()) << c.what;
        EXPECT_TRUE(host.reports.empty()) << c.what;
        game.GiveBackPause(fresh);
        EXPECT_FALSE(game.IsPaused()) << c.what;
        EXPECT_EQ((std::vector<std::string>{"table:resumed", "frame:resumed"}), log) << c.what;
        EXPECT_TRUE(host.reports.empty()) << c.what;
    }
    // On the same board a held pause is given back as SetPaused(false) is.
    Deal(Chair::NORTH);
    const int first = game.TakePause();
    const int second = game.TakePause();
    // One of two pauses is given back, so the count is 1 and the game stays paused until the
    // second follows.
    game.GiveBackPause(first);
    EXPECT_TRUE(game.IsPaused());
    game.GiveBackPause(second);
    EXPECT_FALSE(game.IsPaused());
    EXPECT_TRUE(host.reports.empty());
}

TEST_F(GameTest, BoardLifeAndNotificationOrder)
{
    // Setup is called directly here, because Deal would clear the very entries this test is about.
    game.Setup(1, 1, 1, Chair::NORTH, VUL_NONE, MixedDeal());  // no board before: no ending
    game.NotifyNewBoard();
    EXPECT_EQ((std::vector<std::string>{"table:reset", "frame:reset", "table:new", "frame:new"}), log);
    EXPECT_TRUE(game.GetHistory()->inUse);
    EXPECT_EQ(Chair(Chair::NORTH), game.GetChairToBid());
    log.clear();

    BoardStore store;
    host.boardStore = &store;
    // A view chair chosen on the first board should survive the change of board. Setup hands the
    // leaving board's state to the store, where it is found again below.
    game.GetBoard()->SetViewChair(Chair::WEST);
    game.Setup(2, 1, 2, Chair::EAST, VUL_BOTH, MixedDeal());
    // The old board's end is told to every observer before the reset is told to any, and the
    // new-board notice is missing because it comes from NotifyNewBoard alone.
    EXPECT_EQ((std::vector<std::string>{"table:ending", "frame:ending", "table:reset", "frame:reset"}), log);
    EXPECT_EQ(Chair(Chair::WEST), store.CreateBoard(1)->GetViewChair());
    EXPECT_EQ(2, game.GetBoard()->number);
    log.clear();

    game.ClearBoard();
    EXPECT_EQ((std::vector<std::string>{"table:ending", "frame:ending", "table:reset", "frame:reset"}), log);
    EXPECT_EQ(nullptr, game.GetBoard());
    EXPECT_EQ(nullptr, game.GetHistory());
    log.clear();
    // Clearing twice is allowed: without a board no ending is sent, but the reset still is.
    game.ClearBoard();
    EXPECT_EQ((std::vector<std::string>{"table:reset", "frame:reset"}), log);
    // Calls and queries must cope with having no board, giving false instead of reaching through a
    // null record.
    EXPECT_FALSE(game.AddBid(Bid(11)));
    EXPECT_FALSE(game.HasAuctionStarted());
    game.Undo(2);  // nothing to take back, still told
}

TEST_F(GameTest, ObserversRegisterOnceAndMayLeave)
{
    // The second subscription is refused and comes back inactive. Its destruction right here must
    // not remove the first one, which the "table:new" entries below confirm.
    EXPECT_FALSE(game.Subscribe(&table).Active());
    {
        Recorder window(&log, "window");
        // Declared after the recorder, so it ends first on leaving the block and the game never
        // keeps a pointer to a destroyed observer.
        const Subscription subscription = game.Subscribe(&window);
        game.NotifyNewBoard();
    }
    game.NotifyNewBoard();
    EXPECT_EQ((std::vector<std::string>{"table:new", "frame:new", "window:new", "table:new", "frame:new"}), log);
}

TEST_F(GameTest, ABadDealIsReportedAndTheBoardStaysHidden)
{
    // Three characters instead of 52. The board is created all the same, with its hands blank, and
    // the host gets exactly one report.
    game.Setup(5, 1, 5, Chair::NORTH, VUL_NONE, "BCD");
    ASSERT_NE(nullptr, game.GetBoard());
    EXPECT_EQ("...", game.GetBoard()->GetHand(Chair::NORTH)->ToString());
    ASSERT_EQ(1u, host.reports.size());
    EXPECT_EQ(ERR_UNEXPECTED_DATA, host.reports[0].code);
}

TEST_F(GameTest, WhoMayActForWhom)
{
    Deal(Chair::SOUTH);
    EXPECT_TRUE(game.CanBid(Chair::SOUTH));
    EXPECT_FALSE(game.CanBid(Chair::WEST));
    EXPECT_FALSE(game.HasAuctionStarted());
    EXPECT_FALSE(game.HasChairCalled(Chair::SOUTH));
    // South and West have called now, North has not, so HasChairCalled depends on the calls made
    // and not on the auction having begun.
    ASSERT_TRUE(Calls({44, 81}));
    EXPECT_TRUE(game.HasAuctionStarted());
    EXPECT_TRUE(game.HasChairCalled(Chair::WEST));
    EXPECT_FALSE(game.HasChairCalled(Chair::NORTH));
    ASSERT_TRUE(Calls({81, 81}));
    EXPECT_TRUE(game.HasChairCalled(Chair::NORTH));
    ASSERT_TRUE(Play("CA"));  // now North (dummy) is to play

    // North is dummy and on turn for each case, so only the user's seat and right vary. The
    // declarer or a user who may act for others can play dummy's cards and claim.
    struct Case {
        const char* name;
        int seat;
        bool actForOthers;
        bool canPlayForDummy;
        bool canClaim;
    } cases[] = {
        {"declarer plays dummy's cards", Chair::SOUTH, false, true, true},
        {"dummy may not", Chair::NORTH, false, false, false},
        {"defender may not", Chair::EAST, false, false, false},
        {"act for others", Chair::SPECTATOR, true, true, true},
    };
    for (const auto& c : cases) {
        user.chair = c.seat;
        user.actForOthersRight = c.actForOthers;
        EXPECT_EQ(c.canPlayForDummy, game.CanPlay(C("C5"), Chair::NORTH)) << c.name;
        EXPECT_FALSE(game.CanPlay(C("DQ"), Chair::NORTH)) << c.name;  // must follow clubs
        EXPECT_EQ(c.canClaim, game.CanClaim()) << c.name;
    }
    // This is the declarer's seat, from which both actions were allowed above, so the refusals
    // below can come only from the pause.
    user.chair = Chair::SOUTH;
    user.actForOthersRight = false;
    game.SetPaused(true);
    EXPECT_FALSE(game.CanPlay(C("C5"), Chair::NORTH));
    EXPECT_FALSE(game.CanClaim());
}

}  // namespace
