// The played-board detail page as a real window under Xvfb: the diagram
// turned to the user's seat for every game of a board, refilling only when
// asked, the result and score rows by result kind, the trick list of a
// passed-out board, the directors' buttons by rights, the hand sizes, the
// links and what the buttons ask of the owner; and the page made by name.
#include "app/config.h"
#include "app/urls.h"
#include "support/eventpump.h"
#include "support/fakegameserverlog.h"
#include "protocol/support/deals.h"
#include "protocol/support/fakes.cpp"
#include "table/biddingpanel.h"
#include "table/gamedetailowner.h"
#include "table/gamedetailpanel.h"
#include "table/handpanel.h"
#include "table/support/playedboardshome.h"
#include "table/trickspanel.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/hyperlink.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>

#include <memory>
#include <string>
#include <vector>

using namespace gamedetail;

namespace {

class RecordingDetailOwner : public GameDetailOwner, public FakeLoggedOnUser, public FakeGameServerLog {
public:
    RecordingDetailOwner() { FakeGameServerLog::log = &calls; }

    GameLinkPlace place;
    std::vector<std::string> calls;

    GameLinkPlace GetLinkPlace() const override { return place; }
    void EditScore(wxWindow* parent, const CHistory& game) override
    {
        calls.push_back("EditScore " + RecordingPlayedOwner::Name(&game) +
                        (parent && parent->GetId() == GameDetailPanel::ID_PANEL ? " from the page" : ""));
    }
    void ShowIdentity(const std::string& name) override { calls.push_back("ShowIdentity " + name); }
};

class GameDetail : public ::testing::Test {
protected:
    void SetUp() override
    {
        owner.other = &home.owner.user;
        owner.place = {"play1.example.org", 3, "NL"};
        window = new wxFrame(nullptr, wxID_ANY, "results", wxDefaultPosition, wxSize(600, 800));
        page = new GameDetailPanel(window, GameDetailPanel::ID_PANEL);
        page->SetOwner(&owner);
        page->UpdateButtons();
        window->Show();
        PumpEvents();
    }
    void TearDown() override
    {
        window->Destroy();
        PumpEvents();
    }

    // Board 7, dealt, with the user's own play (id 70) and another (71).
    CBoard* Board(int scoring = SCORING_MATCHPOINTS, const std::string& user = "n")
    {
        boards.push_back(MakeBoard(7, 7, scoring));
        CBoard* board = boards.back().get();
        board->SetAllHands(Deal());
        board->dealer = Chair(Chair::EAST);
        board->vulnerability = VUL_NS;
        PlaySpec own;
        own.id = 70;
        own.north = "n";
        own.east = user == "n" ? "e" : user;
        AddOwnPlay(*board, own)->SetAuction("441811811811");
        PlaySpec other;
        other.id = 71;
        other.north = "n2";
        other.east = "e2";
        other.south = "s2";
        other.west = "w2";
        AddPlay(*board, other);
        return board;
    }
    // The seats at the top, right, bottom and left, and the names shown.
    std::string Diagram() const
    {
        static const char letters[] = "NESW";
        std::string out;
        for (int position = TOP; position <= LEFT; ++position) {
            const HandPanel* hand = page->GetHand(static_cast<Position>(position));
            out += (out.empty() ? "" : " ") + std::string(1, letters[hand->GetChair().GetValue()]) + ":" +
                   hand->GetPlayerName();
        }
        return out;
    }

    PlayedBoardsHome home;
    RecordingDetailOwner owner;
    wxFrame* window = nullptr;
    GameDetailPanel* page = nullptr;
    std::vector<std::unique_ptr<CBoard>> boards;
};

}  // namespace

