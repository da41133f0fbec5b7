// The bidding box driven with the mouse and the keys as the user would: the
// cells the user may choose, the default call, the countdown after a jump
// bid, the explanation and alert rules, and the call handed to the sender.
#include "support/tablefixture.h"

#include "controls/support/modaltesting.h"
#include "controls/textctrl.h"
#include "table/biddingboxpanel.h"

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <chrono>
#include <map>

namespace {

class BiddingBoxTest : public TableFixture {
protected:
    // South's turn after North opened 1C and East passed (dealer North).
    void SouthToCall(const std::vector<std::string>& calls = {"1C", "P"})
    {
        NewBoard(Chair::NORTH);
        Auction(calls);
        ASSERT_EQ(Chair(Chair::SOUTH), game.GetChairToBid());
        box = controller->GetBiddingBox();
        ASSERT_TRUE(box->IsShown());
    }
    void Mouse(int code, wxEventType type)
    {
        BidPanel* cell = box->GetCell(code);
        wxMouseEvent event(type);
        event.SetEventObject(cell);
        cell->GetEventHandler()->ProcessEvent(event);
    }
    // A mouse event of a cell at a point of it.
    void MouseAt(int code, wxEventType type, const wxPoint& at)
    {
        BidPanel* cell = box->GetCell(code);
        wxMouseEvent event(type);
        event.SetEventObject(cell);
        event.SetPosition(at);
        cell->GetEventHandler()->ProcessEvent(event);
    }
    void Key(int key)
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = key;
        event.SetEventObject(box->GetGrid());
        box->GetGrid()->GetEventHandler()->ProcessEvent(event);
    }
    int Selected() const
    {
        return box->GetGrid()->GetSelectedCell() ? box->GetGrid()->GetSelectedCell()->GetBid().GetCode() : 0;
    }
    bool Press(int id) { return ClickButton(box, id); }
    void Type(const wxString& text) { box->GetExplanation()->SetValue(text); }

    BiddingBoxFrame* box = nullptr;
};

TEST_F(BiddingBoxTest, DefaultPassIsSelectedAndReadyToSend)
{
    config->defaultPass = true;
    SouthToCall();
    EXPECT_EQ(Bid::CODE_PASS, Selected());
    EXPECT_EQ(BidPanel::SELECTED_COLOUR, box->GetCell(Bid::CODE_PASS)->GetBackgroundColour());
    EXPECT_TRUE(box->GetOkButton()->IsEnabled());
    EXPECT_TRUE(box->GetAlertButton()->IsEnabled());
    ASSERT_TRUE(Press(BiddingBoxFrame::ID_OK));
    EXPECT_EQ(1, host.Count("SendBid P"));
    EXPECT_FALSE(box->IsShown());
}

TEST_F(BiddingBoxTest, WithoutDefaultPassNothingIsSelectedUntilAClick)
{
    config->defaultPass = false;
    SouthToCall();
    EXPECT_EQ(0, Selected());
    EXPECT_FALSE(box->GetOkButton()->IsEnabled());
    EXPECT_FALSE(box->GetAlertButton()->IsEnabled());
    EXPECT_FALSE(Press(BiddingBoxFrame::ID_OK));

    // Cells at or below 1C are grey and refuse the mouse; 1D is the lowest.
    EXPECT_FALSE(box->GetCell(11)->IsCallEnabled());
    EXPECT_TRUE(box->GetCell(12)->IsCallEnabled());
    Mouse(11, wxEVT_LEFT_DOWN);
    EXPECT_EQ(0, Selected());
    Mouse(11, wxEVT_ENTER_WINDOW);
    EXPECT_EQ(BidPanel::NORMAL_COLOUR, box->GetCell(11)->GetBackgroundColour());
    Mouse(25, wxEVT_ENTER_WINDOW);
    EXPECT_EQ(BidPanel::HOVER_COLOUR, box->GetCell(25)->GetBackgroundColour());
    Mouse(25, wxEVT_LEAVE_WINDOW);
    EXPECT_EQ(BidPanel::NORMAL_COLOUR, box->GetCell(25)->GetBackgroundColour());
    Mouse(15, wxEVT_LEFT_DOWN);
    EXPECT_EQ(15, Selected());
    EXPECT_TRUE(box->GetOkButton()->IsEnabled());
    // The contract is partner's: neither double nor redouble shows.
    EXPECT_FALSE(box->GetCell(Bid::CODE_DOUBLE)->IsShown());
    EXPECT_FALSE(box->GetCell(Bid::CODE_REDOUBLE)->IsShown());
    ASSERT_TRUE(Press(BiddingBoxFrame::ID_OK));
    EXPECT_EQ(1, host.Count("SendBid 1N"));
    // Not entered into the auction: that waits for the server's echo.
    EXPECT_EQ(2, game.GetHistory()->CallCount());
}

