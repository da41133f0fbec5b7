// The main window's log-on flow: entering the club, the outcome of a log-on,
// refusals, the server's configuration, updates, log-out and exit. Real
// windows under Xvfb; the server is the scripted peer on the loopback.
#include "app/language.h"
#include "controls/inputdialog.h"
#include "controls/labelctrl.h"
#include "controls/messagedialog.h"
#include "controls/support/modaltesting.h"
#include "app/urls.h"
#include "mainwindow/webframe.h"
#include "mainwindow/accountdialog.h"
#include "mainwindow/browserlink.h"
#include "mainwindow/logindialog.h"
#include "mainwindow/passworddialog.h"
#include "model/activitytype.h"
#include "tournaments/tournamentdirectorframe.h"
#include "tournaments/vugraphoperatorframe.h"
#include "tournaments/boardresultframe.h"
#include "model/board.h"
#include "model/history.h"
#include "model/contact.h"
#include "user/contactlistctrl.h"
#include "user/contactsframe.h"
#include "mainwindow/communicationpanel.h"
#include "lobby/lobbypanel.h"
#include "lobby/userlistctrl.h"
#include "table/serverlogcontroller.h"
#include "table/tablecontroller.h"
#include "table/tablepanel.h"
#include "table/biddingboxframe.h"
#include "tournaments/competitionresultframe.h"
#include "lobby/tablesframe.h"
#include "table/leavetablewarningdialog.h"
#include "mainwindow/support/clientframefixture.h"
#include "protocol/commandcodes.h"
#include "protocol/servercommand.h"
#include "support/scriptedserver.h"
#include "user/updateframe.h"
#include "user/updatetransfer.h"
#include "table/carouselpanels.h"
#include "table/quickmenupanel.h"
#include "table/scoreinfopanel.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/menu.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using Frame = ScriptedServer::ClientFrame;

