// The keyboard on a desktop with a window manager (openbox on the test's own
// display, a small screen and a large one), typed into with real key events:
// a line half typed when the bidding box comes up keeps what was typed and
// what follows, in order; the keys typed while a private chat window opens
// go into that window's entry, never to the main window's chat; a line typed
// in another window of the program stays there when the turn to call comes;
// Tab and Shift+Tab go round the bidding box's controls.
#include "support/clientframefixture.h"
#include "support/e2esetup.h"
#include "support/managedesktop.h"
#include "support/recordingsender.h"

#include "app/config.h"
#include "controls/chattextctrl.h"
#include "controls/inputframe.h"
#include "controls/textctrl.h"
#include "mainwindow/chatframe.h"
#include "mainwindow/chathandler.h"
#include "mainwindow/communicationpanel.h"
#include "protocol/protocoltypes.h"
#include "protocol/commandcodes.h"
#include "table/biddingboxframe.h"
#include "table/bidpanel.h"
#include "table/tablecontroller.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/display.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using Window = Desktop::Window;

namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ManagedDesktop);

class ChatFocus : public DesktopChatTest {
protected:
    void SetUp() override
    {
        DesktopChatTest::SetUp();
        core.user.state = 4;
        core.user.chair = Chair(Chair::SOUTH);
    }
    void TearDown() override
    {
        PumpEvents();
        DesktopChatTest::TearDown();
    }

    ChatTextCtrl* Input() const { return frame->Parts().communicationPanel->GetInput(); }
    static std::string Text(ChatTextCtrl* entry) { return entry->GetValue().utf8_string(); }

    // The main window shown and active, the keyboard in its chat input.
    Window MainWithKeyboardInChat()
    {
        frame->Show();
        const Window main = Managed("Tolvenmark");
        frame->Raise();
        PumpUntil([&] { return desktop->Active() == main; }, 5s);
        Input()->SetFocus();
        PumpUntil([&] { return Input()->HasFocus(); }, 5s);
        PumpEvents(10);
        return main;
    }

    // A new board dealt by South as a server deals it: South's own hand,
    // the others unknown. The table controller shows the bidding box.
    void SouthToCall(int board)
    {
        std::string deal(52, 'A');
        for (int i = 0; i < 13; ++i)
            deal[static_cast<size_t>(26 + i)] = static_cast<char>('A' + 1 + i * 4);
        core.game.Setup(board, 1, board, Chair(Chair::SOUTH), 1, deal);
        core.game.NotifyNewBoard();
    }
    BiddingBoxFrame* Box() const { return frame->Parts().tableController->GetBiddingBox(); }
    // A picture of the screen (with TOLVENMARK_SCREENSHOT_DIR set), named
    // after the screen's size.
    static void Picture(const std::string& what)
    {
        const wxSize screen = wxDisplay(0u).GetGeometry().GetSize();
        std::string name = what;
        std::replace(name.begin(), name.end(), ' ', '-');
        Screenshot(name + "-" + std::to_string(screen.x) + "x" + std::to_string(screen.y) + ".png");
    }

    // The control of the bidding box that has the keyboard: "grid" for the
    // call grid or one of its cells, else the control's name.
    std::string BoxFocus() const
    {
        const wxWindow* focus = wxWindow::FindFocus();
        if (!focus)
            return "none";
        if (focus == Box()->GetGrid() || focus->GetParent() == Box()->GetGrid())
            return "grid";
        if (focus == Box()->GetExplanation())
            return "meaning";
        if (focus == Box()->GetOkButton())
            return "ok";
        if (focus == Box()->GetAlertButton())
            return "alert";
        return "'" + focus->GetName().utf8_string() + "' outside the box";
    }
    // A key, then the control it gave the keyboard to.
    std::string KeyToBox(const std::string& key, bool shift)
    {
        const std::string before = BoxFocus();
        desktop->Key(key, false, shift);
        PumpUntil([&] { return BoxFocus() != before; }, 2s);
        // Where a second move would go.
        PumpEvents(10);
        return BoxFocus();
    }
};

