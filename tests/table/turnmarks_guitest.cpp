// Whose turn the four captions show, in both view styles, after every call
// and card: the user's calls from the bidding box (mouse and OK, keys and
// OK) and typed in the chat input, the others' calls and cards from the
// server, over two boards that the user deals.
#include "support/tablefixture.h"

#include "controls/support/modaltesting.h"
#include "table/biddingboxpanel.h"

#include <wx/button.h>

#include <chrono>
#include <string>

namespace {

constexpr int N = Chair::NORTH, E = Chair::EAST, S = Chair::SOUTH, W = Chair::WEST;

class TurnMarks : public TableFixture, public ::testing::WithParamInterface<int> {
protected:
    void BeforeTable() override { settings->viewMode = GetParam(); }

    // The captions as painted: "NESW" with "+" for the seat shown on turn.
    std::string Shown() const
    {
        std::string turns;
        for (int chair : {N, E, S, W})
            turns += Hand(chair)->IsTurnShown() ? '+' : '.';
        return turns;
    }
    // Waits for the captions to be painted as expected.
    void ExpectShown(const std::string& expected)
    {
        panel->Update();
        EXPECT_TRUE(PumpUntil([&] { return Shown() == expected; }, std::chrono::seconds(10))) << Shown();
    }
    // The server's echo of a call.
    void Echo(const std::string& call, int chair)
    {
        ASSERT_EQ(Chair(chair), game.GetChairToBid()) << call;
        Auction({call});
    }
    BiddingBoxFrame* Box() const { return controller->GetBiddingBox(); }
    void MouseDown(int code)
    {
        BidPanel* cell = Box()->GetCell(code);
        wxMouseEvent event(wxEVT_LEFT_DOWN);
        event.SetEventObject(cell);
        cell->GetEventHandler()->ProcessEvent(event);
    }
    void GridKey(int key)
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = key;
        event.SetEventObject(Box()->GetGrid());
        Box()->GetGrid()->GetEventHandler()->ProcessEvent(event);
    }
};

TEST_P(TurnMarks, OnlyTheSeatToActIsShownOnTurnAfterEveryCallAndCard)
{
    config->defaultPass = false;
    struct Step {
        const char* call;
        int chair;
        const char* shown;  // NESW after the echo
    };
    for (int board = 1; board <= 2; ++board) {
        SCOPED_TRACE("board " + std::to_string(board));
        NewBoardDealtToUser(S);
        ExpectShown("..+.");
        ASSERT_TRUE(Box()->IsShown());
        if (board == 1) {
            // A cell clicked, then OK.
            MouseDown(11);
            ASSERT_TRUE(ClickButton(Box(), BiddingBoxFrame::ID_OK));
        } else {
            // The keys in the box: 1C, then right to 1D, then OK.
            MouseDown(11);
            GridKey(WXK_RIGHT);
            ASSERT_TRUE(ClickButton(Box(), BiddingBoxFrame::ID_OK));
        }
        const char* sent = board == 1 ? "1C" : "1D";
        ASSERT_EQ(1, host.Count(std::string("SendBid ") + sent));
        for (const Step& step : {Step{sent, S, "...+"}, Step{"1H", W, "+..."}, Step{"P", N, ".+.."},
                                 Step{"P", E, "..+."}}) {
            SCOPED_TRACE(std::string(step.call) + " by " + Chair(step.chair).GetLetter());
            Echo(step.call, step.chair);
            ExpectShown(step.shown);
        }
        // The user's second call typed into the chat input.
        ASSERT_TRUE(controller->ExecuteKeyboardCommand("p"));
        Echo("P", S);
        // West declares one heart; North leads.
        ExpectShown("+...");
    }
    // The cards of the first trick: the dummy, East, shows his hand after
    // the lead.
    const Card lead(1);  // the ace of spades
    ASSERT_TRUE(game.MakePlay(lead, Chair(N)));
    ExpectShown(".+..");
    ServerShowsHand(E);
    ASSERT_TRUE(game.MakePlay(Card(14), Chair(E)));
    ExpectShown("..+.");
}

INSTANTIATE_TEST_SUITE_P(BothViews, TurnMarks, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 1 ? std::string("Diagram") : std::string("Cards");
                         });

}  // namespace