// A double click on pass closes the box under the pointer, which rests
// there until the next turn. The box then comes up again under it: pass must
// not look chosen, and no cell keeps the hover of the last turn (the pointer
// never left it).
TEST_F(BiddingBoxTest, NoCellKeepsTheHoverOfTheLastTurn)
{
    config->defaultPass = false;
    SouthToCall();
    const wxPoint resting(3, 3);
    Mouse(15, wxEVT_ENTER_WINDOW);
    ASSERT_EQ(BidPanel::HOVER_COLOUR, box->GetCell(15)->GetBackgroundColour());
    box->GetCell(Bid::CODE_PASS)->WarpPointer(resting.x, resting.y);
    for (wxEventType type : {wxEVT_ENTER_WINDOW, wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK})
        MouseAt(Bid::CODE_PASS, type, resting);
    ASSERT_EQ(1, host.Count("SendBid P"));
    EXPECT_FALSE(box->IsShown());

    // South's next turn; the box appears under the pointer.
    Auction({"P", "1D", "P", "P"});
    ASSERT_TRUE(box->IsShown());
    MouseAt(Bid::CODE_PASS, wxEVT_ENTER_WINDOW, resting);
    EXPECT_EQ(0, Selected());
    for (int code : {15, int(Bid::CODE_PASS)})
        EXPECT_EQ(BidPanel::NORMAL_COLOUR, box->GetCell(code)->GetBackgroundColour()) << code;
    // Once the pointer moves, the cell under it is lit.
    MouseAt(Bid::CODE_PASS, wxEVT_MOTION, resting + wxPoint(2, 1));
    EXPECT_EQ(BidPanel::HOVER_COLOUR, box->GetCell(Bid::CODE_PASS)->GetBackgroundColour());
    MouseAt(Bid::CODE_PASS, wxEVT_LEAVE_WINDOW, wxPoint(-1, -1));
    EXPECT_EQ(BidPanel::NORMAL_COLOUR, box->GetCell(Bid::CODE_PASS)->GetBackgroundColour());
}

TEST_F(BiddingBoxTest, ArrowKeysStayOnChoosableShownCells)
{
    SouthToCall({"1C", "P"});
    // No selection: the keys select nothing.
    Key(WXK_DOWN);
    EXPECT_EQ(0, Selected());
    Mouse(71, wxEVT_LEFT_DOWN);
    Key(WXK_DOWN);
    EXPECT_EQ(Bid::CODE_PASS, Selected());
    Key(WXK_UP);
    EXPECT_EQ(71, Selected());
    Key(WXK_RIGHT);
    Key(WXK_RIGHT);
    EXPECT_EQ(73, Selected());
    Key(WXK_UP);
    EXPECT_EQ(63, Selected());
    // Left stops at the first strain.
    Key(WXK_LEFT);
    Key(WXK_LEFT);
    Key(WXK_LEFT);
    EXPECT_EQ(61, Selected());
    // Pass, then right onto a hidden double: refused, pass stays selected.
    Mouse(Bid::CODE_PASS, wxEVT_LEFT_DOWN);
    Key(WXK_RIGHT);
    EXPECT_EQ(Bid::CODE_PASS, Selected());
    // Down from 7S (no cell 84) clears the selection and the buttons.
    Mouse(74, wxEVT_LEFT_DOWN);
    Key(WXK_DOWN);
    EXPECT_EQ(0, Selected());
    EXPECT_FALSE(box->GetOkButton()->IsEnabled());
    // Up into a grey cell is refused.
    Mouse(21, wxEVT_LEFT_DOWN);
    Key(WXK_UP);
    EXPECT_EQ(21, Selected());
}

TEST_F(BiddingBoxTest, DoubleAndRedoubleShowOnlyWhenAllowedInOnePlace)
{
    NewBoard(Chair::WEST);
    Auction({"1S", "P", "P"});
    // South, over West's undoubled 1S: double allowed, redouble not.
    ASSERT_EQ(Chair(Chair::SOUTH), game.GetChairToBid());
    box = controller->GetBiddingBox();
    EXPECT_TRUE(box->GetCell(Bid::CODE_DOUBLE)->IsShown());
    EXPECT_FALSE(box->GetCell(Bid::CODE_REDOUBLE)->IsShown());
    EXPECT_EQ(box->GetCell(Bid::CODE_DOUBLE)->GetRect(), box->GetCell(Bid::CODE_REDOUBLE)->GetRect());
    Mouse(Bid::CODE_DOUBLE, wxEVT_LEFT_DOWN);
    Mouse(Bid::CODE_DOUBLE, wxEVT_LEFT_DCLICK);
    EXPECT_EQ(1, host.Count("SendBid X"));
}