TEST_F(GameDetail, IsMadeByNameAsAWhitePanelWithItsControls)
{
    wxObject* made = wxCreateDynamicObject("GameDetailPanel");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(wxCLASSINFO(wxPanel)));
    EXPECT_NE(dynamic_cast<GameDetailPanel*>(made), nullptr);
    delete made;

    EXPECT_EQ(page->GetName(), "panel");
    EXPECT_EQ(page->GetBackgroundColour(), *wxWHITE);
    EXPECT_EQ(page->GetScrolledArea()->GetId(), GameDetailPanel::ID_SCROLLED);
    EXPECT_EQ(page->GetResultValue()->GetId(), GameDetailPanel::ID_RESULT);
    EXPECT_EQ(page->GetAuctionList()->GetId(), GameDetailPanel::ID_AUCTION);
    EXPECT_EQ(page->GetTricksList()->GetId(), GameDetailPanel::ID_TRICKS);
    const int handIds[] = {GameDetailPanel::ID_HAND_TOP, GameDetailPanel::ID_HAND_RIGHT,
                           GameDetailPanel::ID_HAND_BOTTOM, GameDetailPanel::ID_HAND_LEFT};
    for (int position = TOP; position <= LEFT; ++position)
        EXPECT_EQ(page->GetHand(static_cast<Position>(position))->GetId(), handIds[position]);
    EXPECT_EQ(page->GetResultCaption()->GetLabel(), "Result: ");
    EXPECT_EQ(page->GetScoreCaption()->GetLabel(), "Score: ");
    EXPECT_EQ(page->GetEditScoreButton()->GetLabel(), "Edit score");
    EXPECT_EQ(page->GetShowLogButton()->GetLabel(), "Show log");
    EXPECT_EQ(page->GetReplayLink()->GetLabel(), wxString::FromUTF8("Replay at Quorvel →"));
    EXPECT_EQ(page->GetDoubleDummyLink()->GetLabel(), wxString::FromUTF8("Double Dummy Solver at BridgeWebs →"));
    // No game: no links.
    EXPECT_FALSE(page->GetReplayLink()->IsShown());
    EXPECT_FALSE(page->GetDoubleDummyLink()->IsShown());
}

TEST_F(GameDetail, EveryGameOfABoardIsTurnedToTheUsersSeat)
{
    // The user sits East in the board's own play.
    home.owner.user.userName = "me";
    CBoard* board = Board(SCORING_MATCHPOINTS, "me");
    page->ShowGame(board->GetCurrentHistory(), false);
    EXPECT_EQ(Diagram(), "W:w N:n E:me S:s");
    EXPECT_EQ(page->GetAuctionList()->GetViewChair(), Chair(Chair::WEST));
    // The user's seat is the auction list's last column; each column names
    // the game's player of that seat.
    EXPECT_EQ(page->GetAuctionList()->GetHeaderText(3), "me");
    EXPECT_EQ(page->GetAuctionList()->GetHeaderText(0), "s");
    EXPECT_EQ(page->GetAuctionList()->GetHeaderText(2), "n");
    int calls = 0;
    for (const std::string& cell : page->GetAuctionList()->GetCellTexts())
        calls += cell == "-" ? 0 : 1;
    EXPECT_EQ(calls, 4);  // 4S and three passes
    EXPECT_EQ(page->GetBoardLabel()->GetLabel(), "M 7");
    EXPECT_EQ(page->GetDealerLabel()->GetLabel(), "E / NS");
    // Thirteen cards in each hand, the played marks cleared.
    for (int position = TOP; position <= LEFT; ++position)
        EXPECT_EQ(page->GetHand(static_cast<Position>(position))->GetShownCards().size(), 13u) << position;

    page->ShowGame(board->FindHistory(71), false);
    EXPECT_EQ(Diagram(), "W:w2 N:n2 E:e2 S:s2");
    EXPECT_EQ(page->GetGame(), board->FindHistory(71));

    // A board the user did not play: the board's view seat at the bottom.
    home.owner.user.userName = "stranger";
    board->SetViewChair(Chair(Chair::NORTH));
    page->ShowGame(board->GetCurrentHistory(), false);
    EXPECT_EQ(Diagram(), "S:s W:w N:n E:me");
}

// The page has no table: a double click on a player's name still opens that
// player's identity, through the window that holds the page.
TEST_F(GameDetail, ADoubleClickOnANameOpensThePlayersIdentity)
{
    home.owner.user.userName = "me";
    CBoard* board = Board(SCORING_MATCHPOINTS, "me");
    page->ShowGame(board->FindHistory(71), false);
    auto doubleClick = [&](HandPanel* hand) {
        const wxRect caption = hand->GetTitleRect();
        wxMouseEvent click(wxEVT_LEFT_DCLICK);
        click.SetEventObject(hand);
        click.SetPosition(caption.GetPosition() + wxPoint(caption.width / 2, caption.height / 2));
        hand->GetEventHandler()->ProcessEvent(click);
    };
    for (int position = TOP; position <= LEFT; ++position) {
        HandPanel* hand = page->GetHand(static_cast<Position>(position));
        ASSERT_EQ(nullptr, hand->GetController());
        ASSERT_FALSE(hand->GetTitleRect().IsEmpty()) << position;
        owner.calls.clear();
        doubleClick(hand);
        EXPECT_EQ(std::vector<std::string>{"ShowIdentity " + hand->GetPlayerName()}, owner.calls) << position;
    }
    // Without an owner nothing happens.
    page->SetOwner(nullptr);
    owner.calls.clear();
    doubleClick(page->GetHand(TOP));
    EXPECT_TRUE(owner.calls.empty());
    page->SetOwner(&owner);
}

