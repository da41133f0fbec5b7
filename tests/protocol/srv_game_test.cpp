// The board at the user's table driven by the server's messages: a whole
// board from the deal to the score, the board restored as a whole, refused
// calls and cards, claims, undo, pause, shown hands and the side messages.
#include <gtest/gtest.h>

#include "model/board.h"
#include "model/carousel.h"
#include "protocol/support/deals.h"
#include "protocol/support/srvfixture.h"
#include "model/utf8.h"

namespace {

// Seats the user South and makes anna the host of the table. Seats travel as numbers, North 0,
// East 1, South 2 and West 3, so a board message must carry seat 2 to be meant for this user, and
// messages that name a table must say anna.
class GameMessages : public SrvFixture {
protected:
    void SetUp() override
    {
        SrvFixture::SetUp();
        core.user.chair = Chair::SOUTH;
        frame.tableController.table.host = "anna";
    }
    // Board 7 (id 70), North deals, nobody vulnerable.
    void NewBoard() { Receive("10|2|70|1|7|" + Deal() + "|0|1"); }
    // Dereferences the history without a check, so a board must have been set up before it is
    // called.
    CHistory& Record() { return *core.game.GetHistory(); }
};

// A call is three digits: level, strain and alert, where 1 means no alert and 2 an alert. So 142
// is an alerted one spade and 811 a plain pass. Cards count from 1 in blocks of 13: spades 1 to
// 13, hearts 14 to 26, diamonds 27 to 39 and clubs 40 to 52, each from the ace down. Deal() gives
// North, East, South and West one whole suit each, in that order.
TEST_F(GameMessages, AWholeBoardFromTheServersMessages)
{
    NewBoard();
    ASSERT_NE(core.game.GetBoard(), nullptr);
    EXPECT_EQ(core.game.GetBoard()->number, 7);
    EXPECT_EQ(core.game.GetBoard()->id, 70);
    EXPECT_EQ(observer.events.back(), "NewBoard");

    // 1S by North with an alert and its explanation, then three passes.
    Receive("1||0|0|142|5+ spades");
    Receive("1||0|1|811");
    Receive("1||0|2|811");
    Receive("1||0|3|811");
    // An assertion rather than an expectation, because the lines below index into the auction.
    ASSERT_GE(Record().auction.size(), 4u);
    EXPECT_TRUE(Record().auction[0].alerted);
    EXPECT_EQ(Record().auction[0].explanation, "5+ spades");
    EXPECT_EQ(Record().auction[1].explanation, "");
    EXPECT_EQ(Record().declarer, Chair(Chair::NORTH));

    // East leads a heart, North ruffs; then North leads spades to the end.
    Receive("11||1|14");
    Receive("11||2|27");
    Receive("11||3|40");
    Receive("11||0|1");
    // North won the first trick with a trump and so leads to each of the other twelve. With t = 12
    // the cards are 13, 26, 39 and 52, the last of each suit, which brings the total to 4 + 12 * 4
    // = 52.
    for (int t = 1; t < 13; ++t) {
        Receive("11||0|" + std::to_string(1 + t));
        Receive("11||1|" + std::to_string(14 + t));
        Receive("11||2|" + std::to_string(27 + t));
        Receive("11||3|" + std::to_string(40 + t));
    }
    EXPECT_EQ(Record().cardsPlayed, 52);
    EXPECT_EQ(Record().tricksNS, 13);

    Receive("20|anna|13|4711");  // the claim of the host carries no explanation
    Receive("20|all trumps|13|4712");
    Receive("21|4712|1|1");
    Receive("30|3|120|-50|2|1");
    Receive("23");

    EXPECT_EQ(frame.calls, (std::vector<std::string>{"Claim 4711,13,", "Claim 4712,13,all trumps",
                                                     "ClaimResponse 4712,1,1"}));
    EXPECT_EQ(frame.tableController.calls, std::vector<std::string>{"SetTableScore 3,120,-50,2,1"});
    EXPECT_EQ(core.game.GetBoard(), nullptr);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(core.errors.empty()) << core.errors.front();

    int bids = 0, cards = 0;
    for (const std::string& e : observer.events) {
        // The comparison gives 0 or 1, so the sum counts the events that start with the prefix.
        bids += e.rfind("Bid ", 0) == 0;
        cards += e.rfind("Card ", 0) == 0;
    }
    EXPECT_EQ(bids, 4);
    EXPECT_EQ(cards, 52);
    EXPECT_EQ(observer.events[2], "Bid N 1SA");  // after GameReset and NewBoard
    EXPECT_EQ(observer.events.back(), "GameReset");
}

// All cases share one board on which North is to call. That works only because a refused message
// leaves the auction as it was, which the last check in the loop confirms.
TEST_F(GameMessages, RefusedCallsAndCards)
{
    NewBoard();
    struct Case {
        const char* message;
        std::vector<std::string> calls;
        std::vector<std::string> lines;
        const char* error;
    };
    // In the first three cases the server refuses a call: the turn and the controls are refreshed,
    // and the code in the third field decides whether a line is shown. In the last two the client
    // itself refuses: East calls before the dealer North, and a card arrives before the auction is
    // over. Those leave an error and no calls to the frame. Card 14 is written as the letter O, 14
    // places after A.
    const Case cases[] = {
        {"1||2|2|141", {"UpdateTurn", "UpdateControls 0"}, {"MSG_BID_RULE_VIOLATION"}, ""},
        {"1||1|2|141", {"UpdateTurn", "UpdateControls 0"}, {}, ""},
        {"1||2", {"UpdateTurn", "UpdateControls 0"}, {"MSG_BID_RULE_VIOLATION"}, ""},
        {"1||0|1|141", {}, {}, "Message Bid rule violation at client [chair:E bid:1S]"},
        {"11||1|14", {}, {}, "Message Play rule violation at client [chair:E card:O]"},
    };
    for (const Case& c : cases) {
        frame.calls.clear();
        frame.messages.clear();
        core.errors.clear();
        Receive(c.message);
        EXPECT_EQ(frame.calls, c.calls) << c.message;
        EXPECT_EQ(Lines(), c.lines) << c.message;
        EXPECT_EQ(core.errors.empty() ? "" : core.errors[0], c.error) << c.message;
        EXPECT_TRUE(Record().auction.empty() || !Record().auction[0].IsBid()) << c.message;
    }
}

// Board 7 with its single call is the marker: if any message were taken, the number would become 8
// and the auction would be empty.
TEST_F(GameMessages, ANewBoardForAnotherSeatOrWithABadDealChangesNothing)
{
    NewBoard();
    Receive("1||0|0|141");
    for (const std::string& message :
         {"10|1|71|1|8|" + Deal() + "|1|2", "10|2|71|1|8|" + Deal().substr(0, 51) + "|1|2",
          "10|2|71|1|8|" + Deal() + "B|1|2", "10|2|71|1|8|" + Deal().substr(0, 51) + "!|1|2",
          "10|2|71|1|8|" + Deal() + "|east|2",
          // one card dealt to every seat, or one card in two hands
          "10|2|71|1|8|" + std::string(52, 'B') + "|1|2", "10|2|71|1|8|" + Deal().substr(0, 51) + "B|1|2",
          // dealer and vulnerability out of range, also in a board restored as a whole
          "10|2|71|1|8|" + Deal() + "|9|-5", "10|2|71|1|8|" + Deal() + "|-1|1", "10|2|71|1|8|" + Deal() + "|1|0",
          "10|2|71|1|8|" + Deal() + "|1|5", "16|2|71|1|8|" + Deal() + "|4|1||", "16|2|71|1|8|" + Deal() + "|0|9||"}) {
        Receive(message);
        ASSERT_NE(core.game.GetBoard(), nullptr);
        EXPECT_EQ(core.game.GetBoard()->number, 7) << message;
        EXPECT_EQ(Record().auction.size(), 1u) << message;
    }
    // There are thirteen messages but twelve malformed ones. The first is well formed and merely
    // addressed to seat 1, so it is passed over without an error.
    EXPECT_EQ(Malformed(), 12);
    const CBoard& board = *core.game.GetBoard();
    EXPECT_EQ(board.dealer, Chair(Chair::NORTH));
    EXPECT_EQ(board.vulnerability, VUL_NONE);
    // The suits are written as spades, hearts, diamonds and clubs with dots between them, so a
    // hand of hearts only has one dot before it and two after.
    EXPECT_EQ(board.GetHand(Chair::EAST)->ToString(), ".AKQJT98765432..");
}

TEST_F(GameMessages, ACardThatAKnownHandDoesNotHoldIsRefused)
{
    // South sees his own diamonds and then the dummy's clubs; North's and
    // East's hands stay hidden.
    const std::string hidden(13, 'A');
    // A deal is 52 letters, 13 for each seat from North to West. A hand made of the letter A is a
    // hidden one, and the slice from 26 is South's. The dealer is 1, East, which is why East opens
    // the auction below.
    Receive("10|2|70|1|7|" + hidden + hidden + Deal().substr(26, 13) + hidden + "|1|1");
    for (const char* call : {"1||0|1|141", "1||0|2|811", "1||0|3|811", "1||0|0|811"})
        Receive(call);  // one spade by East; South leads, West is the dummy
    ASSERT_EQ(Record().declarer, Chair(Chair::EAST));
    Receive("13|anna|3|" + Deal().substr(39, 13));

    struct Case {
        const char* message;
        bool taken;
    } cases[] = {
        {"11||2|1", false},   // South "leads" a spade he does not hold
        {"11||2|40", false},  // or the dummy's ace of clubs
        {"11||2|27", true},   // his own ace of diamonds
        {"11||3|2", false},   // the dummy has no spade king
        {"11||3|41", true},   // it discards the king of clubs
        {"11||0|28", false},  // the hidden North cannot hold South's king of diamonds
        {"11||0|1", true},    // but may hold the ace of spades
        {"11||1|14", true},
    };
    int played = 0;
    for (const Case& c : cases) {
        core.errors.clear();
        Receive(c.message);
        // The expected count grows only with accepted cards, so a refused card that was counted
        // would show up at once.
        played += c.taken;
        EXPECT_EQ(Record().cardsPlayed, played) << c.message;
        EXPECT_EQ(Malformed(), c.taken ? 0 : 1) << c.message;
    }
    // Card 40 was tried from South's seat in the second case. That refusal must not mark it as
    // played in the hand that really holds it.
    EXPECT_FALSE(core.game.GetBoard()->GetHand(Chair::WEST)->cards[0].played);  // the ace of clubs stays
}

TEST_F(GameMessages, TheBoardInProgressIsReplayed)
{
    // The two last fields are the calls without separators, three digits each, and the cards, one
    // letter each. Here 141811811811 gives four calls, and O and b are cards 14 and 27: East's ace
    // of hearts and South's ace of diamonds.
    Receive("16|2|70|1|7|" + Deal() + "|0|1|141811811811|Ob");
    ASSERT_NE(core.game.GetBoard(), nullptr);
    EXPECT_EQ(Record().declarer, Chair(Chair::NORTH));
    EXPECT_EQ(Record().cardsPlayed, 2);
    EXPECT_EQ(observer.events.back(), "NewBoard");
    int replayed = 0;
    for (const std::string& e : observer.events)
        replayed += e.rfind("Bid", 0) == 0 || e.rfind("Card", 0) == 0;
    EXPECT_EQ(replayed, 0);  // replayed calls and cards are not announced one by one

    // Calls made of three digits with their alert digit.
    Receive("16|2|70|1|7|" + Deal() + "|0|1|111811812|");
    // The nine digits split into 111, 811 and 812. Only the last ends in 2, so only the third call
    // is alerted.
    ASSERT_EQ(Record().CallCount(), 3);
    EXPECT_FALSE(Record().auction[1].alerted);
    EXPECT_TRUE(Record().auction[2].alerted);
    EXPECT_TRUE(Record().auction[2].IsPass());
}

// The messages are well formed, but a call or card breaks the rules while it is replayed. What
// came before it stays on the record, what follows is not tried, and the board is not announced as
// new.
TEST_F(GameMessages, ARefusedReplayStopsWhereItWasRefused)
{
    struct Case {
        const char* what;
        std::string tail;
        const char* error;
        int calls;
        int cards;
    };
    // After 141, one spade, 131 is too low, so one call remains and the card O is never reached.
    // In the second case the first O is played, the second is refused, and b is left out: four
    // calls and one card.
    const Case cases[] = {
        {"insufficient bid", "|141131|O", "Code 2003 ServerRequest::UpdateGame()", 1, 0},
        {"card played twice", "|141811811811|OOb", "Code 2006 ServerRequest::UpdateGame()", 4, 1},
    };
    for (const Case& c : cases) {
        core.errors.clear();
        observer.events.clear();
        Receive("16|2|70|1|7|" + Deal() + "|0|1" + c.tail);
        ASSERT_EQ(core.errors.size(), 1u) << c.what;
        EXPECT_EQ(core.errors[0], c.error) << c.what;
        EXPECT_EQ(Record().CallCount(), c.calls) << c.what;
        EXPECT_EQ(Record().cardsPlayed, c.cards) << c.what;
        // back() needs at least one event since the list was cleared, so this relies on even a
        // refused restore raising some event.
        EXPECT_NE(observer.events.back(), "NewBoard") << c.what;
    }
}

// Unlike a replay refused by the rules, a damaged text is rejected before the current board is
// touched.
TEST_F(GameMessages, ADamagedReplayKeepsTheBoardThatWasThere)
{
    NewBoard();
    Receive("1||0|0|141");
    // Five digits do not divide into calls of three, x is not a digit, and ! does not stand for a
    // card.
    for (const char* tail : {"|14181|", "|1x1811|", "|141|O!"}) {
        Receive("16|2|71|1|8|" + Deal() + "|0|1" + tail);
        EXPECT_EQ(core.game.GetBoard()->number, 7) << tail;
        EXPECT_EQ(Record().CallCount(), 1) << tail;
    }
    EXPECT_EQ(Malformed(), 3);
}

// The accepted range is 0 to 13 with both ends included. The messages try the nearest values
// outside it and the largest int; 0 must still get through.
TEST_F(GameMessages, AClaimOfAnImpossibleNumberOfTricksIsNotShown)
{
    NewBoard();
    for (const char* message : {"20|anna|14|4711", "20|anna|-1|4711", "20|anna|2147483647|4711"}) {
        Receive(message);
        EXPECT_TRUE(frame.CallsOf("Claim").empty()) << message;
    }
    EXPECT_EQ(Malformed(), 3);
    Receive("20|anna|0|4712");
    EXPECT_EQ(frame.CallsOf("Claim"), std::vector<std::string>{"Claim 4712,0,"});
}

TEST_F(GameMessages, UndoPauseAndTheirLines)
{
    NewBoard();
    Receive("1||0|0|141");
    Receive("1||0|1|811");
    struct Case {
        const char* message;
        std::vector<std::string> lines;
        int calls;
    };
    // The order matters: each undo works on the auction the one before it left. The first takes
    // back the pass and leaves one call, the second takes back the spade and leaves none, this
    // time without a line.
    const Case cases[] = {
        {"1045|1|1", {"MSG_BID_UNDONE"}, 1},
        {"1045|1|3", {}, 0},
    };
    for (const Case& c : cases) {
        frame.messages.clear();
        Receive(c.message);
        EXPECT_EQ(Lines(), c.lines) << c.message;
        EXPECT_EQ(Record().CallCount(), c.calls) << c.message;
    }
    observer.events.clear();
    Receive("1044|1");
    Receive("1044|0");
    EXPECT_EQ(observer.events, (std::vector<std::string>{"Paused", "Resumed"}));
}

// Five of the six shown-hand attempts here must come to nothing or be refused until the last one
// fits: right table, thirteen cards, and none that belongs to another known hand.
TEST_F(GameMessages, ShownHandsOnlyAtTheOwnTable)
{
    const std::string clubs = Deal().substr(39, 13);
    Receive("13|anna|3|" + clubs);  // no board yet
    Receive("10|2|70|1|7|" + Deal().substr(0, 39) + std::string(13, 'A') + "|0|1");  // West hidden
    Receive("13|bert|3|" + clubs);  // another table
    Receive("13|anna|3|" + clubs.substr(0, 12));
    Receive("13|anna|3|" + Deal().substr(0, 13));  // North's spades
    Receive("13|anna|3|" + clubs);
    EXPECT_EQ(frame.tableController.calls, std::vector<std::string>{"ShowHand 3"});
    EXPECT_EQ(core.game.GetBoard()->GetHand(Chair::WEST)->cards[0].suit, SUIT_CLUBS);
    // North's spades were offered as West's hand above, so North must still hold them.
    EXPECT_EQ(core.game.GetBoard()->GetHand(Chair::NORTH)->cards[0].suit, SUIT_SPADES);
}

// The same reset message behaves differently by kind of table: on a carousel table it silently
// sets the count of boards back to 0, elsewhere it shows a line.
TEST_F(GameMessages, ScoresOnCarouselTables)
{
    frame.tableController.table.carousel = true;
    Receive("30|2|0|0|0|0");
    EXPECT_EQ(request.GetCarousel()->boardsPlayed, 2);
    Receive("31");
    EXPECT_EQ(request.GetCarousel()->boardsPlayed, 0);
    EXPECT_TRUE(Lines().empty());
    frame.tableController.table.carousel = false;
    Receive("31");
    EXPECT_EQ(Lines(), std::vector<std::string>{"MSG_SCORE_RESET_BY_HOST"});
}

TEST_F(GameMessages, FollowingAPlayer)
{
    settings.followed = "anna";
    struct Case {
        const char* message;
        const char* line;
        const char* follow;
    };
    // The second field starts or stops following, the third is the reason for a stop. Reason 1
    // gives two different lines, depending on whether the name is the one in settings.followed.
    // The unknown reason 5 shows no line but still stops the following.
    const Case cases[] = {
        {"1030|1|0|anna", "MSG_FOLLOW_PLAYER_STARTED(anna)", "FollowPlayer anna"},
        {"1030|0|0|anna", "MSG_FOLLOW_PLAYER_STOPPED(anna)", "FollowPlayer "},
        {"1030|0|1|anna", "MSG_FOLLOW_PLAYER_STOPPED_NO_PLAYER(anna)", "FollowPlayer "},
        {"1030|0|1|bert", "MSG_FOLLOW_PLAYER_NOT_POSSIBLE(bert)", "FollowPlayer "},
        {"1030|0|5|bert", "", "FollowPlayer "},
    };
    for (const Case& c : cases) {
        frame.messages.clear();
        frame.tableController.calls.clear();
        frame.calls.clear();
        Receive(c.message);
        EXPECT_EQ(Lines().empty() ? "" : Lines()[0], c.line) << c.message;
        EXPECT_EQ(frame.tableController.calls, std::vector<std::string>{c.follow}) << c.message;
        EXPECT_EQ(frame.calls, std::vector<std::string>{"UpdateControls 0"}) << c.message;
    }
}

TEST_F(GameMessages, AHugeFollowedNameIsShownCutToTheLengthOfANameAndFollowedWhole)
{
    // The cut name is 49 letters plus the ellipsis, 50 characters in all.
    const std::string shown = std::string(49, 's') + utf8::ELLIPSIS;
    const std::string huge(115000, 's');
    const std::pair<std::string, std::string> cases[] = {
        {"1030|1|0|", "MSG_FOLLOW_PLAYER_STARTED(" + shown + ")"},
        {"1030|0|0|", "MSG_FOLLOW_PLAYER_STOPPED(" + shown + ")"},
        {"1030|0|1|", "MSG_FOLLOW_PLAYER_NOT_POSSIBLE(" + shown + ")"},
    };
    for (const auto& [head, line] : cases) {
        frame.messages.clear();
        frame.tableController.calls.clear();
        Receive(head + huge);
        EXPECT_EQ(std::vector<std::string>{line}, Lines()) << head;
    }
    // The loop leaves the calls of its last case behind, so they are cleared before the full name
    // is checked.
    frame.tableController.calls.clear();
    Receive("1030|1|0|" + huge);
    EXPECT_EQ(std::vector<std::string>{"FollowPlayer " + huge}, frame.tableController.calls);
}

TEST_F(GameMessages, VideoAndLeaveOpinion)
{
    // The video message carries a token, from which the table builds the link.
    Receive("1059|eyJhbGciOi.secret-token");
    Receive("1060|3|1");
    Receive("1028|9|bert|1|0|0");
    // The token must arrive unchanged, since the table needs all of it.
    EXPECT_EQ(frame.tableController.calls, std::vector<std::string>{"OpenVideoBridge eyJhbGciOi.secret-token"});
    EXPECT_EQ(frame.calls, std::vector<std::string>{"OnVideoBridgeWarning 3,1"});
    EXPECT_EQ(frame.leaveOpinion.calls, std::vector<std::string>{"RequestOpinion 9,bert,1,0,0"});
    EXPECT_TRUE(core.errors.empty());
}

TEST_F(GameMessages, TheTrafficLogBlanksTheVideoToken)
{
    // Without debug mode the received messages would not be printed, and there would be no log to
    // look at.
    core.debug = true;
    Receive("1059|eyJhbGciOi.secret-token");
    Receive("1060|3|1");
    bool videoLine = false;
    for (const std::string& line : core.printed) {
        EXPECT_EQ(std::string::npos, line.find("secret-token")) << line;
        videoLine = videoLine || line.rfind("R SRV_VIDEO_BRIDGE", 0) == 0;
    }
    // Guards against an empty pass: had nothing been printed for the video message, the search for
    // the token would succeed without proving anything.
    EXPECT_TRUE(videoLine);
    EXPECT_EQ(frame.tableController.calls, std::vector<std::string>{"OpenVideoBridge eyJhbGciOi.secret-token"});
}

} // namespace
