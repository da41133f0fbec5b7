// Whose turn the captions show while the user calls from the bidding box
// with the real pointer and keys, on a desktop with a window manager
// (openbox on this test's own display, a small screen and a large one): the
// box takes the keyboard, the user's call goes out, and from the server's
// echo on only the seat to act has the cyan name area, in the drawn pixels
// too.
#include "support/tablefixture.h"
#include "mainwindow/support/managedesktop.h"
#include "support/e2esetup.h"

#include "table/biddingboxpanel.h"
#include "table/titlepanel.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/panel.h>

#include <chrono>
#include <cstdlib>
#include <string>

using namespace std::chrono_literals;

namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ManagedDesktop);

constexpr int N = Chair::NORTH, E = Chair::EAST, S = Chair::SOUTH, W = Chair::WEST;
constexpr long CYAN = 0x00FFFF;
constexpr long WHITE = 0xFFFFFF;

// The main window fills the screen's work area, the table its upper part
// and the chat the rest, as the program shows them; the bidding box floats
// over it.
class TurnMarkOnDesktop : public TableFixture {
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        if (!managed)
            return;
        window->SetTitle("Table main window");
        const wxRect work = wxDisplay(0u).GetClientArea();
        window->SetSize(work);
        mainWindow = Managed("Table main window");
        // The desktop has framed the window over the work area, and the
        // toolkit has the size the desktop gave it (the window was made
        // larger than a small screen, and on its way it may be mapped tiny).
        ASSERT_TRUE(PumpUntil(
            [&] {
                const double scale = window->GetContentScaleFactor();
                const Desktop::Rect frame = desktop->FrameRect(mainWindow);
                const Desktop::Rect client = desktop->ClientRect(mainWindow);
                const wxSize size = window->GetClientSize();
                return frame.width >= work.width * scale - 2 && frame.height >= work.height * scale - 2 &&
                       std::abs(size.x * scale - client.width) <= 2 && std::abs(size.y * scale - client.height) <= 2;
            },
            20s));
        const wxSize client = window->GetClientSize();
        const int tableHeight = client.y * 62 / 100;
        new wxPanel(window, wxID_ANY, wxPoint(0, tableHeight), wxSize(client.x, client.y - tableHeight));
        panel->SetSize(wxRect(0, 0, client.x, tableHeight));
        PumpEvents(10);
    }

    // A point of the seat's name area on the screen, left of the name. The
    // place within the main window is the toolkit's; where the main window
    // is, the desktop's (the toolkit's record of it may lag a move).
    wxPoint NameArea(int chair) const
    {
        const wxRect caption = Hand(chair)->GetTitleRect();
        wxPoint within = caption.GetPosition();
        for (const wxWindow* w = Hand(chair); w && !w->IsTopLevel(); w = w->GetParent())
            within += w->GetPosition() + w->GetClientAreaOrigin();
        within += window->GetClientAreaOrigin();
        const Desktop::Rect client = desktop->ClientRect(mainWindow);
        const int h = caption.height;
        const double scale = window->GetContentScaleFactor();
        return wxPoint(client.x + static_cast<int>((within.x + h + 3) * scale),
                       client.y + static_cast<int>((within.y + 3) * scale));
    }
    // The four name areas as drawn: "NESW" with "+" for cyan, "." for white.
    std::string DrawnTurns() const
    {
        std::string turns;
        for (int chair : {N, E, S, W}) {
            const wxPoint at = NameArea(chair);
            const long colour = desktop->Pixel(at.x, at.y);
            turns += colour == CYAN ? '+' : colour == WHITE ? '.' : '?';
        }
        return turns;
    }
    // The screen point in the middle of a cell of the box: its place within
    // the box is the toolkit's, where the box stands the desktop's (the
    // toolkit's record of a window shown again may be the old place).
    wxPoint CellCentre(int code, Desktop::Window shownBox) const
    {
        const BidPanel* cell = controller->GetBiddingBox()->GetCell(code);
        wxPoint within(cell->GetSize().x / 2, cell->GetSize().y / 2);
        for (const wxWindow* w = cell; w && !w->IsTopLevel(); w = w->GetParent())
            within += w->GetPosition() + w->GetClientAreaOrigin();
        within += controller->GetBiddingBox()->GetClientAreaOrigin();
        const Desktop::Rect client = desktop->ClientRect(shownBox);
        const double scale = cell->GetContentScaleFactor();
        return wxPoint(client.x + static_cast<int>(within.x * scale), client.y + static_cast<int>(within.y * scale));
    }

    Desktop::Window mainWindow = 0;
};

