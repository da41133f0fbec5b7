// The chat in the real main window under Xvfb, against the scripted server:
// typed lines and the frame each target sends, incoming private lines and
// their windows, the keys of the communication panel, chat commands, the
// line limit under a burst, and the private windows' grid and life.
#include "app/windowgeometry.h"
#include "controls/chattextctrl.h"
#include "controls/richtextctrl.h"
#include "mainwindow/chatframe.h"
#include "mainwindow/chathandler.h"
#include "mainwindow/communicationpanel.h"
#include "mainwindow/support/clientframefixture.h"
#include "protocol/commandcodes.h"
#include "protocol/serverrequest.h"
#include "support/scriptedserver.h"

#include <gtest/gtest.h>
#include <wx/combobox.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using Frame = ScriptedServer::ClientFrame;

namespace {

class Chat : public ClientFrameTest {
protected:
    void SetUp() override
    {
        ClientFrameTest::SetUp();
        frame->CreateTimers();
        frame->GetTimer(ClientFrame::ID_MAIN_TIMER)->Stop();
        frame->Show();
        panel = frame->Parts().communicationPanel;
        chat = frame->Parts().chatHandler;
    }

    // Logs on as alice; the server then stays, recording what comes, until
    // the test is done.
    void LogOn(ScriptedServer& server)
    {
        server.Accept().Expect(CMD_LOGIN).Send("9|0|alice|20|0|").Do([this](ScriptedServer&) { loggedOn = true; });
    }
    void Start(ScriptedServer& server)
    {
        server.Start();
        UseAccount({"127.0.0.1"}, server.Port());
        ASSERT_TRUE(frame->EnterClub(0));
        ASSERT_TRUE(PumpUntil([&] { return loggedOn.load() && core.user.state == STATE_LOBBY; }, 10s)) << Output();
        PumpEvents();
    }

    // The frames of a code that the server has read so far.
    static std::vector<std::vector<std::string>> FieldsOf(const ScriptedServer& server, int code)
    {
        std::vector<std::vector<std::string>> out;
        for (const Frame& f : server.Received())
            if (f.code == code)
                out.push_back(f.fields);
        return out;
    }
    // Waits until the server has read `count` frames of the code.
    static bool WaitFor(const ScriptedServer& server, int code, size_t count)
    {
        return PumpUntil([&] { return FieldsOf(server, code).size() >= count; }, 10s);
    }

    bool Key(wxWindow* window, int code, int modifiers = wxMOD_NONE, wxChar character = 0)
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = code;
        event.m_uniChar = character ? character : (code < 128 ? static_cast<wxChar>(code) : 0);
        event.SetControlDown(modifiers & wxMOD_CONTROL);
        event.SetAltDown(modifiers & wxMOD_ALT);
        event.SetShiftDown(modifiers & wxMOD_SHIFT);
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
        return event.GetSkipped();
    }
    // Types a line into the panel and presses Enter.
    void TypeAndEnter(const wxString& target, const wxString& line)
    {
        if (!target.empty())
            panel->GetTargetBox()->SetValue(target);
        panel->GetInput()->SetValue(line);
        Key(panel->GetInput(), WXK_RETURN);
    }

    CommunicationPanel* panel = nullptr;
    ChatHandler* chat = nullptr;
    std::atomic<bool> loggedOn{false};
};