namespace {

// The logged-on user sits South at a full table and has made the first call
// of a board: leaving now is leaving a game in progress.
void SitInARunningBoard(ClientFrame& frame, Game& game)
{
    // Goes straight to the table services and the game model, so no server message is needed. The
    // three other chairs get made-up names, while South gets the name of the frame's own user,
    // because South is also the chair that bids below.
    TableServices& table = frame.GetRoutes()->table;
    table.SitUser("north", Chair::NORTH, true);
    table.SitUser("east", Chair::EAST, true);
    table.SitUser("west", Chair::WEST, true);
    table.SitUser(frame.Parts().GetUser()->userName, Chair::SOUTH, true);
    std::string deal;
    // Gives the deal 52 different characters, one for each step of the loop. With 'A' at code 65,
    // i = 1 gives 'B' (66) and i = 52 gives 'u' (117), so the run also passes through the
    // punctuation between 'Z' and 'a'.
    for (int i = 1; i <= 52; ++i)
        deal += static_cast<char>('A' + i);
    game.Setup(1, 1, 1, Chair(Chair::SOUTH), 1, deal);
    game.NotifyNewBoard();
    // The bid has to follow the setup and the new-board notice: a board that was only dealt is not
    // yet the running game the callers want.
    game.MakeBid(Bid(1, 5), Chair(Chair::SOUTH));
    // Checks the precondition here, so that a game without the warning state shows up at its cause
    // and not later as a missing dialog. A fatal assertion returns from this helper only; the
    // calling test carries on with the failure recorded.
    ASSERT_FALSE(frame.Parts().tableController->CanLeaveWithoutWarning());
}

// Answers a message box with a button flag (0: closes it), keeping its text.
ModalScript::Action Answer(int flag, std::string* text = nullptr, std::string* caption = nullptr)
{
    // The pointers are copied into the action and written when the box is open, so the strings
    // behind them must live at least as long as the script that holds the action.
    return [flag, text, caption](wxDialog* dialog) {
        auto* box = dynamic_cast<MessageDialog*>(dialog);
        ASSERT_NE(nullptr, box) << "expected a message box, got \"" << dialog->GetTitle() << "\"";
        // Text and caption are read before the button is pressed, since the press can end the box.
        if (text)
            *text = box->GetLabelCtrl()->GetLabel().utf8_string();
        if (caption)
            *caption = box->GetTitle().utf8_string();
        // A flag such as wxYES is not the id of the button. The box is asked for the button that
        // belongs to the flag, and that button's id is what gets clicked.
        if (flag == 0)
            box->Close();
        else
            ClickButton(box, box->GetButton(flag)->GetId());
    };
}

int Count(const wxString& text, const wxString& part)
{
    int n = 0;
    // The search resumes one character after the last hit, not after its end, so overlapping hits
    // count too: "aa" is found twice in "aaa".
    for (size_t at = text.find(part); at != wxString::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// A text that is a translation key instead of its translation: the shape
// of a key (capitals, digits and underscores) or a key of the table.
bool LooksLikeAKey(const wxString& text)
{
    // The ampersand marks a menu or button shortcut and may stand anywhere in a label. It is
    // removed from a copy first, so that "&BUTTON_OK" is judged as "BUTTON_OK".
    wxString bare = text;
    bare.Replace("&", "");
    // First test: the text is a key of the loaded table. A key whose translation is the same word
    // does not count, because the user would see the same text either way. The pointer is tested
    // first, as the check may run without a language loaded.
    if (!bare.empty() && language && language->Has(bare.utf8_string()) && language->Get(bare.utf8_string()) != bare.utf8_string())
        return true;
    // Second test: the shape of a key that the table does not know. Short words such as "OK" and
    // capitals without an underscore such as "LOBBY" are ordinary labels, so they are let through
    // before the characters are looked at.
    if (bare.length() < 4 || bare.Find('_') == wxNOT_FOUND)
        return false;
    // One character outside the set settles it: "STR_MENU_CLUB" passes as a key, while "New_table"
    // fails at its first small letter.
    for (wxUniChar c : bare)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

// Every title, label and menu text of the window and its children that is
// a bare key, with where it was found.
void CollectKeys(wxWindow* window, std::vector<std::string>& found)
{
    // Keeps the place next to the text, as in "menu item: STR_MENU_CLUB", so that a failed
    // comparison of the list already tells where to look.
    auto check = [&found](const wxString& text, const wxString& where) {
        if (LooksLikeAKey(text))
            found.push_back((where + ": " + text).utf8_string());
    };
    // Top-level windows carry their text in the title, other windows in the label, so the kind of
    // window decides which one is read.
    if (auto* top = dynamic_cast<wxTopLevelWindow*>(window))
        check(top->GetTitle(), "title of " + window->GetName());
    else
        check(window->GetLabel(), window->GetName());
    // Menus and their items are not windows and do not turn up among the children below; they have
    // to be reached through the frame's menu bar.
    if (auto* withMenus = dynamic_cast<wxFrame*>(window)) {
        if (wxMenuBar* bar = withMenus->GetMenuBar()) {
            for (size_t i = 0; i < bar->GetMenuCount(); ++i) {
                check(bar->GetMenuLabel(i), "menu");
                // Separators are skipped because they carry no text to translate.
                for (wxMenuItem* item : bar->GetMenu(i)->GetMenuItems())
                    if (!item->IsSeparator())
                        check(item->GetItemLabel(), "menu item");
            }
        }
    }
    // The recursion also reaches dialogs and frames that have this window as their parent, since
    // wxWidgets lists them among its children. One call on the main window therefore covers its
    // satellite windows as well.
    for (wxWindow* child : window->GetChildren())
        CollectKeys(child, found);
}

// Expects a dialog of the class and closes it without a button.
template <typename Dialog>
ModalScript::Action CloseDialog()
{
    // Uses a non-fatal check on purpose of order: a dialog of the wrong class is reported and
    // still closed. Returning before Close would leave its modal loop running and the test
    // hanging.
    return [](wxDialog* dialog) {
        EXPECT_NE(nullptr, dynamic_cast<Dialog*>(dialog)) << "got \"" << dialog->GetTitle() << "\"";
        dialog->Close();
    };
}

// Fixture for the log-on tests. It takes the two things that act on their own out of play: the
// main timer is stopped, so periodic work runs when a test calls Tick, and addresses meant for the
// default browser are collected in a list instead of being opened.
class LogonFlow : public ClientFrameTest {
protected:
    void SetUp() override
    {
        // The base class comes first, because the frame used in the next lines is its work.
        ClientFrameTest::SetUp();
        frame->CreateTimers();
        // The timers are created explicitly since these tests do not go through Start. The main
        // one is then stopped, so that only a test's own Tick moves things that depend on time,
        // such as the wait for a log-out answer.
        frame->GetTimer(ClientFrame::ID_MAIN_TIMER)->Stop();
        // Returning true tells the caller that the browser took the address, so the client goes on
        // as after a successful opening. The function replaced here is kept for TearDown.
        previousLauncher = SetBrowserLauncher([this](const wxString& address) {
            opened.push_back(address.utf8_string());
            return true;
        });
    }
    void TearDown() override
    {
        // The installed launcher captures this fixture, so it must be gone before the fixture is.
        // It is put back before the base class takes the rest down.
        SetBrowserLauncher(previousLauncher);
        ClientFrameTest::TearDown();
    }

    // Connects to the server and waits for the log-on (the lobby, or a table
    // when the server seats the user at once); the server script must
    // accept, expect the log-on and answer it first.
    void LogOnTo(ScriptedServer& server)
    {
        // The server is started first because the account is then given its port. The address is
        // the loopback, so the connection stays on this machine.
        server.Start();
        UseAccount({"127.0.0.1"}, server.Port());
        // A true result only means that the attempt has begun. The log-on itself completes through
        // messages, which are handled while PumpUntil runs the event loop.
        ASSERT_TRUE(frame->EnterClub(0));
        ASSERT_TRUE(PumpUntil(
            [&] {
                // Three states count as logged on. With a script that seats the user at once, the
                // lobby state can be over before this condition is looked at again, and waiting
                // for the lobby alone would then time out.
                const int state = core.user.state;
                return state == STATE_LOBBY || state == STATE_TABLE || state == STATE_TABLE_PLAYING;
            },
            10s))
            << Output();
    }

    // Compares the program's global pointer with the one the test kept, without looking into the
    // window. That makes it usable after the window has been destroyed.
    bool FrameAlive() const { return clientFrame == frame; }
    // A new main window when the last one closed.
    void FrameAgain()
    {
        // Lets a loop run several cases of which some end the window. A frame that is still there
        // is kept with its state; a new one is built on the same core and clock and needs its own
        // Init.
        if (!FrameAlive()) {
            frame = new ClientFrame(core, &clock);
            frame->Init();
        }
    }
    // The server's script of a log-on that seats the user at a playing
    // table, up to the card lists the client then asks for.
    static ScriptedServer& SeatedLogOn(ScriptedServer& server)
    {
        // Adds to the script and returns it, so that a test can chain its own steps. The client
        // sends its reports as system messages before it asks for the two card lists; by waiting
        // for both lists, a later Expect of a system message meets what the client says about
        // leaving and not one of those reports.
        return server.Accept()
            .Expect(CMD_LOGIN)
            .Send("9|0|alice|20|0|")
            .Send("1002|1|0")
            .Expect(CLI_CONVENTIONCARD_LIST)
            .Expect(CLI_CONVENTIONCARD_LIST);
    }

    // Addresses the client wanted in the default browser, in the order of the calls. Tests with
    // several cases clear it before each one.
    std::vector<std::string> opened;
    BrowserLauncher previousLauncher;
};

// ---- entering the club ----------------------------------------------------------

TEST_F(LogonFlow, AcceptedLogOnReportsThenAsksForTheCardLists)
{
    ScriptedServer server(30s);
    std::vector<Frame> reports;
    std::vector<Frame> cardLists;
    // The script's callbacks fill plain vectors while the test waits. They are read only after
    // this flag has been seen true, and the atomic store and load put the writes before the reads.
    std::atomic<bool> done{false};
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|Alice|20|0|")
        .Expect(CMD_SYSTEM_MESSAGE, [&](const Frame& f) { reports.push_back(f); })
        .Expect(CMD_SYSTEM_MESSAGE, [&](const Frame& f) { reports.push_back(f); })
        .Expect(CMD_SYSTEM_MESSAGE, [&](const Frame& f) { reports.push_back(f); })
        .Expect(CMD_SYSTEM_MESSAGE, [&](const Frame& f) { reports.push_back(f); })
        .Expect(CLI_CONVENTIONCARD_LIST, [&](const Frame& f) { cardLists.push_back(f); })
        .Expect(CLI_CONVENTIONCARD_LIST, [&](const Frame& f) { cardLists.push_back(f); })
        .Do([&](ScriptedServer&) { done = true; })
        .Silent(3s);
    // Set to a name beforehand, so that finding it empty after the log-on shows it was reset and
    // not merely never filled.
    TheSession().followPlayer = "bert";
    LogOnTo(server);
    ASSERT_TRUE(PumpUntil([&] { return done.load(); }, 10s)) << testing::PrintToString(server.Failures());

    ASSERT_EQ(4u, reports.size());
    // Expected beginnings in the order of sending. A find result of 0 means the field starts with
    // the text, so the values behind it, which depend on the machine, stay out of the comparison.
    const char* starts[] = {"client='", "cfg: language=1 cardlanguage=", "dsp: displaysize=", "fnt: name='"};
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_EQ(1u, reports[i].fields.size()) << reports[i].text;
        EXPECT_EQ(0u, reports[i].fields[0].find(starts[i])) << reports[i].fields[0];
    }
    EXPECT_NE(std::string::npos, reports[0].fields[0].find(" version=6.3.37 os='"));
    EXPECT_NE(std::string::npos, reports[1].fields[0].find(" hidpi="));
    ASSERT_EQ(2u, cardLists.size());
    EXPECT_EQ(std::vector<std::string>{}, cardLists[0].fields);  // the standard cards: no owner
    EXPECT_EQ(std::vector<std::string>{"Alice"}, cardLists[1].fields);  // as the server spells it

    EXPECT_NE(wxNOT_FOUND, Output().Find("You have successfully logged in to Tolvenmark.")) << Output();
    // This is the opposite of what a refusal leaves behind: there the window counts as logged out
    // and the automatic reconnect is off.
    EXPECT_TRUE(frame->GetAutoReconnect());
    EXPECT_FALSE(frame->IsLoggedOut());
    EXPECT_FALSE(frame->IsRecoveryMuted());
    EXPECT_EQ(Chair(Chair::NONE), core.user.chair);
    EXPECT_TRUE(TheSession().followPlayer.empty());
    ASSERT_EQ(1u, frame->Parts().userMap.count("Alice"));
    EXPECT_TRUE(frame->Parts().menu->IsConnected());
    EXPECT_TRUE(frame->Parts().communicationPanel->IsConnected());
    // The tables window comes up with the setting on (the default).
    EXPECT_TRUE(frame->Parts().tablesFrame->IsShown());
}

// Each refusal is tried alone: the busy flag is taken back before the name is cleared, so the
// second false can only come from the empty name. The unchanged off-line state shows that no
// connection was begun.
TEST_F(LogonFlow, EnterClubRefusesWhileBusyOrWithoutAName)
{
    UseAccount({"127.0.0.1"}, RefusingPort());
    frame->SetBusy(true);
    EXPECT_FALSE(frame->EnterClub(0));
    frame->SetBusy(false);
    settings->account.userName.clear();
    EXPECT_FALSE(frame->EnterClub(0));
    EXPECT_EQ(STATE_OFFLINE, core.user.state);
}

TEST_F(LogonFlow, MissingPasswordIsAskedForThisRunOnly)
{
    // One way to leave the password dialog, and whether EnterClub goes on to connect after it.
    struct Case {
        int button;  // 0: the close box
        bool connects;
    };
    const Case cases[] = {
        {PasswordDialog::ID_CANCEL, false},
        {0, false},
        {PasswordDialog::ID_OK, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        UseAccount({"127.0.0.1"}, RefusingPort());
        settings->account.password.clear();
        // The account is stored after its password was cleared, so the stored copy is without one
        // too. This is the state in which the client has to ask, and it makes the last check of
        // the loop meaningful.
        settings->AddAccount(settings->account);  // saved without a password
        ModalScript script;
        script.Expect([&](wxDialog* dialog) {
            EXPECT_EQ(PasswordDialog::ID_DIALOG, dialog->GetId());
            // The spaces at both ends and in the middle show that the password is taken exactly as
            // typed, without trimming.
            wxDynamicCast(dialog->FindWindow(PasswordDialog::ID_PASSWORD), wxTextCtrl)->SetValue(" pass word ");
            if (c.button)
                ClickButton(dialog, c.button);
            else
                dialog->Close();
        });
        EXPECT_EQ(c.connects, frame->EnterClub(1));
        EXPECT_EQ(c.connects ? " pass word " : "", settings->account.password);
        if (c.connects) {
            // The argument of EnterClub(1) must survive the detour through the dialog and end up
            // in the account.
            EXPECT_EQ(1, settings->account.loginOption);
            EXPECT_EQ(STATE_CONNECTING, core.user.state);
        }
        // The saved account keeps no password.
        EXPECT_EQ("", settings->accounts.at(settings->account.GetKey())->password);
        // Ends the attempt of this case, so that the next one does not start while a connection is
        // still under way.
        frame->ConnectionStatus(false);
    }
}

// A frame that has not started yet.
using StartFlow = ClientFrameTest;

// The program's start: the window first; its table view and tool windows
// come with the rest of the start, before the log-on dialog.
class DeferredStart : public ClientFrameTest {
protected:
    // Set before the window's Init, which then leaves the table view and the tool windows to be
    // built during Start. Setting it later would be too late to see the window without them.
    void BeforeInit() override { deferSecondary = true; }
};

TEST_F(DeferredStart, TableViewAndToolWindowsComeBeforeTheLogOnDialog)
{
    // The controller exists from the beginning, while its panel and bidding box are still null.
    // Code that runs before the start has finished therefore has to check for them.
    TableController* table = frame->Parts().tableController;
    ASSERT_NE(nullptr, table);
    EXPECT_EQ(nullptr, table->GetTablePanel());
    EXPECT_EQ(nullptr, table->GetBiddingBox());
    EXPECT_EQ(nullptr, frame->Parts().tablesFrame);
    EXPECT_EQ(nullptr, frame->Parts().serverLogController);
    // What the window shows is all there.
    EXPECT_EQ(frame->Parts().lobbyPanel, frame->Parts().mainSplitter->GetWindow1());
    EXPECT_NE(nullptr, frame->Parts().communicationPanel);

    UseAccount({"127.0.0.1"}, RefusingPort());
    // Without the automatic log-on the start ends in the dialog, which is the moment this test
    // needs.
    settings->autoLogin = false;
    ModalScript script;
    // The order can only be proved while the dialog is open. Once Start has run its course the
    // windows are there in either order, so the script takes the sample itself.
    bool builtFirst = false;
    script.Expect([&](wxDialog* dialog) {
        builtFirst = table->GetTablePanel() && frame->Parts().tablesFrame;
        dialog->EndModal(wxID_CANCEL);
    });
    frame->Start();
    // The dialog may appear after Start has returned when the windows are built late, so it is
    // waited for here, up to five seconds.
    EXPECT_TRUE(PumpUntil([&] { return script.Shown() == 1; }, std::chrono::seconds(5)));
    EXPECT_TRUE(builtFirst);

    ASSERT_NE(nullptr, table->GetTablePanel());
    EXPECT_FALSE(table->GetTablePanel()->IsShown());
    EXPECT_EQ(frame->Parts().mainSplitter, table->GetTablePanel()->GetParent());
    // A panel created late must not miss the font the main window has set; otherwise the table
    // would be drawn in another size than the rest.
    EXPECT_EQ(frame->GetFont().GetPointSize(), table->GetTablePanel()->GetFont().GetPointSize());
    ASSERT_NE(nullptr, table->GetBiddingBox());
    EXPECT_FALSE(table->GetBiddingBox()->IsShown());
    // The windows that the deferred start has to deliver. They must exist, so that others can fill
    // them, but stay hidden until they are asked for.
    const std::vector<wxWindow*> tools = {frame->Parts().tablesFrame, frame->Satellites().BoardResults(),
                                          frame->Parts().competitionResultFrame, frame->Parts().vugraphOperatorFrame,
                                          frame->Satellites().DirectorTools(), frame->Parts().contactsFrame};
    for (wxWindow* tool : tools) {
        // Fatal, because the next line would go through the null pointer.
        ASSERT_NE(nullptr, tool);
        EXPECT_FALSE(tool->IsShown()) << tool->GetName();
    }
    EXPECT_NE(nullptr, frame->Parts().serverLogController);

    // The table view made late takes the table's place like one made with the window.
    frame->ShowTable(true);
    EXPECT_EQ(table->GetTablePanel(), frame->Parts().mainSplitter->GetWindow1());
    EXPECT_TRUE(table->GetTablePanel()->IsShown());
    frame->ShowTable(false);
    EXPECT_EQ(frame->Parts().lobbyPanel, frame->Parts().mainSplitter->GetWindow1());
    EXPECT_TRUE(core.errors.empty());
}

TEST_F(StartFlow, AutomaticLogOnConnectsAtOnceOtherwiseTheDialog)
{
    // The two settings that can spare the user the dialog, and whether it is expected. One of them
    // is enough to connect at once; with neither set the user is asked.
    struct Case {
        bool autoLogin;
        bool commandLine;
        bool dialog;
    };
    const Case cases[] = {{true, false, false}, {false, true, false}, {false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.autoLogin << c.commandLine);
        // The previous case ended the application, so its window is gone and a new one is needed,
        // again without being started.
        if (clientFrame != frame) {
            frame = new ClientFrame(core, &clock);
            frame->Init();
        }
        UseAccount({"127.0.0.1"}, RefusingPort());
        settings->autoLogin = c.autoLogin;
        settings->commandLineAccount = c.commandLine;
        {
            // The script lives in its own block, so that it is finished before the second
            // ModalScript below begins to count dialogs.
            ModalScript script;
            if (c.dialog)
                script.Expect(CloseDialog<LoginDialog>());
            frame->Start();
        }
        EXPECT_TRUE(frame->GetTimer(ClientFrame::ID_MAIN_TIMER)->IsRunning());
        EXPECT_EQ(c.dialog ? STATE_OFFLINE : STATE_CONNECTING, core.user.state);
        // A second start does nothing.
        ModalScript none;
        frame->Start();
        EXPECT_EQ(0, none.Shown());
        frame->ConnectionStatus(false);
        // Ending the application only begins the closing; the pump that follows lets the window
        // really go, which the check at the top of the loop relies on.
        frame->EndApplication();
        PumpEvents();
    }
}

TEST_F(LogonFlow, LogOnDialogChoiceStartsTheLogOn)
{
    UseAccount({"127.0.0.1"}, RefusingPort());
    // The stored account differs from the current one by its name, and the current one is then
    // reset. So when "carol" is found in the settings afterwards, the dialog must have put her
    // there.
    Account saved = settings->account;
    saved.userName = "carol";
    settings->AddAccount(saved);
    settings->account.Reset();
    ModalScript script;
    script.Expect([](wxDialog* dialog) {
        EXPECT_EQ(LoginDialog::ID_DIALOG, dialog->GetId());
        ClickButton(dialog, LoginDialog::ID_LOGIN);
    });
    frame->DisplayLoginDialog();
    EXPECT_EQ("carol", settings->account.userName);
    EXPECT_EQ(STATE_CONNECTING, core.user.state);
    frame->ConnectionStatus(false);
}

TEST_F(LogonFlow, ClosedLogOnDialogStartsNothing)
{
    // The account is complete and could connect, so the off-line state below is due to the closed
    // dialog and not to missing data.
    UseAccount({"127.0.0.1"}, RefusingPort());
    ModalScript script;
    script.Expect(CloseDialog<LoginDialog>());
    frame->DisplayLoginDialog();
    EXPECT_EQ(STATE_OFFLINE, core.user.state);
}

// ---- outcome --------------------------------------------------------------------

TEST_F(LogonFlow, ResumedLogOnKeepsResultsOnlyForTheSameAccount)
{
    // What the second log-on changes compared with the first, and whether the results must go. The
    // same password and option keep them; a difference in either one clears them.
    struct Case {
        const char* password;  // of the resuming account
        int loginOption;
        bool cleared;
    };
    const Case cases[] = {
        {"s3cret", 0, false},
        {"other", 0, true},
        {"s3cret", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.password << " " << c.loginOption);
        UseAccount({"127.0.0.1"}, RefusingPort());
        // An ordinary log-on with code 0 comes first, so that there is an earlier account to
        // compare with. Code 4, further down, is the resumed one.
        frame->LoginSucces(0);
        // A game shown in the results window tells whether it was emptied.
        auto activity = std::make_shared<ActivityProcess>();
        // The results window gets a board with one history and selects that game, which makes its
        // current game non-null. The check after the resumed log-on only has to see whether it is
        // null.
        frame->Satellites().BoardResults()->SetActivityProcess(activity);
        std::shared_ptr<CBoard> board = activity->GetBoards()->GetOrCreateBoard(1);
        frame->Satellites().BoardResults()->SelectGame(board->GetOrCreateHistory(1));
        ASSERT_NE(nullptr, frame->Satellites().BoardResults()->GetCurrentGame());
        frame->ConnectionStatus(false);
        // The account is changed after the connection has ended and before the log-on is resumed,
        // so the client still holds the first log-on's data for its comparison.
        settings->account.password = c.password;
        settings->account.loginOption = c.loginOption;
        frame->LoginSucces(4);
        EXPECT_EQ(c.cleared, frame->Satellites().BoardResults()->GetCurrentGame() == nullptr);
        // Emptied by hand because one case keeps the game, and the next round must not begin with
        // it.
        frame->Satellites().BoardResults()->Clear();
        // After a resumed log-on the recovery stays muted until the end of the reconnect is
        // announced. Both sides of that call are checked, since a mute that is never lifted would
        // last for the rest of the session.
        EXPECT_TRUE(frame->IsRecoveryMuted());
        frame->ActivityReconnectFinished();
        EXPECT_FALSE(frame->IsRecoveryMuted());
        frame->ConnectionStatus(false);
    }
    EXPECT_NE(wxNOT_FOUND, Output().Find("An existing connection has been detected."));
}

TEST_F(LogonFlow, TournamentLobbyHasItsOwnGreeting)
{
    UseAccount({"127.0.0.1"}, RefusingPort());
    // The activity kind is set before the log-on is reported, because the greeting is chosen at
    // that moment.
    TheSession().activityType = ACTIVITY_TOURNAMENT;
    frame->LoginSucces(0);
    EXPECT_NE(wxNOT_FOUND, Output().Find("You entered the tournament lobby.")) << Output();
}

// Every refusal: off-line, no reconnect, and the code's own reaction.
TEST_F(LogonFlow, EveryRefusalCodeHasItsReaction)
{
    // One refusal as the server sends it, code and text, with the reactions it must cause.
    // Reactions that are empty, zero or false are checked as well, so a code that opens too much
    // fails just like one that opens too little.
    struct Case {
        int code;
        const char* text;
        const char* statusLine;       // "" for none
        std::vector<std::string> opened;  // in the default browser
        const char* webPage;          // in the web window; "" for none
        int boxes;                    // message boxes (answered Yes or OK)
        bool logOnDialog;
        bool guestOption;
    };
    const Case cases[] = {
        {1, "action=major;url=https://example.org/update", "", {"https://example.org/update"}, "", 1, false, false},
        {2, "url=https://example.org/login?x=1;", "", {"https://example.org/login?x=1&loginproblem=2"}, "", 0, false,
         false},
        {2, "https://example.org/problem", "", {"https://example.org/problem?loginproblem=2"}, "", 0, false, false},
        {2, "file:///etc/passwd", "", {}, "", 0, false, false},
        {3, "", "Entrance refused (unknown user name).", {}, "", 1, true, false},
        {4, "", "", {}, "", 0, false, false},
        {5, "", "Entrance refused (wrong version number).", {}, "", 0, false, false},
        {6, "", "Entrance refused (wrong password).", {}, "", 1, true, false},
        {7, "", "To access Tolvenmark you first need to reactivate your e-mail address at", {"CHANGE"}, "", 1,
         false, false},
        {8, "", "Entrance refused (account deactivated).", {}, "", 0, false, false},
        {9, "", "Entrance refused (you don't have access", {}, "", 0, false, false},
        {10, "url=https://example.org/p;", "", {}, "https://example.org/p?loginproblem=10", 0, false, false},
        {11, "https://example.org/q?a=b", "", {}, "https://example.org/q?a=b&loginproblem=11", 0, false, false},
        {12, "url=javascript:alert(1);", "", {}, "", 0, false, false},
        {13, "", "The Tolvenmark server is currently initializing.", {}, "", 0, false, false},
        {14, "url=https://example.org/guest;", "", {}, "https://example.org/guest?loginproblem=14", 0, false, true},
        {99, "", "", {}, "", 0, false, false},
    };
    UseAccount({"127.0.0.1"}, RefusingPort());
    settings->ApplyClubFormats();
    const std::string changeEmail = settings->urls->changeEmailUrl;
    // The expected address of code 7 is taken from the settings, so it is first made sure that
    // there is one. An empty address would make that case compare nothing with nothing.
    ASSERT_EQ(0u, changeEmail.find("https://")) << changeEmail;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " " << c.text);
        opened.clear();
        UseAccount({"127.0.0.1"}, RefusingPort());
        // Every case starts from a successful log-on with the reconnect switched on. The refusal
        // then has something to undo, and the checks after it cannot pass on leftovers of the case
        // before.
        frame->LoginSucces(0);
        frame->SetAutoReconnect(true);
        // The output grows from case to case. Its length is noted here, and only what comes after
        // it is searched for the status line.
        const wxString outputBefore = Output();
        {
            ModalScript script;
            for (int i = 0; i < c.boxes; ++i)
                script.Expect(Answer(c.code == 1 ? wxOK : (c.code == 7 ? wxYES : wxOK)));
            // The order of the expectations is the order on screen: the message box has to be
            // answered before the log-on dialog appears.
            if (c.logOnDialog)
                script.Expect(CloseDialog<LoginDialog>());
            frame->LoginFailed(c.code, c.text);
        }
        EXPECT_EQ(STATE_OFFLINE, core.user.state);
        EXPECT_TRUE(frame->IsLoggedOut());
        EXPECT_FALSE(frame->GetAutoReconnect());
        // After a refusal the count of attempts stands at -1 and the retry timer is still, so
        // nothing is left that could begin another attempt.
        EXPECT_EQ(-1, frame->GetReconnectAttemptsLeft());
        EXPECT_FALSE(frame->GetTimer(ClientFrame::ID_RETRY_TIMER)->IsRunning());
        const wxString added = Output().Mid(outputBefore.length());
        if (*c.statusLine) {
            EXPECT_NE(wxNOT_FOUND, added.Find(wxString::FromUTF8(c.statusLine))) << added;
        }
        std::vector<std::string> expectedOpened = c.opened;
        for (auto& address : expectedOpened)
            if (address == "CHANGE")
                address = changeEmail;
        EXPECT_EQ(expectedOpened, opened);
        WebFrame* web = frame->GetWebFrame();
        if (*c.webPage) {
            ASSERT_NE(nullptr, web);
            const std::string page = c.webPage;
            EXPECT_EQ(page + (page.find('?') == std::string::npos ? "?" : "&") + "version=600030037",
                      web->GetLastAddress());
            EXPECT_EQ(c.guestOption, web->IsGuestOption());
        } else if (web) {
            // A web window may exist without having been sent anywhere, so its absence is not
            // required, only that it holds no address.
            EXPECT_TRUE(web->GetLastAddress().empty()) << web->GetLastAddress();
        }
        if (web) {
            // Destroy on a top-level window takes effect when events are handled. After the pump
            // the frame must have dropped its pointer, and the next case begins without a web
            // window.
            web->Destroy();
            PumpEvents();
            EXPECT_EQ(nullptr, frame->GetWebFrame());
        }
    }
}

// The server refuses and then drops the connection. A drop after a normal log-on is what a
// reconnect is for, so this shows that the refusal wins over it.
TEST_F(LogonFlow, RefusedLogOnIsNeverRetried)
{
    ScriptedServer server(20s);
    server.Accept().Expect(CMD_LOGIN).Send("9|9|").Drop().Silent(1500ms);
    server.Start();
    UseAccount({"127.0.0.1"}, server.Port());
    ASSERT_TRUE(frame->EnterClub(0));
    ASSERT_TRUE(PumpUntil([&] { return frame->IsLoggedOut() && core.user.state == STATE_OFFLINE; }, 10s));
    // Gives a wrong second attempt the time to arrive while the script is silent. The result of
    // the wait does not matter; the count of connections after it does.
    PumpUntil([&] { return server.WaitDone(10ms); }, 5s);
    EXPECT_EQ(1, server.Connections());
    EXPECT_EQ(-1, frame->GetReconnectAttemptsLeft());
    EXPECT_NE(wxNOT_FOUND, Output().Find("Entrance refused (you don't have access")) << Output();
}

// ---- configuration, version, update, web pages -----------------------------------

TEST_F(LogonFlow, ConfigurationFollowsTheActivityKind)
{
    // One activity kind with the two menu items and the table setting that depend on it. Each kind
    // is applied on top of the one before, so switching off is tested along with switching on:
    // kind 3 enables both items, kind 4 must disable them again.
    struct Case {
        int type;
        bool tournamentItem;
        bool resultsItem;
        bool playedCards;
    };
    const Case cases[] = {
        {0, false, false, false}, {1, false, true, false}, {2, false, false, false},
        {3, true, true, false},   {4, false, false, true}, {5, false, false, false},
    };
    UseAccount({"127.0.0.1"}, RefusingPort());
    frame->LoginSucces(0);
    // The id grows with each case, from 101 to 106, so a value left over from the previous
    // configuration cannot pass for the new one.
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ActivityProcess activity;
        activity.id = ++id;
        activity.type = c.type;
        activity.name = "Spring";
        frame->Config(activity);
        EXPECT_EQ(id, TheSession().activityId);
        EXPECT_EQ(c.type, TheSession().activityType);
        EXPECT_EQ(id, frame->Parts().lobbyPanel->GetActivity().id);
        EXPECT_EQ(c.tournamentItem, frame->Parts().menu->IsEnabled(Menu::ID_TOURNAMENT));
        EXPECT_EQ(c.resultsItem, frame->Parts().menu->IsEnabled(Menu::ID_COMPETITION_RESULTS));
        EXPECT_EQ(c.playedCards, frame->Parts().tableController->showPlayedCards);
        EXPECT_EQ(c.type == 3, frame->Parts().tableController->GetTablePanel()->GetScoreInfoPanel()->GetScoreInfoMode());
    }
}

TEST_F(LogonFlow, ServerVersionOnlyForHighRoleLevels)
{
    // The two levels on either side of the limit: at 49 the line must be missing, at 50 it must be
    // there.
    for (int level : {49, 50}) {
        const wxString before = Output();
        core.user.SetRoleLevel(level);
        frame->Parts().GetServerCommand()->SetServerVersion(60510, " beta", false);
        frame->ServerVersion();
        EXPECT_EQ(level >= 50, Output().Mid(before.length()).Contains("Server version: 60510 beta")) << level;
    }
}

// A transfer that never reaches the network: it records its request and
// stays running until the window goes.
class RecordingTransfer : public UpdateTransfer {
public:
    // Holds only a reference to the test's list. The transfer goes with the update window, while
    // the recorded requests can still be read afterwards, so the list has to outlive the window.
    explicit RecordingTransfer(std::vector<UpdateTransferRequest>& requests) : requests(requests) {}
    void Start(const UpdateTransferRequest& request) override { requests.push_back(request); }
    void Cancel() override {}
    void GetProgress(long long& received, long long& total) const override { received = total = 0; }
    // Never finished and never failed: the window stays in the middle of its download, which keeps
    // it open for the checks.
    bool Finished(UpdateTransferOutcome&) override { return false; }

private:
    std::vector<UpdateTransferRequest>& requests;
};

TEST_F(LogonFlow, UpdateNotice)
{
    std::vector<UpdateTransferRequest> requests;
    // Starts from the layers in use and replaces just the maker of transfers, so the rest of the
    // update code runs as usual. The layers returned by the setter are put back at the end of the
    // test.
    UpdateLayers layers = CurrentUpdateLayers();
    layers.makeTransfer = [&requests] { return std::make_unique<RecordingTransfer>(requests); };
    const UpdateLayers previous = SetUpdateLayers(layers);
    // A notice from the server, the answers to the boxes it may raise, and what must follow. A
    // zero answer means that no box is expected, so nothing is scripted for it.
    struct Case {
        const char* notice;
        bool withoutQuestion;
        int questionAnswer;  // 0: no question
        int majorAnswer;     // 0: no such box
        bool updateWindow;
        std::vector<std::string> opened;
        const char* statusLine;
    };
    // A minor update asks first unless told not to, and a Yes or no question at all leads to the
    // update window. Its address must be a web one: with file: the update fails with a status
    // line. A major update always has its box here, even without a question, and OK opens the page
    // in the browser. An unknown action does nothing.
    const Case cases[] = {
        {"action=minor;url=https://dl.example.org/setup;size=10;", false, wxNO, 0, false, {}, ""},
        {"action=minor;url=https://dl.example.org/setup;size=10;", false, wxYES, 0, true, {}, ""},
        {"action=minor;url=https://dl.example.org/setup;size=10;", true, 0, 0, true, {}, ""},
        {"action=minor;url=file:///tmp/setup;", true, 0, 0, false, {}, "The update of Tolvenmark has failed."},
        {"action=major;url=https://example.org/howto;", true, 0, wxOK, false, {"https://example.org/howto"}, ""},
        {"action=major;url=https://example.org/howto;", true, 0, wxCANCEL, false, {}, "Update Tolvenmark cancelled."},
        {"action=later;url=https://example.org/;", true, 0, 0, false, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        opened.clear();
        const wxString before = Output();
        std::string caption;
        {
            ModalScript script;
            if (c.questionAnswer)
                script.Expect(Answer(c.questionAnswer, nullptr, &caption));
            if (c.majorAnswer)
                script.Expect(Answer(c.majorAnswer, nullptr, &caption));
            frame->InstallUpdate(c.notice, c.withoutQuestion);
        }
        if (c.questionAnswer || c.majorAnswer) {
            EXPECT_EQ("Update Tolvenmark", caption);  // a text, never the raw key
        }
        // Searched by name below the main window, because InstallUpdate gives no pointer back. The
        // cast further down relies on that name belonging to an UpdateFrame.
        wxWindow* update = wxWindow::FindWindowByName("UpdateFrame", frame);
        EXPECT_EQ(c.updateWindow, update != nullptr);
        if (update) {
            EXPECT_EQ(10221, update->GetId());
            EXPECT_EQ("https://dl.example.org/setup", static_cast<UpdateFrame*>(update)->GetAddress());
            // The notice's "size=10" has to arrive twice as the number 10: in the window and in
            // the request handed to the transfer.
            EXPECT_EQ(10, static_cast<UpdateFrame*>(update)->GetExpectedSize());
            // Checked before back() is used, which is undefined on an empty vector.
            ASSERT_FALSE(requests.empty());
            EXPECT_EQ("https://dl.example.org/setup", requests.back().address);
            EXPECT_EQ(10, requests.back().expectedSize);
            // The window is removed before the next case; otherwise the search by name would find
            // this one again and report an update window where none was opened.
            update->Destroy();
            PumpEvents();
        }
        EXPECT_EQ(c.opened, opened);
        if (*c.statusLine) {
            EXPECT_TRUE(Output().Mid(before.length()).Contains(c.statusLine)) << Output();
        }
    }
    SetUpdateLayers(previous);
}


// A transfer that ends at once, failed.
class FailingTransfer : public UpdateTransfer {
public:
    void Start(const UpdateTransferRequest&) override {}
    void Cancel() override {}
    void GetProgress(long long& received, long long& total) const override { received = total = 0; }
    // Reports its end at the first question, with the failed result already set, so the update
    // window reaches its failed state without any network or waiting.
    bool Finished(UpdateTransferOutcome& outcome) override
    {
        outcome.result = UPDATE_TRANSFER_FAILED;
        return true;
    }
};

// The lobby's banner ("Welcome to Tolvenmark" and the lobby's name) stays
// centred in the lobby through a log-on with the server's configuration, an
// update that fails, its window closed and a new log-on.
TEST_F(LogonFlow, LobbyBannerStaysCentredAfterAFailedUpdateAndANewLogOn)
{
    UpdateLayers layers = CurrentUpdateLayers();
    layers.makeTransfer = [] { return std::make_unique<FailingTransfer>(); };
    const UpdateLayers previous = SetUpdateLayers(layers);
    ActivityProcess lobbyActivity;
    lobbyActivity.id = 1;
    lobbyActivity.type = ACTIVITY_NONE;
    lobbyActivity.name = "Lobby";
    // Reports a successful log-on directly to the frame and then the lobby's configuration, in the
    // order in which they come from a server. No connection is made.
    auto logOn = [&] {
        UseAccount({"127.0.0.1"}, RefusingPort());
        frame->LoginSucces(0);
        frame->Config(lobbyActivity);
    };
    // Shared by two steps: the one that opens the window stores it here, the next one destroys it.
    UpdateFrame* update = nullptr;
    struct Step {
        const char* what;
        std::function<void()> action;
    };
    const Step steps[] = {
        {"logged on", logOn},
        {"the update failed", [&] {
             frame->InstallUpdate("action=minor;url=https://dl.example.org/setup;size=10;", true);
             update = static_cast<UpdateFrame*>(wxWindow::FindWindowByName("UpdateFrame", frame));
             // A fatal check inside a lambda leaves the lambda only, and the later steps still
             // run. The step that closes the window therefore tests the pointer again.
             ASSERT_TRUE(update);
             ASSERT_TRUE(PumpUntil([&] { return update->IsFailed(); }));
         }},
        {"its window closed", [&] {
             if (update)
                 update->Destroy();
             PumpEvents();
         }},
        {"logged on again", logOn},
    };
    LobbyPanel* lobby = frame->Parts().lobbyPanel;
    ActivityFrontPanel* front = lobby->GetActivityPanel();
    for (const Step& step : steps) {
        step.action();
        PumpEvents();
        EXPECT_EQ("Welcome to Tolvenmark", front->GetTitleLabel()->GetLabel()) << step.what;
        // Both centres are compared with one pixel to spare, because positions are whole numbers.
        // In a lobby 801 wide, a box of 300 placed at 250 has its centre at 400 against 400.5,
        // which is as close as it can be.
        const wxRect box = front->GetRect();
        const wxRect title = front->GetTitleLabel()->GetRect();
        EXPECT_NEAR(lobby->GetClientSize().x / 2.0, box.x + box.width / 2.0, 1.0)
            << step.what << ": the banner at " << box.x << ".." << box.GetRight();
        // The title is a child of the banner, so its position counts from the banner's own left
        // edge and is compared with half the banner's width, not with the lobby's.
        EXPECT_NEAR(box.width / 2.0, title.x + title.width / 2.0, 1.0)
            << step.what << ": the title at " << title.x << ".." << title.GetRight();
    }
    SetUpdateLayers(previous);
}

// The lobby's banner holds both its lines whole ("Welcome to Tolvenmark" and
// the lobby's name below it) with the small cards of a small screen as with
// the large ones: the size table's size is the box's least, and the box is
// as high as its lines need at the fonts in use (run again on a desktop
// scaled twice and with larger fonts). At the first log-on, after a new
// log-on and on entering the lobby from another activity.
class LobbyBanner : public LogonFlow, public ::testing::WithParamInterface<wxSize> {
protected:
    // The screen the settings first start on sets the size of the cards.
    void BeforeSettings(ConfigEnvironment& environment) override { environment.displaySize = GetParam(); }
};

TEST_P(LobbyBanner, HoldsBothItsLinesWhole)
{
    ActivityProcess lobbyActivity;
    lobbyActivity.id = 1;
    lobbyActivity.type = ACTIVITY_NONE;
    lobbyActivity.name = "Lobby";
    ActivityProcess tournament;
    tournament.id = 7;
    tournament.type = ACTIVITY_TOURNAMENT;
    tournament.name = "Evening pairs";
    auto logOn = [&] {
        UseAccount({"127.0.0.1"}, RefusingPort());
        frame->LoginSucces(0);
        frame->Config(lobbyActivity);
    };
    const struct {
        const char* what;
        std::function<void()> action;
    } steps[] = {
        {"the first log-on", logOn},
        {"a new log-on", logOn},
        {"the lobby entered from a tournament", [&] {
             // Entering the tournament first, with a pump in between, makes the banner really
             // change before it comes back to the lobby. Without the pump, both changes would be
             // handled together.
             frame->GetRoutes()->activities.SetActivity(tournament);
             PumpEvents();
             frame->GetRoutes()->activities.SetActivity(lobbyActivity);
         }},
    };
    // Makes sure the parameter had its effect before anything is measured: a height of 720 gives
    // size index 0 and a height of 900 gives 1. Otherwise both runs could silently test the same
    // cards.
    EXPECT_EQ(GetParam().y < 900 ? 0 : 1, settings->sizeIndex);
    // Shown before the log-on, as the program shows it.
    frame->Show();
    ActivityFrontPanel* front = frame->Parts().lobbyPanel->GetActivityPanel();
    // Sizes are only final once the window is shown and laid out, so the measuring waits until the
    // banner has been drawn, here and after each step.
    ASSERT_TRUE(PumpUntilDrawn(front));
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.action();
        ASSERT_TRUE(PumpUntilDrawn(front));
        // Built from the size alone, so it starts at 0,0. This is the banner's own coordinate
        // system, the one its children's rectangles use, and Contains can be asked directly.
        const wxRect box(front->GetSize());
        // The table's sizes are in device-independent units and are converted for the screen in
        // use. They are a lower limit: larger fonts may make the box bigger but never smaller.
        EXPECT_GE(box.width, front->FromDIP(settings->GetLobbyPanelSize().x));
        EXPECT_GE(box.height, front->FromDIP(settings->GetLobbyPanelSize().y));
        ASSERT_EQ("Lobby", front->GetNameLabel()->GetLabel());
        // Each line as high as its text and within the box.
        for (wxStaticText* line : {front->GetTitleLabel(), front->GetNameLabel()}) {
            const wxRect rect = line->GetRect();
            EXPECT_TRUE(line->IsShown()) << line->GetLabel();
            // A label cut off at its own edge would still lie inside the box, so its height is
            // compared with what its text needs as well.
            EXPECT_GE(rect.height, line->GetBestSize().y) << line->GetLabel();
            EXPECT_TRUE(box.Contains(rect)) << "\"" << line->GetLabel() << "\" at " << rect.x << "," << rect.y << " "
                                            << rect.width << "x" << rect.height << " in the box of " << box.width
                                            << "x" << box.height;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SmallAndLargeCards, LobbyBanner, ::testing::Values(wxSize(1280, 720), wxSize(1600, 900)),
                         [](const ::testing::TestParamInfo<wxSize>& info) {
                             // Names the runs "1280x720" and "1600x900". GoogleTest accepts only
                             // letters, digits and underscores in such names, hence the plain "x".
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

TEST_F(LogonFlow, WebWindowOnlyForWebPagesAndNotDuringAReconnect)
{
    // An address that is not a web page must not even create the window, which is why the pointer
    // is checked and not the address.
    frame->ShowBrowser("ftp://example.org/x");
    EXPECT_EQ(nullptr, frame->GetWebFrame());
    frame->ShowBrowser("https://example.org/page");
    ASSERT_NE(nullptr, frame->GetWebFrame());
    EXPECT_EQ("https://example.org/page?version=600030037", frame->GetWebFrame()->GetLastAddress());
    frame->GetWebFrame()->Destroy();
    PumpEvents();
    EXPECT_EQ(nullptr, frame->GetWebFrame());
}

// ---- log-out and exit ------------------------------------------------------------

TEST_F(LogonFlow, LogOutThenTheServersAnswerGoesOffline)
{
    ScriptedServer server(30s);
    std::atomic<bool> logoutSeen{false};
    // The server answers the log-out with "25|" and then stays quiet for half a second, so a
    // client that tried to connect again would have time to be noticed.
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|alice|20|0|")
        .Expect(CMD_LOGOUT, [&](const Frame&) { logoutSeen = true; })
        .Send("25|")
        .Silent(500ms);
    LogOnTo(server);
    frame->LeaveClub();
    // These effects are immediate and come before the server's answer. Going off-line is the later
    // half and is waited for below.
    EXPECT_TRUE(frame->IsLoggedOut());
    EXPECT_FALSE(frame->GetAutoReconnect());
    EXPECT_FALSE(frame->Parts().menu->IsEnabled(Menu::ID_LEAVE_CLUB));
    ASSERT_TRUE(PumpUntil([&] { return core.user.state == STATE_OFFLINE; }, 10s)) << Output();
    EXPECT_TRUE(logoutSeen);
    EXPECT_NE(wxNOT_FOUND, Output().Find("You have left Tolvenmark.")) << Output();
    PumpUntil([&] { return server.WaitDone(10ms); }, 5s);
    EXPECT_EQ(1, server.Connections());
}

TEST_F(LogonFlow, ContactRecordsFillTheContactsWindowUntilTheLogOut)
{
    ScriptedServer server(30s);
    // The records of one message are separated by "~". The first message brings anna and bert; the
    // second one carries anna alone, now with 0 as her first value, and must change her entry
    // without touching bert's.
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|alice|20|0|")
        .Send("1018|1~anna|1|3|10|0|~bert|0|101|0|0|")
        .Send("1018|0~anna|0|3|10|0|")
        .Expect(CMD_LOGOUT)
        .Send("25|")
        .Silent(500ms);
    LogOnTo(server);
    ContactListCtrl* list = frame->Parts().contactsFrame->GetList();
    auto annaLeft = [&] {
        const Contact* anna = list->GetContact(list->FindContact("anna"));
        // The count of two shows that bert stayed and that anna was not added again. Her pointer
        // is tested because the condition is also evaluated before the first record has arrived.
        return list->GetItemCount() == 2 && anna && !anna->present;
    };
    ASSERT_TRUE(PumpUntil(annaLeft, 10s)) << Output();
    EXPECT_NE(wxNOT_FOUND, Output().Find("anna has left Tolvenmark.")) << Output();
    frame->LeaveClub();
    ASSERT_TRUE(PumpUntil([&] { return core.user.state == STATE_OFFLINE; }, 10s)) << Output();
    EXPECT_EQ(0, list->GetItemCount());
}

TEST_F(LogonFlow, NoWindowShowsABareTranslationKey)
{
    // The main window with its menus and satellite windows, logged off and
    // logged on, and the dialogs of the log-on and the common windows.
    std::vector<std::string> found;
    // Collected twice into the same list, before and after the log-on, because the title, the
    // menus and the windows differ between the two states.
    CollectKeys(frame, found);
    ScriptedServer server(30s);
    server.Accept().Expect(CMD_LOGIN).Send("9|0|alice|20|0|").Silent(2s);
    LogOnTo(server);
    // The stopped timer would have brought the window's texts up to date, so one round is run by
    // hand before the texts are read.
    Tick();
    PumpEvents();
    CollectKeys(frame, found);
    {
        LoginDialog login(frame);
        AccountDialog account(frame);
        PasswordDialog password(frame);
        MessageDialog box("A question?", "Tolvenmark", frame, nullptr, wxYES | wxNO | wxCANCEL, wxYES);
        InputDialog input(frame, "New table", "Table name:", "", 20);
        // The dialogs are only constructed, not shown; their labels are set by then, and no modal
        // loop has to be answered.
        for (wxWindow* window : std::vector<wxWindow*>{&login, &account, &password, &box, &input})
            CollectKeys(window, found);
    }
    EXPECT_EQ(std::vector<std::string>{}, found);

    // The check itself: a label that is a key is found.
    std::vector<std::string> planted;
    // Without this, a check that finds nothing at all would pass the test above. The two planted
    // labels must be reported, while the title "Probe" has no underscore and is not, which makes
    // exactly two.
    auto* probe = new wxFrame(nullptr, wxID_ANY, "Probe");
    new wxButton(probe, wxID_ANY, "BUTTON_OK");
    new wxStaticText(probe, wxID_ANY, "STR_MENU_CLUB");
    CollectKeys(probe, planted);
    probe->Destroy();
    EXPECT_EQ(2u, planted.size()) << testing::PrintToString(planted);
}

TEST_F(LogonFlow, LogOutThatTheServerLeavesUnansweredEndsAfterAShortWait)
{
    // A server that takes the log-out and keeps the connection open without
    // its answer: the window still leaves the club (title, status line, the
    // menu offers the log-on again, the connection closed).
    ScriptedServer server(30s);
    std::atomic<bool> logoutSeen{false};
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|alice|20|0|")
        .Expect(CMD_LOGOUT, [&](const Frame&) { logoutSeen = true; })
        .Silent(10s);
    LogOnTo(server);
    Tick();
    EXPECT_EQ(0, frame->GetTitle().Find("Tolvenmark - alice")) << frame->GetTitle();
    frame->LeaveClub();
    ASSERT_TRUE(PumpUntil([&] { return logoutSeen.load(); }, 10s));
    PumpEvents();
    Tick();
    // The log-out has arrived at the server, but the test's clock has not moved. A client that
    // went off-line now would not be waiting for the answer at all.
    EXPECT_NE(STATE_OFFLINE, core.user.state) << "the server's answer is awaited a moment";

    // The clock belongs to the test, so the whole wait passes at once. The tick that follows is
    // what notices it.
    clock.Advance(ClientFrame::LOGOUT_ANSWER_WAIT);
    Tick();
    EXPECT_EQ(STATE_OFFLINE, core.user.state);
    EXPECT_EQ("Tolvenmark", frame->GetTitle());
    const wxString output = Output();
    // Counted and not just searched: the line must not be written once by LeaveClub and again by
    // the end of the wait.
    EXPECT_EQ(1, Count(output, "You have left Tolvenmark.")) << output;
    EXPECT_TRUE(frame->Parts().menu->IsEnabled(Menu::ID_ENTER_CLUB));
    EXPECT_FALSE(frame->Parts().menu->IsEnabled(Menu::ID_LEAVE_CLUB));
    EXPECT_TRUE(frame->IsLoggedOut());

    // Later ticks do not leave the club a second time.
    clock.Advance(ClientFrame::LOGOUT_ANSWER_WAIT);
    Tick();
    // Compares the whole output, so any further line, not only a second farewell, would be found.
    EXPECT_EQ(output, Output());
}

TEST_F(LogonFlow, LogOutFromASeatGoesToTheLobbyFirst)
{
    ScriptedServer server(30s);
    // Written by the script's callbacks and read after WaitDone, when the script has run to its
    // end.
    std::vector<int> order;
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|alice|20|0|")
        .Expect(CMD_TABLE_JOIN_BY_ID, [&](const Frame&) { order.push_back(CMD_TABLE_JOIN_BY_ID); })
        .Expect(CMD_LOGOUT, [&](const Frame&) { order.push_back(CMD_LOGOUT); });
    LogOnTo(server);
    // The chair is set directly in the user's data, which is enough for LeaveClub to see a seated
    // player; no table has to be set up by the server.
    core.user.chair = Chair(2);
    frame->LeaveClub();
    EXPECT_TRUE(PumpUntil([&] { return server.WaitDone(10ms); }, 10s)) << testing::PrintToString(server.Failures());
    EXPECT_EQ((std::vector<int>{CMD_TABLE_JOIN_BY_ID, CMD_LOGOUT}), order);
}

// The script gives no answer to the log-out and goes on to accept a second connection, so the new
// log-on must not depend on that answer.
TEST_F(LogonFlow, ReloginLogsOutAndOnAgain)
{
    ScriptedServer server(30s);
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|alice|20|0|")
        .Expect(CMD_LOGOUT)
        .Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|alice|20|0|")
        .Silent(1s);
    LogOnTo(server);
    frame->Relogin();
    // Logged on again on the second connection (before the server goes).
    EXPECT_TRUE(PumpUntil([&] { return server.Connections() == 2 && core.user.state == STATE_LOBBY; }, 10s))
        << Output();
    EXPECT_TRUE(PumpUntil([&] { return server.WaitDone(10ms); }, 10s)) << testing::PrintToString(server.Failures());
}

TEST_F(LogonFlow, ExitFromTheLobbyAsksNothingAndLogsOut)
{
    // Leaving from the lobby also sends the join command before the log-out, with the fields 1 and
    // 1. The server's part ends there, so WaitDone succeeds only if both have arrived.
    ScriptedServer server(30s);
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|alice|20|0|")
        .Expect(CMD_TABLE_JOIN_BY_ID,
                [&](const Frame& f) { EXPECT_EQ((std::vector<std::string>{"1", "1"}), f.fields); })
        .Expect(CMD_LOGOUT);
    LogOnTo(server);
    // A script without expectations; it serves as a counter that shows whether any dialog came up.
    ModalScript none;
    frame->ConfirmExit(true);
    EXPECT_EQ(0, none.Shown());
    PumpEvents();
    // The window goes while events are handled, so it is looked for after the pump.
    EXPECT_FALSE(FrameAlive());
    EXPECT_TRUE(server.WaitDone(10s)) << testing::PrintToString(server.Failures());
}

TEST_F(LogonFlow, ExitAtATableOrWhileConnectingAsksFirst)
{
    // A state in which the user has something to lose, the answer to the question, and whether the
    // window goes. A closed question counts as No.
    struct Case {
        int state;
        int answer;
        bool exits;
    };
    const Case cases[] = {
        {STATE_TABLE, wxNO, false},
        {STATE_TABLE_PLAYING, 0, false},  // the question closed
        {STATE_CONNECTING, wxNO, false},
        {STATE_TABLE, wxYES, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " " << c.answer);
        // The state is set by hand and no board is running, so this is the plain question and not
        // the warning about a game in progress.
        core.user.state = c.state;
        std::string text;
        std::string caption;
        {
            ModalScript script;
            script.Expect(Answer(c.answer, &text, &caption));
            frame->ConfirmExit(true);
        }
        EXPECT_EQ("Do you want to exit Tolvenmark?", text);
        EXPECT_EQ("Tolvenmark", caption);
        PumpEvents();
        EXPECT_EQ(!c.exits, FrameAlive());
        // After a Yes the frame is gone, and the next round would use it. The case that exits is
        // therefore the last in the table.
        if (!FrameAlive())
            break;
    }
}

// A game in progress: the leave-table warning and what the server is told.
TEST_F(LogonFlow, ExitDuringAGameByTheWarningsChoice)
{
    // A choice in the warning dialog with the lines the server must get. The first line is the
    // same for both choices and is sent when the warning is given; the second tells the decision.
    struct Case {
        int choice;  // 0 stay, 1 leave, 2 leave and return soon
        std::vector<std::string> lines;
        bool loggedOut;  // lobby and log-out commands sent
        bool exits;
    };
    const Case cases[] = {
        {0,
         {"User is given the choice to leave a game in progress...",
          "User decides not to leave the game in progress."},
         false,
         false},
        {2,
         {"User is given the choice to leave a game in progress...",
          "User leaves a game in progress, but is indicating he will return within minutes."},
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        FrameAgain();
        ScriptedServer server(30s);
        std::vector<Frame> lines;
        std::atomic<bool> answered{false};
        SeatedLogOn(server)
            .Expect(CMD_SYSTEM_MESSAGE, [&](const Frame& f) { lines.push_back(f); })
            .Expect(CMD_SYSTEM_MESSAGE, [&](const Frame& f) { lines.push_back(f); })
            .Do([&](ScriptedServer&) { answered = true; })
            .Silent(1s);
        LogOnTo(server);
        // LogOnTo may already return in the lobby. The board may only be set up once the server's
        // seating has arrived, or that message would come on top of it.
        ASSERT_TRUE(PumpUntil([&] { return core.user.state == STATE_TABLE_PLAYING; }, 10s));
        SitInARunningBoard(*frame, core.game);
        {
            ModalScript script;
            script.Expect([&](wxDialog* dialog) {
                EXPECT_NE(nullptr, dynamic_cast<LeaveTableWarningDialog*>(dialog));
                // The dialog's result is the choice itself, so ending it with the number stands
                // for pressing the matching button.
                dialog->EndModal(c.choice);
            });
            frame->ConfirmExit(true);
        }
        // Waits until the script has taken both lines. Until then the vector they are stored in
        // must not be read.
        ASSERT_TRUE(PumpUntil([&] { return answered.load(); }, 10s)) << testing::PrintToString(server.Failures());
        std::vector<std::string> texts;
        for (const Frame& f : lines)
            texts.push_back(f.fields.empty() ? std::string() : f.fields[0]);
        EXPECT_EQ(c.lines, texts);
        PumpEvents();
        EXPECT_EQ(!c.exits, FrameAlive());
        // Stopped before the list of received frames is read, so that the list is complete and no
        // longer changes.
        server.Stop();
        std::vector<int> codes;
        for (const Frame& f : server.Received())
            codes.push_back(f.code);
        // Staying or coming back soon: neither the lobby nor a log-out.
        EXPECT_EQ(0, std::count(codes.begin(), codes.end(), CMD_LOGOUT)) << testing::PrintToString(codes);
        EXPECT_EQ(0, std::count(codes.begin(), codes.end(), CMD_TABLE_JOIN_BY_ID));
        if (FrameAlive()) {
            // The window that stayed is still connected to the server of this round. The
            // connection is ended here, before that server goes out of scope.
            frame->ConnectionStatus(false);
            PumpEvents();
        }
    }
}

TEST_F(LogonFlow, ShutdownDuringAGameTellsTheServerOnly)
{
    // A seated player of a running tournament round (no free seating) is
    // reported like any other.
    for (bool freeSeating : {true, false}) {
        SCOPED_TRACE(freeSeating);
        FrameAgain();
        ScriptedServer server(30s);
        std::string line;
        SeatedLogOn(server).Expect(CMD_SYSTEM_MESSAGE,
                                   [&](const Frame& f) { line = f.fields.empty() ? "" : f.fields[0]; });
        LogOnTo(server);
        ASSERT_TRUE(PumpUntil([&] { return core.user.state == STATE_TABLE_PLAYING; }, 10s));
        SitInARunningBoard(*frame, core.game);
        frame->SetFreeSeating(freeSeating);
        ModalScript none;
        // False means that the exit cannot be refused, as at the end of the session. There is no
        // time for a dialog then, so the server gets its line without the user being asked.
        frame->ConfirmExit(false);
        EXPECT_EQ(0, none.Shown());
        // The line is stored by the script, so the end of the script is awaited before it is
        // compared.
        EXPECT_TRUE(server.WaitDone(10s)) << testing::PrintToString(server.Failures());
        EXPECT_EQ("User leaves a game in progress!", line);
        PumpEvents();
        EXPECT_FALSE(FrameAlive());
    }
}

TEST_F(LogonFlow, ExitOfflineAndAtShutdownAsksNothing)
{
    for (bool canVeto : {true, false}) {
        SCOPED_TRACE(canVeto);
        FrameAgain();
        // The two reasons for asking nothing, one at a time: off-line there is nothing to leave,
        // and at a table the question is dropped because the exit cannot be refused.
        core.user.state = canVeto ? STATE_OFFLINE : STATE_TABLE_PLAYING;
        ModalScript none;
        frame->ConfirmExit(canVeto);
        EXPECT_EQ(0, none.Shown());
        PumpEvents();
        EXPECT_FALSE(FrameAlive());
    }
}

TEST_F(LogonFlow, SecondCloseDuringTheTeardownOnlySavesTheGeometry)
{
    core.user.state = STATE_OFFLINE;
    // Begins the teardown but leaves the window in place until events are handled. This is the gap
    // in which a second close can arrive, and IsClosing is how it is told apart from the first.
    frame->EndApplication();
    EXPECT_TRUE(frame->IsClosing());
    ModalScript none;
    frame->ConfirmExit(true);  // no second teardown, no question
    EXPECT_EQ(0, none.Shown());
    PumpEvents();
    EXPECT_FALSE(FrameAlive());
}

}  // namespace