TEST_F(TurnMarkOnDesktop, OnlyTheSeatToActIsMarkedAfterTheUsersCallFromTheBox)
{
    REQUIRE_KEYBOARD();
    ASSERT_TRUE(mainWindow);
    settings->defaultPass = false;
    // Two boards that the user, South, deals: the second starts while the
    // caption still knows how the first one ended.
    for (int board = 1; board <= 2; ++board) {
        SCOPED_TRACE("board " + std::to_string(board));
        NewBoardDealtToUser(S);
        BiddingBoxFrame* box = controller->GetBiddingBox();
        ASSERT_TRUE(box->IsShown());
        const Desktop::Window shownBox = Managed("Bidding box");
        ASSERT_NE(0u, shownBox);
        // Where the manager has put it, with every cell on the screen.
        ASSERT_TRUE(PumpUntil([&] { return box->GetCell(11)->IsShownOnScreen(); }, 10s));
        const Desktop::Rect boxFrame = desktop->SettledFrame(shownBox, [] { PumpEvents(1); });
        ASSERT_GT(boxFrame.width, 0);
        // Where the program put it, in the main window's lower right corner,
        // over none of the name areas (a box whose place the toolkit lost
        // stood in the screen's corner, over West's).
        for (int chair : {N, E, S, W}) {
            const wxPoint at = NameArea(chair);
            EXPECT_FALSE(at.x >= boxFrame.x && at.x < boxFrame.Right() && at.y >= boxFrame.y && at.y < boxFrame.Bottom())
                << Chair(chair).GetLetter() << " at " << at.x << "," << at.y << " under the box at " << boxFrame.Describe();
        }
        ASSERT_TRUE(PumpUntil([&] { return DrawnTurns() == "..+."; }, 10s)) << DrawnTurns();

        // The user picks 1C with the pointer, moves to 1D with the arrow key
        // and sends it with Tab to OK and Return.
        // Each board's click at another point of the cell: two quick boards'
        // clicks at one point would make a double click, which sends the call.
        const wxPoint oneClub = CellCentre(11, shownBox) - wxPoint(12 * (board - 1), 0);
        desktop->Click(oneClub.x, oneClub.y);
        ASSERT_TRUE(PumpUntil([&] { return desktop->Active() == shownBox; }, 10s)) << "the box has the keyboard";
        ASSERT_TRUE(PumpUntil([&] { return box->GetGrid()->GetSelectedBid().GetCode() == 11; }, 10s))
            << testing::PrintToString(host.calls);
        desktop->Key("Right");
        ASSERT_TRUE(PumpUntil([&] { return box->GetGrid()->GetSelectedBid().GetCode() == 12; }, 10s));
        for (const char* key : {"Tab", "Tab"})
            desktop->Key(key);
        ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == box->GetOkButton(); }, 10s));
        desktop->Key("Return");
        ASSERT_TRUE(PumpUntil([&] { return host.Count("SendBid 1D") == board; }, 10s))
            << testing::PrintToString(host.calls);
        ASSERT_TRUE(PumpUntil([&] { return !box->IsShown(); }, 10s));
        // The manager hands the keyboard back to the main window.
        ASSERT_TRUE(PumpUntil([&] { return desktop->Active() == mainWindow; }, 10s));

        // The server echoes the call, then the others call in turn: one seat
        // marked at a time, in each caption's state and on the screen.
        struct Step {
            const char* call;
            int chair;
            const char* drawn;  // NESW after the call
        };
        for (const Step& step : {Step{"1D", S, "...+"}, Step{"P", W, "+..."}, Step{"P", N, ".+.."},
                                 Step{"P", E, "...+"}}) {
            SCOPED_TRACE(std::string(step.call) + " by " + Chair(step.chair).GetLetter());
            ASSERT_EQ(Chair(step.chair), game.GetChairToBid());
            Auction({step.call});
            EXPECT_TRUE(PumpUntil([&] { return DrawnTurns() == step.drawn; }, 10s)) << DrawnTurns();
            Screenshot("turnmark-board" + std::to_string(board) + "-" + Chair(step.chair).GetLetter() + ".png");
        }
    }
}

}  // namespace