TEST_F(Chat, TypedLinesSendTheExactFrameForEachTarget)
{
    ScriptedServer server(40s);
    LogOn(server);
    server.Silent(30s);
    Start(server);

    // Seated North with East and West beside.
    core.user.state = STATE_TABLE_PLAYING;
    core.user.chair = Chair(0);
    frame->GetRoutes()->table.SitUser("alice", 0, true);
    frame->GetRoutes()->table.SitUser("bob", 1, true);
    frame->GetRoutes()->table.SitUser("carl", 3, true);
    panel->SetConnected(true);
    EXPECT_EQ("Table", panel->GetTargetBox()->GetValue());

    struct Case {
        const char* target;
        const char* line;
        std::vector<std::string> fields;  // empty: nothing sent
    };
    const Case cases[] = {
        {"Table", "  hello all  ", {"1", "hello all", ""}},
        {"table", "lower case target", {"1", "lower case target", ""}},
        {"Spectators", "to the kibitzers", {"2", "to the kibitzers", ""}},
        {"Left opponent", "hi east", {"3", "hi east", "bob"}},
        {"Right opponent", "hi west", {"4", "hi west", "carl"}},
        {"Opps + Spectators", "1NT = 15-17", {"5", "1NT = 15-17", ""}},
        {"Lobby", "anyone for a game", {"6", "anyone for a game", ""}},
        {"dora", "psst", {"0", "psst", "dora"}},
        {"", "/hello there", {"1", "/hello there", ""}},  // no such command: chat, slash included
    };
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TypeAndEnter(c.target, c.line);
        ++sent;
        ASSERT_TRUE(WaitFor(server, CMD_CHAT, sent));
        EXPECT_EQ(c.fields, FieldsOf(server, CMD_CHAT).back());
        EXPECT_EQ("", panel->GetInput()->GetValue());
        EXPECT_EQ("Table", panel->GetTargetBox()->GetValue()) << "the target goes back to the first entry";
    }
    EXPECT_EQ("/hello there", panel->GetInput()->GetHistory().back());

    // Refused lines keep their text, say why and send nothing.
    TypeAndEnter("ALICE", "to myself");
    EXPECT_EQ("to myself", panel->GetInput()->GetValue());
    EXPECT_NE(wxNOT_FOUND, Output().Find("You cannot send a private message to yourself."));
    frame->GetRoutes()->table.SitUser("bob", 4, true);  // East leaves the seat
    TypeAndEnter("Left opponent", "still there?");
    EXPECT_NE(wxNOT_FOUND, Output().Find("You don't have a left opponent."));
    TypeAndEnter("Table", "   ");
    EXPECT_EQ("   ", panel->GetInput()->GetValue()) << "a blank line does nothing";

    TypeAndEnter("Table", "last");
    ASSERT_TRUE(WaitFor(server, CMD_CHAT, sent + 1));
    EXPECT_EQ(sent + 1, FieldsOf(server, CMD_CHAT).size()) << "nothing else was sent";

    // In the lobby the lobby target sends on the table channel.
    core.user.state = STATE_LOBBY;
    core.user.chair = Chair(-1);
    panel->UpdateChatTargets();
    EXPECT_EQ("Lobby", panel->GetTargetBox()->GetValue());
    TypeAndEnter("", "from the lobby");
    ASSERT_TRUE(WaitFor(server, CMD_CHAT, sent + 2));
    EXPECT_EQ((std::vector<std::string>{"1", "from the lobby", ""}), FieldsOf(server, CMD_CHAT).back());
    server.Stop();
}

TEST_F(Chat, IncomingLinesGoWhereTheyBelongAndPrivateOnesOpenTheirWindow)
{
    config->autoShowChat = true;
    ScriptedServer server(40s);
    LogOn(server);
    server.Send("2|bob|T5|alice|hi there|0|0")
        .Send("2|carl|T5||table talk|1|0")
        .Send("2|dan|T7||who plays|6|2")
        .Silent(30s);
    Start(server);

    ASSERT_TRUE(PumpUntil([&] { return chat->IsPrivateShown("bob"); }, 10s)) << Output();
    ChatFrame* window = chat->FindPrivate("bob");
    ASSERT_NE(nullptr, window);
    EXPECT_EQ("Chatbob", window->GetName());
    EXPECT_EQ("bob", window->GetTitle());
    EXPECT_NE(wxNOT_FOUND, window->GetOutputText().Find("bob> hi there"));
    ASSERT_TRUE(PumpUntil([&] { return Output().Find("who plays") != wxNOT_FOUND; }, 10s)) << Output();
    EXPECT_NE(wxNOT_FOUND, Output().Find("Private from bob> hi there"));
    EXPECT_NE(wxNOT_FOUND, Output().Find("carl> table talk"));
    EXPECT_NE(wxNOT_FOUND, Output().Find("dan [TD] at T7> who plays"));
    EXPECT_EQ(wxNOT_FOUND, window->GetOutputText().Find("table talk")) << "only private lines in the window";
    EXPECT_EQ("bob", chat->GetLastPrivateSender());
    EXPECT_EQ(std::vector<std::string>{"bob"}, chat->GetRecentPartners());
    auto announced = [&] {
        for (const auto& fields : FieldsOf(server, CMD_SYSTEM_MESSAGE))
            if (fields == std::vector<std::string>{"Opening chat window to [bob]"})
                return true;
        return false;
    };
    EXPECT_TRUE(PumpUntil(announced, 10s)) << testing::PrintToString(FieldsOf(server, CMD_SYSTEM_MESSAGE));

    // The answer from the private window.
    const size_t before = FieldsOf(server, CMD_CHAT).size();
    window->GetPanel()->GetInput()->SetValue(" hello bob ");
    Key(window->GetPanel()->GetInput(), WXK_NUMPAD_ENTER);
    ASSERT_TRUE(WaitFor(server, CMD_CHAT, before + 1));
    EXPECT_EQ((std::vector<std::string>{"0", "hello bob", "bob"}), FieldsOf(server, CMD_CHAT).back());
    EXPECT_EQ("", window->GetPanel()->GetInput()->GetValue());
    window->GetPanel()->GetInput()->SetValue("  ");
    Key(window->GetPanel()->GetInput(), WXK_RETURN);
    EXPECT_EQ("  ", window->GetPanel()->GetInput()->GetValue()) << "a blank line stays and sends nothing";

    // A line that was not delivered: a status line and a line in the window.
    chat->NotDelivered(5, "bob");
    EXPECT_NE(wxNOT_FOUND, Output().Find("bob is not present to receive your message."));
    EXPECT_NE(wxNOT_FOUND, window->GetOutputText().Find("bob is not present to receive your message."));
    server.Stop();
}