TEST_F(ChatFocus, AHalfTypedLineKeepsBothPartsWhenTheBiddingBoxComesUp)
{
    REQUIRE_KEYBOARD();
    const Window main = MainWithKeyboardInChat();
    ASSERT_NE(0u, main);

    // Timing decides where the focus goes back and when: several boards.
    for (int board = 1; board <= 6; ++board) {
        SCOPED_TRACE("board " + std::to_string(board));
        Input()->Clear();
        desktop->Type("we play two");
        PumpUntil([&] { return Input()->GetValue() == "we play two"; }, 5s);
        ASSERT_EQ("we play two", Text(Input()));

        // The turn to call comes while the user goes on typing.
        SouthToCall(board);
        ASSERT_TRUE(Box()->IsShown());
        desktop->Type(" over one");
        PumpUntil([&] { return Input()->GetValue() == "we play two over one"; }, 5s);
        // What the focus given back may do later, then one more key.
        PumpEvents(20);
        desktop->Type(" ok");
        PumpUntil([&] { return Input()->GetValue().length() >= 23; }, 5s);
        EXPECT_EQ("we play two over one ok", Text(Input()));
        long from = 0, to = 0;
        Input()->GetSelection(&from, &to);
        EXPECT_EQ(from, to) << "text left selected for the next key to replace";
        EXPECT_EQ(Input()->GetLastPosition(), Input()->GetInsertionPoint());

        frame->Parts().tableController->ShowBiddingBox(false);
        frame->Raise();
        PumpUntil([&] { return desktop->Active() == main && Input()->HasFocus(); }, 5s);
    }
}

TEST_F(ChatFocus, KeysTypedWhileAPrivateWindowOpensGoIntoItsEntry)
{
    REQUIRE_KEYBOARD();
    const Window main = MainWithKeyboardInChat();
    ASSERT_NE(0u, main);
    // The main window's chat has a line of its own going.
    desktop->Type("hello all");
    PumpUntil([&] { return Input()->GetValue() == "hello all"; }, 5s);

    const char* const partners[] = {"bob", "carol", "dave", "erin", "frank", "gina"};
    for (const char* partner : partners) {
        SCOPED_TRACE(partner);
        ChatHandler* chat = frame->Parts().chatHandler;
        // From the user list: the window comes up and the user types at once.
        chat->OpenPrivate(partner, ChatHandler::MODE_SHOW);
        ChatFrame* window = chat->FindPrivate(partner);
        ASSERT_NE(nullptr, window);
        EXPECT_TRUE(window->GetPanel()->GetInput() == wxWindow::FindFocus()) << "the entry has the keyboard at once";
        desktop->Type(" fancy a game");
        desktop->Key("Return");
        ChatTextCtrl* entry = window->GetPanel()->GetInput();
        PumpUntil([&] { return entry->GetHistory().size() == 1; }, 5s);
        ASSERT_EQ(1u, entry->GetHistory().size()) << "the entry holds '" << Text(entry) << "'";
        EXPECT_EQ("fancy a game", entry->GetHistory().back().utf8_string()) << "sent from the private window";
        EXPECT_FALSE(window->GetPanel()->GetTopBox()->GetValue()) << "the space ticked Top";
        EXPECT_EQ("hello all", Text(Input())) << "keys reached the main window's chat";
        EXPECT_TRUE(frame->Parts().communicationPanel->GetInput()->GetHistory().empty());

        // Back to the main window for the next one; the window closes.
        window->Close();
        frame->Raise();
        Input()->SetFocus();
        PumpUntil([&] { return desktop->Active() == main && Input()->HasFocus(); }, 5s);
        PumpEvents(10);
    }
}

