// Seats, visible hands and the bidding box's permissions as tables of cases
// over the roles at the table.
#include "table/seatrules.h"

#include "model/board.h"
#include "model/game.h"
#include "model/support/recordinghost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Plain ints let the case tables stay simple aggregates; each value is turned into a Chair where a
// row is used.
constexpr int N = Chair::NORTH, E = Chair::EAST, S = Chair::SOUTH, W = Chair::WEST, SP = Chair::SPECTATOR,
              V = Chair::VISITOR, NONE = Chair::NONE;

// The expected value is the chair at the top, so it is the partner of whoever sits at the bottom:
// user South gives North, a spectator viewing East gives West, and declarer view with West
// declaring gives East. With no seat, no viewed chair and no known declarer, South stays at the
// bottom and North is expected.
TEST(TopChair, BottomIsTheOwnSeatTheViewedChairOrDeclarer)
{
    // The rows check precedence as well as single inputs. North with viewed East and declarer view
    // on still gets South on top, and a spectator with both a viewed chair and declarer view
    // follows the viewed chair.
    const struct {
        int user, viewed;
        bool declarerView;
        int declarer;
        int top;
    } cases[] = {
        {S, NONE, false, NONE, N},  {E, NONE, false, NONE, W},  {W, NONE, false, NONE, E},
        {N, NONE, false, NONE, S},  {N, E, true, W, S},          // a seat wins over any view
        {SP, E, false, NONE, W},    {SP, NONE, true, W, E},      // viewed chair, declarer view
        {SP, NONE, true, NONE, N},  // declarer view before the auction ends
        {SP, E, true, W, W},        // a viewed chair wins over declarer view
        {V, NONE, false, NONE, N},  {NONE, NONE, false, NONE, N},
    };
    for (const auto& c : cases) {
        TableView view;
        view.userChair = Chair(c.user);
        view.viewedChair = Chair(c.viewed);
        view.declarerView = c.declarerView;
        view.declarer = Chair(c.declarer);
        EXPECT_EQ(Chair(c.top), TopChair(view))
            << "user " << c.user << " viewed " << c.viewed << " declarer view " << c.declarerView;
    }
}

// Which of N, E, S, W are face up, as a four-letter mask ("NE.W").
std::string FaceUp(const HandVisibility& state)
{
    std::string mask;
    // Counting from 0 to 3 fixes the order N, E, S, W, and a dot fills the place of a closed hand,
    // so a mask has a fixed position for each chair.
    for (int c = 0; c < 4; ++c)
        mask += IsHandFaceUp(state, Chair(c)) ? Chair(c).ToString() : ".";
    return mask;
}

// Dummy's hand opens at different moments for different roles. A player needs at least one card
// played: South with 0 played expects "..S.", with 1 played "N.S.". A spectator who hides cards
// gets dummy as soon as the auction is closed, even with 0 played. A pending claim opens all hands
// to a defender and to the hiding spectator, but adds nothing for declarer or dummy.
TEST(VisibleHands, ByRoleViewAndStateOfTheBoard)
{
    // Declarer South (dummy North) unless the row says otherwise.
    const struct {
        const char* what;
        int user;
        int viewed;
        bool hide;
        bool claim;
        bool closed;
        int played;
        int declarer;
        bool allUp;
        const char* expected;
    } cases[] = {
        {"player sees his own hand in the auction", E, NONE, false, false, false, 0, NONE, false, ".E.."},
        {"declarer before the lead", S, NONE, false, false, true, 0, S, false, "..S."},
        {"declarer sees dummy from the lead on", S, NONE, false, false, true, 1, S, false, "N.S."},
        {"defender sees dummy from the lead on", W, NONE, false, false, true, 1, S, false, "N..W"},
        {"dummy sees declarer", N, NONE, false, false, true, 1, S, false, "N.S."},
        {"defender during a claim sees all", E, NONE, false, true, true, 5, S, false, "NESW"},
        {"declarer gains nothing from his claim", S, NONE, false, true, true, 5, S, false, "N.S."},
        {"dummy gains nothing from the claim", N, NONE, false, true, true, 5, S, false, "N.S."},
        {"spectator without hiding sees all", SP, NONE, false, false, false, 0, NONE, false, "NESW"},
        {"hiding spectator without a view, auction", SP, NONE, true, false, false, 0, NONE, false, "...."},
        {"hiding spectator without a view, play", SP, NONE, true, false, true, 0, S, false, "N.S."},
        {"hiding spectator viewing East, auction", SP, E, true, false, false, 0, NONE, false, ".E.."},
        {"hiding spectator viewing East, play", SP, E, true, false, true, 0, S, false, "NE.."},
        {"hiding spectator viewing dummy sees declarer", SP, N, true, false, true, 0, S, false, "N.S."},
        {"hiding spectator during a claim sees all", SP, E, true, true, true, 3, S, false, "NESW"},
        {"visitor sees nothing", V, NONE, false, false, true, 3, S, false, "...."},
        {"automatic-claim vote shows every hand", V, NONE, false, false, true, 3, S, true, "NESW"},
        {"no seat keeps the starting value", NONE, NONE, false, false, true, 3, S, false, "...."},
    };
    for (const auto& c : cases) {
        HandVisibility state;
        state.allFaceUp = c.allUp;
        // Without a record the role rules do not apply at all, so each row sets it; the next test
        // covers the state without one.
        state.haveRecord = true;
        state.view.userChair = Chair(c.user);
        state.view.viewedChair = Chair(c.viewed);
        state.view.declarer = Chair(c.declarer);
        state.hideWhileKibitzing = c.hide;
        state.claimPending = c.claim;
        state.auctionClosed = c.closed;
        state.cardsPlayed = c.played;
        EXPECT_EQ(c.expected, FaceUp(state)) << c.what;
    }
}