TEST_F(BiddingBoxTest, AJumpBidHoldsTheButtonsWhileTheCountdownRuns)
{
    config->defaultPass = true;
    TheSession().biddingDelay = 5;
    SouthToCall({"1C", "3S"});  // North 1C, East jumps to 3S
    EXPECT_EQ(5, box->GetCountdown());
    EXPECT_TRUE(box->IsCountdownRunning());
    EXPECT_EQ("Stop 5", box->GetOkButton()->GetLabel());
    EXPECT_FALSE(box->GetOkButton()->IsEnabled());
    EXPECT_FALSE(box->GetAlertButton()->IsEnabled());
    // A double click sends nothing meanwhile.
    Mouse(Bid::CODE_PASS, wxEVT_LEFT_DOWN);
    Mouse(Bid::CODE_PASS, wxEVT_LEFT_DCLICK);
    EXPECT_EQ(0, host.Count("SendBid"));
    wxTimer timer;
    wxTimerEvent tick(timer);
    for (int left = 4; left >= 1; --left) {
        box->OnTimer(tick);
        EXPECT_EQ(wxString::Format("Stop %d", left), box->GetOkButton()->GetLabel());
        EXPECT_FALSE(box->GetOkButton()->IsEnabled());
    }
    box->OnTimer(tick);
    EXPECT_EQ(0, box->GetCountdown());
    EXPECT_EQ("&OK", box->GetOkButton()->GetLabel());
    EXPECT_TRUE(box->GetOkButton()->IsEnabled());
    box->OnTimer(tick);  // the tick at zero stops the timer
    EXPECT_FALSE(box->IsCountdownRunning());
    ASSERT_TRUE(Press(BiddingBoxFrame::ID_OK));
    EXPECT_EQ(1, host.Count("SendBid P"));
}

TEST_F(BiddingBoxTest, NoCountdownWithoutADelayOrAfterAnOrdinaryBid)
{
    config->defaultPass = true;
    TheSession().biddingDelay = 0;
    SouthToCall({"1C", "3S"});
    EXPECT_EQ(0, box->GetCountdown());
    EXPECT_TRUE(box->GetOkButton()->IsEnabled());
    controller->Reset();

    TheSession().biddingDelay = 5;
    SouthToCall({"1C", "1S"});
    EXPECT_EQ(0, box->GetCountdown());
    EXPECT_EQ("&OK", box->GetOkButton()->GetLabel());
}

TEST_F(BiddingBoxTest, AnExplanationMakesTheCallAlerted)
{
    config->defaultPass = false;
    SouthToCall();
    Mouse(15, wxEVT_LEFT_DOWN);
    // Typing disables OK and makes OK + Alert the default; deleting undoes it.
    Type("x");
    EXPECT_FALSE(box->GetOkButton()->IsEnabled());
    EXPECT_TRUE(box->GetAlertButton()->IsEnabled());
    EXPECT_EQ(box->GetAlertButton(), box->GetDefaultItem());
    Type("");
    EXPECT_TRUE(box->GetOkButton()->IsEnabled());
    EXPECT_EQ(box->GetOkButton(), box->GetDefaultItem());

    // OK + Alert without an explanation is refused with the message.
    bool pressed = false;
    wxTEST_DIALOG(pressed = Press(BiddingBoxFrame::ID_OK_ALERT),
                  wxExpectModal<MessageDialog>(wxOK, "You are obliged to explain your alert."));
    EXPECT_TRUE(pressed);
    EXPECT_EQ(0, host.Count("SendBid"));
    EXPECT_TRUE(box->IsShown());

    Type("12-14");
    ASSERT_TRUE(Press(BiddingBoxFrame::ID_OK_ALERT));
    EXPECT_EQ(1, host.Count("SendBid 1NA 12-14"));
    EXPECT_TRUE(box->GetExplanation()->IsEmpty());
}

TEST_F(BiddingBoxTest, DoubleClickAlertsExactlyWhenExplained)
{
    struct Case {
        const char* explanation;
        const char* sent;
    };
    const Case cases[] = {{"", "SendBid 2C"}, {"natural", "SendBid 2CA natural"}};
    for (const Case& c : cases) {
        host.calls.clear();
        SouthToCall();
        Type(wxString::FromUTF8(c.explanation));
        Mouse(21, wxEVT_LEFT_DOWN);
        Mouse(21, wxEVT_LEFT_DCLICK);
        EXPECT_EQ(1, host.Count(c.sent)) << c.explanation;
        EXPECT_EQ(1, host.Count("SendBid")) << c.explanation;
        controller->Reset();
    }
}