// A private line shows its window without the keyboard; once the user gives
// the window the keyboard, what he types goes into its entry (not into
// whichever control the toolkit chose as the window came up: the Top box,
// which a space ticks, handing the keys on to the main window).
TEST_F(ChatFocus, APrivateLineShownWithoutTheKeyboardTakesKeysInItsEntryOnceGivenIt)
{
    REQUIRE_KEYBOARD();
    const Window main = MainWithKeyboardInChat();
    ASSERT_NE(0u, main);
    TheConfig().autoShowChat = true;
    ChatHandler* chat = frame->Parts().chatHandler;

    const char* const partners[] = {"dora", "emil", "fay"};
    for (const char* partner : partners) {
        SCOPED_TRACE(partner);
        ASSERT_TRUE(chat->ShowPrivate("where are you tonight", partner, "alice", CHAT_PRIVATE, 0));
        ChatFrame* window = chat->FindPrivate(partner);
        ASSERT_NE(nullptr, window);
        const Window shown = Managed(partner);
        ASSERT_NE(0u, shown);
        // What the manager did with the window, and the program read of it.
        ASSERT_TRUE(desktop->ManagerCaughtUp());
        ASSERT_TRUE(desktop->PingAnswered(shown, [] { PumpEvents(1); }));
        EXPECT_EQ(main, desktop->Active()) << "the line took the keyboard from the main window";

        window->Raise();
        PumpUntil([&] { return desktop->Active() == shown && window->IsActive(); }, 5s);
        ASSERT_TRUE(window->IsActive());
        desktop->Type("at north");
        desktop->Key("Return");
        ChatTextCtrl* entry = window->GetPanel()->GetInput();
        PumpUntil([&] { return entry->GetHistory().size() == 1; }, 5s);
        ASSERT_EQ(1u, entry->GetHistory().size()) << "the entry holds '" << Text(entry) << "'";
        EXPECT_EQ("at north", entry->GetHistory().back().utf8_string());
        EXPECT_FALSE(window->GetPanel()->GetTopBox()->GetValue()) << "the space ticked Top";
        EXPECT_EQ("", Text(Input())) << "keys reached the main window's chat";

        window->Close();
        frame->Raise();
        Input()->SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return desktop->Active() == main && Input()->HasFocus(); }, 5s));
        ASSERT_TRUE(desktop->PingAnswered(main, [] { PumpEvents(1); }));
    }
}

// The bidding box by keyboard: from the call grid Tab reaches each of the
// box's controls in turn and comes round to the grid, Shift+Tab goes back
// the same way, and an explanation typed into "Meaning:" goes with the call,
// alerted, when Return sends it.
TEST_F(ChatFocus, TabAndShiftTabReachEveryControlOfTheBiddingBox)
{
    REQUIRE_KEYBOARD();
    const Window main = MainWithKeyboardInChat();
    ASSERT_NE(0u, main);
    RecordingSender sender(*frame, core, *settings, clock);
    SouthToCall(1);
    ASSERT_TRUE(Box()->IsShown());
    const Window box = Managed(Box()->GetTitle().utf8_string());
    ASSERT_NE(0u, box);

    // The user clicks two clubs.
    BidPanel* cell = Box()->GetCell(21);
    ASSERT_NE(nullptr, cell);
    PumpEvents(20);
    const Desktop::Rect client = desktop->ClientRect(box);
    const wxPoint centre = Box()->ScreenToClient(cell->GetScreenRect().GetPosition()) + cell->GetSize() / 2;
    desktop->Click(client.x + centre.x, client.y + centre.y);
    PumpUntil([&] { return desktop->Active() == box && BoxFocus() == "grid"; }, 5s);
    ASSERT_EQ(box, desktop->Active());
    ASSERT_EQ("grid", BoxFocus());
    ASSERT_EQ(21, Box()->GetCurrentBid().GetCode());

    // Round and back without an explanation: OK and OK + Alert are enabled.
    for (const char* control : {"meaning", "ok", "alert", "grid"})
        EXPECT_EQ(control, KeyToBox("Tab", false)) << "Tab";
    for (const char* control : {"alert", "ok", "meaning", "grid"})
        EXPECT_EQ(control, KeyToBox("Tab", true)) << "Shift+Tab";

    // An explanation typed into the field: OK is off (an explained call goes
    // alerted), so Tab passes it by.
    ASSERT_EQ("meaning", KeyToBox("Tab", false));
    desktop->Type("strong");
    PumpUntil([&] { return Box()->GetExplanation()->GetValue() == "strong"; }, 5s);
    EXPECT_EQ("strong", Box()->GetExplanation()->GetValue().utf8_string());
    EXPECT_EQ(21, Box()->GetCurrentBid().GetCode()) << "the keys moved the call";
    EXPECT_EQ("alert", KeyToBox("Tab", false));
    EXPECT_EQ("grid", KeyToBox("Tab", false));
    EXPECT_EQ("alert", KeyToBox("Tab", true));
    EXPECT_EQ("meaning", KeyToBox("Tab", true));
    EXPECT_TRUE(sender.Frames().empty());
    Picture("biddingbox-meaning");

    // Return sends the call with its explanation, alerted.
    desktop->Key("Return");
    PumpUntil([&] { return !sender.Frames().empty(); }, 5s);
    ::Bid sent(21);
    sent.alerted = true;
    EXPECT_EQ((std::vector<std::string>{std::to_string(CLI_BID) + "|" + std::to_string(sent.GetCodeWithAlert()) +
                                        "|strong"}),
              sender.Frames());
    EXPECT_FALSE(Box()->IsShown());
    EXPECT_EQ("", Text(Input())) << "keys reached the table's chat";
}

