// Keys stay in the window the user types in, on a desktop with a window
// manager (openbox on the test's own display), typed and clicked with real
// keys and clicks: a tick or a clear of "&Top" (by a click, a space or
// Return) leaves its window active and the keys where they were, in a
// private window in its message entry; a click on a window's background
// leaves the keyboard where it was (in a private window: its entry); the
// board results that come at the end of a board, and a tournament's
// information that comes after the user went on typing, show without taking
// the keys; a dialog he opened and closed gives the keyboard back to the
// window and the control he had it in; and the main window's chat and its
// "To:" box get nothing of it.
#include "support/clientframefixture.h"
#include "support/e2esetup.h"
#include "support/keysreached.h"
#include "support/managedesktop.h"
#include "support/recordingsender.h"
#include "controls/support/modaltesting.h"

#include "controls/chattextctrl.h"
#include "controls/messagedialog.h"
#include "controls/typedkeys.h"
#include "controls/richtextctrl.h"
#include "mainwindow/chatframe.h"
#include "mainwindow/chathandler.h"
#include "mainwindow/communicationpanel.h"
#include "mainwindow/menustate.h"
#include "mainwindow/satellitewindows.h"
#include "model/activityprocess.h"
#include "model/board.h"
#include "model/contact.h"
#include "model/boardstore.h"
#include "model/history.h"
#include "protocol/commandcodes.h"
#include "protocol/protocoltypes.h"
#include "protocol/servercommand.h"
#include "tournaments/boardresultframe.h"
#include "tournaments/competitionresultframe.h"
#include "tournaments/participantlistctrl.h"
#include "tournaments/tournamentcontroller.h"
#include "tournaments/tournamentdirectorframe.h"
#include "tournaments/tournamentinfoframe.h"
#include "user/contactlistctrl.h"
#include "user/contactsframe.h"
#include "user/optionsdialog.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/utils.h>

#include <functional>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using Window = Desktop::Window;

namespace {

// A picture of the screen (with TOLVENMARK_SCREENSHOT_DIR set), named after
// what it shows and the screen's size.
void Picture(const std::string& what)
{
    const wxSize screen = wxDisplay(0u).GetGeometry().GetSize();
    std::string name = what;
    std::replace(name.begin(), name.end(), ' ', '-');
    Screenshot(name + "-" + std::to_string(screen.x) + "x" + std::to_string(screen.y) + ".png");
}


const auto* const environment = ::testing::AddGlobalTestEnvironment(new ManagedDesktop);

const char* const MAIN_DRAFT = "main draft";
const char* const TARGET = "gina";

class KeysStay : public DesktopChatTest {
protected:
    void TearDown() override
    {
        PumpEvents();
        DesktopChatTest::TearDown();
    }

    ChatTextCtrl* Input() const { return frame->Parts().communicationPanel->GetInput(); }
    wxComboBox* To() const { return frame->Parts().communicationPanel->GetTargetBox(); }
    static std::string Text(wxTextEntry* entry) { return entry->GetValue().utf8_string(); }

    // The main window active, a draft in its chat input with the keyboard
    // there and a chosen name in its "To:" box: what a stray key would change.
    Window MainWithDraft()
    {
        frame->Show();
        const Window main = Managed("Tolvenmark");
        To()->SetValue(TARGET);
        BackToMain(main);
        Input()->ChangeValue(MAIN_DRAFT);
        Input()->SetInsertionPointEnd();
        return main;
    }
    void BackToMain(Window main)
    {
        frame->Raise();
        Input()->SetFocus();
        PumpUntil([&] { return desktop->Active() == main && Input()->HasFocus(); }, 5s);
        ASSERT_TRUE(desktop->PingAnswered(main, [] { PumpEvents(1); }));
    }
    // Nothing reached the main window's chat.
    void ExpectMainUntouched() const
    {
        EXPECT_EQ(MAIN_DRAFT, Text(Input())) << "keys reached the main window's chat";
        EXPECT_EQ(TARGET, Text(To())) << "keys changed the \"To:\" box";
        EXPECT_TRUE(Input()->GetHistory().empty()) << "the main window sent a line";
    }