// The keyboard's place in the grid: a dotted mark round the selected cell,
// round the whole grid without a selection, none once the keyboard leaves.
TEST_F(BiddingBoxTest, TheGridShowsWhereTheKeyboardIs)
{
    config->defaultPass = true;
    SouthToCall();
    BiddingBoxPanel* grid = box->GetGrid();
    auto marks = [&] {
        std::map<int, int> marked;
        for (int code = 11; code <= Bid::CODE_REDOUBLE; ++code)
            if (BidPanel* cell = box->GetCell(code); cell && cell->GetFocusMark() != 0)
                marked[code] = cell->GetFocusMark();
        return marked;
    };
    // The dark pixels of the cell's second row as the cell draws itself.
    auto darkInSecondRow = [&](int code) {
        BidPanel* cell = box->GetCell(code);
        const wxSize size = cell->GetClientSize();
        wxBitmap picture(size);
        {
            wxMemoryDC dc(picture);
            cell->Paint(dc);
        }
        const wxImage image = picture.ConvertToImage();
        int dark = 0;
        for (int x = 0; x < size.x; ++x)
            if (image.GetRed(x, 1) + image.GetGreen(x, 1) + image.GetBlue(x, 1) < 200)
                ++dark;
        return dark;
    };
    const int unmarked = darkInSecondRow(Bid::CODE_PASS);
    EXPECT_FALSE(grid->HasKeyboard());
    EXPECT_EQ(-1, grid->GetFocusMarkCode());
    EXPECT_TRUE(marks().empty());

    box->Raise();
    grid->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return grid->HasKeyboard(); }, std::chrono::seconds(10))) << "no focus event";
    EXPECT_EQ(Bid::CODE_PASS, grid->GetFocusMarkCode());
    EXPECT_EQ((std::map<int, int>{{Bid::CODE_PASS, BidPanel::FOCUS_ALL}}), marks());
    EXPECT_GT(darkInSecondRow(Bid::CODE_PASS), unmarked + box->GetCell(Bid::CODE_PASS)->GetClientSize().x / 4)
        << "the mark is drawn";

    // The mark follows the selection of the keys.
    Key(WXK_UP);
    EXPECT_EQ((std::map<int, int>{{71, BidPanel::FOCUS_ALL}}), marks());
    // Without a selection it runs along the grid's outer edge.
    ASSERT_TRUE(grid->SelectCell(nullptr));
    EXPECT_EQ(0, grid->GetFocusMarkCode());
    const std::map<int, int> edge = marks();
    EXPECT_EQ(BidPanel::FOCUS_LEFT | BidPanel::FOCUS_TOP, edge.at(11));
    EXPECT_EQ(BidPanel::FOCUS_TOP | BidPanel::FOCUS_RIGHT, edge.at(15));
    EXPECT_EQ(BidPanel::FOCUS_LEFT, edge.at(41));
    EXPECT_EQ(BidPanel::FOCUS_RIGHT, edge.at(45));
    EXPECT_EQ(BidPanel::FOCUS_LEFT | BidPanel::FOCUS_BOTTOM, edge.at(Bid::CODE_PASS));
    EXPECT_EQ(0u, edge.count(33));

    // The keyboard goes to the explanation: no mark.
    box->GetExplanation()->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return !grid->HasKeyboard(); }, std::chrono::seconds(10)));
    EXPECT_EQ(-1, grid->GetFocusMarkCode());
    EXPECT_TRUE(marks().empty());
}

TEST_F(BiddingBoxTest, CloseHidesTheBoxWithoutDestroyingIt)
{
    SouthToCall();
    EXPECT_FALSE(box->Close(false));
    EXPECT_FALSE(box->IsShown());
    EXPECT_EQ(box, controller->GetBiddingBox());
}

TEST_F(BiddingBoxTest, WithoutStoredGeometryTheBoxSitsInTheMainWindowsLowerRightCorner)
{
    EXPECT_EQ(wxPoint(1000 + 800 - 260 - 10, 100 + 600 - 280 - 10),
              BiddingBoxFrame::DefaultPosition(wxRect(1000, 100, 800, 600), wxSize(260, 280)));
    box = controller->GetBiddingBox();
    EXPECT_EQ(10228, box->GetId());
    EXPECT_EQ("BiddingBoxFrameX", box->GetName());
    EXPECT_EQ("Bidding box", box->GetTitle());
}

}  // namespace
