// The hand, card and play panels of both view styles under Xvfb, read
// through window state: the fan's geometry at every size and card design,
// the suit order with moved trumps, captions, backs, the diagram rows and
// voids, and where the play areas put the trick's cards.
#include "support/tablefixture.h"

#include "model/user.h"
#include "table/cccardpanel.h"
#include "table/cchandpanel.h"
#include "table/ccplaypanel.h"
#include "table/dgcardpanel.h"
#include "table/dghandpanel.h"
#include "table/dgplaypanel.h"
#include "table/symbolpanel.h"
#include "table/trickcounterpanel.h"

namespace {

constexpr int N = Chair::NORTH, E = Chair::EAST, S = Chair::SOUTH, W = Chair::WEST;

// Every fourth card to each seat: every hand holds all four suits.
std::string RoundRobinDeal()
{
    // Each character is 'A' plus a card code from 1 to 52, thirteen for North first, then East,
    // South and West. North gets codes 1, 5, 9 up to 49 and West 4, 8, 12 up to 52, so West holds
    // card 4, which the tests below let it lead.
    std::string deal;
    for (int seat = 0; seat < 4; ++seat)
        for (int i = 1; i <= 52; ++i)
            if ((i - 1) % 4 == seat)
                deal += static_cast<char>('A' + i);
    return deal;
}

// The suits of the shown cards in order, one letter per run ("SHCD").
std::string SuitRuns(HandPanel& hand)
{
    // A letter is added only when the suit changes. Four letters therefore also prove that each
    // suit lies together: a suit split in two places would appear twice.
    std::string runs;
    for (CardPanel* card : hand.GetShownCards()) {
        // The suit is used as an index, so clubs to spades must be 1 to 4.
        const char letter = "?CDHS"[card->GetCard().suit];
        if (runs.empty() || runs.back() != letter)
            runs += letter;
    }
    return runs;
}

class HandPanelTest : public TableFixture {
protected:
    void RoundRobinBoard(int dealer = S, int vulnerability = 1)
    {
        // The deal is set up before the notice goes out, so that the panels find the new cards
        // when they react to it.
        game.Setup(71, 1, 3, Chair(dealer), vulnerability, RoundRobinDeal());
        game.NotifyNewBoard();
    }
};

// ---- cards view: the fan at each size and design ----------------------------------

struct FanCase {
    int sizeIndex;
    int cardFace;
};

class FanTest : public HandPanelTest, public ::testing::WithParamInterface<FanCase> {
protected:
    // The parameters go into the settings, and the test body reads its expected sizes back from
    // there.
    void BeforeTable() override
    {
        settings->sizeIndex = GetParam().sizeIndex;
        settings->cardFace = GetParam().cardFace;
    }
};

TEST_P(FanTest, CardsOverlapByTheSpacingAndTheRightmostIsWhole)
{
    RoundRobinBoard();
    HandPanel* hand = Hand(S);
    const wxSize card = Bitmaps::CardPixelSize(settings->cardFace, settings->sizeIndex);
    const int spacing = settings->GetCardSpacing();
    // With a spacing of 0 the cards would lie exactly on each other and the checks below would say
    // little.
    ASSERT_GT(spacing, 0);
    // The panel keeps room for thirteen cards: one whole card and twelve steps.
    EXPECT_EQ(wxSize(card.x + 12 * spacing, card.y), hand->GetSize());
    CHand* held = game.GetBoard()->GetHand(Chair(S));
    // A full hand, a partly played one and a single card, which has nothing lying over it.
    for (int count : {13, 7, 1}) {
        // Sets the flag for the whole hand in each round, so exactly the first count cards remain,
        // whatever the round before left.
        for (int i = 0; i < CHand::SIZE; ++i)
            held->cards[i].played = i >= count;
        hand->RefreshCards();
        const std::vector<CardPanel*> shown = hand->GetShownCards();
        ASSERT_EQ(static_cast<size_t>(count), shown.size());
        // Seven cards take six steps, six fewer than the panel has room for, so the fan starts
        // three spacings in from the left. The tolerance of one pixel allows for rounding when the
        // rest is odd.
        const int fanWidth = card.x + (count - 1) * spacing;
        EXPECT_NEAR((hand->GetSize().x - fanWidth) / 2, shown.front()->GetPosition().x, 1) << count << " centred";
        for (int i = 0; i < count; ++i) {
            const wxRect rect = shown[i]->GetRect();
            const bool rightmost = i == count - 1;
            // An overlapped card's window covers only its visible strip, one spacing wide; the
            // rightmost keeps the full card width.
            EXPECT_EQ(rightmost ? card.x : spacing, rect.width) << count << " cards, card " << i;
            EXPECT_EQ(card.y, rect.height);
            EXPECT_EQ(0, rect.y);
            EXPECT_EQ(!rightmost, shown[i]->IsOverlapped());
            // The cards form a chain from right to left that ends with a null pointer at the first
            // card.
            EXPECT_EQ(i == 0 ? nullptr : shown[i - 1], shown[i]->GetLeftNeighbour());
            if (i > 0)
                EXPECT_EQ(spacing, rect.x - shown[i - 1]->GetRect().x);
        }
        // The caption lies over the lower part of the cards, which leave it
        // alone.
        const wxRect title = hand->GetTitleRect();
        // The caption's centre lies at seven twelfths of the height for card face 0 and at nine
        // for the others.
        const int twelfths = settings->cardFace != 0 ? 9 : 7;
        EXPECT_EQ(hand->GetSize().x / 2 - title.width / 2, title.x);
        // The division comes before the multiplication, and changing that order moves the result.
        // A height of 100 gives 100 / 12 = 8 and 8 x 7 = 56, where multiplying first would give
        // 58.
        EXPECT_EQ((hand->GetSize().y / 12) * twelfths - title.height / 2, title.y);
        for (CardPanel* panel : shown) {
            // The excluded region is in the card's own coordinates, so the caption is shifted by
            // the card's position. It is not cut to the card: x is negative for a card that starts
            // to the right of the caption's left edge.
            const wxRect excluded = static_cast<CCCardPanel*>(panel)->GetExcludedRegion().GetBox();
            EXPECT_EQ(wxRect(title.GetPosition() - panel->GetPosition(), title.GetSize()), excluded);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SizesAndDesigns, FanTest,
                         ::testing::Values(FanCase{0, 0}, FanCase{0, 1}, FanCase{1, 0}, FanCase{1, 1}),
                         [](const ::testing::TestParamInfo<FanCase>& info) {
                             // Gives names such as "size0face1". GoogleTest accepts only letters,
                             // digits and underscores here, so no other separator may be used.
                             return "size" + std::to_string(info.param.sizeIndex) + "face" +
                                    std::to_string(info.param.cardFace);
                         });

// ---- cards view: suit order -------------------------------------------------------------

TEST_F(HandPanelTest, TrumpsMoveLeftInDummyOrEveryHand)
{
    // A moveTrumps of 1 moves the trumps in dummy, 2 in both hands checked here and 0 in neither;
    // 3N has no trumps to move. With 2D and a moveTrumps of 1, declarer South keeps "SHCD" while
    // North shows "DSHC".
    const struct {
        int cardOrder, moveTrumps;
        const char* contract;
        const char* south;  // declarer
        const char* north;  // dummy
    } cases[] = {
        {1, 1, "4H", "SHCD", "HSDC"}, {1, 2, "4H", "HSDC", "HSDC"}, {1, 0, "4H", "SHCD", "SHCD"},
        {1, 2, "3N", "SHCD", "SHCD"}, {0, 2, "5C", "CSHD", "CSHD"}, {0, 0, "2D", "SHDC", "SHDC"},
        {1, 1, "2D", "SHCD", "DSHC"},
    };
    for (const auto& c : cases) {
        settings->cardOrder = c.cardOrder;
        settings->moveTrumps = c.moveTrumps;
        RoundRobinBoard(S);
        // North is turned up so that its suits can be read once the auction is over.
        Hand(N)->ShowCards();
        EXPECT_EQ(c.cardOrder == 1 ? "SHCD" : "SHDC", SuitRuns(*Hand(S))) << "the auction runs: nothing moves";
        // South deals, so the contract is South's own call and three passes end the auction. That
        // makes South the declarer and North the dummy.
        Auction({c.contract, "P", "P", "P"});
        controller->RedrawAll();
        EXPECT_EQ(c.south, SuitRuns(*Hand(S))) << c.contract << " move " << c.moveTrumps;
        EXPECT_EQ(c.north, SuitRuns(*Hand(N))) << c.contract << " move " << c.moveTrumps;
    }
}

// ---- captions and backs ---------------------------------------------------------------------

TEST_F(HandPanelTest, CaptionsNameTheSeatAndMarkTurnAndVulnerability)
{
    User anna;
    anna.userName = "anna";
    controller->OnUserMoved(&anna, Chair(N));
    RoundRobinBoard(E, 2);  // North-South vulnerable, East to call
    EXPECT_EQ("anna", Hand(N)->GetCaptionText());
    EXPECT_EQ(wxColour(0, 0, 0), Hand(N)->GetCaptionTextColour());
    EXPECT_EQ("Free", Hand(W)->GetCaptionText());
    // The flag changes only the caption of an empty seat, and it is read without a redraw.
    controller->reserved = true;
    EXPECT_EQ("Reserved", Hand(W)->GetCaptionText());
    // Her connection breaks: the main window seats her again with the flag.
    anna.connected = false;
    controller->OnUserMoved(&anna, Chair(N));
    EXPECT_EQ(wxColour(255, 0, 0), Hand(N)->GetCaptionTextColour());
    // Vulnerability 2 marks North and South, and only the seat to call has the turn colour.
    for (int c : {N, E, S, W}) {
        EXPECT_EQ(c == N || c == S, Hand(c)->IsVulnerable()) << c;
        EXPECT_EQ(c == E ? wxColour(0, 255, 255) : wxColour(255, 255, 255), Hand(c)->GetTurnColour()) << c;
    }
    // East's pass hands the turn clockwise to South.
    Auction({"P"});
    EXPECT_EQ(wxColour(0, 255, 255), Hand(S)->GetTurnColour());
    EXPECT_EQ(wxColour(255, 255, 255), Hand(E)->GetTurnColour());
    auto* title = dynamic_cast<CCTitlePanel*>(static_cast<CCHandPanel*>(Hand(N))->GetTitle());
    ASSERT_NE(nullptr, title);
    EXPECT_TRUE(title->IsShown());
    // The caption window is exactly as large as its text asks for, so it covers no more of the
    // cards than needed.
    EXPECT_EQ(title->GetBestSize(), title->GetSize());
}

TEST_F(HandPanelTest, FaceDownHandsShowTheirBacksOneFewerOnceTheyPlayed)
{
    RoundRobinBoard(S);
    EXPECT_EQ(13u, Cards(E).size());
    EXPECT_EQ("back", Cards(E).front());
    Auction({"1N", "P", "P", "P"});
    // South declares, so West is on lead and holds card 4. Only West loses a back; East still
    // shows thirteen.
    ASSERT_TRUE(game.MakePlay(Card(4), Chair(W)));  // West leads
    EXPECT_EQ(12u, Cards(W).size());
    EXPECT_EQ(13u, Cards(E).size());
    // Without card backs a hidden hand shows nothing at all, once the redraw has applied the
    // setting.
    settings->showBackOfCard = false;
    controller->RedrawAll();
    EXPECT_TRUE(Cards(E).empty());
}

TEST_F(HandPanelTest, RemovingACardTwiceChangesNothing)
{
    RoundRobinBoard(S);
    HandPanel* south = Hand(S);
    // Copied by value, because the panel it is read from leaves the hand with the first removal.
    const Card card = south->GetShownCards().front()->GetCard();
    EXPECT_TRUE(south->RemoveCard(card));
    EXPECT_FALSE(south->RemoveCard(card));
    EXPECT_EQ(12u, south->GetShownCards().size());
    // The counts per suit must follow the removal too, since the diagram view sizes its cells from
    // them.
    EXPECT_EQ(12, south->GetSuitCount(SUIT_SPADES) + south->GetSuitCount(SUIT_HEARTS) +
                      south->GetSuitCount(SUIT_DIAMONDS) + south->GetSuitCount(SUIT_CLUBS));
}

// ---- the play area of the cards view ---------------------------------------------------------

TEST(CCPlayPanelPlaces, CardsLieOnTheirSideOfTheCentre)
{
    const wxSize area(200, 300), card(100, 140);
    // A centred card would lie at (50, 80). With card face 0 the top and bottom cards move 70
    // pixels up or down and the side cards 30 left or right; with card face 1 it is 84 and 45.
    // Each place also shifts by 5 or 7 pixels across that direction, so opposite cards are not in
    // line. The top card may leave the area: 80 - 84 = -4.
    const struct {
        int cardFace, place;
        wxPoint at;
    } cases[] = {
        {0, 0, {55, 10}},  {0, 1, {80, 87}},  {0, 2, {45, 150}}, {0, 3, {20, 73}},
        {1, 0, {55, -4}},  {1, 1, {95, 87}},  {1, 2, {45, 164}}, {1, 3, {5, 73}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.at, CCPlayPanel::CardPosition(c.place, area, card, c.cardFace)) << c.cardFace << " " << c.place;
}

TEST(DGPlayPanelPlaces, BoxShrinksInANarrowAreaAndNeverBelowThreePixels)
{
    // The expected cells are 0.4 of the box, rounded down: 91 x 52 gives 36.4 and 20.8, so 36 x
    // 20. An area 4 wide would give about one pixel, and the lower limit of 3 takes over.
    EXPECT_EQ(wxSize(36, 20), DGPlayPanel::CellSize(176, 13));  // 1.75 x 52 = 91 fits: 91 x 52
    EXPECT_EQ(wxSize(21, 12), DGPlayPanel::CellSize(60, 13));   // 0.9 x 60 = 54 wide, 54 / 1.75 high
    EXPECT_EQ(wxSize(3, 3), DGPlayPanel::CellSize(4, 13));
    const wxSize cell(30, 20), area(176, 110);
    // The four places lie around (74, 45): 12 up, 24 right, 12 down and 24 left. The steps are
    // smaller than the 30 x 20 cell, so neighbouring cells overlap at their corners while opposite
    // ones stay apart.
    EXPECT_EQ(wxPoint(74, 33), DGPlayPanel::CellPosition(0, area, cell));
    EXPECT_EQ(wxPoint(98, 45), DGPlayPanel::CellPosition(1, area, cell));
    EXPECT_EQ(wxPoint(74, 57), DGPlayPanel::CellPosition(2, area, cell));
    EXPECT_EQ(wxPoint(50, 45), DGPlayPanel::CellPosition(3, area, cell));
}

TEST_F(HandPanelTest, PlayAreaHoldsTheTrickAndItsStyleClass)
{
    EXPECT_NE(nullptr, dynamic_cast<CCPlayPanel*>(panel->GetPlayArea()));
    EXPECT_EQ("playArea", panel->GetPlayArea()->GetName());
    EXPECT_EQ(settings->GetPlayPanelSize(), panel->GetPlayArea()->GetSize());
    RoundRobinBoard(S);
    Auction({"1N", "P", "P", "P"});
    ASSERT_TRUE(game.MakePlay(Card(4), Chair(W)));
    EXPECT_EQ("SJ", PlayAreaCard(W));
    EXPECT_EQ(Chair(W), panel->GetPlayArea()->GetLeader());
    // A seat that has not yet played to the trick gives an empty text.
    EXPECT_EQ("", PlayAreaCard(N));
}

// ---- diagram view ------------------------------------------------------------------------------

class DiagramHandTest : public HandPanelTest {
protected:
    void BeforeTable() override
    {
        settings->viewMode = 1;
        settings->sizeIndex = 0;
    }
    // Gives null when the table did not build diagram panels, so a wrong view mode is noticed.
    DGHandPanel* DG(int chair) const { return dynamic_cast<DGHandPanel*>(Hand(chair)); }
};

TEST_F(DiagramHandTest, SuitRowsTopDownWithCellsSizedToTheRow)
{
    RoundRobinBoard(S);
    DGHandPanel* south = DG(S);
    ASSERT_NE(nullptr, south);
    EXPECT_EQ(wxSize(176, 110), south->GetSize());
    const int row = south->GetRowHeight();
    // The height is shared by five rows, the caption and four suits, less one pixel each: 105 / 5
    // = 21.
    EXPECT_EQ((110 - 5) / 5, row);
    EXPECT_EQ(wxRect(0, 0, 176, 110 / 5 - 1), south->GetTitleRect());
    // Spades, hearts, diamonds, clubs from the top; each row starts at its
    // suit symbol.
    int y = -1;
    for (int suit : {SUIT_SPADES, SUIT_HEARTS, SUIT_DIAMONDS, SUIT_CLUBS}) {
        SymbolPanel* symbol = south->GetSymbolPanel(suit);
        ASSERT_TRUE(symbol->IsShown());
        EXPECT_EQ(suit, symbol->GetSymbol());
        EXPECT_GT(symbol->GetPosition().y, y);
        y = symbol->GetPosition().y;
    }
    for (CardPanel* card : south->GetShownCards()) {
        EXPECT_EQ(south->GetSymbolPanel(card->GetCard().suit)->GetPosition().y, card->GetPosition().y);
        const int shownInRow = south->GetSuitCount(card->GetCard().suit);
        // A cell is at most 0.7 of the row height, 14.7 here, and the cells of a suit share the
        // 155 pixels beside the symbol. South has three or four cards in a suit, so 155 / 4 =
        // 38.75 does not limit them and the width is cut to 14. The sharing takes over from eleven
        // cards: 155 / 11 is about 14.1.
        EXPECT_EQ(static_cast<int>(std::min(row * 0.7, double(176 - row) / shownInRow)), card->GetSize().x);
        EXPECT_EQ(row, card->GetSize().y);
    }
    // 176 x 110 is the play area too, and the hands stand 10 pixels off it.
    EXPECT_EQ(wxSize(176, 110), panel->GetPlayArea()->GetSize());
    EXPECT_NE(nullptr, dynamic_cast<DGPlayPanel*>(panel->GetPlayArea()));
}

TEST_F(DiagramHandTest, VoidsShowADashOnlyOnAFinishedBoard)
{
    NewBoard(S);  // North holds all the spades
    DGHandPanel* north = DG(N);
    // North is opened first, because a hidden hand shows no suit rows.
    controller->ShowHand(N);
    for (int suit : {SUIT_HEARTS, SUIT_DIAMONDS, SUIT_CLUBS}) {
        ASSERT_TRUE(north->GetVoidPanel(suit)->IsShown()) << suit;
        EXPECT_EQ("", north->GetVoidPanel(suit)->GetText()) << "live: an empty cell";
    }
    // A suit that holds cards has no void cell.
    EXPECT_FALSE(north->GetVoidPanel(SUIT_SPADES)->IsShown());
    // A stored record of the same deal.
    CBoard stored;
    // Both the board and the record are locals whose addresses are handed on, so they must stay
    // alive until ClearHistory.
    ASSERT_TRUE(stored.Setup(70, 1, 7, Chair(S), 1, SuitPerSeatDeal()));
    CHistory record(&stored);
    north->SetHistory(&record);
    for (int suit : {SUIT_HEARTS, SUIT_DIAMONDS, SUIT_CLUBS})
        EXPECT_EQ("-", north->GetVoidPanel(suit)->GetText()) << suit;
    EXPECT_EQ(wxColour(255, 255, 255), north->GetTurnColour());  // no declarer on the record
    // Detaches the record before it goes out of scope, as the table outlives the test body. The
    // checks since SetHistory are EXPECTs, which do not leave the test early, so this line is
    // reached even when one fails.
    north->ClearHistory();
}

TEST_F(DiagramHandTest, HiddenHandsShowNeitherSymbolsNorLetters)
{
    RoundRobinBoard(S);
    DGHandPanel* east = DG(E);
    EXPECT_FALSE(east->AreCardsShown());
    for (int suit = 1; suit <= 4; ++suit)
        EXPECT_FALSE(east->GetSymbolPanel(suit)->IsShown());
    // The cards of a hidden hand still have their panels, but each one shows its back.
    for (CardPanel* card : east->GetShownCards())
        EXPECT_TRUE(card->IsBackShown());
    controller->ShowHand(E);
    for (int suit = 1; suit <= 4; ++suit)
        EXPECT_TRUE(east->GetSymbolPanel(suit)->IsShown());
}

}  // namespace

namespace {

// ---- trick counter -----------------------------------------------------------------------------

TEST(TrickCounterGeometry, KeepsItsAspectRatio)
{
    // The height is 99 / 580 of the width, rounded down, so a width of 5 gives 0.85 and thus 0.
    EXPECT_EQ(99, TrickCounterPanel::GetBestClientHeight(580));
    EXPECT_EQ(0, TrickCounterPanel::GetBestClientHeight(5));
}

TEST_F(HandPanelTest, TrickCounterStandsOwnTricksUprightAndLaysTheOthersDown)
{
    TrickCounterPanel* counter = panel->GetTrickCounter();
    ASSERT_NE(nullptr, counter);
    controller->UpdateSeats();
    EXPECT_EQ(Chair(S), counter->GetChair());  // the chair drawn at the bottom
    EXPECT_TRUE(counter->Shapes(wxSize(580, 99)).empty());  // before the first board
    NewBoard(S);  // each seat holds one suit: North spades, East hearts, South diamonds, West clubs
    Auction({"1S", "P", "P", "P"});  // South declares spades: North's spades win every trick
    // Every seat plays its cards from the ace down.
    for (int t = 0; t < 13; ++t)
        for (int i = 0; i < 4; ++i) {
            // Asked again for every card, because the lead moves: West opens, then North leads
            // each trick after winning the one before.
            const Chair chair = game.GetChairToPlay();
            // The seat's value picks its block of thirteen codes, from the ace down. West's first
            // card is 3 x 13 + 0 + 1 = 40, and North's are 1 to 13. With one suit in each hand
            // nobody can fail to follow suit, so any order of cards is legal.
            ASSERT_TRUE(game.MakePlay(Card(chair.GetValue() * 13 + t + 1), chair)) << t << " " << i;
        }
    const CHistory* record = game.GetHistory();
    ASSERT_EQ(13, record->tricksNS + record->tricksEW);
    // The height of 120 is 21 more than the 99 the width calls for, which shows that the cards
    // stand on the bottom edge.
    const std::vector<TrickCounterPanel::Shape> shapes = counter->Shapes(wxSize(580, 120));
    ASSERT_EQ(13u, shapes.size());
    // Upright cards 72 x 99 at the bottom edge (21 pixels down), 28 apart.
    EXPECT_EQ(wxRect(1, 21, 72, 99), shapes[0].outer);
    EXPECT_TRUE(shapes[0].upright);
    for (std::size_t i = 1; i < shapes.size(); ++i) {
        EXPECT_EQ(shapes[i].upright, record->tricks[i].winner == Chair(N) || record->tricks[i].winner == Chair(S));
        // The step of 28 is checked only between two upright cards, because a card lying on its
        // side is 99 wide instead of 72.
        if (shapes[i].upright && shapes[i - 1].upright)
            EXPECT_EQ(28, shapes[i].outer.x - shapes[i - 1].outer.x);
    }
    // Seen from East the same tricks lie on their side.
    counter->SetChair(Chair(E));
    for (const TrickCounterPanel::Shape& shape : counter->Shapes(wxSize(580, 99)))
        EXPECT_FALSE(shape.upright);
    // The card's sides are swapped, 99 wide and 72 high, and it still rests on the bottom edge at
    // 99 - 72 = 27.
    EXPECT_EQ(wxRect(0, 99 - 72, 99, 72), counter->Shapes(wxSize(580, 99))[0].outer);
}

}  // namespace
