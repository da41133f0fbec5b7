// The table view's window tree: seats turned around the user, the hands face
// up for each role, the centre and the review lists, the mouse, and the
// layout on resize.
#include "support/tablefixture.h"

#include "model/user.h"
#include "table/floatingframes.h"
#include "conventioncards/ccplaychoicepanel.h"
#include "table/carouselpanels.h"
#include "table/quickmenupanel.h"
#include "table/scoreinfopanel.h"

#include <functional>
#include <utility>

namespace {

using TablePanelTest = TableFixture;

// The chair whose hand is drawn at each place: top, right, bottom, left.
std::vector<int> Places(TablePanel& panel)
{
    const TableLayout& layout = panel.GetLastLayout();
    std::vector<int> order;
    const wxPoint places[4] = {layout.hands[0], layout.hands[1], layout.hands[2], layout.hands[3]};
    // Top is the smallest y, bottom the largest, left the smallest x.
    int top = 0, bottom = 0, left = 0, right = 0;
    for (int c = 0; c < 4; ++c) {
        const wxPoint at = panel.GetHand(Chair(c))->GetPosition();
        EXPECT_EQ(places[c], at) << "hand " << c << " is where the layout put it";
        if (at.y < panel.GetHand(Chair(top))->GetPosition().y) top = c;
        if (at.y > panel.GetHand(Chair(bottom))->GetPosition().y) bottom = c;
        if (at.x < panel.GetHand(Chair(left))->GetPosition().x) left = c;
        if (at.x > panel.GetHand(Chair(right))->GetPosition().x) right = c;
    }
    return {top, right, bottom, left};
}

TEST_F(TablePanelTest, SeatsTurnAroundTheUsersChair)
{
    const struct {
        int chair;
        std::vector<int> places;
    } cases[] = {
        {Chair::SOUTH, {Chair::NORTH, Chair::EAST, Chair::SOUTH, Chair::WEST}},
        {Chair::EAST, {Chair::WEST, Chair::NORTH, Chair::EAST, Chair::SOUTH}},
        {Chair::WEST, {Chair::EAST, Chair::SOUTH, Chair::WEST, Chair::NORTH}},
        {Chair::VISITOR, {Chair::NORTH, Chair::EAST, Chair::SOUTH, Chair::WEST}},
    };
    for (const auto& c : cases) {
        user.chair = Chair(c.chair);
        controller->UpdateSeats();
        EXPECT_EQ(c.places, Places(*panel)) << "user at " << c.chair;
        EXPECT_EQ(panel->GetBiddingPanel()->GetViewChair(), Chair(c.places[0]));
        EXPECT_EQ(c.chair >= 0 && c.chair <= 3, panel->GetQuickMenu()->IsShown());
    }
}

TEST_F(TablePanelTest, SpectatorViewsFromAChairOrFromDeclarer)
{
    user.chair = Chair(Chair::SPECTATOR);
    NewBoard(Chair::SOUTH);
    Auction({"P", "1S", "P", "P", "P"});  // West declares one spade; East is dummy
    controller->SetDeclarerView(true);
    controller->UpdateSeats();
    EXPECT_EQ(Chair::WEST, Places(*panel)[2]);
    controller->ViewFromChair(Chair(Chair::NORTH));
    controller->UpdateSeats();
    EXPECT_EQ(Chair::NORTH, Places(*panel)[2]);
    EXPECT_FALSE(controller->IsDeclarerView());
}

TEST_F(TablePanelTest, HandsFaceUpForEachRoleThroughTheWindowTree)
{
    // A hand is "up" when its first shown card shows a face.
    auto faces = [&] {
        std::string mask;
        for (int c = 0; c < 4; ++c) {
            const std::vector<std::string> cards = Cards(c);
            mask += !cards.empty() && cards.front() != "back" ? Chair(c).ToString() : ".";
        }
        return mask;
    };
    config->hideCardsDuringKibitz = true;
    NewBoard(Chair::SOUTH);
    EXPECT_EQ("..S.", faces());  // the own hand only
    Auction({"1N", "P", "P", "P"});
    ASSERT_TRUE(game.MakePlay(Card(40), Chair(Chair::WEST)));
    EXPECT_EQ("N.S.", faces());  // and dummy from the lead on

    user.chair = Chair(Chair::SPECTATOR);
    controller->ViewFromChair(Chair(Chair::EAST));
    controller->UpdateSeats();
    EXPECT_EQ("NE..", faces());  // hiding on: the viewed chair and dummy
    controller->SetHideCardsDuringKibitz(false);
    controller->UpdateHandVisibility();
    EXPECT_EQ("NESW", faces());
    EXPECT_FALSE(config->hideCardsDuringKibitz);  // a viewing spectator's choice is kept

    user.chair = Chair(Chair::WEST);
    controller->UpdateHandVisibility();
    EXPECT_EQ("N..W", faces());
    game.claim = 2;  // a claim is pending: the defender sees every hand
    controller->UpdateHandVisibility();
    EXPECT_EQ("NESW", faces());

    // Backs of hidden hands only with the setting.
    game.claim = -1;
    config->showBackOfCard = false;
    controller->UpdateHandVisibility();
    controller->RedrawAll();
    EXPECT_TRUE(Cards(Chair::EAST).empty());
    EXPECT_EQ(12u, Cards(Chair::WEST).size());
    // The server shows a hand.
    controller->ShowHand(Chair::EAST);
    EXPECT_EQ("HA", Cards(Chair::EAST).front());
}

TEST_F(TablePanelTest, PlayersInCaptionsAndHeadersAndWhoIsPushedAside)
{
    User anna, bert;
    anna.userName = "anna";
    bert.userName = "bert";
    host.users = {&anna, &bert};
    controller->OnUserMoved(&anna, Chair(Chair::NORTH));
    EXPECT_EQ("anna", controller->GetPlayerName(Chair(Chair::NORTH)));
    EXPECT_EQ(Chair(Chair::NORTH), controller->FindChairOfPlayer("anna"));
    EXPECT_EQ("anna", Hand(Chair::NORTH)->GetCaptionText());
    // The user South is partnered by anna.
    controller->OnUserMoved(&user, Chair(Chair::SOUTH));
    EXPECT_EQ(&anna, controller->GetPartnerUser());
    EXPECT_EQ("anna", controller->GetPartnerName("south"));

    // bert takes North: anna is pushed to the visitors.
    controller->OnUserMoved(&bert, Chair(Chair::NORTH));
    EXPECT_EQ(Chair(Chair::VISITOR), anna.chair);
    EXPECT_EQ("bert", controller->GetPlayerName(Chair(Chair::NORTH)));
    // bert moves on to East: his old caption empties.
    controller->OnUserMoved(&bert, Chair(Chair::EAST));
    EXPECT_EQ("", controller->GetPlayerName(Chair(Chair::NORTH)));
    EXPECT_EQ("bert", controller->GetPlayerName(Chair(Chair::EAST)));
    EXPECT_EQ(Chair(), controller->FindChairOfPlayer("anna"));
    EXPECT_EQ("", controller->GetPartnerName("anna"));

    controller->ClearPlayers();
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ("", controller->GetPlayerName(Chair(c)));
}

TEST_F(TablePanelTest, FollowingAPlayerViewsFromHisChair)
{
    User anna;
    anna.userName = "anna";
    user.chair = Chair(Chair::SPECTATOR);
    controller->OnUserMoved(&anna, Chair(Chair::EAST));
    controller->FollowPlayer("anna");
    EXPECT_EQ(Chair(Chair::EAST), controller->GetViewedChair());
    EXPECT_EQ("anna", TheSession().followPlayer.utf8_string());
    // He moves: the view follows him.
    controller->OnUserMoved(&anna, Chair(Chair::WEST));
    EXPECT_EQ(Chair(Chair::WEST), controller->GetViewedChair());
    // Someone who is not seated: no chair; an empty name stops following.
    controller->FollowPlayer("nobody");
    EXPECT_EQ(Chair(), controller->GetViewedChair());
    controller->FollowPlayer("");
    EXPECT_EQ("", TheSession().followPlayer.utf8_string());
}

TEST_F(TablePanelTest, OwnArrivalShowsOrHidesTheAuctionReview)
{
    user.chair = Chair(Chair::VISITOR);
    NewBoard(Chair::SOUTH);
    host.calls.clear();
    controller->OnUserMoved(&user, Chair(Chair::SPECTATOR));  // arrives at a running board
    controller->OnUserMoved(&user, Chair(Chair::SOUTH));      // from spectator: nothing
    controller->OnUserMoved(&user, Chair(Chair::VISITOR));
    EXPECT_EQ((std::vector<std::string>{"ReviewBidding 1", "ReviewBidding 0"}), host.calls);
}

TEST_F(TablePanelTest, TheCentreShowsOneThingAndTheCardChoiceWins)
{
    panel->SetEndRoundShown(true);
    EXPECT_FALSE(panel->GetPlayArea()->IsShown());
    EXPECT_TRUE(panel->GetEndRoundPanel()->IsShown());
    controller->SetConventionCardChoice(true);
    EXPECT_TRUE(panel->GetCardChoicePanel()->IsShown());
    EXPECT_FALSE(panel->GetEndRoundPanel()->IsShown());
    EXPECT_FALSE(panel->GetPlayArea()->IsShown());
    controller->SetConventionCardChoice(false);
    panel->SetEndRoundShown(false);
    EXPECT_TRUE(panel->GetPlayArea()->IsShown());
}

TEST_F(TablePanelTest, UndockingMovesOnlyAShownList)
{
    ASSERT_TRUE(panel->GetTricksPanel()->IsShown());
    panel->ShowTricks(false);
    panel->SetTricksDocked(false);  // hidden stays hidden
    EXPECT_FALSE(panel->GetTricksPanel()->IsShown());
    EXPECT_FALSE(panel->GetTricksFrame()->IsOnScreen());
    panel->ShowTricks(true);
    panel->SetTricksDocked(false);
    EXPECT_FALSE(panel->GetTricksPanel()->IsShown());
    EXPECT_TRUE(panel->GetTricksFrame()->IsOnScreen());
    panel->SetTricksDocked(true);
    EXPECT_TRUE(panel->GetTricksPanel()->IsShown());
    EXPECT_FALSE(panel->GetTricksFrame()->IsOnScreen());
}

// The play area and a hand's empty area (beside its caption and cards) are
// the table's: a double click there asks to watch or shows the last trick.
TEST_F(TablePanelTest, DoubleClickAsksToWatchOrShowsTheLastTrick)
{
    auto doubleClick = [&](wxWindow* window, const wxPoint& at) {
        wxMouseEvent event(wxEVT_LEFT_DCLICK);
        event.SetEventObject(window);
        event.SetPosition(at);
        window->GetEventHandler()->ProcessEvent(event);
    };
    // A point of the hand outside its caption and its cards.
    auto empty = [](HandPanel* hand) {
        const wxSize size = hand->GetClientSize();
        for (int y = size.y - 2; y > 0; y -= 2)
            for (int x = size.x - 2; x > 0; x -= 2)
                if (!hand->GetTitleRect().Contains(wxPoint(x, y)) && !hand->CardAt(wxPoint(x, y)))
                    return wxPoint(x, y);
        ADD_FAILURE() << "no empty place in the hand";
        return wxPoint(-1, -1);
    };
    std::vector<std::pair<std::string, std::function<void()>>> places = {
        {"play area", [&] { doubleClick(panel->GetPlayArea(), wxPoint(5, 5)); }},
    };
    for (int chair = Chair::NORTH; chair <= Chair::WEST; ++chair)
        places.push_back({"hand " + std::to_string(chair), [&, chair] { doubleClick(Hand(chair), empty(Hand(chair))); }});
    for (const auto& [where, click] : places) {
        SCOPED_TRACE(where);
        host.calls.clear();
        user.chair = Chair(Chair::VISITOR);
        click();
        user.chair = Chair(Chair::SOUTH);
        click();
        EXPECT_EQ((std::vector<std::string>{"RequestSit 4", "PreviousTrick 1"}), host.calls);
    }
    // The caption is the seat's own: no last trick there.
    host.calls.clear();
    const wxRect caption = Hand(Chair::SOUTH)->GetTitleRect();
    doubleClick(Hand(Chair::SOUTH), caption.GetPosition() + wxPoint(caption.width / 2, caption.height / 2));
    EXPECT_EQ(0, host.Count("PreviousTrick"));
}

TEST_F(TablePanelTest, PreviousTrickAndBackToTheCurrentOne)
{
    NewBoard(Chair::SOUTH);
    Auction({"1N", "P", "P", "P"});
    EXPECT_FALSE(panel->ShowPreviousTrick(true));  // no trick finished yet
    for (int position = 0; position < 4; ++position) {
        const Chair chair = game.GetChairToPlay();
        const int first[4] = {1, 14, 27, 40};
        ASSERT_TRUE(game.MakePlay(Card(first[chair.GetValue()]), chair));
    }
    ASSERT_TRUE(game.MakePlay(Card(41), Chair(Chair::WEST)));  // the lead of trick two
    EXPECT_EQ("CK", PlayAreaCard(Chair::WEST));
    EXPECT_TRUE(panel->ShowPreviousTrick(true));
    EXPECT_EQ("CA", PlayAreaCard(Chair::WEST));
    EXPECT_EQ("DA", PlayAreaCard(Chair::SOUTH));
    EXPECT_FALSE(panel->ShowPreviousTrick(false));
    EXPECT_EQ("CK", PlayAreaCard(Chair::WEST));
    EXPECT_EQ("", PlayAreaCard(Chair::SOUTH));
}

TEST_F(TablePanelTest, ResizeAndAppearanceLayTheTableOutAgain)
{
    const int before = panel->GetLayoutCount();
    panel->SetSize(wxSize(1200, 700));
    PumpEvents(3);
    EXPECT_GT(panel->GetLayoutCount(), before);
    EXPECT_EQ(600, panel->GetLastLayout().centre.x);
    const int resized = panel->GetLayoutCount();
    controller->UpdateSizes(true);
    EXPECT_GT(panel->GetLayoutCount(), resized);
    // An unchanged top chair changes nothing.
    const int arranged = panel->GetLayoutCount();
    panel->ArrangeChairs();
    panel->ArrangeChairs();
    EXPECT_LE(panel->GetLayoutCount(), arranged + 1);
}

// With the debug switch a resize writes the main window's size and the
// panel's in the 70 x 30 box of the lower right corner; without it nothing.
class DebugSizesTest : public TableFixture {
protected:
    void SetUp() override
    {
        host.debug = true;
        TableFixture::SetUp();
    }
};

TEST_F(DebugSizesTest, AResizeWritesBothSizesInTheCornerBox)
{
    panel->SetSize(wxSize(1200, 700));
    PumpEvents(3);
    const wxString main = wxString::Format("%d x %d", window->GetSize().x, window->GetSize().y);
    EXPECT_EQ((std::vector<wxString>{main, "1200 x 700"}), panel->GetDebugSizes());
    EXPECT_EQ(wxRect(1130, 670, 70, 30), panel->GetDebugBox());
    host.debug = false;
    panel->SetSize(wxSize(1100, 650));
    PumpEvents(3);
    EXPECT_EQ((std::vector<wxString>{main, "1200 x 700"}), panel->GetDebugSizes()) << "only while debugging";
}

TEST_F(TablePanelTest, WithoutTheDebugSwitchNoSizesAreWritten)
{
    panel->SetSize(wxSize(1200, 700));
    PumpEvents(3);
    EXPECT_TRUE(panel->GetDebugSizes().empty());
}

class DiagramViewTest : public TableFixture {
protected:
    void BeforeTable() override { settings->viewMode = 1; }
};

TEST_F(DiagramViewTest, TheDiagramStyleShowsRankLettersInSuitRows)
{
    NewBoard(Chair::SOUTH);
    EXPECT_EQ(nullptr, dynamic_cast<CCTablePanel*>(panel));
    const std::vector<CardPanel*> cards = Hand(Chair::SOUTH)->GetShownCards();
    ASSERT_EQ(13u, cards.size());
    EXPECT_EQ("DA", cards.front()->GetLabel().utf8_string());
    // One row: all diamonds share a line, left to right.
    EXPECT_EQ(cards[0]->GetPosition().y, cards[12]->GetPosition().y);
    EXPECT_LT(cards[0]->GetPosition().x, cards[1]->GetPosition().x);
    EXPECT_EQ(10, panel->GetLastLayout().hands[Chair::SOUTH].y - panel->GetLastLayout().playArea.y -
                      panel->GetPlayArea()->GetSize().y);
}

}  // namespace