TEST_F(Chat, PrivateLinesWithoutAutoShowWaitInAHiddenWindow)
{
    config->autoShowChat = false;
    core.user.userName = "alice";
    chat->OnChat("psst", "eve", "alice", "", 0, 0);
    ChatFrame* window = chat->FindPrivate("eve");
    ASSERT_NE(nullptr, window);
    EXPECT_FALSE(window->IsShown());
    EXPECT_TRUE(chat->GetOccupiedCells().empty());
    EXPECT_NE(wxNOT_FOUND, window->GetOutputText().Find("eve> psst"));

    // Ctrl+E answers the last sender: the window comes.
    Key(panel->GetInput(), 'E', wxMOD_CONTROL);
    EXPECT_TRUE(chat->IsPrivateShown("eve"));
    EXPECT_EQ(std::set<int>{0}, chat->GetOccupiedCells());
    // Ctrl+R puts the last sender into the target box.
    Key(panel->GetInput(), 'r', wxMOD_CONTROL);
    EXPECT_EQ("eve", panel->GetTargetBox()->GetValue());

    // A line between two others, as a director may see it.
    chat->OnChat("hands?", "bob", "carl", "", 0, 0);
    ASSERT_NE(nullptr, chat->FindPrivate("bob")) << "channel 0, role 0: the sender's window";
    EXPECT_NE(wxNOT_FOUND, chat->FindPrivate("bob")->GetOutputText().Find("bob to carl> hands?"));
    chat->OnChat("hands?", "tom", "carl", "", 0, 1);
    ASSERT_NE(nullptr, chat->FindPrivate("carl")) << "with a role: the receiver's window";
}