// The windows besides the main window in which a user types a line: the
// rest of the line, typed after the turn to call has come, goes with its
// first half where the user aimed it, and nothing goes to the table.
TEST_F(ChatFocus, ALineTypedInAnotherWindowStaysThereWhenTheTurnToCallComes)
{
    REQUIRE_KEYBOARD();
    const Window main = MainWithKeyboardInChat();
    ASSERT_NE(0u, main);
    RecordingSender sender(*frame, core, *settings, clock);
    std::vector<std::string> entered;  // what the input window handed on

    struct Typing {
        wxTopLevelWindow* window = nullptr;
        ChatTextCtrl* entry = nullptr;
    };
    struct Case {
        const char* name;
        std::function<Typing()> open;
        std::vector<std::string> chat;     // chat frames sent
        std::vector<std::string> entered;  // lines the input window handed on
        bool boxAbove;                     // (an input window stays on top)
    };
    const Case cases[] = {
        {"private chat window",
         [&] {
             ChatHandler* chat = frame->Parts().chatHandler;
             chat->OpenPrivate("bob", ChatHandler::MODE_SHOW);
             ChatFrame* window = chat->FindPrivate("bob");
             return Typing{window, window ? window->GetPanel()->GetInput() : nullptr};
         },
         {"2|0|see you at eight|bob"},
         {},
         true},
        {"input window",
         [&] {
             auto* window = new InputFrame(frame, "Broadcast", "Text:");
             window->callback = [&](const wxString& text) { entered.push_back(text.utf8_string()); };
             window->Show();
             return Typing{window, window->entry};
         },
         {},
         {"see you at eight"},
         false},
    };

    int board = 0;
    for (const Case& c : cases) {
        // Timing decides what the turn's raise does and when: two boards.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(std::string(c.name) + ", board " + std::to_string(board + 1));
            sender.Clear();
            entered.clear();
            const Typing typing = c.open();
            ASSERT_NE(nullptr, typing.entry);
            const Window own = Managed(typing.window->GetTitle().utf8_string());
            ASSERT_NE(0u, own);
            ASSERT_TRUE(desktop->WaitActive(own));
            PumpUntil([&] { return typing.entry->HasFocus(); }, 5s);
            ASSERT_TRUE(typing.entry->HasFocus());
            desktop->Type("see you at");
            PumpUntil([&] { return typing.entry->GetValue() == "see you at"; }, 5s);
            ASSERT_EQ("see you at", Text(typing.entry));

            SouthToCall(++board);
            ASSERT_TRUE(Box()->IsShown());
            PumpEvents(20);
            desktop->Type(" eight");
            PumpUntil([&] { return typing.entry->GetValue() == "see you at eight"; }, 5s);
            EXPECT_EQ("see you at eight", Text(typing.entry));
            EXPECT_EQ(own, desktop->Active()) << "the keyboard left the window";
            if (round == 0)
                Picture(std::string("turn-") + c.name);
            desktop->Key("Return");
            PumpUntil([&] { return sender.Frames().size() + entered.size() > 0; }, 5s);
            PumpEvents(20);

            std::vector<std::string> chat;
            for (const std::string& sent : sender.Frames())
                if (sent.rfind("2|", 0) == 0)
                    chat.push_back(sent);
            EXPECT_EQ(c.chat, chat);
            EXPECT_EQ(c.entered, entered);
            EXPECT_EQ("", Text(Input())) << "keys reached the table's chat";
            EXPECT_TRUE(Box()->IsShown());
            const Window box = Managed(Box()->GetTitle().utf8_string());
            if (c.boxAbove) {
                EXPECT_TRUE(desktop->StackedAbove(box, own)) << "the bidding box came up behind";
            }

            // Back to the main window for the next board.
            // (An input window that sent its line is gone.)
            if (wxTopLevelWindows.Find(typing.window) && !wxTheApp->IsScheduledForDestruction(typing.window))
                typing.window->Close();
            frame->Parts().tableController->ShowBiddingBox(false);
            frame->Raise();
            Input()->SetFocus();
            PumpUntil([&] { return desktop->Active() == main && Input()->HasFocus(); }, 5s);
            PumpEvents(10);
        }
    }
}

}  // namespace
