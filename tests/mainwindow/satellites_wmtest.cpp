// The main window's six satellite windows, each made as the main window
// makes it and reaching the main window through its real adapter, on a
// desktop with a window manager (openbox on the test's own display): the
// "&Top" box keeps the window above the main window and releases it; a
// close that can be refused hides the window, or leaves it in view while
// the main window is minimised; a close that cannot be refused releases it
// and destroys it; the next window of its kind comes back where the user
// left the last one. With TOLVENMARK_SCREENSHOT_DIR set it saves a picture
// of each window over the main window.
#include "support/clientframefixture.h"
#include "support/e2esetup.h"
#include "support/gtkdisplay.h"
#include "support/managedesktop.h"

#include "mainwindow/boardresulthostadapter.h"
#include "mainwindow/clientframecontacts.h"
#include "mainwindow/competitionresulthostadapter.h"
#include "mainwindow/vugraphhostadapter.h"
#include "tournaments/boardresultframe.h"
#include "tournaments/competitionresultframe.h"
#include "tournaments/tournamentdirectorframe.h"
#include "user/contactsframe.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/weakref.h>

#include <functional>
#include <string>
#include <thread>

using namespace std::chrono_literals;
using Window = Desktop::Window;

namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ManagedDesktop);

class Satellites : public ClientFrameTest {
protected:
    void BeforeSettings(ConfigEnvironment& environment) override
    {
        environment.displaySize = wxDisplay(0u).GetGeometry().GetSize();
    }
    void SetUp() override
    {
        ClientFrameTest::SetUp();
        contacts = std::make_unique<ClientFrameContacts>(*frame, frame->Parts());
    }
    void TearDown() override
    {
        PumpEvents();
        ClientFrameTest::TearDown();
    }

    // A satellite window as the main window makes it (its own stays hidden).
    struct Kind {
        const char* name;
        int topId;          // the "&Top" box; -1: none, the window always floats
        bool restoresSize;  // false: the window fits its contents after restoring
        std::function<SatelliteFrame*()> make;
    };
    std::vector<Kind> Kinds()
    {
        const long toolStyle = wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxRESIZE_BORDER |
                               wxFRAME_TOOL_WINDOW | wxFRAME_NO_TASKBAR;
        ClientFrame& main = *frame;
        return {
            {"TablesFrame", TablesFrame::ID_TOP, true,
             [&main] { return new TablesFrame(&main, TablesFrame::ID_FRAME, "Tables"); }},
            {"BoardResultFrame", BoardResultFrame::ID_TOP, true,
             [&main, toolStyle] {
                 auto* window = new BoardResultFrame(&main, BoardResultFrame::ID_FRAME, "BoardResultFrame",
                                                     wxDefaultPosition, wxSize(450, 550), toolStyle);
                 window->SetHost(std::make_unique<ClientFrameBoardResultHost>(main, main.Parts()));
                 return window;
             }},
            {"CompetitionResultFrame", CompetitionResultFrame::ID_TOP, true,
             [&main, toolStyle] {
                 auto* window = new CompetitionResultFrame(&main, CompetitionResultFrame::ID_FRAME,
                                                           "CompetitionResultFrame", wxDefaultPosition,
                                                           wxSize(340, 500), toolStyle);
                 window->SetHost(std::make_unique<ClientFrameCompetitionResultHost>(main, main.Parts()));
                 return window;
             }},
            {"VugraphOperatorFrame", -1, false,
             [&main] {
                 auto* window = new VugraphOperatorFrame(&main, 10118, "VugraphOperatorFrame");
                 window->SetServices(MakeVugraphOperatorServices(main, main.Parts()));
                 return window;
             }},
            {"TournamentDirectorFrameV3", TournamentDirectorFrame::ID_TOP, true,
             [&main] {
                 auto* window = new TournamentDirectorFrame(&main, 10017, "TournamentDirector");
                 window->SetController(main.Parts().tournamentController);
                 return window;
             }},
            {"ContactsFrame", ContactsFrame::ID_TOP, true,
             [&main, this] {
                 return new ContactsFrame(&main, ContactsFrame::ID_FRAME, "Contacts", wxDefaultPosition,
                                          wxSize(160, 210),
                                          wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxRESIZE_BORDER |
                                              wxFRAME_TOOL_WINDOW | wxFRAME_NO_TASKBAR,
                                          contacts.get());
             }},
        };
    }

    static std::string At(const wxRect& r) { return std::to_string(r.x) + "," + std::to_string(r.y); }
    static std::string Size(const wxRect& r) { return std::to_string(r.width) + "x" + std::to_string(r.height); }
    static bool Floats(wxWindow* window) { return (window->GetWindowStyleFlag() & wxFRAME_FLOAT_ON_PARENT) != 0; }

    // Ticks or clears the box as the user does.
    static void Tick(SatelliteFrame* window, bool on)
    {
        window->GetTopCheckBox()->SetValue(on);
        wxCommandEvent event(wxEVT_CHECKBOX, window->GetTopCheckBox()->GetId());
        event.SetInt(on ? 1 : 0);
        event.SetEventObject(window->GetTopCheckBox());
        window->GetTopCheckBox()->GetEventHandler()->ProcessEvent(event);
    }

    // Shows the window and waits for the desktop to manage it.
    static Window Shown(SatelliteFrame* window)
    {
        window->Show();
        return Managed(std::string(window->GetTitle().utf8_string()));
    }

    std::unique_ptr<ClientFrameContacts> contacts;
};

