// The chat input and the keyboard on a desktop with a window manager
// (openbox on the test's own display), typed into with real key events: a
// line half typed when the bidding box comes up keeps what was typed and
// what follows, in order; the keys typed while a private chat window opens
// go into that window's entry, never to the main window's chat.
#include "support/clientframefixture.h"
#include "support/managedesktop.h"

#include "controls/chattextctrl.h"
#include "mainwindow/chatframe.h"
#include "mainwindow/chathandler.h"
#include "mainwindow/communicationpanel.h"
#include "table/biddingboxframe.h"
#include "table/tablecontroller.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/display.h>

#include <string>

using namespace std::chrono_literals;
using Window = Desktop::Window;

namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ManagedDesktop);

#define REQUIRE_KEYBOARD()                                             \
    do {                                                               \
        REQUIRE_DESKTOP();                                             \
        if (!desktop->CanType())                                       \
            GTEST_SKIP() << "the display has no test extension (keys)"; \
    } while (false)

class ChatFocus : public ClientFrameTest {
protected:
    void BeforeSettings(ConfigEnvironment& environment) override
    {
        environment.displaySize = wxDisplay(0u).GetGeometry().GetSize();
    }
    void SetUp() override
    {
        ClientFrameTest::SetUp();
        core.user.userName = "alice";
        core.user.state = 4;
        core.user.chair = Chair(Chair::SOUTH);
        frame->Parts().communicationPanel->SetConnected(true);
    }
    void TearDown() override
    {
        PumpEvents();
        ClientFrameTest::TearDown();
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

}  // namespace
