// The server's log of a played game under Xvfb: the line colours and the
// filter as tables, the log window (board choice, paging keys, filter,
// closing), and the controller with the real receiver and command sender:
// the request it sends, a scripted log reply reaching only its pending
// request, merging by game, unasked logs and refusals.
#include "app/colours.h"
#include "app/config.h"
#include "app/language.h"
#include "app/settingstesthome.h"
#include "controls/richtextctrl.h"
#include "support/eventpump.h"
#include "support/fakeserverlink.h"
#include "support/fakeusermessages.h"
#include "support/fakemainwindowaccess.h"
#include "support/fakewindowplacement.h"
#include "model/board.h"
#include "model/history.h"
#include "model/serverlog.h"
#include "protocol/commandcodes.h"
#include "protocol/servercommand.h"
#include "protocol/serverrequest.h"
#include "protocol/support/fakes.cpp"
#include "support/manualclock.h"
#include "table/serverlogcontroller.h"
#include "table/serverlogframe.h"
#include "table/serverloghost.h"
#include "model/utf8.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Status lines and floats go to `calls` with the rest.
class RecordingLogHost : public ServerLogHost,
                         public FakeServerLink,
                         public FakeUserMessages,
                         public FakeWindowPlacement,
                         public FakeMainWindowAccess {
public:
    // Both bases have a member called log, so each must be named with its class. They share one
    // vector, which lets a test compare the order of status lines, window calls and boxes in a
    // single list. The body runs after the vector is constructed, so its address is ready to use.
    RecordingLogHost()
    {
        FakeUserMessages::log = &calls;
        FakeWindowPlacement::log = &calls;
    }

    wxWindow* main = nullptr;
    std::vector<std::string> calls;

    wxWindow* GetMainWindow() override { return main; }
    // The two digits are the show and activate flags, so "show 11" means shown and activated. The
    // frame is really shown or hidden too, because tests also ask the window itself with IsShown.
    void ShowFrame(wxFrame* frame, bool show, bool activate) override
    {
        calls.push_back(std::string("show ") + (show ? "1" : "0") + (activate ? "1" : "0"));
        frame->Show(show);
    }
    // Writes text, caption, buttons, default button and parent into one line and answers OK at
    // once, so no modal dialog can block the test run.
    int ShowMessageBox(const wxString& text, const wxString& caption, wxWindow* parent, int buttons,
                       int defaultButtons) override
    {
        calls.push_back("box " + text.utf8_string() + " / " + caption.utf8_string() + " / " +
                        std::to_string(buttons) + " " + std::to_string(defaultButtons) +
                        (parent == main ? " main" : " other"));
        return wxOK;
    }
};

// The main window as the receiver sees it, with the real controller.
class LogFrameServices : public FakeFrame {
public:
    // Set once the controller exists and cleared before it is destroyed, so the receiver cannot be
    // handed a dangling pointer.
    ServerLogControllerServices* controller = nullptr;
    ServerLogControllerServices* GetServerLogController() override { return controller; }
};

// Joins the real controller, command sender and message receiver over fakes. A test asks through
// the controller, reads what was sent from the fake frame, and feeds a reply, acknowledgement or
// abort back in by hand.
class ServerLogTest : public ::testing::Test {
protected:
    SettingsTestHome settings;
    std::unique_ptr<CConfig> store;
    std::unique_ptr<Language> translations;
    FakeCore core;
    LogFrameServices frame;
    FakeSettings fakeSettings;
    ManualClock clock;
    // Sender and receiver hold on to the four objects above, so those must stay declared before
    // them: members are built in this order and destroyed in reverse.
    ServerCommand command{core, frame, fakeSettings, clock};
    ServerRequest request{core, frame, fakeSettings, clock};
    wxFrame* main = nullptr;
    std::shared_ptr<RecordingLogHost> host = std::make_shared<RecordingLogHost>();
    std::unique_ptr<ServerLogController> controller;

