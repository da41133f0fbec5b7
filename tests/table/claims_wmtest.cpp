// The declarer's claim dialog on a desktop with a window manager (openbox on
// this test's own display; the test runs on a small screen and a large one):
// the dialog comes up where the declarer still sees his own hand and the
// dummy's, whatever the seat he declares from.
#include "support/recordingclaimhost.h"
#include "support/tablefixture.h"
#include "mainwindow/support/managedesktop.h"

#include "controls/support/modaltesting.h"
#include "table/claimcontroller.h"
#include "table/claimdialog.h"

#include <gtest/gtest.h>
#include <wx/display.h>

#include <chrono>
#include <memory>
#include <string>

using namespace std::chrono_literals;

namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ManagedDesktop);

wxRect ToRect(const Desktop::Rect& r)
{
    return wxRect(r.x, r.y, r.width, r.height);
}

std::string Describe(const wxRect& r)
{
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

// The main window fills the screen's work area, the table its upper part
// and the chat the rest, as the program shows them.
class DeclarerClaim : public TableFixture {
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        if (!managed)
            return;
        claimHost.window = window;
        claimHost.table = panel;
        claimHost.game = &game;
        claimHost.other = &user;
        claims = std::make_unique<ClaimController>(claimHost);
        window->SetTitle("Table main window");
        const wxRect work = wxDisplay(0u).GetClientArea();
        window->SetSize(work);
        mainWindow = Managed("Table main window");
        // The desktop's size, and the toolkit told of it (a loaded desktop
        // tells late): the table below is laid out for this client size.
        PumpUntil(
            [&] {
                return ToRect(desktop->FrameRect(mainWindow)).GetSize() == work.GetSize() &&
                       window->GetClientSize().x * window->GetContentScaleFactor() >=
                           desktop->ClientRect(mainWindow).width - 2;
            },
            20s);
        const wxSize client = window->GetClientSize();
        const int tableHeight = client.y * 62 / 100;
        new wxPanel(window, wxID_ANY, wxPoint(0, tableHeight), wxSize(client.x, client.y - tableHeight));
        panel->SetSize(wxRect(0, 0, client.x, tableHeight));
        PumpEvents(10);
    }
    void TearDown() override
    {
        claims.reset();
        TableFixture::TearDown();
    }

    RecordingClaimHost claimHost;
    std::unique_ptr<ClaimController> claims;
    Desktop::Window mainWindow = 0;
};

TEST_F(DeclarerClaim, TheDialogHidesNeitherTheDeclarersHandNorTheDummys)
{
    REQUIRE_DESKTOP();
    ASSERT_TRUE(mainWindow);
    const wxRect main = ToRect(desktop->ClientRect(mainWindow));
    ASSERT_LT(panel->GetSize().y, window->GetClientSize().y) << "the table in the upper part";
    for (int declarer : {Chair::SOUTH, Chair::WEST, Chair::NORTH, Chair::EAST}) {
        SCOPED_TRACE("declarer " + std::to_string(declarer));
        user.chair = Chair(declarer);
        NewBoardDealtToUser(declarer);
        Auction({"1N", "P", "P", "P"});
        controller->UpdateSeats();
        HandPanel* ownHand = Hand(declarer);
        HandPanel* dummyHand = Hand(Chair(declarer).Partner().GetValue());
        // The hands take their places once the table has its size.
        PumpUntil([&] { return main.Contains(ownHand->GetScreenRect()) && main.Contains(dummyHand->GetScreenRect()); },
                  20s);
        const wxRect own = ownHand->GetScreenRect();
        const wxRect dummy = dummyHand->GetScreenRect();
        ASSERT_TRUE(main.Contains(own)) << Describe(own) << " in " << Describe(main);
        ASSERT_TRUE(main.Contains(dummy)) << Describe(dummy) << " in " << Describe(main);
        bool seen = false;
        ModalScript script;
        script.Expect([&](wxDialog* dialog) {
            // Where the desktop shows it, with its title bar and border.
            Desktop::Window shown = 0;
            PumpUntil([&] { return (shown = desktop->Find("Claiming")) != 0; }, 10s);
            ASSERT_NE(0u, shown) << "no dialog on the desktop";
            wxRect placed;
            PumpUntil(
                [&] {
                    placed = ToRect(desktop->FrameRect(shown));
                    return !placed.Intersects(own) && !placed.Intersects(dummy);
                },
                2s);
            seen = true;
            EXPECT_FALSE(placed.Intersects(own)) << Describe(placed) << " over " << Describe(own);
            EXPECT_FALSE(placed.Intersects(dummy)) << Describe(placed) << " over " << Describe(dummy);
            EXPECT_TRUE(ClickButton(dialog, ClaimDialog::ID_CANCEL));
        });
        claims->ShowClaim();
        EXPECT_TRUE(seen);
        PumpUntil([] { return desktop->Find("Claiming") == 0; }, 5s);
        game.ClearBoard();
    }
}

}  // namespace
