// The declarer's claim dialog on a desktop with a window manager (openbox on
// this test's own display; the test runs on a small screen and a large one):
// the dialog comes up centred on the main window, at the size it shows with,
// whatever the seat he declares from.
#include "support/recordingclaimhost.h"
#include "support/tablefixture.h"
#include "mainwindow/support/managedesktop.h"

#include "controls/support/modaltesting.h"
#include "table/claimcontroller.h"
#include "table/claimdialog.h"

#include <gtest/gtest.h>
#include <wx/display.h>

#include <chrono>
#include <cstdlib>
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

TEST_F(DeclarerClaim, TheDialogIsCentredOnTheMainWindowWhereverTheDeclarerSits)
{
    REQUIRE_DESKTOP();
    ASSERT_TRUE(mainWindow);
    const wxRect main = ToRect(desktop->FrameRect(mainWindow));
    const double scale = window->GetContentScaleFactor();
    const wxRect usable = wxDisplay(0u).GetClientArea();
    const wxRect area(static_cast<int>(usable.x * scale), static_cast<int>(usable.y * scale),
                      static_cast<int>(usable.width * scale), static_cast<int>(usable.height * scale));
    const int slack = static_cast<int>(16 * scale);
    for (int declarer : {Chair::SOUTH, Chair::WEST, Chair::NORTH, Chair::EAST}) {
        SCOPED_TRACE("declarer " + std::to_string(declarer));
        user.chair = Chair(declarer);
        NewBoardDealtToUser(declarer);
        Auction({"1N", "P", "P", "P"});
        controller->UpdateSeats();
        // The claim asked for at the table as the user sees it, the new deal
        // drawn.
        ASSERT_TRUE(PumpUntilDrawn(window));
        bool seen = false;
        ModalScript script;
        script.Expect([&](wxDialog* dialog) {
            // Where the desktop shows it, with its title bar and border, once
            // it has settled.
            Desktop::Window shown = 0;
            PumpUntil([&] { return (shown = desktop->Find("Claiming")) != 0; }, 10s);
            ASSERT_NE(0u, shown) << "no dialog on the desktop";
            const wxRect placed = ToRect(desktop->SettledFrame(shown, [] { PumpEvents(1); }));
            seen = true;
            const int x = main.x + (main.width - placed.width) / 2;
            const int y = main.y + (main.height - placed.height) / 2;
            EXPECT_LE(std::abs(placed.x - x), slack) << Describe(placed) << " on " << Describe(main);
            EXPECT_LE(std::abs(placed.y - y), slack) << Describe(placed) << " on " << Describe(main);
            EXPECT_TRUE(area.Contains(placed)) << Describe(placed) << " not within " << Describe(area);
            EXPECT_TRUE(ClickButton(dialog, ClaimDialog::ID_CANCEL));
        });
        claims->ShowClaim();
        EXPECT_TRUE(seen);
        PumpUntil([] { return desktop->Find("Claiming") == 0; }, 5s);
        game.ClearBoard();
    }
}

}  // namespace
