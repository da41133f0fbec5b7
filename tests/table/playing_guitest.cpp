// Playing a board on screen, under Xvfb with the table's clock set by hand:
// the click lock of a hand, the trick in the play area (kept 5 seconds or
// until the next lead, the previous trick on demand) and the trick list's
// rows, markers and frames.
#include "support/tablefixture.h"

#include "controls/labelctrl.h"
#include "model/activitytype.h"
#include "model/user.h"
#include "table/trickcardpanel.h"
#include "table/floatingframes.h"
#include "table/trickspanel.h"
#include "table/carouselpanels.h"
#include "table/quickmenupanel.h"
#include "table/titlepanel.h"

#include <algorithm>
#include <map>

namespace {

constexpr int N = Chair::NORTH, E = Chair::EAST, S = Chair::SOUTH, W = Chair::WEST;

class PlayingTest : public TableFixture {
protected:
    // South declares 1NT; West (all clubs) leads.
    void StartPlay()
    {
        NewBoard(S);
        Auction({"1N", "P", "P", "P"});
        controller->UpdateSeats();
    }
    // A release of the left button inside the card's panel.
    void Click(int chair, const Card& card)
    {
        CardPanel* panel = Hand(chair)->GetCardPanel(HandPanel::PanelIndex(card));
        ASSERT_NE(nullptr, panel);
        ASSERT_TRUE(panel->IsShown()) << card.ToString();
        ClickPanel(panel);
    }
    static void ClickPanel(CardPanel* panel)
    {
        for (wxEventType type : {wxEVT_ENTER_WINDOW, wxEVT_LEFT_UP}) {
            wxMouseEvent event(type);
            event.SetEventObject(panel);
            event.SetPosition(wxPoint(2, 2));
            panel->GetEventHandler()->ProcessEvent(event);
        }
    }
    // A mouse event of the hand itself at a point of it.
    static void SendToHand(HandPanel* hand, wxEventType type, const wxPoint& at)
    {
        wxMouseEvent event(type);
        event.SetEventObject(hand);
        event.SetPosition(at);
        hand->GetEventHandler()->ProcessEvent(event);
    }
    // The server's echo of a card.
    void Echo(int chair, const Card& card) { ASSERT_TRUE(game.MakePlay(card, Chair(chair))); }
    PlayPanel* Area() const { return panel->GetPlayArea(); }
};

TEST_F(PlayingTest, ClickLockLetsOneCardOfAHandGoThenUnlocksByTheClock)
{
    StartPlay();
    Echo(W, Card(40));  // CA
    Click(N, Card(1));  // dummy's SA
    Click(N, Card(2));  // a second click: the card waits for its echo anyway
    EXPECT_EQ(1, host.Count("SendCard"));
    EXPECT_EQ("SendCard 0 SA", host.calls.back());
    EXPECT_TRUE(Hand(N)->IsClickLocked());
    Echo(N, Card(1));
    Echo(E, Card(14));
    Click(S, Card(27));  // South's own DA: another hand, not locked
    EXPECT_EQ("SendCard 2 DA", host.calls.back());
    Echo(S, Card(27));
    Echo(W, Card(41));  // West won with the ace and leads again at once
    // Dummy's turn again within 700 ms: the click plays nothing and the card
    // is not even highlighted.
    clock.Advance(699);
    Click(N, Card(2));
    EXPECT_EQ(2, host.Count("SendCard"));
    EXPECT_FALSE(Hand(N)->GetCardPanel(HandPanel::PanelIndex(Card(2)))->IsHighlighted());
    clock.Advance(1);
    EXPECT_FALSE(Hand(N)->IsClickLocked());
    Click(N, Card(2));
    EXPECT_EQ(3, host.Count("SendCard"));
    EXPECT_EQ("SendCard 0 SK", host.calls.back());
}

// The cards are painted by their hand: the mouse events of the hand reach
// the card under the pointer (the visible strip of a fanned card is that
// card's), entering and leaving it as the pointer moves.
TEST_F(PlayingTest, TheHandsMouseReachesTheCardUnderThePointer)
{
    StartPlay();
    Echo(W, Card(40));  // CA; dummy (North) plays next
    HandPanel* north = Hand(N);
    auto send = [north](wxEventType type, const wxPoint& at) { SendToHand(north, type, at); };
    CardPanel* ace = north->GetCardPanel(HandPanel::PanelIndex(Card(1)));
    CardPanel* king = north->GetCardPanel(HandPanel::PanelIndex(Card(2)));
    ASSERT_TRUE(ace->IsShown() && king->IsShown());
    ASSERT_TRUE(ace->IsOverlapped());
    const struct {
        wxPoint at;
        CardPanel* card;
    } cases[] = {
        {ace->GetPosition() + wxPoint(1, 1), ace},
        {ace->GetPosition() + wxPoint(ace->GetSize().x - 1, 2), ace},
        {king->GetPosition() + wxPoint(0, 2), king},
        {wxPoint(-1, -1), nullptr},  // off the cards
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at.x);
        EXPECT_EQ(c.card, north->CardAt(c.at));
        send(wxEVT_MOTION, c.at);
        EXPECT_EQ(c.card == ace, ace->IsHighlighted());
        EXPECT_EQ(c.card == king, king->IsHighlighted());
    }
    send(wxEVT_MOTION, ace->GetPosition() + wxPoint(1, 1));
    send(wxEVT_LEAVE_WINDOW, ace->GetPosition() + wxPoint(1, 1));
    EXPECT_FALSE(ace->IsHighlighted()) << "leaving the hand leaves the card";
    send(wxEVT_LEFT_UP, wxPoint(-1, -1));
    EXPECT_EQ(0, host.Count("SendCard")) << "a release beside the cards plays nothing";
    send(wxEVT_LEFT_UP, king->GetPosition() + wxPoint(1, 1));
    EXPECT_EQ(1, host.Count("SendCard"));
    EXPECT_EQ("SendCard 0 SK", host.calls.back());
}