TEST_F(Chat, WindowsTakeTheSmallestFreeCellAndHideWhenClosed)
{
    frame->SetPosition(wxPoint(300, 100));
    EXPECT_TRUE(chat->OpenPrivate("ann", ChatHandler::MODE_SHOW));
    EXPECT_FALSE(chat->OpenPrivate("ann", ChatHandler::MODE_SHOW)) << "found, not made again";
    EXPECT_TRUE(chat->OpenPrivate("ben", ChatHandler::MODE_SHOW_INACTIVE));
    ChatFrame* ann = chat->FindPrivate("ann");
    ChatFrame* ben = chat->FindPrivate("ben");
    ASSERT_TRUE(ann && ben);
    EXPECT_EQ(0, ann->cell);
    EXPECT_EQ(1, ben->cell);
    EXPECT_EQ((std::set<int>{0, 1}), chat->GetOccupiedCells());

    // Closed by the user: hidden, kept with its text, the cell freed.
    ann->AddLine(4, "kept", "ann");
    PumpEvents();  // shown on the display before the user can close it
    EXPECT_FALSE(ann->Close()) << "vetoed";
    PumpEvents();
    ASSERT_EQ(ann, chat->FindPrivate("ann"));
    EXPECT_FALSE(ann->IsShown());
    EXPECT_EQ(std::set<int>{1}, chat->GetOccupiedCells());
    GeometryEntry saved;
    EXPECT_TRUE(config->GetWindowGeometry().ReadEntry("ChatPos0", saved)) << "its geometry saved under its cell";

    // Ben reopens later into the smallest free cell.
    ben->Close();
    PumpEvents();
    chat->OpenPrivate("ben", ChatHandler::MODE_SHOW);
    EXPECT_EQ(0, ben->cell);
    chat->OpenPrivate("ann", ChatHandler::MODE_SHOW);
    EXPECT_EQ(1, ann->cell);
    EXPECT_NE(wxNOT_FOUND, ann->GetOutputText().Find("kept"));

    // Ctrl+Tab in a window brings the next recent partner; alone, itself.
    chat->OnChat("one", "ann", "alice", "", 0, 0);
    Key(ann->GetPanel()->GetInput(), WXK_TAB, wxMOD_CONTROL);
    EXPECT_TRUE(ann->IsShown());
    EXPECT_EQ(std::vector<std::string>{"ann"}, chat->GetRecentPartners());

    // For good: every window goes.
    wxWeakRef<ChatFrame> annRef(ann);
    chat->CloseAll();
    PumpEvents();
    EXPECT_EQ(nullptr, chat->FindPrivate("ann"));
    EXPECT_TRUE(chat->GetOccupiedCells().empty());
    EXPECT_FALSE(annRef.get()) << "destroyed";
    // Cycling meets the missing window and drops its entry.
    chat->ShowNext(wxEmptyString);
    EXPECT_TRUE(chat->GetRecentPartners().empty());
}

