// A program that nothing happens to does nothing: the table at a board in
// play, and each of the main window's windows opened by its menu command,
// left to settle on a desktop with a window manager (openbox on the test's
// own display, or i3 with MANAGER=i3), get no paint and no timer of the
// program's wakes it over a quiet span. A paint that asks for the next paint
// (a child refreshed from its parent's paint) shows here and in no window's
// state: the window never comes to rest.
#include "support/clientframefixture.h"
#include "support/managedesktop.h"
#include "support/restcount.h"

#include "controls/chattextctrl.h"
#include "controls/richtextctrl.h"
#include "mainwindow/communicationpanel.h"
#include "mainwindow/menustate.h"
#include "mainwindow/satellitewindows.h"
#include "table/btbasepanel.h"
#include "tournaments/boardresultframe.h"
#include "tournaments/competitionresultframe.h"
#include "tournaments/tournamentdirectorframe.h"
#include "tournaments/vugraphoperatorframe.h"
#include "user/contactsframe.h"
#include "user/identityframe.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <functional>
#include <string>

using namespace std::chrono_literals;

namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ManagedDesktop);

// The quiet span.
constexpr auto SPAN = 2000ms;

class RestingWindows : public ClientFrameTest {
protected:
    void BeforeSettings(ConfigEnvironment& environment) override
    {
        environment.displaySize = wxDisplay(0u).GetGeometry().GetSize();
    }
    void SetUp() override
    {
        ClientFrameTest::SetUp();
        core.user.userName = "alice";
        core.user.state = 2;
    }
    void TearDown() override
    {
        PumpEvents();
        ClientFrameTest::TearDown();
    }

    // The menu command as the user gives it.
    void Command(int id)
    {
        frame->Parts().menu->Enable(id, true);
        frame->ProcessCommand(id);
    }

    // Shown and managed by the desktop, drawn once.
    ::testing::AssertionResult Up(wxTopLevelWindow* window)
    {
        if (!window)
            return ::testing::AssertionFailure() << "no window";
        if (!window->IsShown())
            window->Show();
        if (!Managed(std::string(window->GetTitle().utf8_string())))
            return ::testing::AssertionFailure() << "\"" << window->GetTitle() << "\" never managed";
        if (!PumpUntilDrawn(window))
            return ::testing::AssertionFailure() << "\"" << window->GetTitle() << "\" never drawn";
        return ::testing::AssertionSuccess();
    }

    // The newest top-level window of that kind.
    template <typename Kind>
    static wxTopLevelWindow* Newest()
    {
        for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it)
            if (auto* window = dynamic_cast<Kind*>(*it); window && !window->IsBeingDeleted())
                return window;
        return nullptr;
    }

    // No view of the program's waits to follow its end again: a scroll
    // made as a view is laid out holds it for a few seconds, and the timer
    // that ends the wait wakes the program once.
    static bool NoViewWaitsToFollow(const wxWindow* window)
    {
        if (const auto* list = dynamic_cast<const BTBasePanel*>(window); list && list->IsResumeTimerRunning())
            return false;
        if (const auto* view = dynamic_cast<const RichTextCtrl*>(window); view && view->IsResumeTimerRunning())
            return false;
        for (const wxWindow* child : window->GetChildren())
            if (!NoViewWaitsToFollow(child))
                return false;
        return true;
    }
    static bool NoViewWaitsToFollow()
    {
        for (const wxWindow* window : wxTopLevelWindows)
            if (!NoViewWaitsToFollow(window))
                return false;
        return true;
    }

    // The table in the main window at a board in play, the keyboard in the
    // chat's entry (`entry`), drawn and done with what it does by itself.
    void TableWithTheKeysInTheEntry(ChatTextCtrl*& entry)
    {
        ASSERT_TRUE(Up(frame));
        frame->Parts().communicationPanel->SetConnected(true);
        SeatAtARunningBoard();
        entry = frame->Parts().communicationPanel->GetInput();
        entry->SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == entry; }, 10s)) << "the keys never in the entry";
        ASSERT_TRUE(PumpUntilDrawn(frame));
        ASSERT_TRUE(PumpUntil([] { return NoViewWaitsToFollow(); }, 10s)) << "a view never followed its end again";
    }

    // Comes to rest, then over the span: no paint, and no wake of the
    // program's own beyond the span's end.
    void ExpectAtRest()
    {
        RestCount count;
        ASSERT_TRUE(count.Settle()) << "never at rest, painting " << count.Painted() << ", " << count.wakes
                                    << " wakes";
        count.Run(SPAN);
        EXPECT_EQ(0, count.paints) << count.Painted();
        EXPECT_LE(count.wakes, 1) << "wakes over the span beyond its end";
    }
};