    // The order matters. The globals and the translations must be in place, and the host must know
    // its main window and command sender, before the controller is made, because the controller
    // creates its window right away as a child of the main window.
    void SetUp() override
    {
        store = settings.Open(wxSize(1600, 900));
        config = store.get();
        translations = std::make_unique<Language>(Language::ENGLISH, Language::ENGLISH);
        translations->Install();
        core.SetLoggedOn(true);
        serverCommand = &command;
        // The first request therefore gets number 9, which keeps it apart from the 0 that marks a
        // log nobody asked for.
        command.SetNextSequence(9);  // 0 names no request
        main = new wxFrame(nullptr, wxID_ANY, "main");
        host->main = main;
        host->command = &command;
        controller = std::make_unique<ServerLogController>(host);
        frame.controller = controller.get();
        host->calls.clear();  // the window's stay-above release at its creation
    }
    // Undoes the setup from the far end: first the receiver's pointer, then the controller, and
    // the main window after that, since it is the parent of the log window. Destroying a frame is
    // deferred by wxWidgets, so events are pumped while the config and the command sender are
    // still installed.
    void TearDown() override
    {
        frame.controller = nullptr;
        controller.reset();
        main->Destroy();
        PumpEvents();
        serverCommand = nullptr;
        config = nullptr;
        store.reset();
        translations.reset();
    }

    ServerLogFrame& Window() { return *controller->GetFrame(); }

    // A log message: sequence number, ids, names, then (board, text) records.
    void ReceiveLog(int sequence, int first, int second, const std::vector<std::string>& names,
                    const std::vector<std::pair<int, std::string>>& boards)
    {
        // Each field ends with \x02, each board record starts with \x03, and \x06 ends the
        // message. The second id stands after the four names, not next to the first id, so the
        // fields go: command, sequence, first id, names, second id, boards.
        std::string text = std::to_string(SRV_LOG) + '\x02' + std::to_string(sequence) + '\x02' +
                           std::to_string(first) + '\x02';
        for (const std::string& name : names)
            text += name + '\x02';
        text += std::to_string(second) + '\x02';
        for (const auto& board : boards)
            text += '\x03' + std::to_string(board.first) + '\x02' + board.second + '\x02';
        request.HandleData(text + '\x06');
    }
    // The frames sent since the last call, readable, without sequence numbers.
    std::vector<std::string> Sent()
    {
        std::vector<std::string> out;
        for (const std::string& wire : frame.sent) {
            const std::string readable = Show(wire);
            // Drops everything up to the first bar, which is the sequence number. Without a bar,
            // find gives npos and adding 1 wraps to 0, so the whole text is kept.
            out.push_back(readable.substr(readable.find('|') + 1));
        }
        // Emptying the list makes the next call return just the frames sent in between.
        frame.sent.clear();
        return out;
    }
    // The sender holds the number it will use next, so the last one used is one lower. This is
    // meaningful only after a request has been sent: with 9 as the start, the first request leaves
    // 10 and this gives 9.
    int LastSequence() const { return command.GetNextSequence() - 1; }
    // The board numbers the choice lists.
    std::vector<std::string> Choices()
    {
        std::vector<std::string> out;
        for (unsigned i = 0; i < Window().GetBoardChoice()->GetCount(); ++i)
            out.push_back(Window().GetBoardChoice()->GetString(i).utf8_string());
        return out;
    }
    std::string Selected() { return Window().GetBoardChoice()->GetStringSelection().utf8_string(); }
    // The lines in the log view.
    std::vector<std::string> Shown()
    {
        std::vector<std::string> out;
        RichTextCtrl* view = Window().GetLogView();
        for (int i = 0; i < view->GetNumberOfLines(); ++i)
            out.push_back(view->GetLineText(i).utf8_string());
        // Drops empty lines at the end only, so a board text with or without a final newline
        // compares equal. Empty lines in the middle stay, and an empty view gives an empty list.
        while (!out.empty() && out.back().empty())
            out.pop_back();
        return out;
    }
    wxColour LineColour(int line)
    {
        RichTextCtrl* view = Window().GetLogView();
        wxRichTextAttr attr;
        // Looks at the first character of the line and takes its colour for the whole line.
        view->GetStyle(view->XYToPosition(0, line), attr);
        return attr.GetTextColour();
    }
    // Hands the event straight to the filter field's handlers, so no keyboard focus is needed. It
    // does not type anything: a test that wants filter text sets it first and then sends a key
    // release.
    void Key(wxEventType type, int code, bool control = false)
    {
        wxKeyEvent event(type);
        event.m_keyCode = code;
        event.SetControlDown(control);
        event.SetEventObject(Window().GetFilter());
        Window().GetFilter()->GetEventHandler()->ProcessEvent(event);
    }
    // Each board gets one line that contains its own number, so the shown text proves which board
    // is selected. An empty list gives a log that has just ids and names, to be filled by the
    // test.
    static std::shared_ptr<ServerLog> MakeLog(int first, int second, const std::vector<int>& boards)
    {
        auto log = std::make_shared<ServerLog>();
        log->firstId = first;
        log->secondId = second;
        const char* names[4] = {"nora", "emil", "sara", "wim"};
        for (int chair = 0; chair < 4; ++chair)
            log->names[chair] = names[chair];
        for (int board : boards)
            log->AddBoard(board, "board " + std::to_string(board) + " line");
        return log;
    }
};

