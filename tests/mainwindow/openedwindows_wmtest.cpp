// A window the user opens takes the keyboard once the desktop has mapped it,
// on a desktop with a window manager (openbox on the test's own display),
// opened by its real key (by its menu item where it has none): at its first
// opening in the session (the satellite windows made as the program makes
// them, once the main window is on the screen, and never shown yet) as at
// the next one, the window is the active one, whole on the screen, and what
// the user types next goes into it, none of it into the main window's chat;
// the toolkit has nothing to complain of meanwhile.
#include "support/clientframefixture.h"
#include "support/gtkcomplaints.h"
#include "support/keysreached.h"
#include "support/managedesktop.h"
#include "support/recordingsender.h"

#include "controls/chattextctrl.h"
#include "mainwindow/communicationpanel.h"
#include "mainwindow/menustate.h"
#include "mainwindow/satellitewindows.h"
#include "protocol/commandcodes.h"
#include "tournaments/boardresultframe.h"
#include "tournaments/competitionresultframe.h"
#include "tournaments/tournamentdirectorframe.h"
#include "tournaments/vugraphoperatorframe.h"
#include "user/contactsframe.h"
#include "user/identityframe.h"

#include <gtest/gtest.h>
#include <wx/menu.h>

#include <functional>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using Window = Desktop::Window;

namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ManagedDesktop);

const char* const MAIN_DRAFT = "main draft";

class OpenedWindows : public DesktopChatTest {
protected:
    // The frame is built as the program builds it: the satellite windows
    // once the main window is on the screen.
    void BeforeInit() override { deferSecondary = true; }
    void TearDown() override
    {
        PumpEvents();
        DesktopChatTest::TearDown();
    }

    ChatTextCtrl* Input() const { return frame->Parts().communicationPanel->GetInput(); }

    // The main window shown and active, the secondary windows made, a draft
    // in its chat input with the keyboard there.
    Window MainWithDraft()
    {
        frame->Show();
        const Window main = Managed("Tolvenmark");
        if (!main)
            return 0;
        frame->CreateSecondaryWindows();
        BackToMain(main);
        return main;
    }
    void BackToMain(Window main)
    {
        Input()->ChangeValue(MAIN_DRAFT);
        Input()->SetInsertionPointEnd();
        frame->Raise();
        Input()->SetFocus();
        PumpUntil([&] { return desktop->Active() == main && Input()->HasFocus(); }, 5s);
        ASSERT_EQ(main, desktop->Active());
        ASSERT_TRUE(desktop->PingAnswered(main, [] { PumpEvents(1); }));
    }
    // The menu item chosen: the command its menu sends the main window.
    void Choose(int command)
    {
        wxCommandEvent chosen(wxEVT_MENU, command);
        chosen.SetEventObject(frame->GetMenuBar()->GetMenu(0));
        frame->GetEventHandler()->ProcessEvent(chosen);
    }
    // The desktop and the program have handled everything sent so far.
    static void CaughtUp(Window window)
    {
        ASSERT_TRUE(desktop->ManagerCaughtUp());
        ASSERT_TRUE(desktop->PingAnswered(window, [] { PumpEvents(1); }));
    }
};

// The shown window of that kind (a window made as it opens).
template <class T>
wxFrame* Shown()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* found = dynamic_cast<T*>(window); found && found->IsShown())
            return found;
    return nullptr;
}

// Each window opened as the user opens it (by its key; by its menu item
// where it has none), twice: the first opening of the session and a later
// one. Once the program has read the map of the window and the desktop has
// handled what the program asked of it, the window is the active one, whole
// on the screen; the letters typed then reach it, not the main window's
// chat, and no chat line goes out.
TEST_F(OpenedWindows, AWindowTheUserOpensTakesTheKeyboardOnceMapped)
{
    REQUIRE_KEYBOARD();
    StderrCapture complaints;
    const Window main = MainWithDraft();
    ASSERT_NE(0u, main);
    RecordingSender sender(*frame, core, *settings, clock);
    struct Case {
        const char* name;
        int command;  // its menu item, made usable (the user's rights and place are not the test's)
        const char* key;  // null: none
        bool control, shift;
        std::function<wxFrame*()> window;
    };
    const MainWindowParts& parts = frame->Parts();
    const Case cases[] = {
        {"tables", MENU_TABLES, "F6", false, false, [&] { return parts.tablesFrame; }},
        {"board results", MENU_BOARD_RESULTS, "F7", false, false, [&] { return Shown<BoardResultFrame>(); }},
        {"competition results", MENU_COMPETITION_RESULTS, "F8", false, false,
         [&] { return parts.competitionResultFrame; }},
        {"contacts", MENU_CONTACTS, "F9", false, false, [&] { return parts.contactsFrame; }},
        {"director's tools", MENU_TD_TOOLS, "t", true, true, [&] { return Shown<TournamentDirectorFrame>(); }},
        {"vugraph console", MENU_VUGRAPH_TOOLS, "o", true, false, [&] { return parts.vugraphOperatorFrame; }},
        {"identity", MENU_IDENTITY, nullptr, false, false, [&] { return Shown<IdentityFrame>(); }},
    };
    for (int opening = 1; opening <= 2; ++opening) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", opening " + std::to_string(opening));
            frame->GetMenuBar()->Enable(c.command, true);
            sender.Clear();
            if (c.key)
                desktop->Key(c.key, c.control, c.shift);
            else
                Choose(c.command);
            wxFrame* window = nullptr;
            PumpUntil([&] { return (window = c.window()) != nullptr && window->IsShown(); }, 5s);
            ASSERT_NE(nullptr, window) << "nothing opened";
            ASSERT_TRUE(window->IsShown()) << "nothing opened";
            const Window own = Managed(window->GetTitle().utf8_string());
            ASSERT_NE(0u, own) << "the window did not come on the screen";
            // The program has read the map (and asked for what it asks once
            // the window is mapped); the desktop gives it the keyboard.
            CaughtUp(own);
            EXPECT_TRUE(desktop->WaitActive(own, 5s))
                << "the active window is '" << desktop->Title(desktop->Active()) << "'";
            const Desktop::Rect seen = desktop->SettledFrame(own, [] { PumpEvents(1); });
            EXPECT_TRUE(seen.width > 0 && seen.Inside(desktop->Screen()))
                << seen.Describe() << " not within " << desktop->Screen().Describe();
            KeysReached reached;
            window->Bind(wxEVT_CHAR_HOOK, &KeysReached::OnKey, &reached);
            CaughtUp(own);
            desktop->Type("cd");
            CaughtUp(main);
            CaughtUp(own);
            window->Unbind(wxEVT_CHAR_HOOK, &KeysReached::OnKey, &reached);
            EXPECT_EQ("CD", reached.letters) << "the keys did not reach the window";
            EXPECT_EQ(MAIN_DRAFT, Input()->GetValue().utf8_string()) << "keys reached the main window's chat";
            for (const std::string& sent : sender.Frames())
                EXPECT_NE(0u, sent.rfind(std::to_string(CMD_CHAT) + "|", 0)) << "a chat line went out: " << sent;
            window->Hide();
            BackToMain(main);
        }
    }
    EXPECT_EQ(std::vector<std::string>{}, GtkComplaints(complaints.Text()));
}

}  // namespace