    // The desktop and the program have handled everything sent so far.
    static void CaughtUp(Window window)
    {
        ASSERT_TRUE(desktop->ManagerCaughtUp());
        ASSERT_TRUE(desktop->PingAnswered(window, [] { PumpEvents(1); }));
    }

    // A real click at the point of `control` (its own coordinates, as wx
    // counts them), in the window the desktop knows as `own`.
    static void ClickAt(Window own, wxWindow* control, const wxPoint& at)
    {
        wxWindow* top = wxGetTopLevelParent(control);
        const double scale = top->GetContentScaleFactor();
        const wxPoint inTop = top->ScreenToClient(control->ClientToScreen(at));
        const Desktop::Rect client = desktop->ClientRect(own);
        desktop->Click(client.x + static_cast<int>(inTop.x * scale), client.y + static_cast<int>(inTop.y * scale));
    }
    static void ClickOn(Window own, wxWindow* control)
    {
        ClickAt(own, control, wxPoint(control->GetClientSize().x / 2, control->GetClientSize().y / 2));
    }

    // The user clicks the window's title bar: it becomes the active one.
    static bool ClickTitleBar(Window own)
    {
        CaughtUp(own);
        const Desktop::Rect client = desktop->ClientRect(own);
        const Desktop::Extents frame = desktop->FrameExtents(own);
        desktop->Click(client.x + client.width / 2, client.y - frame.top / 2);
        return desktop->WaitActive(own);
    }

    // The satellite window opened as its command does, then made active by
    // the user's click on its title bar, the keyboard in it: its desktop
    // window, 0 where it did not get there.
    Window OpenAndClick(SatelliteFrame* window)
    {
        frame->ShowFrame(window, true, true);
        const Window own = Managed(window->GetTitle().utf8_string());
        if (!own || !ClickTitleBar(own))
            return 0;
        PumpUntil([&] { return wxWindow::FindFocus() && wxGetTopLevelParent(wxWindow::FindFocus()) == window; },
                  5s);
        CaughtUp(own);
        return own;
    }

    // The chat frames sent ("2|kind|text|to").
    static std::vector<std::string> ChatSent(const RecordingSender& sender)
    {
        std::vector<std::string> chat;
        for (const std::string& sent : sender.Frames())
            if (sent.rfind(std::to_string(CMD_CHAT) + "|", 0) == 0)
                chat.push_back(sent);
        return chat;
    }

    // Points of the window's background (the window itself, or a plain
    // panel or scrolled area) on a grid over its client area: where no
    // control lies.
    static std::vector<wxPoint> BackgroundPoints(wxTopLevelWindow* window)
    {
        std::vector<wxPoint> points;
        const wxSize size = window->GetClientSize();
        for (int y = 2; y < size.y; y += 6)
            for (int x = 2; x < size.x; x += 6) {
                const wxWindow* at = wxFindWindowAtPoint(window->ClientToScreen(wxPoint(x, y)));
                if (!at || wxGetTopLevelParent(const_cast<wxWindow*>(at)) != window)
                    continue;
                const wxClassInfo* kind = at->GetClassInfo();
                if (at == window || kind == wxCLASSINFO(wxPanel) || kind == wxCLASSINFO(wxScrolledWindow))
                    points.emplace_back(x, y);
            }
        return points;
    }

