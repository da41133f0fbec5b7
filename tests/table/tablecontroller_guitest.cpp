// The table controller with its real view: the reactions to the game's
// notifications (bidding box, attention, hands, play area, lists), the
// user's card from the click to the echo or the abort, the carousel sound,
// the video link and the reset.
#include "support/tablefixture.h"
#include "model/activitytype.h"

#include "model/carousel.h"
#include "table/carouselpanels.h"
#include "table/quickmenupanel.h"
#include "table/scoreinfopanel.h"

#include <wx/button.h>

#include <algorithm>

namespace {

using TableControllerTest = TableFixture;

// ---- the turn: one row per situation ----------------------------------------------

struct TurnCase {
    // Printed with each failed check and turned into the test's name by the generator at the end
    // of the table, so two rows must not share one.
    const char* name;
    int userChair;
    // Lets a user without a seat of his own call for the chair whose turn it is; see the operator
    // rows.
    bool actForOthers;
    int dealer;
    // In the notation of Auction, beginning with the dealer. An empty list leaves the dealer to
    // call.
    std::vector<std::string> calls;
    int cardsToPlay;          // cards played from the start of the play, by the chair to play
    bool cardChoiceShown;
    bool paused;
    bool boxShown;
    const char* attention;    // "" none, else the recorded call
};

// The real table of TableFixture, built anew for each row, so no row sees what another left
// behind.
class TurnCases : public TableFixture, public ::testing::WithParamInterface<TurnCase> {};

// Brings the game to the row's situation first, then calls UpdateTurn once and checks the box, the
// recorded host calls and the attention counter for that single call.
TEST_P(TurnCases, BiddingBoxAndAttentionFollowTheTurn)
{
    const TurnCase& c = GetParam();
    // The seat and the right are set before the board is dealt, because the notifications sent
    // during the setup already depend on who the user is.
    user.chair = Chair(c.userChair);
    user.actForOthersRight = c.actForOthers;
    // With this pair of settings a turn to call is expected as "attention with sound" and a turn
    // to play as plain "attention", so the rows tell the two reminders apart.
    config->beep[0] = true;
    config->beep[1] = false;
    if (c.cardChoiceShown)
        controller->SetConventionCardChoice(true);
    NewBoard(c.dealer);
    Auction(c.calls);
    // Each round plays one card: the first unplayed legal one of the chair to play. With South in
    // 1NT and a count of 1, West leads a club and the turn passes to North, the dummy.
    for (int i = 0; i < c.cardsToPlay; ++i) {
        const Chair toPlay = game.GetChairToPlay();
        const CHand* hand = game.GetBoard()->GetHand(toPlay);
        for (const Card& card : hand->cards)
            if (!card.played && game.IsLegalPlay(card, toPlay)) {
                ASSERT_TRUE(game.MakePlay(card, toPlay));
                // One card per round. After MakePlay the turn has moved on, so toPlay and hand are
                // out of date and must be fetched again.
                break;
            }
    }
    // Pausing comes last, so that the calls and cards above are made in a running game.
    if (c.paused)
        game.SetPaused(true);
    // During the play the turn leaves the box alone: it went when the last
    // call was made.
    if (game.GetHistory()->auctionClosed)
        controller->ShowBiddingBox(false);
    // The setup has notified the controller already. Emptying the record and noting the counter
    // here leaves just the effects of the next call to be checked.
    host.calls.clear();
    const int before = controller->GetAttentionCount();
    controller->UpdateTurn();

    EXPECT_EQ(c.boxShown, controller->GetBiddingBox()->IsShown()) << c.name;
    if (*c.attention) {
        // Compares whole entries, so "attention" does not match "attention with sound". The check
        // for no attention below goes by prefix instead and so rules out both.
        EXPECT_EQ(1, std::count(host.calls.begin(), host.calls.end(), std::string(c.attention))) << c.name;
        EXPECT_EQ(before + 1, controller->GetAttentionCount()) << c.name;
    } else {
        EXPECT_EQ(0, host.Count("attention")) << c.name;
        EXPECT_EQ(before, controller->GetAttentionCount()) << c.name;
    }
    // Showing the box raises the main window and puts the focus on the chat once, also for the
    // operator, who gets the box without an attention request.
    if (c.boxShown) {
        EXPECT_EQ(1, host.Count("RaiseMainWindow")) << c.name;
        EXPECT_EQ(1, host.Count("FocusOnChat")) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, TurnCases,
    ::testing::Values(
        TurnCase{"own turn to call", Chair::SOUTH, false, Chair::SOUTH, {}, 0, false, false, true, "attention with sound"},
        TurnCase{"another chair calls", Chair::SOUTH, false, Chair::WEST, {}, 0, false, false, false, ""},
        TurnCase{"operator calls for the chair to call", Chair::SPECTATOR, true, Chair::WEST, {}, 0, false, false, true,
                 ""},
        TurnCase{"card choice keeps the box hidden", Chair::SOUTH, false, Chair::SOUTH, {}, 0, true, false, false, ""},
        TurnCase{"paused game", Chair::SOUTH, false, Chair::SOUTH, {}, 0, false, true, false, ""},
        TurnCase{"spectator", Chair::SPECTATOR, false, Chair::SOUTH, {}, 0, false, false, false, ""},
        // South declares 1NT: West leads, then dummy (North) plays: South's turn.
        TurnCase{"declarer while dummy is to play", Chair::SOUTH, false, Chair::SOUTH, {"1N", "P", "P", "P"}, 1,
                 false, false, false, "attention"},
        TurnCase{"dummy gets no play reminder", Chair::NORTH, false, Chair::SOUTH, {"1N", "P", "P", "P"}, 1, false,
                 false, false, ""},
        TurnCase{"defender on lead", Chair::WEST, false, Chair::SOUTH, {"1N", "P", "P", "P"}, 0, false, false, false,
                 "attention"},
        TurnCase{"operator during the play", Chair::SPECTATOR, true, Chair::SOUTH, {"1N", "P", "P", "P"}, 0, false,
                 false, false, ""}),
    [](const ::testing::TestParamInfo<TurnCase>& info) {
        // Test names may hold letters, digits and underscores, so "own turn to call" becomes
        // "own_turn_to_call". The cast is needed because isalnum is undefined for negative char
        // values.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

// Takes a call from the box through the OK button to the host. The game's own record must stay as
// it was, since no echo arrives in this test.
TEST_F(TableControllerTest, BiddingBoxIsReadiedForTheCallAndSendsTheChoice)
{
    config->defaultPass = true;
    // With East as dealer the five calls are East 1S, South X, West XX, North pass, East 2H, which
    // brings the turn back to South.
    NewBoard(Chair::EAST);
    Auction({"1S", "X", "XX"});  // East, South, West... South doubled; West redoubled
    // North to call now, then East: make it South's turn again.
    Auction({"P"});               // North
    Auction({"2H"});              // East
    ASSERT_EQ(Chair(Chair::SOUTH), game.GetChairToBid());
    BiddingBoxFrame* box = controller->GetBiddingBox();
    ASSERT_TRUE(box->IsShown());
    EXPECT_EQ(Bid::CODE_PASS, box->GetDefaultCode());
    // Bids are numbered ten times the level plus the strain, clubs being 1: 22 is 2D, 23 is 2H and
    // 24 is 2S. East's 2H disables itself and what lies below it, so 24 is the first bid enabled.
    EXPECT_FALSE(box->GetCell(22)->IsCallEnabled());  // 2D is below 2H
    EXPECT_FALSE(box->GetCell(23)->IsCallEnabled());
    EXPECT_TRUE(box->GetCell(24)->IsCallEnabled());
    EXPECT_TRUE(box->GetCell(Bid::CODE_DOUBLE)->IsShown());  // over the opponents' undoubled bid
    // The earlier double and redouble belonged to 1S. The 2H bid cancelled them, so there is no
    // double left to redouble.
    EXPECT_FALSE(box->GetCell(Bid::CODE_REDOUBLE)->IsShown());

    ASSERT_TRUE(box->GetGrid()->SelectCell(box->GetCell(Bid::CODE_DOUBLE)));
    // The event goes straight to the button's handler, which runs before ProcessEvent returns, so
    // the results can be checked without pumping events.
    wxCommandEvent click(wxEVT_BUTTON, BiddingBoxFrame::ID_OK);
    click.SetEventObject(box->GetOkButton());
    box->GetOkButton()->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(1, host.Count("SendBid X"));
    EXPECT_FALSE(box->IsShown());
    // The call shows only when the server echoes it.
    EXPECT_EQ(5, game.GetHistory()->CallCount());
}

TEST_F(TableControllerTest, CallsAndCardsReachTheListsHandsAndPlayArea)
{
    // NewBoard puts all 52 cards into the game, so the dummy's hand needs no show-hand message in
    // this test.
    NewBoard(Chair::SOUTH);
    Auction({"1N", "P", "P", "P"});
    const std::vector<std::string> auction = panel->GetBiddingPanel()->GetCellTexts();
    // South is drawn at the bottom, columns West, North, East, South: three
    // empty places ("-") before the dealer's call in the last column.
    ASSERT_GE(auction.size(), 5u);
    // The fourth cell is South's 1NT and the fifth West's pass, which starts the next row. The
    // expected texts come from the translations, as the panel's do.
    EXPECT_EQ((std::vector<std::string>{"-", "-", "-", translations->GetBidText(Bid(1, 5), false),
                                        translations->GetBidText(Bid::PASS, false)}),
              std::vector<std::string>(auction.begin(), auction.begin() + 5));
    // The auction is shown in two panels, one in the table and one in the frame; both must hold
    // the same cells.
    EXPECT_EQ(panel->GetBiddingPanel()->GetCellTexts(), panel->GetFrameBiddingPanel()->GetCellTexts());

    // West leads the ace of clubs.
    const int layouts = panel->GetLayoutCount();
    ASSERT_TRUE(game.MakePlay(Card(40), Chair(Chair::WEST)));
    EXPECT_EQ("CA", PlayAreaCard(Chair::WEST));
    EXPECT_EQ(12u, Cards(Chair::WEST).size());
    const std::vector<std::string> tricks = panel->GetTricksPanel()->GetCellTexts();
    // The search covers the whole list, so the check does not depend on where the trick's cells
    // are placed.
    EXPECT_NE(tricks.end(), std::find(tricks.begin(), tricks.end(), translations->GetCardText(Card(40), false)));
    // A card reaches the screen without a layout of the whole table.
    EXPECT_EQ(layouts, panel->GetLayoutCount());
    // Dummy's hand is face up from the first card on.
    EXPECT_EQ("SA", Cards(Chair::NORTH).front());
}

// Follows one card through both outcomes. PlayCard changes the display ahead of the game's record;
// an abort takes that back, and an echo through MakePlay confirms it.
TEST_F(TableControllerTest, OwnCardShowsAtOnceAndComesBackWhenTheServerAborts)
{
    NewBoard(Chair::SOUTH);
    Auction({"1N", "P", "P", "P"});
    ASSERT_TRUE(game.MakePlay(Card(40), Chair(Chair::WEST)));   // lead
    ASSERT_TRUE(game.MakePlay(Card(1), Chair(Chair::NORTH)));   // dummy
    // Each seat holds a single suit, so nobody can follow the club lead and the cards of all three
    // other suits are legal here.
    ASSERT_TRUE(game.MakePlay(Card(14), Chair(Chair::EAST)));
    host.calls.clear();

    const Card ace(27);  // the ace of diamonds
    ASSERT_TRUE(controller->CanPlayCard(ace, Chair(Chair::SOUTH)));
    controller->PlayCard(ace, Chair(Chair::SOUTH));
    // The order matters: the wait for a reply is claimed before the card is sent. The 2 is South's
    // chair number.
    EXPECT_EQ((std::vector<std::string>{"SetWaitForReply", "SendCard 2 DA"}), host.calls);
    EXPECT_EQ("DA", PlayAreaCard(Chair::SOUTH));
    EXPECT_EQ(12u, Cards(Chair::SOUTH).size());
    EXPECT_TRUE(controller->IsCardPending());
    // A second click while the card is pending is ignored.
    EXPECT_FALSE(controller->CanPlayCard(Card(28), Chair(Chair::SOUTH)));
    controller->PlayCard(Card(28), Chair(Chair::SOUTH));
    EXPECT_EQ(1, host.Count("SendCard"));

    // The game never recorded the ace, so there is nothing to undo in it; the controller has to
    // restore the hand and the play area itself.
    controller->OnCommandAborted();
    EXPECT_FALSE(controller->IsCardPending());
    EXPECT_EQ("", PlayAreaCard(Chair::SOUTH));
    EXPECT_EQ(13u, Cards(Chair::SOUTH).size());
    EXPECT_EQ("SA", PlayAreaCard(Chair::NORTH));  // the rest of the trick stays

    // Sent again and echoed: the echo clears the pending card.
    controller->PlayCard(ace, Chair(Chair::SOUTH));
    ASSERT_TRUE(game.MakePlay(ace, Chair(Chair::SOUTH)));
    EXPECT_FALSE(controller->IsCardPending());
    EXPECT_EQ("DA", PlayAreaCard(Chair::SOUTH));
    // Still 12 and not 11: the echo must not take a second card from a hand that already gave one
    // up at the click.
    EXPECT_EQ(12u, Cards(Chair::SOUTH).size());
}

// The refusal comes from the host, not from CanPlayCard: PlayCard asks for the wait, is told no,
// and must leave the display untouched.
TEST_F(TableControllerTest, ACardClickedWhileAReplyIsAwaitedIsNotSent)
{
    NewBoard(Chair::SOUTH);
    Auction({"1N", "P", "P", "P"});
    ASSERT_TRUE(game.MakePlay(Card(40), Chair(Chair::WEST)));
    // Makes the host's SetWaitForReply record the request and return false.
    host.busy = true;
    host.calls.clear();
    // Dummy's card, played by declarer.
    controller->PlayCard(Card(1), Chair(Chair::NORTH));
    // The whole record is compared, which also proves that no SendCard followed the refused
    // request.
    EXPECT_EQ((std::vector<std::string>{"SetWaitForReply"}), host.calls);
    EXPECT_FALSE(controller->IsCardPending());
    EXPECT_EQ(13u, Cards(Chair::NORTH).size());
    EXPECT_EQ("", PlayAreaCard(Chair::NORTH));
}

TEST_F(TableControllerTest, AnAbortWithoutABoardHidesTheBiddingBox)
{
    NewBoard(Chair::SOUTH);
    ASSERT_TRUE(controller->GetBiddingBox()->IsShown());
    game.Reset();  // no board, no notification
    // Put up by hand after the reset, so that it is surely visible and its disappearance below is
    // the work of OnCommandAborted.
    controller->GetBiddingBox()->Show();
    controller->OnCommandAborted();
    EXPECT_FALSE(controller->GetBiddingBox()->IsShown());
    EXPECT_TRUE(panel->GetQuickMenu()->IsShown());  // the user sits in a seat
}

TEST_F(TableControllerTest, UndoRedrawsFromTheRecord)
{
    NewBoard(Chair::SOUTH);
    Auction({"1N", "P", "P", "P"});
    ASSERT_TRUE(game.MakePlay(Card(40), Chair(Chair::WEST)));
    // Takes back one card, the lead. As it was the only card played, the play area, West's hand
    // and the list of tricks must all return to their state before the play.
    game.Undo(1);
    EXPECT_EQ("", PlayAreaCard(Chair::WEST));
    EXPECT_EQ(13u, Cards(Chair::WEST).size());
    EXPECT_TRUE(panel->GetTricksPanel()->GetCellTexts().empty());
}

TEST_F(TableControllerTest, PauseHidesTheBoxAndResumeBringsItBack)
{
    NewBoard(Chair::SOUTH);
    ASSERT_TRUE(controller->GetBiddingBox()->IsShown());
    // The test never calls UpdateTurn; SetPaused itself has to reach the controller through the
    // game's notification, both ways.
    game.SetPaused(true);
    EXPECT_FALSE(controller->GetBiddingBox()->IsShown());
    game.SetPaused(false);
    EXPECT_TRUE(controller->GetBiddingBox()->IsShown());
}

TEST_F(TableControllerTest, AuctionReviewCannotBeHiddenWhileTheAuctionRuns)
{
    NewBoard(Chair::SOUTH);
    ASSERT_TRUE(panel->GetBiddingPanel()->IsShown());
    // A refused request returns false and leaves the panel as it is. After the third pass has
    // closed the auction, the same request succeeds.
    EXPECT_FALSE(panel->ShowBidding(false));
    EXPECT_TRUE(panel->GetBiddingPanel()->IsShown());
    Auction({"1N", "P", "P", "P"});
    EXPECT_TRUE(panel->ShowBidding(false));
    EXPECT_FALSE(panel->GetBiddingPanel()->IsShown());
}

TEST_F(TableControllerTest, FirstCardHidesTheAuctionReviewWhenSoSet)
{
    config->hideBidding = true;
    NewBoard(Chair::SOUTH);
    Auction({"1N", "P", "P", "P"});
    // Drops any review request recorded during the auction, so the count below starts at the lead.
    host.calls.clear();
    ASSERT_TRUE(game.MakePlay(Card(40), Chair(Chair::WEST)));
    EXPECT_EQ(1, host.Count("ReviewBidding 0"));
    ASSERT_TRUE(game.MakePlay(Card(1), Chair(Chair::NORTH)));
    // The count is still 1: the second card does not ask again, so a review the user has reopened
    // is not closed with every card.
    EXPECT_EQ(1, host.Count("ReviewBidding 0"));
}

TEST_F(TableControllerTest, ResetLeavesAnEmptyTableNumberedOne)
{
    // These values all differ from those of an empty table, so a member that Reset forgot would
    // show up in the checks.
    controller->number = 12;
    controller->label = "red";
    controller->ViewFromChair(Chair(Chair::EAST));
    controller->showPlayedCards = true;
    NewBoard(Chair::SOUTH);
    controller->Reset();
    EXPECT_EQ(1, controller->number);
    EXPECT_EQ("", controller->label);
    EXPECT_EQ(Chair(), controller->GetViewedChair());
    EXPECT_FALSE(controller->showPlayedCards);
    EXPECT_EQ(0, controller->GetAttentionCount());
    EXPECT_FALSE(controller->GetBiddingBox()->IsShown());
    // No call left: at most the empty places ("-") before North.
    for (const std::string& text : panel->GetBiddingPanel()->GetCellTexts())
        EXPECT_EQ("-", text);
    EXPECT_LE(panel->GetBiddingPanel()->GetCellsInUse(), 3);
}

// The sound belongs to the step from state 2 to state 3. Entering 3 at the start, or staying in
// it, is silent.
TEST_F(TableControllerTest, StartOfRoundSoundOnlyAfterWaitingInTheQueue)
{
    Carousel carousel;
    controller->SetCarousel(&carousel);
    config->beep[0] = true;
    const struct {
        int state;
        int sounds;
    } steps[] = {{3, 0}, {2, 0}, {3, 1}, {3, 1}, {1, 1}, {2, 1}, {3, 2}};
    // The expected sounds are running totals, because the record is not emptied between steps. The
    // row {3, 2} at the end is the second passage from 2 to 3.
    for (const auto& step : steps) {
        carousel.playState = step.state;
        controller->OnCarouselChanged(carousel);
        EXPECT_EQ(step.sounds, host.Count("PlaySound")) << "state " << step.state;
    }
    // The same passage from 2 to 3 with the setting off must leave the total at 2.
    config->beep[0] = false;
    carousel.playState = 2;
    controller->OnCarouselChanged(carousel);
    carousel.playState = 3;
    controller->OnCarouselChanged(carousel);
    EXPECT_EQ(2, host.Count("PlaySound"));
    // The carousel is local to this test while the controller lives until TearDown, so the pointer
    // has to be withdrawn before the carousel is destroyed.
    controller->SetCarousel(nullptr);
}

// The argument of OpenVideoBridge fills $jwt. The table flag picks the template in slot 8 for one
// opening, after which slot 7 applies again.
TEST_F(TableControllerTest, VideoLinkUsesTheTableTemplateOnceAfterTheWatchCommand)
{
    config->SetUrl(7, "https://video.example/u?jwt=$jwt&api=$api&usr=$usr");
    config->SetUrl(8, "https://video.example/t?jwt=$jwt&tbl=$tbl&clr=$clr");
    user.userText = "k1";
    controller->label = "Blue & Co";
    // An empty argument opens nothing.
    controller->OpenVideoBridge("");
    EXPECT_TRUE(host.opened.empty());

    controller->SetTableVideoLink(true);
    controller->OpenVideoBridge("a b&c");
    controller->OpenVideoBridge("t2");
    ASSERT_EQ(2u, host.opened.size());
    // Inserted values are percent-encoded: "a b&c" becomes a%20b%26c, since a bare ampersand would
    // begin a new field of the query. Only the start is compared, as the colour value is not fixed
    // by the test.
    EXPECT_EQ(0u, host.opened[0].rfind("https://video.example/t?jwt=a%20b%26c&tbl=Blue%20%26%20Co&clr=", 0))
        << host.opened[0];
    // The flag was used up by the first opening, so this one takes the user's template, with $api
    // from userText and $usr from userName.
    EXPECT_EQ("https://video.example/u?jwt=t2&api=k1&usr=south", host.opened[1]);
}

TEST_F(TableControllerTest, UndoRightsFollowTheTableFlagAndTheUsersCall)
{
    NewBoard(Chair::WEST);
    EXPECT_FALSE(controller->CanUndo());  // nothing called yet
    Auction({"P", "P"});                  // West, North
    // The flag alone is not enough: the user must also have a call of his own on record.
    controller->undoAllowed = true;
    EXPECT_FALSE(controller->CanUndo());  // South has not called
    Auction({"P", "P"});                  // East, South
    EXPECT_TRUE(controller->CanUndo());
    controller->undoAllowed = false;
    EXPECT_FALSE(controller->CanUndo());
    // A director may undo although the table's flag is off.
    user.roleLevel = ROLE_DIRECTOR;
    EXPECT_TRUE(controller->CanUndo());
}

TEST_F(TableControllerTest, HostTransferForTheMatchHostOrAHighRole)
{
    controller->number = 5;
    // The fixture names the user "south", so he is the match host until the name changes below.
    host.matchHost = "south";
    TheSession().activityType = ACTIVITY_TEAMS;
    EXPECT_TRUE(controller->CanTransferHost());
    user.chair = Chair();
    EXPECT_FALSE(controller->CanTransferHost());  // not at the table
    // A spectator counts as being at the table, so from here on the answer depends on the host's
    // name, the activity and the role.
    user.chair = Chair(Chair::SPECTATOR);
    host.matchHost = "anna";
    EXPECT_FALSE(controller->CanTransferHost());
    TheSession().activityType = ACTIVITY_TOURNAMENT;
    host.matchHost = "south";
    EXPECT_FALSE(controller->CanTransferHost());  // no team match
    // The activity is still a tournament, so this yes comes from the role level and not from the
    // matching host name.
    user.roleLevel = 40;
    EXPECT_TRUE(controller->CanTransferHost());
}

TEST_F(TableControllerTest, ScoreValuesReachTheScorePanel)
{
    controller->SetTableScore(3, 120, -50, 0, 0);
    // Searches for the digits within the text, so the check does not depend on how the panel
    // formats the score.
    EXPECT_NE(wxNOT_FOUND, panel->GetScoreInfoPanel()->GetValue(1).Find("120"));
    controller->ResetScore();
    EXPECT_EQ(wxNOT_FOUND, panel->GetScoreInfoPanel()->GetValue(1).Find("120"));
    controller->SetRoundTimer(90);
    EXPECT_EQ(90, panel->GetScoreInfoPanel()->GetRoundTimer());
    // Zero seconds switches the timer off, which the panel reports as -1 and not as 0.
    controller->SetRoundTimer(0);
    EXPECT_EQ(-1, panel->GetScoreInfoPanel()->GetRoundTimer());
}

// A warning needs all of these together: a running board, a call already made by the user, and
// four occupied seats. The steps add them one by one and then take a seat away.
TEST_F(TableControllerTest, LeavingIsWarnedOnlyForASeatedPlayerInARunningBoard)
{
    User north, east, west;
    north.userName = "n";
    east.userName = "e";
    west.userName = "w";
    controller->OnUserMoved(&north, Chair(Chair::NORTH));
    controller->OnUserMoved(&east, Chair(Chair::EAST));
    controller->OnUserMoved(&west, Chair(Chair::WEST));
    // SetUp has already given the user South's chair; clearing it makes the following move a real
    // change of seat.
    user.chair = Chair();
    controller->OnUserMoved(&user, Chair(Chair::SOUTH));
    EXPECT_TRUE(controller->CanLeaveWithoutWarning());  // no board
    NewBoard(Chair::SOUTH);
    EXPECT_TRUE(controller->CanLeaveWithoutWarning());  // has not called yet
    Auction({"1N"});
    EXPECT_FALSE(controller->CanLeaveWithoutWarning());
    controller->RemovePlayer(&east);
    EXPECT_TRUE(controller->CanLeaveWithoutWarning());  // an empty seat
}

}  // namespace