// South's own hand stays closed here although the seat is set, which shows that the record is
// checked before the role. The all-hands flag is stronger than both.
TEST(VisibleHands, NothingWithoutARecordButTheAllHandsFlag)
{
    HandVisibility state;
    state.view.userChair = Chair(S);
    EXPECT_EQ("....", FaceUp(state));
    state.allFaceUp = true;
    EXPECT_EQ("NESW", FaceUp(state));
}

// The auction as calls from the dealer ("1S X P").
struct BoxCase {
    const char* what;
    int dealer;
    // Bid codes in calling order. Chairs are not listed because the game hands out the turns,
    // starting with the dealer.
    std::vector<int> calls;
    // The chair whose box is prepared; it decides which side a bid or double counts for.
    int acting;
    bool doubleAllowed;
    bool redoubleAllowed;
    bool jump;
};

TEST(BiddingBoxSetupRules, DoubleAndRedoubleOnlyWhereTheRulesAllow)
{
    const int P = Bid::CODE_PASS, X = Bid::CODE_DOUBLE, XX = Bid::CODE_REDOUBLE;
    // The dealer is North in each row, so the sides can be counted off. For {11, X, P, P} North
    // bids, East doubles, South and West pass, and North may redouble. One call earlier, with West
    // to act, neither is allowed, as the double came from West's partner. Code 31 over 11 counts
    // as a jump, 21 over 11 does not.
    const BoxCase cases[] = {
        {"nothing to double", N, {}, N, false, false, false},
        {"only passes", N, {P, P}, S, false, false, false},
        {"opponents' bid", N, {11}, E, true, false, false},
        {"partner's bid", N, {11, P}, S, false, false, false},
        {"own bid after a pass round", N, {11, P, P}, W, true, false, false},
        {"opponents' bid already doubled", N, {11, X}, S, false, true, false},
        {"own side's doubled bid", N, {11, X, P}, W, false, false, false},
        {"declarer's side redoubles after a pass round", N, {11, X, P, P}, N, false, true, false},
        {"redoubled", N, {11, X, XX}, W, false, false, false},
        {"a jump", N, {11, 31}, S, true, false, true},
        {"no jump", N, {11, 21}, S, true, false, false},
    };
    for (const auto& c : cases) {
        RecordingHost host;
        Game game;
        std::string deal;
        // Builds 52 different characters, one for each card, from 'B' for i = 1 to 'u' for i = 52.
        for (int i = 1; i <= 52; ++i)
            deal += static_cast<char>('A' + i);
        game.Setup(1, 1, 1, Chair(c.dealer), 1, deal);
        // The turn is read afresh for each call, so a call refused by the game would shift the
        // rest of the auction; the assertion ends the test there.
        for (int code : c.calls)
            ASSERT_TRUE(game.MakeBid(Bid(code), game.GetChairToBid())) << c.what;
        // The last argument marks the operator. It is false here and true in the check below, so a
        // jump row gives a pause in one and none in the other.
        const BiddingBoxSetup setup =
            ReadyBiddingBox(*game.GetHistory(), Chair(c.acting), game.CalcDeclarer(), false, false);
        EXPECT_EQ(c.doubleAllowed, setup.doubleAllowed) << c.what;
        EXPECT_EQ(c.redoubleAllowed, setup.redoubleAllowed) << c.what;
        EXPECT_EQ(c.jump, setup.jumpPause) << c.what;
        // The operator never pauses after a jump.
        EXPECT_FALSE(ReadyBiddingBox(*game.GetHistory(), Chair(c.acting), game.CalcDeclarer(), false, true).jumpPause)
            << c.what;
    }
}

TEST(BiddingBoxSetupRules, DefaultCallFollowsTheSetting)
{
    RecordingHost host;
    Game game;
    std::string deal;
    for (int i = 1; i <= 52; ++i)
        deal += static_cast<char>('A' + i);
    game.Setup(1, 1, 1, Chair(N), 1, deal);
    // Both lines use an auction without calls, so the fourth argument alone makes the difference:
    // true gives a pass as the default call, false gives code 0.
    EXPECT_EQ(Bid::CODE_PASS, ReadyBiddingBox(*game.GetHistory(), Chair(N), Chair(), true, false).defaultCall.GetCode());
    EXPECT_EQ(0, ReadyBiddingBox(*game.GetHistory(), Chair(N), Chair(), false, false).defaultCall.GetCode());
}

}  // namespace