TEST_F(GameDetail, TheSameCompleteGameIsFilledAgainOnlyWhenForced)
{
    CBoard* board = Board();
    CHistory* game = board->GetCurrentHistory();
    page->ShowGame(game, false);
    EXPECT_EQ(Diagram(), "S:s W:w N:n E:e");
    game->names[Chair::SOUTH] = "renamed";
    page->ShowGame(game, false);
    EXPECT_EQ(Diagram(), "S:s W:w N:n E:e");
    page->ShowGame(game, true);
    EXPECT_EQ(Diagram(), "S:renamed W:w N:n E:e");

    // An incomplete record is filled again each time (the user's name is
    // gone from it: the board's view seat, South, comes to the bottom).
    game->names[Chair::NORTH].clear();
    game->names[Chair::SOUTH] = "again";
    page->ShowGame(game, false);
    EXPECT_EQ(Diagram(), "N: E:e S:again W:w");
}

TEST_F(GameDetail, ResultAndScoreRowsFollowTheResultKind)
{
    struct Case {
        const char* what;
        int kind;
        bool released;
        bool resultShown;
        bool scoreShown;
        const char* scoreStart;
    };
    const Case cases[] = {
        {"unfinished", 0, true, false, false, ""},
        {"cancelled", 2, true, true, false, ""},
        {"result", 1, true, true, true, "62.50%"},
        {"result not released", 1, false, true, false, ""},
        {"artificial, not released", 3, false, true, true, "62.50% (Artificial Score)"},
    };
    for (const Case& c : cases) {
        CBoard* board = Board();
        board->resultsVisible = c.released;
        CHistory* game = board->GetCurrentHistory();
        game->scoreStatus = c.kind;
        game->resultNS = 6250;
        game->resultEW = 3750;
        page->ShowGame(game, true);
        EXPECT_EQ(page->GetResultCaption()->IsShown(), c.resultShown) << c.what;
        EXPECT_EQ(page->GetResultValue()->GetLabel().empty(), !c.resultShown) << c.what;
        EXPECT_EQ(page->GetScoreCaption()->IsShown(), c.scoreShown) << c.what;
        EXPECT_EQ(page->GetScoreValue()->GetLabel().utf8_string(), c.scoreStart) << c.what;
        page->Clear();
    }
}

TEST_F(GameDetail, APassedOutBoardHasNoTrickList)
{
    CBoard* board = Board();
    CHistory* game = board->GetCurrentHistory();
    page->ShowGame(game, true);
    EXPECT_TRUE(page->GetTricksList()->IsShown());
    game->contract.bid = Bid(0, 0);
    page->ShowGame(game, true);
    EXPECT_FALSE(page->GetTricksList()->IsShown());
}

TEST_F(GameDetail, DirectorButtonsByRightsAndWhatTheyAskOfTheOwner)
{
    CBoard* board = Board();
    home.owner.user.roleLevel = 39;
    page->ShowGame(board->GetCurrentHistory(), false);
    EXPECT_FALSE(page->GetEditScoreButton()->IsShown());
    EXPECT_FALSE(page->GetShowLogButton()->IsShown());
    home.owner.user.roleLevel = 40;
    page->UpdateButtons();
    EXPECT_TRUE(page->GetEditScoreButton()->IsShown());
    EXPECT_TRUE(page->GetShowLogButton()->IsShown());
    home.owner.user.roleLevel = 0;
    home.owner.user.SetUserParameter(4, 1);
    page->ShowGame(board->FindHistory(71), false);
    EXPECT_TRUE(page->GetShowLogButton()->IsShown());

    for (int id : {GameDetailPanel::ID_EDIT_SCORE, GameDetailPanel::ID_SHOW_LOG}) {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(page);
        page->GetEventHandler()->ProcessEvent(click);
    }
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"EditScore 7/71 from the page", "ShowServerLog 7/71"}));

    // Without a game the buttons ask nothing.
    page->Clear();
    owner.calls.clear();
    wxCommandEvent click(wxEVT_BUTTON, GameDetailPanel::ID_SHOW_LOG);
    page->GetEventHandler()->ProcessEvent(click);
    EXPECT_TRUE(owner.calls.empty());
}