TEST_F(Chat, PanelKeysChooseTargetsAndTypingInTheOutputGoesToTheInput)
{
    core.user.chair = Chair(0);
    core.user.directorRight = true;
    panel->SetConnected(true);
    wxComboBox* box = panel->GetTargetBox();
    struct Case {
        int key;
        int modifiers;
        const char* target;
    };
    const Case cases[] = {
        {'1', wxMOD_CONTROL, "Left opponent"},     {WXK_RIGHT, wxMOD_ALT, "Right opponent"},
        {'3', wxMOD_CONTROL, "Opps + Spectators"}, {'k', wxMOD_CONTROL, "Spectators"},
        {WXK_DOWN, wxMOD_ALT, "Lobby"},            {'T', wxMOD_CONTROL, "Table"},
        {WXK_INSERT, wxMOD_ALT, "Spectators"},     {WXK_ESCAPE, wxMOD_NONE, "Table"},
        {WXK_NUMPAD_LEFT, wxMOD_ALT, "Left opponent"}, {WXK_HOME, wxMOD_ALT, "Table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_FALSE(Key(panel->GetInput(), c.key, c.modifiers)) << "consumed";
        EXPECT_EQ(c.target, box->GetValue());
    }
    Key(panel->GetInput(), 'D', wxMOD_CONTROL);
    EXPECT_EQ("", box->GetValue());
    Key(panel->GetInput(), 'R', wxMOD_CONTROL);
    EXPECT_EQ("", box->GetValue()) << "no last sender: nothing, but consumed";

    // A letter in the output goes to the input; Page Down scrolls.
    panel->GetInput()->SetValue("ab");
    RichTextCtrl* output = panel->GetOutput();
    EXPECT_TRUE(Key(output, 'C', wxMOD_NONE, 'c')) << "its character follows";
    wxKeyEvent character(wxEVT_CHAR);
    character.m_keyCode = 'c';
    character.m_uniChar = 'c';
    character.SetEventObject(output);
    output->GetEventHandler()->ProcessEvent(character);
    EXPECT_EQ("abc", panel->GetInput()->GetValue());
    Key(output, WXK_PAGEDOWN);
    EXPECT_EQ("abc", panel->GetInput()->GetValue()) << "Page Down is left to the output";

    // A key forwarded from another window types its letter.
    panel->GetInput()->SetValue("");
    wxKeyEvent forwarded(wxEVT_KEY_DOWN);
    forwarded.m_keyCode = 'Q';
    forwarded.m_uniChar = 'Q';
    forwarded.SetEventObject(frame);
    EXPECT_TRUE(panel->HandleKey(forwarded));
    EXPECT_EQ("q", panel->GetInput()->GetValue());

    // Alt with a letter is left to the menu bar's mnemonics (the output has
    // the keyboard after log-on), unless the letter is a suit's initial,
    // which types the suit's symbol.
    for (wxWindow* source : {static_cast<wxWindow*>(output), static_cast<wxWindow*>(frame)}) {
        panel->GetInput()->SetValue("q");
        wxKeyEvent menuKey(wxEVT_KEY_DOWN);
        menuKey.m_keyCode = 'L';
        menuKey.m_uniChar = 'L';
        menuKey.SetAltDown(true);
        menuKey.SetEventObject(source);
        EXPECT_FALSE(panel->HandleKey(menuKey)) << "Alt+L kept from the menu bar";
        EXPECT_EQ("q", panel->GetInput()->GetValue());
    }
    wxKeyEvent suitKey(wxEVT_KEY_DOWN);
    suitKey.m_keyCode = 'H';
    suitKey.m_uniChar = 'H';
    suitKey.SetAltDown(true);
    suitKey.SetEventObject(frame);
    EXPECT_TRUE(panel->HandleKey(suitKey));
    EXPECT_EQ(wxString("q") + wxUniChar(0x2665), panel->GetInput()->GetValue());
}

TEST_F(Chat, TargetsAndInputLimitFollowTheUser)
{
    core.user.chair = Chair(4);
    core.user.directorRight = true;
    panel->SetConnected(true);
    EXPECT_EQ("Spectators", panel->GetTargetBox()->GetValue()) << "connecting selects the first entry";
    panel->UpdateChatTargets();
    EXPECT_EQ("Table", panel->GetTargetBox()->GetValue()) << "a watching director's default is the second entry";
    EXPECT_EQ(wxString("Spectators"), panel->GetTargetBox()->GetString(0));
    panel->SetInputLimit();
    EXPECT_EQ(CommunicationPanel::EXTENDED_INPUT_LIMIT, panel->GetInputLimit());
    core.user.directorRight = false;
    panel->SetInputLimit();
    EXPECT_EQ(CommunicationPanel::INPUT_LIMIT, panel->GetInputLimit());
    core.user.roleLevel = 30;
    panel->SetInputLimit();
    EXPECT_EQ(CommunicationPanel::EXTENDED_INPUT_LIMIT, panel->GetInputLimit());

    // A typed target survives a rebuild.
    panel->GetTargetBox()->SetValue("zed");
    panel->UpdateChatTargets();
    EXPECT_EQ("zed", panel->GetTargetBox()->GetValue());

    panel->SetConnected(false);
    EXPECT_FALSE(panel->GetInput()->IsEnabled());
    EXPECT_FALSE(panel->GetTargetBox()->IsEnabled());
    EXPECT_EQ(wxNOT_FOUND, panel->GetTargetBox()->GetSelection());
}

// A line typed while the user had the longer limit is his draft when the
// limit falls: browsing the history brings it back whole, and Enter sends
// nothing past the limit (the draft stays, the part past the limit
// selected) until he has shortened it.
TEST_F(Chat, ADraftOverALoweredLimitComesBackWholeAndIsNotSentPastTheLimit)
{
    panel->SetConnected(true);
    core.user.roleLevel = 30;
    panel->SetInputLimit();
    ChatTextCtrl* input = panel->GetInput();
    input->AddToHistory("short line");
    const wxString draft(1000, 'd');
    input->SetValue(draft);
    ASSERT_EQ(draft, input->GetValue());
    core.user.roleLevel = 0;
    panel->SetInputLimit();
    ASSERT_EQ(CommunicationPanel::INPUT_LIMIT, panel->GetInputLimit());

    Key(input, WXK_UP);
    EXPECT_EQ("short line", input->GetValue());
    Key(input, WXK_DOWN);
    EXPECT_EQ(draft, input->GetValue());

    Key(input, WXK_RETURN);
    EXPECT_EQ(draft, input->GetValue());
    EXPECT_EQ("short line", input->GetHistory().back());
    long from = 0, to = 0;
    input->GetSelection(&from, &to);
    EXPECT_EQ(CommunicationPanel::INPUT_LIMIT, from);
    EXPECT_EQ(1000, to);

    input->Remove(from, to);
    Key(input, WXK_RETURN);
    EXPECT_EQ("", input->GetValue());
    EXPECT_EQ(draft.Left(CommunicationPanel::INPUT_LIMIT), input->GetHistory().back());
}

// The target box takes at most 10 typed characters; the entries, some of
// them longer, and the editing keys are not limited.
TEST_F(Chat, TheTargetBoxTakesAtMostTenTypedCharacters)
{
    panel->SetConnected(true);
    wxComboBox* box = panel->GetTargetBox();
    // Whether the box refused the typed character (a passed-on one is left
    // to the box itself).
    auto refused = [&](int character) {
        wxKeyEvent typed(wxEVT_CHAR);
        typed.m_keyCode = character;
        typed.m_uniChar = character;
        typed.SetEventObject(box);
        return box->GetEventHandler()->ProcessEvent(typed);
    };
    struct Case {
        const char* text;
        long from, to;  // the selection
        int character;
        bool refused;
    };
    const Case cases[] = {
        {"", 0, 0, 'a', false},
        {"123456789", 9, 9, 'x', false},
        {"1234567890", 10, 10, 'x', true},
        {"1234567890", 10, 10, WXK_BACK, false},
        {"1234567890", 0, 10, 'x', false},   // replaces the whole text
        {"1234567890", 3, 4, 'x', false},    // replaces one character
        {"1234567890", 3, 3, 0x00e9, true},  // any letter counts
        {"All spectators", 14, 14, 'x', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " + " + std::to_string(c.character));
        box->ChangeValue(c.text);
        box->SetSelection(c.from, c.to);
        EXPECT_EQ(c.refused, refused(c.character));
    }
    // A chosen entry longer than the limit is shown whole.
    box->SetValue("Opps + Spectators");
    EXPECT_EQ("Opps + Spectators", box->GetValue());
}

TEST_F(Chat, ABurstKeepsTheLineLimitAndCommandsAct)
{
    // 2,000 lines at once right after the log-on.
    std::string burst;
    for (int i = 0; i < 2000; ++i)
        burst += "2\x02srv\x02\x02\x02line " + std::to_string(i) + "\x02" "1\x02" "0\x06";
    ScriptedServer server(40s);
    LogOn(server);
    server.SendRaw(burst).Silent(30s);
    Start(server);

    // All are handled (in passes of 1,000 messages); at most 310 lines
    // stay, the newest last.
    RichTextCtrl* output = panel->GetOutput();
    ASSERT_TRUE(PumpUntil([&] { return Output().Find("srv> line 1999") != wxNOT_FOUND; }, 15s)) << Output().Right(300);
    EXPECT_LE(output->GetNumberOfLines(), 310);
    EXPECT_GE(output->GetNumberOfLines(), 301);
    EXPECT_EQ(wxNOT_FOUND, Output().Find("srv> line 1600\n")) << "trimmed";
    EXPECT_EQ("srv> line 1999", output->GetLineText(output->GetNumberOfLines() - 1));
    EXPECT_NE(wxNOT_FOUND, Output().Find("srv> line 1997\nsrv> line 1998"));

    core.user.roleLevel = 30;
    panel->SetConnected(true);
    TypeAndEnter("", "/log seen it");
    ASSERT_TRUE(PumpUntil(
        [&] {
            for (const auto& fields : FieldsOf(server, CMD_SYSTEM_MESSAGE))
                if (fields == std::vector<std::string>{"seen it"})
                    return true;
            return false;
        },
        10s));
    EXPECT_NE(wxNOT_FOUND, Output().Find("'seen it' logged to the server."));
    const bool keyboard = config->playByKeyboard;
    TypeAndEnter("", "/KEY");
    EXPECT_NE(keyboard, config->playByKeyboard);
    TypeAndEnter("", "/req 2|x||y|z|9|0");
    ASSERT_TRUE(WaitFor(server, CMD_CHAT, 1)) << "without -debug the word is no command";
    EXPECT_EQ((std::vector<std::string>{"1", "/req 2|x||y|z|9|0", ""}), FieldsOf(server, CMD_CHAT).back())
        << "the lobby target of a user in the lobby";
    server.Stop();
}

}  // namespace