// A card lit while the pointer rests on it (a new turn, the end of the click
// lock, the fan moved under the pointer) is not always the card the pointer
// last moved over: it still goes dark when the pointer leaves the hand, and
// only the card under the pointer is ever lit.
TEST_F(PlayingTest, NoCardStaysLitOnceThePointerHasLeftTheHand)
{
    StartPlay();
    Echo(W, Card(40));  // CA; dummy (North) plays next
    HandPanel* north = Hand(N);
    CardPanel* ace = north->GetCardPanel(HandPanel::PanelIndex(Card(1)));
    CardPanel* king = north->GetCardPanel(HandPanel::PanelIndex(Card(2)));
    ASSERT_TRUE(ace->IsShown() && king->IsShown());
    SendToHand(north, wxEVT_MOTION, ace->GetPosition() + wxPoint(1, 1));
    ASSERT_TRUE(ace->IsHighlighted());
    // The pointer now rests on the king; the hand's state is refreshed.
    north->WarpPointer(king->GetPosition().x + 2, king->GetPosition().y + 2);
    north->UpdateHighlights();
    EXPECT_TRUE(king->IsHighlighted());
    EXPECT_FALSE(ace->IsHighlighted()) << "only the card under the pointer is lit";
    SendToHand(north, wxEVT_LEAVE_WINDOW, wxPoint(-5, -5));
    for (CardPanel* card : north->GetShownCards())
        EXPECT_FALSE(card->IsHighlighted()) << card->GetLabel() << " lit after the pointer left the hand";
}