// The table in the main window at a board in play, the user waiting for
// the next call with the keyboard in the chat's entry. The entry's caret
// blinks until the desktop's time-out after the last key (a second here:
// the desktop's setting), then stands.
TEST_F(RestingWindows, TheTableAtABoardInPlayWithTheKeysInTheChatEntry)
{
    REQUIRE_DESKTOP();
    g_object_set(gtk_settings_get_default(), "gtk-cursor-blink-timeout", 1, nullptr);
    ChatTextCtrl* entry = nullptr;
    ASSERT_NO_FATAL_FAILURE(TableWithTheKeysInTheEntry(entry));
    ExpectAtRest();
}

// The table as above, the entry's caret blinking (the desktop's blink
// short and its time-out long): each blink redraws the entry, which the
// toolkit draws anew for its caret, through the windows it lies in (the
// frame, the splitters and the panel around it); none of them paints
// beyond the entry.
TEST_F(RestingWindows, TheCaretsBlinkRedrawsTheEntryAlone)
{
    REQUIRE_DESKTOP();
    g_object_set(gtk_settings_get_default(), "gtk-cursor-blink-time", 200, "gtk-cursor-blink-timeout", 60, nullptr);
    ChatTextCtrl* entry = nullptr;
    ASSERT_NO_FATAL_FAILURE(TableWithTheKeysInTheEntry(entry));
    RestCount count;
    count.Run(SPAN);
    EXPECT_GT(count.paints, 0) << "the caret never blinked";
    const wxRect place = entry->GetScreenRect();
    for (const auto& [window, box] : count.screenBoxes)
        EXPECT_TRUE(place.Contains(box)) << window->GetClassInfo()->GetClassName() << " \"" << window->GetName()
                                         << "\" painted " << box.x << "," << box.y << " " << box.width << "x"
                                         << box.height << ", the entry at " << place.x << "," << place.y << " "
                                         << place.width << "x" << place.height;
    g_object_set(gtk_settings_get_default(), "gtk-cursor-blink-timeout", 1, nullptr);
}

// Each window the main window keeps or makes, opened by its menu command,
// alone over the main window.
TEST_F(RestingWindows, EachWindowOpenedFromTheMenusOverTheMainWindow)
{
    REQUIRE_DESKTOP();
    ASSERT_TRUE(Up(frame));
    struct Row {
        const char* what;
        int command;
        std::function<wxTopLevelWindow*()> window;
        // What the window does by itself once it shows, done before it can
        // come to rest.
        std::function<bool()> done = [] { return true; };
    };
    const Row rows[] = {
        // Its Refresh button, off for a moment as the window asks for the
        // list, comes back on by itself.
        {"the tables", MENU_TABLES, [&] { return frame->Parts().tablesFrame; },
         [&] { return !frame->Parts().tablesFrame->GetRefreshTimer()->IsRunning(); }},
        {"the board results", MENU_BOARD_RESULTS, [&] { return frame->Satellites().BoardResults(); }},
        {"the competition results", MENU_COMPETITION_RESULTS,
         [&] { return frame->Parts().competitionResultFrame; }},
        // Its empty call sheet has nothing to look at each second.
        {"the director console", MENU_TD_TOOLS, [&] { return frame->Satellites().DirectorTools(); }},
        {"the vugraph console", MENU_VUGRAPH_TOOLS, [&] { return frame->Parts().vugraphOperatorFrame; }},
        {"the contacts", MENU_CONTACTS, [&] { return frame->Parts().contactsFrame; }},
        {"the own identity", MENU_IDENTITY, [&] { return Newest<IdentityFrame>(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Command(row.command);
        wxTopLevelWindow* window = row.window();
        ASSERT_TRUE(Up(window));
        ASSERT_TRUE(PumpUntil([&] { return row.done() && NoViewWaitsToFollow(); }, 10s))
            << "what it does by itself never ended";
        ExpectAtRest();
        window->Hide();
        PumpEvents();
    }
}

}  // namespace
