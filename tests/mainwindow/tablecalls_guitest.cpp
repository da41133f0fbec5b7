// The bidding box of the real main window: the frames that the command
// sender writes for the calls made in it.
#include "controls/support/modaltesting.h"
#include "controls/textctrl.h"
#include "mainwindow/support/clientframefixture.h"
#include "mainwindow/support/recordingsender.h"
#include "table/biddingboxframe.h"
#include "table/biddingboxpanel.h"
#include "table/bidpanel.h"
#include "table/tablecontroller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Drives the bidding box through its own controls and checks what leaves through the command
// sender. SetUp lays a RecordingSender over the main window, which makes it the global
// serverCommand, and seats alice South. SouthToCall then deals a board and makes the earlier calls
// until the box is open for South; the test picks a cell, fills in the explanation, presses a
// button and compares Frames(). The sender refers to the main window, so TearDown drops it before
// the base class takes the window down.
class TableCalls : public ClientFrameTest {
protected:
    void SetUp() override
    {
        ClientFrameTest::SetUp();
        sender = std::make_unique<RecordingSender>(*frame, core, *settings, clock);
        core.user.userName = "alice";
        core.user.state = 4;
        core.user.chair = Chair(Chair::SOUTH);
    }
    void TearDown() override
    {
        sender.reset();
        ClientFrameTest::TearDown();
    }
    // A new board with that dealer and the calls before South's turn.
    BiddingBoxFrame* SouthToCall(int dealer, const std::vector<Bid>& calls)
    {
        std::string deal;
        // 52 different characters, from 'B' (65 + 1) for the first card to 'u' (65 + 52 = 117) for
        // the last.
        for (int i = 1; i <= 52; ++i)
            deal += static_cast<char>('A' + i);
        core.game.Setup(1, 1, 1, Chair(dealer), 1, deal);
        core.game.NotifyNewBoard();
        // The chair is asked for again before each call, so the calls go round from the dealer:
        // with West dealing, the three earlier calls belong to West, North and East, and South is
        // next.
        for (const Bid& call : calls)
            EXPECT_TRUE(core.game.MakeBid(call, core.game.GetChairToBid()));
        EXPECT_EQ(Chair(Chair::SOUTH), core.game.GetChairToBid());
        BiddingBoxFrame* box = frame->Parts().tableController->GetBiddingBox();
        EXPECT_TRUE(box->IsShown());
        // Drops what was sent while the board was set up, so that the comparison later sees
        // South's own call alone.
        sender->Clear();
        return box;
    }

    std::unique_ptr<RecordingSender> sender;
};

TEST_F(TableCalls, EachCallOfTheBoxIsWrittenWithItsAlertAndExplanation)
{
    struct Case {
        const char* what;
        int dealer;
        std::vector<Bid> before;
        int cell;
        const char* explanation;
        int button;
        std::string frame;
    };
    // The middle field of the expected frame ends in 2 where the alert button is pressed (152 for
    // cell 15) and in 1 for the two plain calls. An empty explanation still leaves its field,
    // hence the closing bar.
    const Case cases[] = {
        {"an alerted 1NT with its explanation", Chair::SOUTH, {}, 15, "12-14", BiddingBoxFrame::ID_OK_ALERT,
         "2045|152|12-14"},
        {"a plain pass", Chair::SOUTH, {}, Bid::CODE_PASS, "", BiddingBoxFrame::ID_OK, "2045|811|"},
        {"a double", Chair::WEST, {Bid(1, 4), Bid::PASS, Bid::PASS}, Bid::CODE_DOUBLE, "",
         BiddingBoxFrame::ID_OK, "2045|821|"},
    };
    for (const Case& c : cases) {
        BiddingBoxFrame* box = SouthToCall(c.dealer, c.before);
        ASSERT_TRUE(box->GetGrid()->SelectCell(box->GetCell(c.cell))) << c.what;
        box->GetExplanation()->SetValue(wxString::FromUTF8(c.explanation));
        ASSERT_TRUE(ClickButton(box, c.button)) << c.what;
        // Comparing with a list of one also fails if the call is written twice or another frame
        // goes with it.
        EXPECT_EQ(std::vector<std::string>{c.frame}, sender->Frames()) << c.what;
        EXPECT_FALSE(box->IsShown()) << c.what;
    }
}

}  // namespace
