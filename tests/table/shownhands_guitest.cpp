// Boards dealt as a game server deals them: each player receives his own
// hand only, and the dummy's hand (and the declarer's, to the dummy) comes
// with the show-hand message after the opening lead. Every role, both view
// styles, an undone and repeated lead, and the table sent again in the
// middle of the play.
#include "support/tablefixture.h"

#include "table/cardpanel.h"

namespace {

constexpr int N = Chair::NORTH, E = Chair::EAST, S = Chair::SOUTH, W = Chair::WEST;

// South declares 1NT (North dummy, West leads the ace of clubs) in the
// view style of the parameter (0 cards, 1 diagram).
class ShownHands : public TableFixture, public ::testing::WithParamInterface<int> {
protected:
    void BeforeTable() override { settings->viewMode = GetParam(); }
    void SeatUser(int chair)
    {
        user.chair = Chair(chair);
        if (chair == Chair::SPECTATOR) {
            controller->SetDeclarerView(false);
            controller->ViewFromChair(Chair(E));
            controller->SetHideCardsDuringKibitz(true);
        }
        controller->UpdateSeats();
    }
    void BidOneNoTrump()
    {
        NewBoardDealtToUser(S);
        Auction({"1N", "P", "P", "P"});
        controller->UpdateSeats();
    }
    // The faces a hand shows ("SA SK ..."); backs are not faces.
    std::string Faces(int chair) const
    {
        std::string faces;
        for (CardPanel* card : Hand(chair)->GetShownCards())
            if (!card->IsBackShown() && card->GetCard().IsCard())
                faces += (faces.empty() ? "" : " ") + card->GetCard().ToString();
        return faces;
    }
    int FaceCount(int chair) const
    {
        const std::string faces = Faces(chair);
        return faces.empty() ? 0 : static_cast<int>(std::count(faces.begin(), faces.end(), ' ')) + 1;
    }
    void Click(int chair, const Card& card)
    {
        CardPanel* shown = Hand(chair)->GetCardPanel(HandPanel::PanelIndex(card));
        ASSERT_NE(nullptr, shown);
        ASSERT_TRUE(shown->IsShown()) << card.ToString();
        for (wxEventType type : {wxEVT_ENTER_WINDOW, wxEVT_LEFT_UP}) {
            wxMouseEvent event(type);
            event.SetEventObject(shown);
            event.SetPosition(wxPoint(2, 2));
            shown->GetEventHandler()->ProcessEvent(event);
        }
    }
};

TEST_P(ShownHands, TheDummyAfterTheOpeningLeadForEveryRole)
{
    const struct {
        const char* role;
        int chair;
        int shownToUser;  // the hand the server shows after the lead
    } cases[] = {
        {"declarer", S, N},
        {"dummy: the declarer's hand", N, S},
        {"defender on lead", W, N},
        {"defender", E, N},
        {"spectator", Chair::SPECTATOR, N},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role);
        SeatUser(c.chair);
        BidOneNoTrump();
        EXPECT_EQ(0, FaceCount(c.shownToUser)) << "nothing of it is known before the lead";
        ASSERT_TRUE(game.MakePlay(Card(40), Chair(W)));  // West leads the ace of clubs
        ServerShowsHand(c.shownToUser);
        EXPECT_TRUE(Hand(c.shownToUser)->AreCardsShown());
        EXPECT_EQ(13, FaceCount(c.shownToUser)) << Faces(c.shownToUser);
        if (c.chair == W) {
            EXPECT_EQ(12, FaceCount(W)) << "the own hand without the lead";
        } else if (c.chair == S || c.chair == E) {
            EXPECT_EQ(13, FaceCount(c.chair)) << "the own hand";
        }
        // The show-hand message again changes nothing.
        ServerShowsHand(c.shownToUser);
        EXPECT_EQ(13, FaceCount(c.shownToUser));
        game.ClearBoard();
    }
}

TEST_P(ShownHands, TheDeclarerPlaysTheDummysCardsByClicking)
{
    SeatUser(S);
    BidOneNoTrump();
    ASSERT_TRUE(game.MakePlay(Card(40), Chair(W)));
    ServerShowsHand(N);
    EXPECT_TRUE(controller->CanPlayCard(Card(1), Chair(N)));
    Click(N, Card(1));  // the dummy's ace of spades
    ASSERT_EQ(1, host.Count("SendCard"));
    EXPECT_EQ("SendCard 0 SA", host.calls.back());
    ASSERT_TRUE(game.MakePlay(Card(1), Chair(N)));  // the server's echo
    EXPECT_EQ(12, FaceCount(N));
}

TEST_P(ShownHands, AnUndoneLeadHidesTheDummyAndTheLeadMadeAgainShowsIt)
{
    SeatUser(S);
    BidOneNoTrump();
    ASSERT_TRUE(game.MakePlay(Card(40), Chair(W)));
    ServerShowsHand(N);
    ASSERT_EQ(13, FaceCount(N));
    game.Undo(1);
    EXPECT_EQ(0, FaceCount(N)) << "hidden again";
    ASSERT_TRUE(game.MakePlay(Card(40), Chair(W)));
    EXPECT_EQ(0, FaceCount(N)) << "until the server shows it again";
    ServerShowsHand(N);
    EXPECT_EQ(13, FaceCount(N));
    EXPECT_TRUE(controller->CanPlayCard(Card(1), Chair(N)));
}

TEST_P(ShownHands, TheTableSentAgainInTheMiddleOfThePlay)
{
    SeatUser(S);
    // After a reconnect: the board so far (auction and five cards: a trick
    // and the lead to the second), then the dummy's hand.
    game.Setup(70, 1, 7, Chair(S), 1, DealOfUser());
    for (const char* call : {"1N", "P", "P", "P"}) {
        Bid bid = std::string(call) == "P" ? Bid(Bid::CODE_PASS) : Bid(1, 5);
        ASSERT_TRUE(game.AddBid(bid));
    }
    for (int index : {40, 1, 14, 27, 41})
        ASSERT_TRUE(game.ReplayCard(Card(index)));
    game.NotifyNewBoard();
    ServerShowsHand(N);
    EXPECT_EQ(12, FaceCount(N)) << Faces(N);
    EXPECT_EQ(std::string::npos, Faces(N).find("SA")) << "the ace went to the first trick";
    EXPECT_EQ(12, FaceCount(S));
    EXPECT_TRUE(controller->CanPlayCard(Card(2), Chair(N)));
}

INSTANTIATE_TEST_SUITE_P(BothViewStyles, ShownHands, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("Cards") : std::string("Diagram");
                         });

}  // namespace