TEST(ServerLogLines, ColourRoleByTheFirstKindWordFound)
{
    // The kind word needs a blank on both sides. "12:01 N replay " contains "play " but not " play
    // ", so it falls back to role 7, as does a line that starts with "play". A line with both "
    // bid " and " play " gets role 18 wherever the words stand.
    const struct {
        const char* line;
        int role;
    } cases[] = {
        {"12:01 N play SA", 18},
        {"12:01 E bid 1H", 19},
        {"12:02 W chat hello", 20},
        {"12:03 - system board started", 21},
        {"x bid y play z", 18},          // " play " is looked for first
        {"play SA", 7},                  // no blank before the word
        {"12:01 N Play SA", 7},          // case counts
        {"12:01 N replay ", 7},
        {"", 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ServerLogLineRole(wxString::FromUTF8(c.line)), c.role) << c.line;
}

TEST(ServerLogLines, FilterIsACaseBlindSubstring)
{
    // An empty filter matches any line. The rows with accented letters check that case is folded
    // beyond ASCII, for which the texts must be decoded from UTF-8 before they are compared.
    const struct {
        const char* line;
        const char* filter;
        bool shown;
    } cases[] = {
        {"12:01 N play SA", "", true},
        {"12:01 N play SA", "PLAY", true},
        {"12:01 N play SA", "n pl", true},
        {"12:01 N play SA", "bid", false},
        {"Ärger im Spiel", "äRGER", true},
        {"ÉTÉ", "été", true},
        {"", "x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ServerLogLineShown(wxString::FromUTF8(c.line), wxString::FromUTF8(c.filter)), c.shown)
            << c.line << " / " << c.filter;
}

TEST_F(ServerLogTest, WindowIsMadeHiddenWithItsControls)
{
    // No test step has asked for a log yet: the window already exists because the controller made
    // it during the setup.
    ServerLogFrame& window = Window();
    EXPECT_FALSE(window.IsShown());
    EXPECT_EQ(window.GetId(), ServerLogFrame::ID_FRAME);
    EXPECT_EQ(window.GetName(), "ServerLog");
    EXPECT_EQ(window.GetTitle(), "Table log");
    EXPECT_EQ(window.GetParent(), main);
    EXPECT_TRUE(window.IsKindOf(wxCLASSINFO(ServerLogFrame)));
    // The lookup by name works only if the class is registered with the wxWidgets run-time type
    // information.
    EXPECT_NE(wxClassInfo::FindClass("ServerLogFrame"), nullptr);
    EXPECT_EQ(window.GetBoardChoice()->GetId(), ServerLogFrame::ID_BOARD);
    EXPECT_EQ(window.GetFilter()->GetId(), ServerLogFrame::ID_FILTER);
    EXPECT_EQ(window.GetLogView()->GetId(), ServerLogFrame::ID_LOG);
    // Without a log there is nothing to choose, so the choice is both empty and disabled.
    EXPECT_TRUE(Choices().empty());
    EXPECT_FALSE(window.GetBoardChoice()->IsEnabled());
    EXPECT_EQ(window.GetLogView()->lineLimit, 0);
    EXPECT_FALSE(window.GetLogView()->IsAutoScroll());
    EXPECT_TRUE(window.GetLogView()->GetFont().IsFixedWidth());
    EXPECT_EQ(window.GetLogView()->GetFont().GetPointSize(), 11);
    EXPECT_EQ(window.GetSize(), wxSize(800, 640));
}

TEST_F(ServerLogTest, BoardsAreChosenFromTheChoiceAndWithPagingKeys)
{
    // The boards are given out of order on purpose. The choice lists them by number, and with no
    // board asked for the highest one, 9, is selected.
    Window().SetLog(MakeLog(1, 2, {9, 2, 5}));
    EXPECT_EQ(Choices(), (std::vector<std::string>{"2", "5", "9"}));
    EXPECT_EQ(Selected(), "9");
    EXPECT_EQ(Shown(), std::vector<std::string>{"board 9 line"});
    EXPECT_EQ(Window().GetNameLabel(3)->GetLabel(), "wim");

    // Each step starts where the one before ended: from 9 page up goes to 5, then 2, and stays at
    // 2; page down and control-down lead back to 5 and 9 and stop there. A plain up arrow moves
    // nothing, while control-up goes to 5. Changing a row therefore changes what the later rows
    // must expect.
    const struct {
        int key;
        bool control;
        const char* board;
    } steps[] = {
        {WXK_PAGEUP, false, "5"},   {WXK_PAGEUP, false, "2"}, {WXK_PAGEUP, false, "2"},
        {WXK_PAGEDOWN, false, "5"}, {WXK_DOWN, true, "9"},    {WXK_DOWN, true, "9"},
        {WXK_UP, false, "9"},       {WXK_UP, true, "5"},
    };
    for (const auto& step : steps) {
        Key(wxEVT_KEY_DOWN, step.key, step.control);
        EXPECT_EQ(Selected(), step.board) << step.key;
        // The number kept by the window must move together with the choice and the shown text.
        EXPECT_EQ(Window().GetBoardNumber(), std::stoi(step.board));
        EXPECT_EQ(Shown(), std::vector<std::string>{std::string("board ") + step.board + " line"});
    }

    // Another board number not in the log: the selection stays.
    Window().SelectBoard(7);
    EXPECT_EQ(Selected(), "5");
    Window().SelectBoard(2);
    EXPECT_EQ(Selected(), "2");
}

TEST_F(ServerLogTest, FilterAndColoursOfTheShownLines)
{
    auto log = MakeLog(1, 2, {});
    // Five lines, one for each role and one, "play x", that has no blank before its word and so
    // takes the default role 7.
    log->AddBoard(4, "10:00 N bid 1C\n10:01 E play SA by Emil\n10:02 S chat Hello EMIL\nplay x\n10:03 - system end");
    Window().SetLog(log);
    EXPECT_EQ(Shown().size(), 5u);
    const int roles[] = {19, 18, 20, 7, 21};
    for (int line = 0; line < 5; ++line)
        EXPECT_EQ(LineColour(line), GetRoleTextColour(roles[line])) << line;

    // ChangeValue sends no text event, so the view is filtered only when the key release below
    // arrives. The key code itself does not add to the filter.
    Window().GetFilter()->ChangeValue("EMIL");
    Key(wxEVT_KEY_UP, 'L');
    EXPECT_EQ(Shown(), (std::vector<std::string>{"10:01 E play SA by Emil", "10:02 S chat Hello EMIL"}));
    EXPECT_EQ(LineColour(1), GetRoleTextColour(20));
    Window().GetFilter()->ChangeValue("");
    EXPECT_EQ(Shown().size(), 2u);  // until the next key release
    Key(wxEVT_KEY_UP, WXK_BACK);
    EXPECT_EQ(Shown().size(), 5u);
}

TEST_F(ServerLogTest, AHugeLineIsShownCutToTheLengthOfAMessage)
{
    // A line of the server of any length (60,000 tabs took minutes): the
    // view shows a whole message's length of it, ended with an ellipsis.
    auto log = MakeLog(1, 2, {});
    // Three lines: a normal one, a "l" with 60,000 tabs and an "x", and 110,000 digits. The two
    // long ones have to be cut separately, and the short one must come through unchanged.
    log->AddBoard(4, "10:00 N bid 1C\nl" + std::string(60000, '\t') + "x\n" + std::string(110000, '8'));
    Window().SetLog(log);
    const wxString text = Window().GetLogView()->GetValue();
    const wxString ellipsis = wxString::FromUTF8(utf8::ELLIPSIS);
    // Each long line keeps 4095 characters: the "l" and 4094 tabs in one, 4095 digits in the
    // other, each followed by the ellipsis.
    EXPECT_TRUE(text.StartsWith("10:00 N bid 1C\nl" + wxString(4094, '\t') + ellipsis + "\n" + wxString(4095, '8') +
                                ellipsis))
        << text.length();
    // StartsWith would accept anything after the expected text, so the length is bounded as well.
    // With an ellipsis of one character the expected part has 14 + 1 + 4096 + 1 + 4096 = 8208
    // characters.
    EXPECT_LT(text.length(), 8300u);

    // A player's name of any length is shown cut to a name's length.
    log->names[2] = "sara" + std::string(60000, '\t');
    Window().SetLog(log);
    EXPECT_EQ(Window().GetNameLabel(2)->GetLabel(), "sara" + wxString(45, '\t') + ellipsis);
}

TEST_F(ServerLogTest, ClosingHidesUnlessTheMainWindowIsMinimisedAndSavesTheGeometry)
{
    for (bool minimised : {false, true}) {
        host->minimised = minimised;
        Window().Show();
        // False leaves the close handler free to refuse, which is how the window can hide, or stay
        // shown while the main window is minimised, instead of being destroyed.
        Window().Close(false);
        EXPECT_EQ(Window().IsShown(), minimised);
        wxFrame other(nullptr, wxID_ANY, "other");
        // The geometry is looked up by window name, so a different frame with the same name can
        // prove that it was saved.
        other.SetName("ServerLog");
        EXPECT_TRUE(config->LoadSizeAndPosition(&other));
    }
    // After both closings the controller still has its window, ready for the next log.
    EXPECT_NE(controller->GetFrame(), nullptr);
}

TEST_F(ServerLogTest, RequestSendsTheGameIdsAndAScriptedReplyFillsTheWindow)
{
    CBoard board;
    board.id = 30;
    // The number is not part of the request, which carries just the two ids, 30 and 4. It tells
    // the controller which board to select when the reply comes.
    board.number = 3;
    CHistory game(&board);
    game.id = 4;
    controller->Show(&game);
    EXPECT_EQ(Sent(), std::vector<std::string>{"2048|30|4$"});
    // Kept in a variable because the reply, the acknowledgement and the repeated reply below must
    // all name this same request.
    const int asked = LastSequence();

    // A log that names no pending request (another sequence number) is
    // dropped: the window neither fills nor shows.
    ReceiveLog(asked + 5, 77, 4, {"n", "e", "s", "w"}, {{3, "stray"}});
    EXPECT_TRUE(Choices().empty());
    EXPECT_TRUE(host->calls.empty());

    // The reply carries 77 where the request had 30 and is accepted all the same: the sequence
    // number ties the two together. The boards arrive as 1, 3, 2 and are listed in order.
    ReceiveLog(asked, 77, 4, {"nora", "emil", "sara", "wim"},
               {{1, "a\nb"}, {3, "10:00 N bid 1C\n10:01 E bid pass\n"}, {2, "x"}});
    EXPECT_EQ(Choices(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Selected(), "3");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"10:00 N bid 1C", "10:01 E bid pass"}));
    EXPECT_EQ(Window().GetNameLabel(0)->GetLabel(), "nora");
    EXPECT_EQ(host->calls, std::vector<std::string>{"show 11"});
    EXPECT_TRUE(Window().IsShown());

    // The acknowledgement shows and raises again and changes nothing else.
    Window().Hide();
    command.HandleAck(asked);
    EXPECT_EQ(host->calls, (std::vector<std::string>{"show 11", "show 11"}));
    EXPECT_TRUE(Window().IsShown());
    EXPECT_EQ(Choices(), (std::vector<std::string>{"1", "2", "3"}));

    // The same reply again finds no pending request.
    ReceiveLog(asked, 99, 4, {"x", "x", "x", "x"}, {{8, "late"}});
    EXPECT_EQ(Choices(), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(ServerLogTest, LogsOfTheSameGameMergeByBoardAndOthersReplace)
{
    CBoard board;
    board.id = 30;
    CHistory game(&board);
    game.id = 4;
    // Inside this test the name hides the fixture's receiver, which ReceiveLog still uses. Each
    // call is a full round: a new board number, a new request, and a reply under the sequence
    // number just used, which must be read after Show. The second id stays 4, so the first id
    // alone decides whether two logs belong to the same game.
    auto request = [&](int number, int first, const std::vector<std::string>& names,
                       const std::vector<std::pair<int, std::string>>& boards) {
        board.number = number;
        controller->Show(&game);
        ReceiveLog(LastSequence(), first, 4, names, boards);
    };
    request(2, 77, {"nora", "emil", "sara", "wim"}, {{1, "one"}, {2, "two"}});
    EXPECT_EQ(Selected(), "2");

    // Ids 77 and 4 match the log already held, so board 3 is added to boards 1 and 2.
    request(3, 77, {"x", "x", "x", "x"}, {{3, "three"}});
    EXPECT_EQ(Choices(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Selected(), "3");
    EXPECT_EQ(Window().GetNameLabel(1)->GetLabel(), "emil");  // names stay

    // A board that is sent again replaces its old lines instead of adding to them. Board 2 is
    // selected although 3 is the highest, because it was the one asked for; boards 1 and 3 keep
    // their lines.
    request(2, 77, {"x", "x", "x", "x"}, {{2, "two again\nmore"}});
    EXPECT_EQ(Selected(), "2");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"two again", "more"}));
    EXPECT_EQ(controller->GetLog()->boards.at(1), std::vector<std::string>{"one"});
    EXPECT_EQ(controller->GetLog()->boards.at(3), std::vector<std::string>{"three"});

    // Another game replaces everything, names included; a requested board it
    // lacks leaves the highest one selected.
    request(1, 78, {"ann", "ben", "cor", "dan"}, {{5, "five"}, {6, "six"}});
    EXPECT_EQ(Choices(), (std::vector<std::string>{"5", "6"}));
    EXPECT_EQ(Selected(), "6");
    EXPECT_EQ(Window().GetNameLabel(2)->GetLabel(), "cor");
}

TEST_F(ServerLogTest, UnaskedLogRefreshesWithoutShowing)
{
    // Without a game the request goes out with 0 for both ids.
    controller->Show(nullptr);
    EXPECT_EQ(Sent(), std::vector<std::string>{"2048|0|0$"});
    // Sequence 0 names no request, yet this log is taken in, unlike one with an unknown number
    // other than 0. It fills the choice and selects the highest board, but does not bring up the
    // window.
    ReceiveLog(0, 77, 4, {"nora", "emil", "sara", "wim"}, {{1, "one"}, {4, "four"}});
    EXPECT_EQ(Choices(), (std::vector<std::string>{"1", "4"}));
    EXPECT_EQ(Selected(), "4");
    EXPECT_TRUE(host->calls.empty());
    EXPECT_FALSE(Window().IsShown());
}

TEST_F(ServerLogTest, RefusalsGiveTheBoxOrTheChatLine)
{
    // The refusal text is compared with case: "not authorized" gives the message box, while "Not
    // authorized", another reason or an empty one gives the status line.
    const struct {
        const char* abortText;
        const char* reaction;
    } cases[] = {
        {"not authorized", "box This log function is not yet available for clubs. / Unavailable / 4 6 main"},
        {"Not authorized", "line: No log is available."},
        {"busy", "line: No log is available."},
        {"", "line: No log is available."},
    };
    // A log is already loaded, so each row can also check that a refusal leaves the boards alone
    // and the window hidden.
    Window().SetLog(MakeLog(1, 2, {7}));
    for (const auto& c : cases) {
        host->calls.clear();
        // Each row needs its own request, because an abort applies to the sequence number it
        // names.
        controller->Show(nullptr);
        command.HandleAbort(LastSequence(), c.abortText);
        EXPECT_EQ(host->calls, std::vector<std::string>{c.reaction}) << c.abortText;
        EXPECT_FALSE(Window().IsShown());
        EXPECT_EQ(Choices(), std::vector<std::string>{"7"});
    }
}

}  // namespace