TEST_F(Satellites, TopBoxCloseAndGeometryAreTheSameForAllSix)
{
    REQUIRE_DESKTOP();
    frame->Show();
    const Window main = Managed("Tolvenmark");
    ASSERT_NE(0u, main);

    int step = 0;
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        ++step;
        wxWeakRef<SatelliteFrame> window(kind.make());
        ASSERT_TRUE(window);
        EXPECT_EQ(kind.name, window->GetName());
        EXPECT_FALSE(window->IsShown()) << "made hidden";
        const Window shown = Shown(window);
        ASSERT_NE(0u, shown);

        // "&Top": above the main window while ticked; a window without the
        // box always floats.
        if (kind.topId >= 0) {
            ASSERT_NE(nullptr, window->GetTopCheckBox());
            EXPECT_EQ(kind.topId, window->GetTopCheckBox()->GetId());
            EXPECT_FALSE(Floats(window)) << "released until the box is ticked";
            Tick(window, true);
        } else {
            EXPECT_EQ(nullptr, window->GetTopCheckBox());
        }
        EXPECT_TRUE(Floats(window));
        frame->Raise();
        PumpUntil([&] { return desktop->StackedAbove(shown, main); }, 5s);
        EXPECT_TRUE(desktop->StackedAbove(shown, main)) << "kept above the main window";
        if (std::getenv("TOLVENMARK_SCREENSHOT_DIR")) {
            PumpEvents(20);
            Screenshot(std::string(kind.name) + ".png");
        }
        if (kind.topId >= 0) {
            Tick(window, false);
            EXPECT_FALSE(Floats(window));
            Tick(window, true);
        }

        // While the main window is minimised a close leaves it in view.
        frame->Iconize(true);
        PumpUntil([&] { return frame->IsIconized(); }, 5s);
        ASSERT_TRUE(frame->IsIconized());
        EXPECT_FALSE(window->Close(false));
        EXPECT_TRUE(window->IsShown()) << "closed while the main window is minimised";
        frame->Iconize(false);
        PumpUntil([&] { return !frame->IsIconized(); }, 5s);
        const Window restored = Managed(std::string(window->GetTitle().utf8_string()));
        ASSERT_NE(0u, restored);
        PumpEvents(10);

        // Moved and resized by the user, then closed: it hides and lives on,
        // its size and position saved under the window name.
        const wxRect placed(80 + 20 * step, 60 + 10 * step, 520 + 10 * step, 460);
        window->SetSize(placed);
        // The toolkit records the place asked for at once, before the
        // desktop has moved the window: until the program has read the
        // desktop's word of the move, a word it sent of the window's place
        // before (read after the SetSize) tells the toolkit the old place
        // again. So: the desktop has the window there, and the program has
        // read everything the display sent it until then.
        const Desktop::Rect wanted{placed.x, placed.y, placed.width, placed.height};
        PumpUntil([&] { return desktop->FrameRect(restored).Describe() == wanted.Describe(); }, 5s);
        EXPECT_EQ(wanted.Describe(), desktop->FrameRect(restored).Describe()) << "where the user put it";
        gtkdisplay::SyncWithDisplay();
        ASSERT_TRUE(desktop->ManagerCaughtUp());
        ASSERT_TRUE(desktop->PingAnswered(restored, [] { PumpEvents(1); }));
        // A word of the restore read after the SetSize may still lay the
        // window out at its old size for a frame: the program has caught up
        // once it holds the place and size the desktop has.
        PumpUntil([&] { return window->GetRect() == placed; }, 5s);
        const wxRect left = window->GetRect();
        EXPECT_EQ(At(placed), At(left));
        EXPECT_EQ(Size(placed), Size(left));
        EXPECT_FALSE(window->Close(false));
        EXPECT_FALSE(window->IsShown());
        PumpEvents();
        ASSERT_TRUE(window);

        // The next window of its kind comes back where this one was left.
        wxWeakRef<SatelliteFrame> next(kind.make());
        EXPECT_EQ(At(left), At(next->GetRect()));
        if (kind.restoresSize) {
            EXPECT_EQ(Size(left), Size(next->GetRect()));
        }

        // A close that cannot be refused releases the window and destroys it.
        EXPECT_TRUE(Floats(window));
        EXPECT_TRUE(window->Close(true));
        EXPECT_FALSE(Floats(window)) << "released before it goes";
        next->Close(true);
        PumpUntil([&] { return !window && !next; }, 5s);
        EXPECT_FALSE(window);
        EXPECT_FALSE(next);
    }
}

// Shown and hidden again before the desktop had mapped it (a server message
// on the heels of another): the late map must not leave the window counted
// as shown, or the next Show would do nothing and it never came back.
TEST_F(Satellites, AWindowHiddenBeforeTheDesktopMappedItStaysHiddenAndShowsAgain)
{
    REQUIRE_DESKTOP();
    frame->Show();
    const Window main = Managed("Tolvenmark");
    ASSERT_NE(0u, main);
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        wxWeakRef<SatelliteFrame> window(kind.make());
        ASSERT_TRUE(window);
        window->Show();
        window->Hide();
        // The late map: the display has the program's map and withdrawal,
        // the manager has handled both, and the program has read (a ping of
        // its main window answered while its loop runs) and handled what
        // the display told it in return.
        gtkdisplay::SyncWithDisplay();
        ASSERT_TRUE(desktop->ManagerCaughtUp());
        ASSERT_TRUE(desktop->PingAnswered(main, [] { PumpEvents(1); }));
        PumpEvents();
        EXPECT_FALSE(window->IsShown()) << "counted as shown after the late map";
        EXPECT_NE(0u, Shown(window)) << "shown again";
        EXPECT_TRUE(window->IsShown());
        window->Close(true);
        PumpUntil([&] { return !window; }, 5s);
    }
}

}  // namespace