TEST_F(GameDetail, HandSizesFollowTheChatSize)
{
    const int cases[][3] = {{2, 168, 105}, {1, 136, 85}, {0, 136, 85}};
    for (const auto& c : cases) {
        config->chatSizeIndex = c[0];
        page->UpdateFonts();
        for (int position = TOP; position <= LEFT; ++position)
            EXPECT_EQ(page->GetHand(static_cast<Position>(position))->GetMinSize(), wxSize(c[1], c[2])) << c[0];
    }
}

TEST_F(GameDetail, LinksNameTheShownGameAndStayWhileThePageIsEmptied)
{
    CBoard* board = Board();
    page->ShowGame(board->GetCurrentHistory(), false);
    const wxString replay = page->GetReplayLink()->GetURL();
    const wxString doubleDummy = page->GetDoubleDummyLink()->GetURL();
    EXPECT_TRUE(page->GetReplayLink()->IsShown());
    EXPECT_TRUE(page->GetDoubleDummyLink()->IsShown());
    EXPECT_EQ(replay.utf8_string(), config->urls->QuorvelReplayer(*board->GetCurrentHistory(), "n", "en",
                                                                  "play1.example.org", 3));
    EXPECT_EQ(doubleDummy.utf8_string(), config->urls->DoubleDummySolver(*board->GetCurrentHistory(), "NL"));
    EXPECT_TRUE(replay.StartsWith(Urls::DEFAULT_REPLAY_HOST));
    EXPECT_TRUE(doubleDummy.StartsWith(Urls::DEFAULT_DOUBLE_DUMMY_HOST));

    // Emptied: the contents hide, the game and the links' addresses stay.
    page->ShowGame(nullptr, false);
    EXPECT_FALSE(page->GetScrolledArea()->IsShown());
    EXPECT_EQ(page->GetGame(), board->GetCurrentHistory());
    EXPECT_EQ(page->GetReplayLink()->GetURL(), replay);

    // Cleared: the game is forgotten, the area shows again without links.
    page->Clear();
    EXPECT_EQ(page->GetGame(), nullptr);
    EXPECT_TRUE(page->GetScrolledArea()->IsShown());
    EXPECT_FALSE(page->GetReplayLink()->IsShown());
    EXPECT_FALSE(page->GetDoubleDummyLink()->IsShown());

    // A record without a board shows no links.
    CHistory orphan(nullptr);
    orphan.names[0] = "n";
    page->ShowGame(&orphan, false);
    EXPECT_FALSE(page->GetReplayLink()->IsShown());
    page->Clear();
}

// The page in a window of the board-results window's first size: taller
// than the window, it keeps its scroll bar beside the contents (a scroll
// bar floating over them only while the mouse moves gives no sign of the
// directors' buttons below the edge), and the buttons can be scrolled to.
TEST_F(GameDetail, ATallPageKeepsItsScrollBarInSight)
{
    window->SetSize(wxSize(450, 550));
    window->Layout();
    home.owner.user.roleLevel = 40;
    CBoard* board = Board();
    page->ShowGame(board->GetCurrentHistory(), false);
    PumpEvents();
    auto* scrolled = dynamic_cast<wxScrolledWindow*>(page->FindWindow(GameDetailPanel::ID_SCROLLED));
    ASSERT_NE(nullptr, scrolled);
    const wxSize shown = scrolled->GetSize();
    ASSERT_GT(scrolled->GetVirtualSize().y, shown.y) << "the page is taller than the window";
    EXPECT_LT(scrolled->GetClientSize().x, shown.x) << "the scroll bar takes room beside the contents";
    wxButton* edit = page->GetEditScoreButton();
    ASSERT_TRUE(edit->IsShown());
    const int bottom = scrolled->CalcUnscrolledPosition(edit->GetPosition()).y + edit->GetSize().y;
    EXPECT_LE(bottom, scrolled->GetVirtualSize().y) << "the buttons can be scrolled to";
}
