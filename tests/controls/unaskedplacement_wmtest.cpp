// Where the boxes that come by themselves stand, under a window manager
// (openbox, or i3 with MANAGER=i3, which draws title bars and borders
// without telling their extents), on screens of several sizes and scales
// (tests/CMakeLists.txt). The main window covers the usable area with its
// title and menu bar at the top; a player's window floats on it, its entry
// where the user types. Each box is put clear of that entry, then one step
// right of and below every other box standing, back at the room's corner
// where a step would take it off the screen:
// - where the program puts each box, with the frame the desktop draws
//   around it (its title bar and borders), lies wholly on the usable area,
//   below the main window's title and menu bar;
// - a box steps from where the one before it was put, whatever place the
//   toolkit tells for that one while the desktop frames it or after the
//   program moved it on the desktop.
#include "mainwindow/support/managedesktop.h"

#include "controls/messagedialog.h"
#include "controls/placement.h"
#include "controls/typedkeys.h"
#include "controls/unaskedboxes.h"
#include "controls/unaskedscope.h"

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>

using namespace std::chrono_literals;
using Window = Desktop::Window;

namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ManagedDesktop);

// The step a box takes from another one standing, in the toolkit's pixels.
const int kStep = 32;

// A rectangle of the toolkit's pixels in the display's.
Desktop::Rect OnDisplay(const wxRect& rect, double scale)
{
    return Desktop::Rect{static_cast<int>(rect.x * scale), static_cast<int>(rect.y * scale),
                         static_cast<int>(rect.width * scale), static_cast<int>(rect.height * scale)};
}

// A box that came by itself, and where the program put it before it showed
// (its place as the toolkit had it while it was hidden: the program's moves
// alone).
struct ShownBox {
    MessageDialog* box = nullptr;
    std::shared_ptr<wxPoint> asked = std::make_shared<wxPoint>();
    Window window = 0;
};

class UnaskedBoxPlaces : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_DESKTOP();
        unaskedboxes::WatchTyping();
        const wxRect area = wxDisplay(0u).GetClientArea();
        main = new wxFrame(nullptr, wxID_ANY, "Main", area.GetTopLeft(), area.GetSize());
        wxTheApp->SetTopWindow(main);
        main->Show();
        const Window mainWindow = Managed("Main");
        ASSERT_NE(0u, mainWindow);
        ASSERT_GT(desktop->SettledFrame(mainWindow, [] { PumpEvents(1); }).width, 0);
        // Its menus once it is framed: the toolkit lays them out at its
        // next frame.
        auto* bar = new wxMenuBar;
        bar->Append(new wxMenu, "&Game");
        main->SetMenuBar(bar);
        ASSERT_TRUE(PumpUntilDrawn(main));
        ASSERT_TRUE(PumpUntil([&] { return bar->GetScreenRect().height > 1; }, 10s)) << "no menu bar laid out";
        scale = main->GetContentScaleFactor();

        // Across the middle of the area, where the boxes come.
        const wxSize playerSize(std::min(700, area.width - 40), 150);
        player = new wxFrame(main, wxID_ANY, "Player",
                             wxPoint(area.x + (area.width - playerSize.x) / 2, area.y + area.height / 3), playerSize,
                             wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT);
        entry = new wxTextCtrl(player, wxID_ANY, "");
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(entry, 0, wxEXPAND | wxALL, 10);
        player->SetSizer(sizer);
        player->Show();
        playerWindow = Managed("Player");
        ASSERT_NE(0u, playerWindow);
        ASSERT_GT(desktop->SettledFrame(playerWindow, [] { PumpEvents(1); }).width, 0);
    }
    void TearDown() override
    {
        CloseBoxes();
        if (player)
            player->Destroy();
        if (main)
            main->Destroy();
        PumpEvents();
    }

    // The player's window with its entry's bottom at `bottom` (the
    // toolkit's pixels), and the keyboard there: where the user types.
    ::testing::AssertionResult TypingAt(int bottom)
    {
        const wxRect now = entry->GetScreenRect();
        MoveOnDesktop(player, player->GetPosition() + wxPoint(0, bottom - now.GetBottom()));
        if (desktop->SettledFrame(playerWindow, [] { PumpEvents(1); }).width == 0)
            return ::testing::AssertionFailure() << "the player's window never settled";
        if (!PumpUntil([&] { return entry->GetScreenRect().GetBottom() == bottom; }, 10s))
            return ::testing::AssertionFailure() << "the entry ends at " << entry->GetScreenRect().GetBottom()
                                                 << ", not " << bottom;
        if (!desktop->AskToActivate(playerWindow) ||
            !PumpUntil([&] { return player->IsActive() && ControlTakingKeysOf(player) == entry; }, 10s))
            return ::testing::AssertionFailure() << "the player's window did not take the keyboard";
        return ::testing::AssertionSuccess();
    }

    // A box the server brings up on the main window (a request with Yes and
    // No, or a message with OK), shown; once `settle`, framed and placed.
    ShownBox& Comes(const std::string& title, const std::string& text, int buttons, bool settle = true)
    {
        ShownBox& shown = boxes.emplace_back();
        {
            const UnaskedScope news;
            shown.box = new MessageDialog(text, title, main, {}, buttons, (buttons & wxYES) ? wxYES : wxOK);
        }
        *shown.asked = shown.box->GetPosition();
        MessageDialog* box = shown.box;
        box->Bind(wxEVT_MOVE, [box, asked = shown.asked](wxMoveEvent& event) {
            event.Skip();
            if (!box->IsShown())
                *asked = event.GetPosition();
        });
        box->Show();
        if (settle)
            Settle(shown);
        return shown;
    }
    // The box framed and placed: its frame as the display has it.
    Desktop::Rect Settle(ShownBox& shown)
    {
        shown.window = Managed(std::string(shown.box->GetTitle().utf8_str()));
        if (!shown.window || desktop->SettledFrame(shown.window, [] { PumpEvents(1); }).width == 0)
            return Desktop::Rect();
        return desktop->DrawnFrame(shown.window);
    }
    void CloseBoxes()
    {
        for (ShownBox& shown : boxes)
            shown.box->Destroy();
        boxes.clear();
        PumpEvents();
    }

    // The screen's usable area (without panels and docks) and the bottom of
    // the main window's title and menu bar, in the display's pixels.
    Desktop::Rect UsableArea() const { return OnDisplay(wxDisplay(0u).GetClientArea(), scale); }
    int MenusBottom() const { return static_cast<int>((TitleAndMenuBarOf(main).GetBottom() + 1) * scale); }

    wxFrame* main = nullptr;
    wxFrame* player = nullptr;
    wxTextCtrl* entry = nullptr;
    Window playerWindow = 0;
    double scale = 1;
    std::deque<ShownBox> boxes;
};

