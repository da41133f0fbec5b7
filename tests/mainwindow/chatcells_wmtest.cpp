// The private chat windows on their grid under a window manager (openbox on
// the test's own display, a small screen and a large one), shown by lines
// that come in and closed by their close boxes as the user closes them:
// windows shown again take the smallest free cell and stand at that cell's
// place, never on each other, and each saves its place under its own cell;
// a line left unsent in a window closed shows, when the window comes back,
// where the next key goes: the caret after it, nothing selected.
#include "support/clientframefixture.h"
#include "support/managedesktop.h"

#include "app/config.h"
#include "app/windowgeometry.h"
#include "controls/chattextctrl.h"
#include "mainwindow/chatframe.h"
#include "mainwindow/chathandler.h"
#include "mainwindow/communicationpanel.h"
#include "protocol/protocoltypes.h"

#include <gtest/gtest.h>
#include <wx/display.h>

#include <map>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using Window = Desktop::Window;

namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ManagedDesktop);

class ChatCells : public DesktopChatTest {
protected:
    void SetUp() override
    {
        DesktopChatTest::SetUp();
        core.user.state = STATE_LOBBY;
        TheConfig().autoShowChat = true;
        chat = frame->Parts().chatHandler;
    }
    void TearDown() override
    {
        PumpEvents();
        DesktopChatTest::TearDown();
    }

    static void Pump() { PumpEvents(1); }

    // The main window shown and active, as the user has it.
    Window Main()
    {
        frame->Show();
        const Window main = Managed("Tolvenmark");
        frame->Raise();
        PumpUntil([&] { return desktop->Active() == main; }, 5s);
        return main;
    }

    // A private line from the partner, as the server sends it.
    void LineFrom(const std::string& partner)
    {
        chat->OnChat("are you there", partner, "alice", "", CHAT_PRIVATE, 0);
    }

    // The partner's window as the desktop and the program have placed it.
    Desktop::Rect Settled(const std::string& partner)
    {
        const Window window = Managed(partner);
        EXPECT_NE(0u, window) << partner << " not shown";
        if (!window)
            return {};
        const Desktop::Rect frameRect = desktop->SettledFrame(window, Pump);
        EXPECT_NE(0, frameRect.width) << partner << " never settled";
        return frameRect;
    }

    // The user's close box, then the program done with it.
    void CloseBox(const std::string& partner)
    {
        ChatFrame* window = chat->FindPrivate(partner);
        ASSERT_NE(nullptr, window);
        desktop->Close(Managed(partner));
        ASSERT_TRUE(PumpUntil([&] { return !window->IsShown(); }, 5s)) << partner << " not hidden";
        ASSERT_TRUE(desktop->WaitGone(partner));
        ASSERT_TRUE(desktop->ManagerCaughtUp());
    }

    GeometryEntry Stored(int cell) const
    {
        GeometryEntry entry;
        EXPECT_TRUE(config->GetWindowGeometry().ReadEntry(wxString::Format("ChatPos%d", cell), entry))
            << "nothing saved under cell " << cell;
        return entry;
    }

    static void ExpectCaretAfterDraft(ChatTextCtrl* entry, const std::string& draft, const char* when)
    {
        SCOPED_TRACE(when);
        EXPECT_EQ(draft, entry->GetValue()) << "the draft kept";
        long from = 0, to = 0;
        entry->GetSelection(&from, &to);
        EXPECT_EQ(from, to) << "the draft shows selected";
        EXPECT_EQ(entry->GetLastPosition(), entry->GetInsertionPoint()) << "the caret not after the draft";
    }

    ChatHandler* chat = nullptr;
};

std::string Corner(const Desktop::Rect& rect)
{
    return std::to_string(rect.x) + "," + std::to_string(rect.y);
}