    // How the user ticks or clears a box: a click on it, or a key on it once
    // it has the keyboard (Tab, or a click the toolkit gave it to).
    struct Act {
        const char* name;
        const char* key;  // null: a click
    };
    static std::vector<Act> Acts() { return {{"click", nullptr}, {"space", "space"}, {"Return", "Return"}}; }
    static void TickAs(const Act& act, Window own, wxCheckBox* box)
    {
        const bool was = box->GetValue();
        if (act.key) {
            box->SetFocus();
            PumpUntil([&] { return box->HasFocus(); }, 5s);
            ASSERT_TRUE(box->HasFocus());
            desktop->Key(act.key);
        } else {
            ClickOn(own, box);
        }
        PumpUntil([&] { return box->GetValue() != was; }, 5s);
        ASSERT_NE(was, box->GetValue()) << "the " << act.name << " did not tick the box";
        CaughtUp(own);
    }
};



// A private window: Top ticked and cleared by a click, a space and Return,
// the user typing on before and after: each line goes to the partner from
// the window, which stays active; nothing reaches the main window.
TEST_F(KeysStay, TickingTopInAPrivateWindowKeepsTheKeysInItsEntry)
{
    REQUIRE_KEYBOARD();
    const Window main = MainWithDraft();
    ASSERT_NE(0u, main);
    RecordingSender sender(*frame, core, *settings, clock);
    ChatHandler* chat = frame->Parts().chatHandler;
    chat->OpenPrivate("erin", ChatHandler::MODE_SHOW);
    ChatFrame* window = chat->FindPrivate("erin");
    ASSERT_NE(nullptr, window);
    const Window own = Managed("erin");
    ASSERT_TRUE(desktop->WaitActive(own));
    ChatTextCtrl* entry = window->GetPanel()->GetInput();
    wxCheckBox* top = window->GetPanel()->GetTopBox();
    PumpUntil([&] { return entry->HasFocus(); }, 5s);

    int round = 0;
    for (const Act& act : Acts()) {
        for (const bool on : {true, false}) {
            SCOPED_TRACE(std::string(act.name) + (on ? ", ticked" : ", cleared"));
            sender.Clear();
            const std::string words[] = {"abc" + std::to_string(round), "def" + std::to_string(round)};
            ++round;
            desktop->Type(words[0]);
            PumpUntil([&] { return Text(entry) == words[0]; }, 5s);
            ASSERT_EQ(words[0], Text(entry));
            TickAs(act, own, top);
            EXPECT_EQ(on, top->GetValue());
            EXPECT_EQ(own, desktop->Active()) << "the tick made another window active";
            if (round == 1)
                Picture("private-top-ticked");

            desktop->Type(" " + words[1]);
            desktop->Key("Return");
            PumpUntil([&] { return !ChatSent(sender).empty(); }, 5s);
            // The Return's work done: the line sent and the entry cleared.
            PumpUntil([&] { return Text(entry).empty(); }, 5s);
            EXPECT_EQ((std::vector<std::string>{std::to_string(CMD_CHAT) + "|" + std::to_string(CHAT_PRIVATE) +
                                                "|" + words[0] + " " + words[1] + "|erin"}),
                      ChatSent(sender));
            EXPECT_EQ("", Text(entry));
            EXPECT_EQ(on, top->GetValue()) << "a key changed the box again";
            EXPECT_EQ(own, desktop->Active());
            ExpectMainUntouched();
        }
    }
}

// Every satellite window with a "&Top" box: ticked and cleared by a click,
// a space and Return, the window stays active, the keyboard where it was
// (a click does not take it), and typing on reaches nothing of the main
// window.
TEST_F(KeysStay, TickingTopInASatelliteWindowLeavesItActive)
{
    REQUIRE_KEYBOARD();
    const Window main = MainWithDraft();
    ASSERT_NE(0u, main);
    const MainWindowParts& parts = frame->Parts();
    std::vector<SatelliteFrame*> windows = {parts.tablesFrame, frame->Satellites().BoardResults(),
                                            parts.competitionResultFrame, frame->Satellites().DirectorTools(),
                                            parts.contactsFrame};
    for (SatelliteFrame* window : windows) {
        ASSERT_NE(nullptr, window);
        SCOPED_TRACE(window->GetName().utf8_string());
        wxCheckBox* top = window->GetTopCheckBox();
        ASSERT_NE(nullptr, top);
        const Window own = OpenAndClick(window);
        ASSERT_NE(0u, own);
        for (const Act& act : Acts()) {
            for (const bool on : {true, false}) {
                SCOPED_TRACE(std::string(act.name) + (on ? ", ticked" : ", cleared"));
                wxWindow* before = wxWindow::FindFocus();
                TickAs(act, own, top);
                EXPECT_EQ(on, top->GetValue());
                EXPECT_EQ(on, window->HasFlag(wxFRAME_FLOAT_ON_PARENT));
                EXPECT_EQ(own, desktop->Active()) << "the tick made another window active";
                if (!act.key) {
                    EXPECT_EQ(before, wxWindow::FindFocus()) << "the click moved the keyboard";
                } else {
                    EXPECT_EQ(top, wxWindow::FindFocus());
                }
                desktop->Type("xyz");
                CaughtUp(own);
                ExpectMainUntouched();
                EXPECT_EQ(on, top->GetValue());
            }
        }
        window->Hide();
        BackToMain(main);
    }
}

// A modal dialog the user opens from a window, by a key or a click on one of
// its controls, and closes (Escape, or a click on a button): once it is gone
// the window is the active one again, with the keyboard on the control that
// had it, and what he types next goes there: none of it reaches the main
// window's chat from Contacts, and a line typed on in the main window's
// chat goes out whole. Contacts is a tool window, which the desktop passes
// over when it picks a window for the keyboard itself.
TEST_F(KeysStay, ADialogTheUserClosesGivesTheKeyboardBackWhereHeWas)
{
    REQUIRE_KEYBOARD();
    const Window main = MainWithDraft();
    ASSERT_NE(0u, main);
    RecordingSender sender(*frame, core, *settings, clock);
    ContactsFrame* contacts = frame->Parts().contactsFrame;
    ASSERT_NE(nullptr, contacts);
    contacts->OnContactReceived(Contact("erin"));
    ContactListCtrl* list = contacts->GetList();
    ASSERT_GE(list->FindContact("erin"), 0);

    // The user's window, where he had the keyboard: Contacts opened by its
    // key, erin chosen; or the main window, its chat holding a draft.
    const auto openContacts = [&]() -> wxTopLevelWindow* {
        frame->GetMenuBar()->Enable(MENU_CONTACTS, true);
        desktop->Key("F9");
        if (!PumpUntil([&] { return contacts->IsShown(); }, 5s))
            return nullptr;
        const Window own = Managed(contacts->GetTitle().utf8_string());
        if (!own || !desktop->WaitActive(own))
            return nullptr;
        list->SetItemState(list->FindContact("erin"), wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                           wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        return contacts;
    };
    const auto inMain = [&]() -> wxTopLevelWindow* {
        frame->GetMenuBar()->Enable(MENU_OPTIONS, true);
        return frame;
    };
    // How he opens the dialog: Return on a button he gave the keyboard, a
    // click on a button, a shortcut.
    const auto returnOn = [&](int id) {
        return [&, id](Window) {
            wxWindow* button = contacts->FindWindow(id);
            button->SetFocus();
            PumpUntil([&] { return button->HasFocus(); }, 5s);
            desktop->Key("Return");
        };
    };
    const auto clickOn = [&](int id) { return [&, id](Window own) { ClickOn(own, contacts->FindWindow(id)); }; };
    const auto shortcut = [&](const char* key) { return [key](Window) { desktop->Key(key, true); }; };
    // How he closes it.
    const auto escape = [](Window, wxDialog*) { desktop->Key("Escape"); };
    const auto clickButton = [&](int id) {
        return [&, id](Window own, wxDialog* dialog) { ClickOn(own, dialog->FindWindow(id)); };
    };
    struct Case {
        const char* name;
        std::function<wxTopLevelWindow*()> window;
        std::function<void(Window)> open;
        std::function<void(Window, wxDialog*)> close;
    };
    const Case cases[] = {
        {"Contacts' Add contact, cancelled by Escape", openContacts, returnOn(ContactsFrame::ID_ADD), escape},
        {"Contacts' remove contact?, answered No by a click", openContacts, clickOn(ContactsFrame::ID_REMOVE),
         clickButton(MessageDialog::ID_NO)},
        {"Contacts' contact dialog, cancelled by Escape", openContacts, clickOn(ContactsFrame::ID_EDIT), escape},
        {"the main window's Options, cancelled by a click", inMain, shortcut("comma"),
         clickButton(OptionsDialog::ID_CANCEL)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sender.Clear();
        wxTopLevelWindow* window = c.window();
        ASSERT_NE(nullptr, window);
        const Window own = Managed(window->GetTitle().utf8_string());
        ASSERT_TRUE(desktop->WaitActive(own));
        CaughtUp(own);

        wxWindow* had = nullptr;
        ModalScript script;
        script.Expect([&](wxDialog* dialog) {
            // Where the keys were in his window as the dialog came.
            had = ControlTakingKeysOf(window);
            const Window shown = Managed(dialog->GetTitle().utf8_string());
            ASSERT_NE(0u, shown) << "the dialog did not come on the screen";
            ASSERT_TRUE(desktop->WaitActive(shown)) << "the dialog did not take the keyboard";
            CaughtUp(shown);
            c.close(shown, dialog);
            PumpUntil([&] { return !dialog->IsModal(); }, 5s);
        });
        c.open(own);
        ASSERT_TRUE(PumpUntil([&] { return script.Shown() == 1; }, 5s)) << "no dialog opened";
        ASSERT_NE(nullptr, had);
        EXPECT_EQ(window, wxGetTopLevelParent(had));

        PumpUntil([&] { return desktop->Active() == own && wxWindow::FindFocus() == had; }, 5s);
        CaughtUp(own);
        EXPECT_EQ(own, desktop->Active()) << "the active window is '" << desktop->Title(desktop->Active()) << "'";
        EXPECT_EQ(had, wxWindow::FindFocus())
            << "the keyboard is on '" << (wxWindow::FindFocus() ? wxWindow::FindFocus()->GetName() : wxString("none"))
            << "'";

        KeysReached reached;
        window->Bind(wxEVT_CHAR_HOOK, &KeysReached::OnKey, &reached);
        desktop->Type("xy");
        CaughtUp(main);
        CaughtUp(own);
        window->Unbind(wxEVT_CHAR_HOOK, &KeysReached::OnKey, &reached);
        EXPECT_EQ("XY", reached.letters) << "the keys did not reach the window";
        if (window == frame) {
            desktop->Key("Return");
            PumpUntil([&] { return !ChatSent(sender).empty(); }, 5s);
            const std::vector<std::string> sent = ChatSent(sender);
            ASSERT_EQ(1u, sent.size()) << "the line was not sent; the chat holds '" << Text(Input()) << "'";
            EXPECT_NE(std::string::npos, sent[0].find(std::string("|") + MAIN_DRAFT + "xy|")) << sent[0];
        } else {
            ExpectMainUntouched();
            EXPECT_EQ(std::vector<std::string>{}, ChatSent(sender));
            window->Hide();
        }
        BackToMain(main);
        Input()->ChangeValue(MAIN_DRAFT);
        Input()->SetInsertionPointEnd();
    }
}

// Clicks on the blank parts of a private window (its margins, the strip
// above the entry) leave the keys in its entry; clicks on the background of
// the contacts, director and tables windows leave the keyboard where it
// was: a space typed next ticks nothing and presses no button.
TEST_F(KeysStay, AClickOnAWindowsBackgroundLeavesTheKeyboardWhereItWas)
{
    REQUIRE_KEYBOARD();
    const Window main = MainWithDraft();
    ASSERT_NE(0u, main);
    ChatHandler* chat = frame->Parts().chatHandler;
    chat->OpenPrivate("erin", ChatHandler::MODE_SHOW);
    ChatFrame* privateWindow = chat->FindPrivate("erin");
    ASSERT_NE(nullptr, privateWindow);
    const Window own = Managed("erin");
    ASSERT_TRUE(desktop->WaitActive(own));
    CaughtUp(own);
    {
        SCOPED_TRACE("private window");
        ChatTextCtrl* entry = privateWindow->GetPanel()->GetInput();
        const wxSize size = privateWindow->GetClientSize();
        const wxRect input = entry->GetScreenRect();
        const wxPoint inputTop = privateWindow->ScreenToClient(input.GetPosition());
        const struct {
            const char* where;
            wxPoint at;
        } blanks[] = {
            {"left margin", {2, size.y / 2}},
            {"right margin", {size.x - 2, size.y / 2}},
            {"bottom margin", {size.x / 2, size.y - 2}},
            {"above the entry", {inputTop.x + input.width / 2, inputTop.y - 3}},
            {"top margin", {size.x / 2, 2}},
        };
        // The keyboard away from the entry first, as the user may have put it.
        privateWindow->GetPanel()->GetOutput()->SetFocus();
        for (const auto& blank : blanks) {
            SCOPED_TRACE(blank.where);
            entry->Clear();
            ClickAt(own, privateWindow, blank.at);
            CaughtUp(own);
            desktop->Type("x y");
            PumpUntil([&] { return Text(entry) == "x y"; }, 5s);
            EXPECT_EQ("x y", Text(entry));
            EXPECT_FALSE(privateWindow->GetPanel()->GetTopBox()->GetValue()) << "the space ticked Top";
            EXPECT_EQ(own, desktop->Active());
        }
        privateWindow->Close();
        BackToMain(main);
    }

    const MainWindowParts& parts = frame->Parts();
    for (SatelliteFrame* window : std::vector<SatelliteFrame*>{parts.contactsFrame,
                                                               frame->Satellites().DirectorTools(),
                                                               parts.tablesFrame}) {
        ASSERT_NE(nullptr, window);
        SCOPED_TRACE(window->GetName().utf8_string());
        const Window shown = OpenAndClick(window);
        ASSERT_NE(0u, shown);
        const std::vector<wxPoint> points = BackgroundPoints(window);
        ASSERT_FALSE(points.empty()) << "no background to click";
        // The first, the last and one between.
        for (const wxPoint& at : {points.front(), points[points.size() / 2], points.back()}) {
            SCOPED_TRACE(std::to_string(at.x) + "," + std::to_string(at.y));
            wxWindow* before = wxWindow::FindFocus();
            ClickAt(shown, window, at);
            CaughtUp(shown);
            EXPECT_EQ(before, wxWindow::FindFocus()) << "the click moved the keyboard to '"
                                                     << (wxWindow::FindFocus() ? wxWindow::FindFocus()->GetName()
                                                                               : wxString("none"))
                                                     << "'";
            EXPECT_EQ(shown, desktop->Active());
        }
        window->Hide();
        BackToMain(main);
    }
}

// The board results come by themselves at the end of a board while the user
// types a line, in the main window's chat or in a private window: the rest
// of the line and its Return go where the first half went, the line is
// sent, and the window he types in stays active.
TEST_F(KeysStay, BoardResultsAtTheEndOfABoardLeaveTheKeysWhereTheUserTypes)
{
    REQUIRE_KEYBOARD();
    const Window main = MainWithDraft();
    ASSERT_NE(0u, main);
    RecordingSender sender(*frame, core, *settings, clock);
    struct Typing {
        Window window = 0;
        ChatTextCtrl* entry = nullptr;
    };
    struct Case {
        const char* name;
        std::function<Typing()> open;
        std::string kindAndTo;  // how the line goes out: "kind|", "|to"
    };
    const std::string privateKind = std::to_string(CHAT_PRIVATE);
    const Case cases[] = {
        {"main chat",
         [&] {
             Input()->Clear();
             return Typing{main, Input()};
         },
         ""},
        {"private window",
         [&] {
             ChatHandler* chat = frame->Parts().chatHandler;
             chat->OpenPrivate("erin", ChatHandler::MODE_SHOW);
             ChatFrame* window = chat->FindPrivate("erin");
             return Typing{Managed("erin"), window ? window->GetPanel()->GetInput() : nullptr};
         },
         privateKind + "|we lost one again|erin"},
    };
    int boardId = 40;
    for (const Case& c : cases) {
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(std::string(c.name) + ", round " + std::to_string(round));
            sender.Clear();
            const Typing typing = c.open();
            ASSERT_NE(nullptr, typing.entry);
            ASSERT_TRUE(desktop->WaitActive(typing.window));
            PumpUntil([&] { return typing.entry->HasFocus(); }, 5s);
            CaughtUp(typing.window);
            desktop->Type("we lost");
            PumpUntil([&] { return Text(typing.entry) == "we lost"; }, 5s);
            ASSERT_EQ("we lost", Text(typing.entry));

            std::shared_ptr<CBoard> board = core.GetActivityProcess()->GetBoards()->CreateBoard(++boardId);
            board->number = boardId - 40;
            CHistory& game = *board->GetOrCreateHistory(1);
            frame->GetRoutes()->results.UpdateHistoryResult(game, false);
            BoardResultFrame* results = frame->Satellites().BoardResults();
            ASSERT_TRUE(results->IsShown());
            const Window shown = Managed(results->GetTitle().utf8_string());
            ASSERT_NE(0u, shown);
            if (round == 0)
                Picture("board-results-" + std::string(c.name));
            desktop->Type(" one again");
            desktop->Key("Return");
            PumpUntil([&] { return !ChatSent(sender).empty(); }, 5s);
            CaughtUp(typing.window);
            const std::vector<std::string> sent = ChatSent(sender);
            ASSERT_EQ(1u, sent.size()) << "the line was not sent; the entry holds '" << Text(typing.entry) << "'";
            if (c.kindAndTo.empty()) {
                EXPECT_NE(std::string::npos, sent[0].find("|we lost one again|")) << sent[0];
            } else {
                EXPECT_EQ(std::to_string(CMD_CHAT) + "|" + c.kindAndTo, sent[0]);
            }
            EXPECT_EQ("", Text(typing.entry));
            EXPECT_EQ(typing.window, desktop->Active()) << "the results took the keyboard";
            EXPECT_TRUE(desktop->StackedAbove(shown, main)) << "the results stayed under the main window";

            results->Hide();
            if (typing.window != main)
                frame->Parts().chatHandler->FindPrivate("erin")->Close();
            BackToMain(main);
        }
    }
    frame->Satellites().BoardResults()->Clear();
}

// Tournament information asked for, then the user goes on typing in the
// chat before the server answers: the window shows without the keyboard and
// the rest of the line goes to the chat. Answered before the user did
// anything, it takes the keyboard, on a control no key makes pay or open a
// page.
TEST_F(KeysStay, LateTournamentInformationLeavesTheKeysInTheChat)
{
    REQUIRE_KEYBOARD();
    const Window main = MainWithDraft();
    ASSERT_NE(0u, main);
    RecordingSender sender(*frame, core, *settings, clock);
    TournamentController* controller = frame->Parts().tournamentController;
    ASSERT_NE(nullptr, controller);
    Input()->Clear();

    // Late: the user types between the request and the answer.
    controller->showInfo(7);
    const int asked = sender.sender.GetAwaitedSequence();
    ASSERT_TRUE(sender.sender.IsWaitingForReply());
    desktop->Type("see you");
    PumpUntil([&] { return Text(Input()) == "see you"; }, 5s);
    sender.sender.HandleAck(asked);
    TournamentInfoFrame* info = controller->findInfoFrame(7);
    ASSERT_NE(nullptr, info);
    ASSERT_TRUE(info->IsShown());
    const Window shown = Managed(info->GetTitle().utf8_string());
    ASSERT_NE(0u, shown);
    desktop->Type(" at eight");
    desktop->Key("Return");
    PumpUntil([&] { return !ChatSent(sender).empty(); }, 5s);
    CaughtUp(main);
    const std::vector<std::string> sent = ChatSent(sender);
    ASSERT_EQ(1u, sent.size()) << "the line was not sent; the chat holds '" << Text(Input()) << "'";
    EXPECT_NE(std::string::npos, sent[0].find("|see you at eight|")) << sent[0];
    EXPECT_EQ(main, desktop->Active()) << "the information took the keyboard";
    info->Hide();
    BackToMain(main);

    // At once: the window takes the keyboard, on the participant list.
    controller->showInfo(8);
    sender.sender.HandleAck(sender.sender.GetAwaitedSequence());
    TournamentInfoFrame* second = controller->findInfoFrame(8);
    ASSERT_NE(nullptr, second);
    const Window secondShown = Managed(second->GetTitle().utf8_string());
    ASSERT_TRUE(desktop->WaitActive(secondShown));
    PumpUntil([&] { return wxWindow::FindFocus() && wxGetTopLevelParent(wxWindow::FindFocus()) == second; }, 5s);
    CaughtUp(secondShown);
    EXPECT_EQ(second->GetParticipantList(), wxWindow::FindFocus())
        << "the first focus is '" << (wxWindow::FindFocus() ? wxWindow::FindFocus()->GetName() : wxString("none"))
        << "' (" << (wxWindow::FindFocus() ? wxWindow::FindFocus()->GetId() : 0) << ")";
    second->Hide();
    BackToMain(main);
}

}  // namespace