// A click on a card is the card's: the release plays it without sending the
// keyboard to the chat (where Alt with a suit's initial would type a symbol
// instead of opening the menu bar's menus), and the press takes the keyboard
// for the hand. A release on the hand beside the cards goes to the chat.
TEST_F(PlayingTest, AClickOnACardKeepsTheKeyboardFromTheChat)
{
    StartPlay();
    Echo(W, Card(40));  // CA; dummy (North) plays next
    HandPanel* north = Hand(N);
    auto send = [north](wxEventType type, const wxPoint& at) { SendToHand(north, type, at); };
    CardPanel* king = north->GetCardPanel(HandPanel::PanelIndex(Card(2)));
    ASSERT_TRUE(king->IsShown());
    const wxPoint onKing = king->GetPosition() + wxPoint(1, 1);
    const struct {
        const char* what;
        wxPoint at;
        int plays, focusOnChat;
    } cases[] = {
        {"beside the cards", wxPoint(-1, -1), 0, 1},
        {"on the king", onKing, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int plays = host.Count("SendCard"), focus = host.Count("FocusOnChat");
        send(wxEVT_LEFT_DOWN, c.at);
        send(wxEVT_LEFT_UP, c.at);
        EXPECT_EQ(c.plays, host.Count("SendCard") - plays);
        EXPECT_EQ(c.focusOnChat, host.Count("FocusOnChat") - focus);
    }
}

TEST_F(PlayingTest, ACardThatMayNotBePlayedDoesNothing)
{
    StartPlay();
    Click(S, Card(27));  // West is to lead
    ClickPanel(Hand(E)->GetShownCards().front());  // a back of an opponent's hand
    EXPECT_EQ(0, host.Count("SendCard"));
    EXPECT_FALSE(Hand(S)->IsClickLocked());
}

TEST_F(PlayingTest, AFinishedTrickStaysFiveSecondsOrUntilTheNextLead)
{
    StartPlay();
    for (int chair : {W, N, E, S})
        Echo(chair, Card(chair * 13 + 1));
    wxTimer* timer = Area()->GetTrickTimer();
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_EQ("CA", PlayAreaCard(W));
    EXPECT_EQ("DA", PlayAreaCard(S));
    // The timer wakes early by the clock's measure: the trick stays.
    clock.Advance(4999);
    timer->Stop();
    timer->Notify();
    EXPECT_EQ("DA", PlayAreaCard(S));
    EXPECT_TRUE(timer->IsRunning());
    clock.Advance(1);
    timer->Stop();
    timer->Notify();
    EXPECT_EQ("", PlayAreaCard(S));
    EXPECT_EQ("", PlayAreaCard(W));

    // The next trick: a lead within the five seconds clears it at once.
    for (int chair : {W, N, E, S})
        Echo(chair, Card(chair * 13 + 2));
    Echo(W, Card(42));
    EXPECT_EQ("CQ", PlayAreaCard(W));
    EXPECT_EQ("", PlayAreaCard(S));
    EXPECT_FALSE(timer->IsRunning());
}

TEST_F(PlayingTest, ThePreviousTrickStaysUntilACardComes)
{
    StartPlay();
    EXPECT_FALSE(Area()->ShowPreviousTrick());  // no trick finished yet
    for (int chair : {W, N, E, S})
        Echo(chair, Card(chair * 13 + 1));
    Echo(W, Card(41));
    ASSERT_TRUE(panel->ShowPreviousTrick(true));
    EXPECT_EQ("CA", PlayAreaCard(W));
    EXPECT_FALSE(Area()->GetTrickTimer()->IsRunning());  // no 5-second clearing
    clock.Advance(60000);
    EXPECT_TRUE(Area()->IsShowingPreviousTrick());
    // A confirmed card returns to the current trick, which holds it.
    Echo(N, Card(2));
    EXPECT_FALSE(Area()->IsShowingPreviousTrick());
    EXPECT_EQ("CK", PlayAreaCard(W));
    EXPECT_EQ("SK", PlayAreaCard(N));
    EXPECT_EQ("", PlayAreaCard(S));
}

TEST_F(PlayingTest, TheTrickListAfterAWholeBoard)
{
    StartPlay();
    // West's clubs win every trick (no trumps); the others discard.
    for (int t = 0; t < 13; ++t)
        for (int chair : {W, N, E, S})
            Echo(chair, Card(chair * 13 + t + 1));
    TricksPanel* list = panel->GetTricksPanel();
    const std::vector<std::string> texts = list->GetCellTexts();
    ASSERT_EQ(52u, texts.size());
    // Columns from the top chair's right-hand neighbour: West, North, East,
    // South; West leads and wins every trick.
    for (int row = 0; row < 13; ++row) {
        EXPECT_TRUE(list->GetRowLabel(row)->IsShown());
        EXPECT_EQ(translations->GetCardText(Card(40 + row), false), texts[row * 4]) << row;
        EXPECT_EQ(translations->GetCardText(Card(27 + row), false), texts[row * 4 + 3]) << row;
        for (int column = 0; column < 4; ++column) {
            const TrickCardPanel* cell = list->GetCell(row, column);
            EXPECT_EQ(column == 0, cell->HasLeadMarker()) << row << " " << column;
            EXPECT_EQ(column == 0, cell->IsFramed()) << row << " " << column;
            EXPECT_FALSE(cell->GetCard().played);
        }
    }
    EXPECT_EQ(" 1 ", list->GetRowLabel(0)->GetLabel());
    EXPECT_EQ("13 ", list->GetRowLabel(12)->GetLabel());
    // No further card: nothing changes.
    EXPECT_FALSE(list->Play(true));
    EXPECT_EQ(texts, list->GetCellTexts());
    // Rebuilding from the record gives the same list, and the record keeps
    // its played cards.
    list->Rebuild();
    EXPECT_EQ(texts, list->GetCellTexts());
    EXPECT_TRUE(game.GetHistory()->tricks[0].cards[0].played);
    EXPECT_EQ(texts, panel->GetFrameTricksPanel()->GetCellTexts());
}

TEST_F(PlayingTest, TheLeadCellStandsInTheLeadersColumn)
{
    StartPlay();
    Echo(W, Card(40));
    TricksPanel* list = panel->GetTricksPanel();
    EXPECT_EQ((std::vector<std::string>{translations->GetCardText(Card(40), false), "", "", ""}), list->GetCellTexts());
    EXPECT_TRUE(list->GetCell(0, 0)->HasLeadMarker());
    EXPECT_FALSE(list->GetCell(0, 1)->IsShown());
    // Seen from East the columns are North, East, South, West: the lead in
    // the fourth.
    list->SetViewChair(Chair(E));
    EXPECT_EQ((std::vector<std::string>{"", "", "", translations->GetCardText(Card(40), false)}),
              list->GetCellTexts());
}

TEST_F(PlayingTest, ClosingTheFloatingTrickListTurnsTheReviewOff)
{
    panel->SetTricksDocked(false);
    panel->ShowTricks(true);
    TricksFrame* frame = panel->GetTricksFrame();
    ASSERT_TRUE(frame->IsOnScreen());
    frame->Close();
    PumpEvents(3);
    EXPECT_FALSE(frame->IsOnScreen());
    EXPECT_FALSE(frame->IsBeingDeleted());
    EXPECT_EQ(1, host.Count("ReviewTricks 0"));
    EXPECT_EQ(1, host.Count("FocusOnChat"));
}

}  // namespace