// A line from gina, her window closed; a line from harry, his closed; then
// lines from gina and harry at once and one from erin: each takes a cell of
// its own and stands at that cell's place, and each saves where it stands
// under its own cell.
TEST_F(ChatCells, WindowsShownAgainStandInTheirOwnCells)
{
    REQUIRE_DESKTOP();
    ASSERT_NE(0u, Main());

    LineFrom("gina");
    const Desktop::Rect first = Settled("gina");
    CloseBox("gina");
    LineFrom("harry");
    const Desktop::Rect second = Settled("harry");
    EXPECT_EQ(Corner(first), Corner(second)) << "both in cell 0, one after the other";
    CloseBox("harry");

    LineFrom("gina");
    LineFrom("harry");
    LineFrom("erin");
    const char* const partners[] = {"gina", "harry", "erin"};
    std::map<std::string, Desktop::Rect> standing;
    for (int cell = 0; cell < 3; ++cell) {
        const std::string partner = partners[cell];
        ChatFrame* window = chat->FindPrivate(partner);
        ASSERT_NE(nullptr, window);
        EXPECT_EQ(cell, window->cell) << partner;
        standing[partner] = Settled(partner);
    }
    EXPECT_EQ(Corner(second), Corner(standing["gina"])) << "cell 0 at its stored place";
    EXPECT_NE(Corner(standing["gina"]), Corner(standing["harry"])) << "harry on gina";
    EXPECT_NE(Corner(standing["gina"]), Corner(standing["erin"])) << "erin on gina";
    EXPECT_NE(Corner(standing["harry"]), Corner(standing["erin"])) << "erin on harry";

    // Closed, each saves where it stands under its own cell.
    const double scale = frame->GetContentScaleFactor();
    for (int cell = 0; cell < 3; ++cell) {
        const std::string partner = partners[cell];
        SCOPED_TRACE(partner);
        CloseBox(partner);
        const GeometryEntry entry = Stored(cell);
        const Desktop::Rect& at = standing[partner];
        EXPECT_EQ(Corner(Desktop::Rect{static_cast<int>(at.x / scale), static_cast<int>(at.y / scale)}),
                  std::to_string(entry.x) + "," + std::to_string(entry.y));
    }
    EXPECT_TRUE(chat->GetOccupiedCells().empty());

    // Shown again in another order, each takes the place of its new cell.
    LineFrom("erin");
    LineFrom("gina");
    EXPECT_EQ(0, chat->FindPrivate("erin")->cell);
    EXPECT_EQ(1, chat->FindPrivate("gina")->cell);
    EXPECT_EQ(Corner(standing["gina"]), Corner(Settled("erin"))) << "erin in cell 0";
    EXPECT_EQ(Corner(standing["harry"]), Corner(Settled("gina"))) << "gina in cell 1";
}

// A line left unsent when the window was closed is there when it comes back
// (by a line from the partner, or opened by the user) and shows where the
// next key goes: the caret after it, nothing selected; what the user types
// then follows it.
TEST_F(ChatCells, AnUnsentLineComesBackWithTheCaretAfterIt)
{
    REQUIRE_KEYBOARD();
    const Window main = Main();
    ASSERT_NE(0u, main);

    LineFrom("gina");
    ChatFrame* window = chat->FindPrivate("gina");
    ASSERT_NE(nullptr, window);
    ChatTextCtrl* entry = window->GetPanel()->GetInput();
    // The user clicks the window's title bar.
    const auto goTo = [&](Window shown) {
        const Desktop::Rect at = desktop->SettledFrame(shown, Pump);
        desktop->Click(at.x + at.width / 2, at.y + desktop->FrameExtents(shown).top / 2);
        PumpUntil([&] { return desktop->Active() == shown && entry->HasFocus(); }, 5s);
        ASSERT_EQ(shown, desktop->Active());
        ASSERT_TRUE(entry->HasFocus());
    };

    struct Case {
        const char* what;
        bool byLine;  // else the user opens it (as from the user list)
        std::string draft;
    };
    for (const Case& c : {Case{"a line from her", true, "draft for gina"},
                          Case{"opened by the user", false, "another for gina"}}) {
        SCOPED_TRACE(c.what);
        Window shown = Managed("gina");
        ASSERT_NE(0u, shown);
        goTo(shown);
        entry->Clear();
        desktop->Type(c.draft);
        PumpUntil([&] { return entry->GetValue() == c.draft; }, 5s);
        ASSERT_EQ(c.draft, entry->GetValue());
        CloseBox("gina");

        if (c.byLine) {
            LineFrom("gina");
            // As it comes up, and once the desktop has it, before the user
            // goes to it.
            ExpectCaretAfterDraft(entry, c.draft, "shown");
            shown = Managed("gina");
            ASSERT_NE(0u, shown);
            ASSERT_TRUE(desktop->PingAnswered(shown, Pump));
            ExpectCaretAfterDraft(entry, c.draft, "on the screen");
            goTo(shown);
        } else {
            chat->OpenPrivate("gina", ChatHandler::MODE_SHOW);
            shown = Managed("gina");
            ASSERT_NE(0u, shown);
            PumpUntil([&] { return desktop->Active() == shown && entry->HasFocus(); }, 5s);
            ASSERT_TRUE(entry->HasFocus());
        }
        ASSERT_TRUE(desktop->PingAnswered(shown, Pump));
        ExpectCaretAfterDraft(entry, c.draft, "with the keyboard");
        const size_t sent = entry->GetHistory().size();
        desktop->Type(" and more");
        desktop->Key("Return");
        PumpUntil([&] { return entry->GetHistory().size() > sent; }, 5s);
        ASSERT_EQ(sent + 1, entry->GetHistory().size()) << "the entry holds '" << entry->GetValue() << "'";
        EXPECT_EQ(c.draft + " and more", entry->GetHistory().back());
    }
}

}  // namespace