TEST_F(UnaskedBoxPlaces, EveryBoxStandsWhollyOnTheUsableAreaBelowTheMenus)
{
    const wxRect area = wxDisplay(0u).GetClientArea();
    const Desktop::Rect usable = UsableArea();
    const struct {
        const char* kind;
        const char* text;
        int buttons;
    } kinds[] = {
        {"request", "anna asks you to be her partner.\nPlay with anna?", wxYES | wxNO},
        {"message", "The tournament starts in five minutes.\nPlease take your seat at the table.", wxOK},
        {"long message",
         "The server will restart in ten minutes for its maintenance; your table, your results and your "
         "conventions are kept, and you are logged on again as soon as it is back.",
         wxOK},
    };
    // The entry across the middle of the area, so that the boxes go into
    // the room below it and cascade from there to the screen's bottom. Its
    // place moves by less than a title bar's height from case to case: in
    // one of them a cascade comes closer to the bottom than a box's frame
    // is tall, though not its own area.
    for (int shift : {0, 8, 16, 24}) {
        SCOPED_TRACE("the entry " + std::to_string(shift) + " below the middle");
        ASSERT_TRUE(TypingAt(area.y + area.height / 2 + shift));
        const int entryBottom = static_cast<int>(entry->GetScreenRect().GetBottom() * scale);
        for (int n = 0; n < 16; ++n) {
            const auto& kind = kinds[n % 3];
            const std::string title = std::string(kind.kind) + " " + std::to_string(n + 1);
            SCOPED_TRACE(title);
            ShownBox& shown = Comes(title, kind.text, kind.buttons);
            const Desktop::Rect frame = desktop->DrawnFrame(shown.window);
            ASSERT_GT(frame.width, 0) << "never framed";
            // Where the program put it, its frame as the desktop drew it:
            // the frame's corner stands where a window is put.
            Desktop::Rect put = frame;
            put.x = static_cast<int>(shown.asked->x * scale);
            put.y = static_cast<int>(shown.asked->y * scale);
            EXPECT_TRUE(put.Inside(usable)) << "put at " << put.Describe() << ", not within " << usable.Describe();
            EXPECT_GE(put.y, MenusBottom()) << "put at " << put.Describe() << ", over the main window's menus";
            // And shown there.
            EXPECT_EQ(put.Describe(), frame.Describe()) << "shown elsewhere";
            // Until one went back to the room's top.
            if (put.y < entryBottom)
                break;
        }
        CloseBoxes();
    }
}

// A message comes while a request stands, whose place the toolkit tells as
// its frame's or as its own area's, as the desktop has got with it: the
// message goes one step from where the request was put, its title in
// sight. The request is still being framed (both came in one read of the
// server's), or the program has since moved it on the desktop to where it
// stands (as the screen keeper moves a window), after which a desktop that
// does not tell frames (i3) has the toolkit record its own area's place.
TEST_F(UnaskedBoxPlaces, ABoxStepsFromWhereTheOneBeforeWasPut)
{
    const struct {
        const char* what;
        bool movedOnDesktop;
    } cases[] = {
        {"in one read", false},
        {"the request moved on the desktop where it stands", true},
    };
    for (const auto& c : cases) {
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(std::string(c.what) + ", round " + std::to_string(round + 1));
            ShownBox& request =
                Comes("request " + std::to_string(round), "anna asks you to be her partner.\nPlay with anna?",
                      wxYES | wxNO, c.movedOnDesktop);
            if (c.movedOnDesktop) {
                MoveOnDesktop(request.box, *request.asked);
                ASSERT_TRUE(desktop->ManagerCaughtUp());
                ASSERT_GT(Settle(request).width, 0);
            }
            ShownBox& message = Comes("message " + std::to_string(round),
                                      "The tournament starts in five minutes.\nPlease take your seat.", wxOK, false);
            const wxPoint requestAt = *request.asked;
            const wxPoint messageAt = *message.asked;
            EXPECT_EQ(requestAt + wxPoint(kStep, kStep), messageAt)
                << "the request put at " << requestAt.x << "," << requestAt.y << ", the message at " << messageAt.x
                << "," << messageAt.y;
            const Desktop::Rect requestFrame = Settle(request);
            const Desktop::Rect messageFrame = Settle(message);
            ASSERT_GT(requestFrame.width, 0);
            ASSERT_GT(messageFrame.width, 0);
            // The request's title in sight beside the message.
            EXPECT_EQ(request.window, desktop->WindowAt(requestFrame.x + 4, requestFrame.y + 4));
            CloseBoxes();
        }
    }
}

}  // namespace