namespace {

// The hands observe the carousel: the caption's fixed-pair link follows a
// change at once, without waiting for some other repaint.
TEST_F(PlayingTest, CaptionsRepaintWhenTheCarouselFixesAPair)
{
    User anna;
    anna.userName = "anna";
    controller->OnUserMoved(&anna, Chair(N));
    controller->OnUserMoved(&user, Chair(S));
    controller->carousel = true;
    Carousel carousel;
    controller->SetCarousel(&carousel);
    // The caption strips of the hands and how often each was painted.
    std::map<int, int> paints;
    for (int chair : {N, E, S, W})
        for (wxWindow* child : Hand(chair)->GetChildren())
            if (dynamic_cast<TitlePanel*>(child))
                child->Bind(wxEVT_PAINT, [&paints, chair](wxPaintEvent& event) {
                    ++paints[chair];
                    event.Skip();
                });
    auto settle = [&] {
        PumpEvents(3);
        window->Update();
        PumpEvents(3);
    };
    // Only the hands listen now: the table's other carousel panels would
    // repaint the view by themselves.
    panel->GetQuickMenu()->ObserveCarousel(nullptr);
    panel->GetCarouselStatus()->ObserveCarousel(nullptr);
    panel->GetEndRoundPanel()->SetCarousel(nullptr);
    settle();
    paints.clear();
    ASSERT_FALSE(Hand(N)->IsPairFixed());

    carousel.SetTablePlayers(3, 0, 3, 0);
    settle();
    EXPECT_TRUE(Hand(N)->IsPairFixed());
    EXPECT_FALSE(Hand(E)->IsPairFixed());
    EXPECT_GT(paints[N], 0);
    EXPECT_GT(paints[S], 0);

    // Once the carousel is gone the hands hear nothing of it.
    controller->SetCarousel(nullptr);
    settle();
    paints.clear();
    carousel.SetTablePlayers(3, 3, 3, 3);
    settle();
    EXPECT_EQ(0, paints[N] + paints[E] + paints[S] + paints[W]);
}

TEST_F(PlayingTest, TheCaptionsPlayerMenuAndDoubleClick)
{
    User anna;
    anna.userName = "anna";
    controller->OnUserMoved(&anna, Chair(N));
    controller->OnUserMoved(&user, Chair(S));
    using H = HandPanel;
    EXPECT_TRUE(Hand(S)->PlayerMenuItems().empty());  // the user's own seat
    EXPECT_TRUE(Hand(W)->PlayerMenuItems().empty());  // a free seat
    EXPECT_EQ((std::vector<int>{H::ID_PRIVATE_CHAT, H::ID_ADD_CONTACT, H::ID_FOLLOW, H::ID_SHOW_IDENTITY}),
              Hand(N)->PlayerMenuItems());
    TheSession().followPlayer = "anna";
    EXPECT_EQ(H::ID_UNFOLLOW, Hand(N)->PlayerMenuItems()[2]);
    TheSession().activityType = ACTIVITY_VUGRAPH;
    EXPECT_EQ((std::vector<int>{H::ID_SHOW_IDENTITY}), Hand(N)->PlayerMenuItems());

    for (int id : {H::ID_PRIVATE_CHAT, H::ID_ADD_CONTACT, H::ID_FOLLOW, H::ID_UNFOLLOW, H::ID_SHOW_IDENTITY}) {
        wxCommandEvent event(wxEVT_MENU, id);
        Hand(N)->OnMenu(event);
    }
    EXPECT_EQ((std::vector<std::string>{"OpenPrivateChat anna", "AddContact anna", "FollowPlayer anna 1",
                                        "FollowPlayer anna 0", "ShowIdentity anna"}),
              std::vector<std::string>(host.calls.end() - 5, host.calls.end()));

    // Directors also edit the player as a tournament participant: the right
    // of user parameter 4 anywhere, a role level of 40 in a tournament.
    struct Rights {
        bool directorRight;
        int roleLevel;
        int activity;
        bool edits;
    };
    const Rights rights[] = {
        {false, 0, ACTIVITY_TOURNAMENT, false}, {true, 0, ACTIVITY_VUGRAPH, true},
        {true, 0, 0, true},                     {false, ROLE_DIRECTOR, ACTIVITY_TOURNAMENT, true},
        {false, ROLE_DIRECTOR, 0, false},       {false, ROLE_DIRECTOR - 1, ACTIVITY_TOURNAMENT, false},
    };
    for (const Rights& r : rights) {
        SCOPED_TRACE(std::to_string(r.roleLevel) + (r.directorRight ? " right " : " ") + std::to_string(r.activity));
        user.directorRight = r.directorRight;
        user.roleLevel = r.roleLevel;
        TheSession().activityType = r.activity;
        const std::vector<int> items = Hand(N)->PlayerMenuItems();
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(r.edits, items.back() == H::ID_EDIT_PARTICIPANT);
        EXPECT_EQ(items.end() - 1, std::find(items.begin(), items.end() - 1, H::ID_EDIT_PARTICIPANT)) << "only last";
        EXPECT_TRUE(Hand(S)->PlayerMenuItems().empty()) << "never on the user's own seat";
    }
    host.calls.clear();
    wxCommandEvent edit(wxEVT_MENU, H::ID_EDIT_PARTICIPANT);
    edit.SetEventObject(Hand(N));
    Hand(N)->GetEventHandler()->ProcessEvent(edit);
    ASSERT_EQ(1u, host.calls.size());
    EXPECT_EQ(0u, host.calls[0].rfind("EditParticipant anna parent ", 0)) << host.calls[0];
    user.directorRight = false;
    user.roleLevel = 0;
    TheSession().activityType = ACTIVITY_VUGRAPH;

    // Double clicks on captions: the identity, or a seat request unless the
    // seats are reserved (a table host may still ask).
    auto doubleClick = [&](int chair) {
        wxMouseEvent event(wxEVT_LEFT_DCLICK);
        event.SetEventObject(Hand(chair));
        Hand(chair)->OnTitleMouse(event);
    };
    host.calls.clear();
    doubleClick(N);
    doubleClick(W);
    controller->reserved = true;
    doubleClick(E);
    user.state = STATE_TABLE;
    doubleClick(E);
    EXPECT_EQ((std::vector<std::string>{"ShowIdentity anna", "RequestSit 3", "RequestSit 1"}), host.calls);
}

}  // namespace
