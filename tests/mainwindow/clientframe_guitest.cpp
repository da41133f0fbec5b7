// The main window under Xvfb: its build (ids, names, splitters, hidden
// satellite frames, observers), the lobby/table layout, its teardown, the
// tick with its time-outs and busy cursor, the status lines, and the
// connection over a real loopback socket (log-on, keep-alive counter,
// frames the socket takes only in part).
#include "tournaments/tournamentdirectorframe.h"
#include "mainwindow/desktopplacement.h"
#include "tournaments/vugraphoperatorframe.h"
#include "tournaments/boardresultframe.h"
#include "tournaments/competitionresultframe.h"
#include "user/contactsframe.h"
#include "mainwindow/communicationpanel.h"
#include "mainwindow/satellitewindows.h"
#include "model/activityprocess.h"
#include "model/board.h"
#include "model/boardstore.h"
#include "model/history.h"
#include "controls/chattextctrl.h"
#include "controls/richtextctrl.h"
#include "lobby/lobbypanel.h"
#include "lobby/userlistctrl.h"
#include "table/serverlogcontroller.h"
#include "table/tablecontroller.h"
#include "table/tablepanel.h"
#include "mainwindow/serversocket.h"
#include "protocol/servercommand.h"
#include "protocol/serverrequest.h"
#include "protocol/transport.h"
#include "support/clientframefixture.h"
#include "support/desktop.h"
#include "support/gtkdisplay.h"
#include "support/scriptedserver.h"

#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/splitter.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <poll.h>

using namespace std::chrono_literals;

namespace {

const char* const COMMAND_TIMEOUT =
    "Your last command has timed out, therefore the connection to the server is closed.";
const char* const RESPONSE_TIMEOUT =
    "The server did not respond for a while, therefore the connection to the server is closed.";

int Count(const wxString& text, const wxString& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != wxString::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// A read that finds nothing: marks "data arrived" for the receiver's idle clock.
class EmptyTransport : public Transport {
public:
    std::size_t Read(char*, std::size_t) override { return 0; }
};

TEST_F(ClientFrameTest, BuildsItsWindowsWithTheirIdsAndNames)
{
    EXPECT_EQ(1004, frame->GetId());
    EXPECT_EQ("ClientFrame", frame->GetName());
    EXPECT_EQ("Tolvenmark", frame->GetTitle());
    EXPECT_EQ(frame, clientFrame);
    EXPECT_EQ(frame->Parts().GetServerCommand(), serverCommand);
    ASSERT_NE(nullptr, frame->GetMenuBar());

    wxSplitterWindow* main = frame->Parts().mainSplitter;
    ASSERT_NE(nullptr, main);
    EXPECT_EQ(1001, main->GetId());
    EXPECT_EQ("splitterWindow", main->GetName());
    EXPECT_EQ(wxSPLIT_HORIZONTAL, main->GetSplitMode());
    EXPECT_EQ(frame->Parts().lobbyPanel, main->GetWindow1());
    EXPECT_EQ(frame->Parts().communicationSplitter, main->GetWindow2());
    EXPECT_DOUBLE_EQ(1.0, main->GetSashGravity());
    EXPECT_EQ(100, main->GetMinimumPaneSize());

    wxSplitterWindow* communication = frame->Parts().communicationSplitter;
    EXPECT_EQ(1002, communication->GetId());
    EXPECT_EQ("CommunicationSplit", communication->GetName());
    EXPECT_FALSE(communication->IsSplit());
    EXPECT_EQ(frame->Parts().communicationPanel, communication->GetWindow1());
    EXPECT_EQ(20, communication->GetMinimumPaneSize());
    EXPECT_EQ(10018, frame->Parts().communicationPanel->GetId());
    EXPECT_EQ(10173, frame->Parts().lobbyPanel->GetId());
    EXPECT_EQ(1005, frame->Parts().userList->GetId());
    EXPECT_EQ("listCtrl", frame->Parts().userList->GetName());
    EXPECT_FALSE(frame->Parts().userList->IsShown());
    EXPECT_TRUE(frame->Parts().userList->InReportView());

    // The six satellite frames: made hidden, owned by the main window; the
    // board results and the directors' tools once first needed.
    EXPECT_EQ(nullptr, frame->Parts().boardResultFrame);
    EXPECT_EQ(nullptr, frame->Parts().tournamentDirectorFrame);
    const struct {
        wxFrame* window;
        int id;
        const char* title;
    } satellites[] = {
        {frame->Parts().tablesFrame, 10032, "Tables"},
        // The board results replace their creation title with the translated one.
        {frame->Satellites().BoardResults(), 10058, "Board Results"},
        {frame->Parts().competitionResultFrame, 10158, "Competition Results"},
        // The console replaces its creation title with "Vugraph " and the teams.
        {frame->Parts().vugraphOperatorFrame, 10118, "Vugraph "},
        // The console replaces its creation title with its caption.
        {frame->Satellites().DirectorTools(), 10017, "TD Tools"},
        {frame->Parts().contactsFrame, 10157, "Contacts"},
    };
    for (const auto& s : satellites) {
        SCOPED_TRACE(s.title);
        ASSERT_NE(nullptr, s.window);
        EXPECT_EQ(s.id, s.window->GetId());
        EXPECT_EQ(s.title, s.window->GetTitle());
        EXPECT_EQ(frame, s.window->GetParent());
        EXPECT_FALSE(s.window->IsShown());
    }
    // Nothing stored yet: the tables window takes its first-start size.
    EXPECT_EQ(wxSize(900, 500), frame->Parts().tablesFrame->GetSize());

    // Logged off: state 1, menu and communication area disconnected.
    EXPECT_EQ(STATE_OFFLINE, core.user.state);
    EXPECT_FALSE(frame->Parts().menu->IsConnected());
    EXPECT_FALSE(frame->Parts().communicationPanel->IsConnected());
}

TEST_F(ClientFrameTest, FirstStartTakesTheDefaultSize)
{
    EXPECT_EQ(settings->GetDefaultClientSize(), frame->GetSize());
    EXPECT_EQ(settings->GetMinimumClientSize(), frame->GetMinSize());
}

TEST_F(ClientFrameTest, TableControllerObservesTheGameBeforeTheWindow)
{
    const auto& observers = core.game.GetObservers()->GetObservers();
    ASSERT_EQ(2u, observers.size());
    EXPECT_EQ(static_cast<GameObserver*>(frame->Parts().tableController), observers.front());
    EXPECT_EQ(static_cast<GameObserver*>(&frame->GetRoutes()->game), observers.back());
}

TEST_F(ClientFrameTest, EnteringAndLeavingATableTwice)
{
    frame->Show();
    TablePanel* table = frame->Parts().tableController->GetTablePanel();
    wxSplitterWindow* communication = frame->Parts().communicationSplitter;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        frame->ShowTable(true);
        EXPECT_EQ(table, frame->Parts().mainSplitter->GetWindow1());
        EXPECT_TRUE(table->IsShown());
        EXPECT_FALSE(frame->Parts().lobbyPanel->IsShown());
        EXPECT_TRUE(communication->IsSplit());
        EXPECT_EQ(wxSPLIT_VERTICAL, communication->GetSplitMode());
        EXPECT_EQ(frame->Parts().userList, communication->GetWindow2());
        EXPECT_TRUE(frame->Parts().userList->IsShown());
    }
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        frame->ShowTable(false);
        EXPECT_EQ(frame->Parts().lobbyPanel, frame->Parts().mainSplitter->GetWindow1());
        EXPECT_TRUE(frame->Parts().lobbyPanel->IsShown());
        EXPECT_FALSE(table->IsShown());
        EXPECT_FALSE(communication->IsSplit());
        EXPECT_FALSE(frame->Parts().userList->IsShown());
    }
}

TEST_F(ClientFrameTest, TeardownLeavesNoGlobalsOrObservers)
{
    frame->GetRoutes()->table.SitUser("bob", 2, true);
    frame->Destroy();
    PumpEvents();
    EXPECT_EQ(nullptr, clientFrame);
    EXPECT_EQ(nullptr, serverCommand);
    EXPECT_TRUE(core.game.GetObservers()->GetObservers().empty());
    frame = nullptr;
}

TEST_F(ClientFrameTest, TeardownTurnsTheBusyStateIntoANoOp)
{
    frame->EndApplication();  // closing: the frame goes at the next idle time
    EXPECT_TRUE(frame->IsClosing());
    frame->SetBusy(true);
    EXPECT_FALSE(frame->IsBusy());
    EXPECT_EQ(nullptr, frame->Parts().tablesFrame);  // satellites closed and forgotten
    PumpEvents();
    EXPECT_EQ(nullptr, clientFrame);
    frame = nullptr;
}

TEST_F(ClientFrameTest, TitleFollowsTheConnectionState)
{
    core.user.userName = "alice";
    const struct {
        int state;
        bool withName;
    } cases[] = {{STATE_OFFLINE, false}, {STATE_CONNECTING, false}, {STATE_LOBBY, true}, {STATE_TABLE, true},
                 {STATE_TABLE_PLAYING, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        core.user.state = c.state;
        core.user.userName = "alice";
        Tick();
        if (c.withName)
            EXPECT_TRUE(frame->GetTitle().StartsWith("Tolvenmark - alice - ")) << frame->GetTitle();
        else
            EXPECT_EQ("Tolvenmark", frame->GetTitle());
    }
}

// The tick's time-outs, run with the hand-set clock.
class TickTest : public ClientFrameTest {
protected:
    void BeforeInit() override {}
    void SetUp() override
    {
        ClientFrameTest::SetUp();
        frame->CreateTimers();
        frame->GetTimer(ClientFrame::ID_MAIN_TIMER)->Stop();  // the test ticks by hand
        UseAccount({"127.0.0.1"}, RefusingPort());
        frame->ChangeState(STATE_LOBBY);
    }
    ServerCommand& Sender() { return *frame->Parts().GetServerCommand(); }
    void DataArrived()
    {
        EmptyTransport nothing;
        frame->Parts().serverRequest->HandleSocketInput(&nothing);
    }
};

TEST_F(TickTest, BusyCursorGoesAfterTwoSecondsWithoutATimeOut)
{
    ASSERT_TRUE(Sender().SetWaitForReply());
    EXPECT_TRUE(frame->IsBusy());
    EXPECT_FALSE(Sender().SetWaitForReply());  // a second awaited command is refused
    clock.Advance(1999);
    Tick();
    EXPECT_TRUE(frame->IsBusy());
    clock.Advance(1);
    Tick();
    EXPECT_FALSE(frame->IsBusy());
    clock.Advance(1000);
    Tick();
    EXPECT_EQ(STATE_LOBBY, core.user.state);
    EXPECT_EQ(0, Count(Output(), COMMAND_TIMEOUT));
}

TEST_F(TickTest, AReplyLateTwoMinutesClosesAndStartsTheReconnect)
{
    ASSERT_TRUE(Sender().SetWaitForReply());
    clock.Advance(120000);
    Tick();
    const wxString out = Output();
    EXPECT_EQ(1, Count(out, COMMAND_TIMEOUT)) << out;
    EXPECT_EQ(0, Count(out, RESPONSE_TIMEOUT)) << out;
    EXPECT_EQ(1, Count(out, "Automatic reconnecting (attempts left 5)...")) << out;
    EXPECT_EQ(0, Sender().GetWaitTime());
    EXPECT_EQ(4, frame->GetReconnectAttemptsLeft());
    EXPECT_TRUE(frame->GetTimer(ClientFrame::ID_RETRY_TIMER)->IsRunning());
    EXPECT_EQ(STATE_CONNECTING, core.user.state);
    EXPECT_FALSE(frame->GetAutoReconnect());  // used up by the reconnect it started
    EXPECT_NE(core.printed.end(), std::find_if(core.printed.begin(), core.printed.end(), [](const std::string& s) {
                  return s.find("caused a time out.") != std::string::npos;
              }));
}

TEST_F(TickTest, BothTimeOutsInOneTickCloseOnce)
{
    DataArrived();
    ASSERT_TRUE(Sender().SetWaitForReply());
    clock.Advance(130000);
    Tick();
    const wxString out = Output();
    EXPECT_EQ(1, Count(out, COMMAND_TIMEOUT));
    EXPECT_EQ(1, Count(out, RESPONSE_TIMEOUT));
    EXPECT_LT(out.find(COMMAND_TIMEOUT), out.find(RESPONSE_TIMEOUT));
    EXPECT_EQ(1, Count(out, "attempts left 5"));
    EXPECT_EQ(4, frame->GetReconnectAttemptsLeft());
}

TEST_F(TickTest, QuietServerTimesOutOnlyAfterTwoMinutes)
{
    DataArrived();
    clock.Advance(119999);
    Tick();
    EXPECT_EQ(0, Count(Output(), RESPONSE_TIMEOUT));
    clock.Advance(1);
    Tick();
    EXPECT_EQ(1, Count(Output(), RESPONSE_TIMEOUT));
    EXPECT_EQ(1, Count(Output(), "attempts left 5"));
}

TEST_F(TickTest, NoTimeOutWhileOffline)
{
    DataArrived();
    ASSERT_TRUE(Sender().SetWaitForReply());
    // Offline: the tick ends before its checks.
    core.user.state = STATE_OFFLINE;
    clock.Advance(300000);
    Tick();
    EXPECT_EQ(wxString(), Output());
    EXPECT_TRUE(frame->IsBusy());
}

TEST_F(TickTest, StatusLinesOfTheSystemKindVanishDuringARecovery)
{
    frame->DisplayMessage(5, "before");
    frame->LoginSucces(4);  // a recovered log-on mutes kind 5
    frame->DisplayMessage(5, "muted");
    frame->DisplayMessage(4, "chat line");
    frame->ActivityReconnectFinished();
    frame->DisplayMessage(5, "after");
    const wxString out = Output();
    EXPECT_EQ(1, Count(out, "before"));
    EXPECT_EQ(0, Count(out, "muted"));
    EXPECT_EQ(1, Count(out, "chat line"));
    EXPECT_EQ(1, Count(out, "after"));
}

TEST_F(ClientFrameTest, LostConnectionWhileOfflineOnlyClearsTheBusyCursor)
{
    frame->SetBusy(true);
    frame->ConnectionError(nullptr, "The connection to Tolvenmark was lost.");
    EXPECT_FALSE(frame->IsBusy());
    EXPECT_EQ(wxString(), Output());
    EXPECT_EQ(-1, frame->GetReconnectAttemptsLeft());
}

TEST_F(ClientFrameTest, WriteWithoutConnectionFailsQuietly)
{
    EXPECT_FALSE(frame->Send(std::string("0\x02" "4\x02" "0\x02" "0\x06")));
    EXPECT_EQ(wxString(), Output());
}

TEST_F(ClientFrameTest, ClubWithoutHostsMakesNoAttempt)
{
    UseAccount({}, 0);
    settings->FindClubByCode("TS")->hosts.clear();
    EXPECT_FALSE(frame->Connect());
    EXPECT_EQ(1, Count(Output(), "No host name is known for this server. Please contact the helpdesk."));
    EXPECT_TRUE(frame->IsBusy());
}

TEST_F(ClientFrameTest, HostThatDoesNotResolveFailsLikeARefusedConnect)
{
    UseAccount({"host.invalid"}, RefusingPort());
    frame->CreateTimers();
    frame->GetTimer(ClientFrame::ID_MAIN_TIMER)->Stop();
    ASSERT_TRUE(frame->Connect());
    // No socket event comes for an attempt that could not start; the window
    // still hears of the failure and does not stay connecting.
    ASSERT_TRUE(PumpUntil([&] { return core.user.state == STATE_OFFLINE; }, 5s)) << Output();
    EXPECT_FALSE(frame->IsBusy());
    EXPECT_EQ(1, Count(Output(), "The server address is not available from this computer."));
    EXPECT_EQ(1, Count(Output(), "No connection to Tolvenmark."));
}

TEST_F(ClientFrameTest, LossAfterLogOutNeitherReconnectsNorTriesTheNextHost)
{
    UseAccount({"127.0.0.1", "localhost"}, RefusingPort());
    frame->CreateTimers();
    frame->GetTimer(ClientFrame::ID_MAIN_TIMER)->Stop();
    ASSERT_TRUE(frame->Connect());
    frame->LeaveClub();  // sets the logged-out flag
    ASSERT_TRUE(PumpUntil([&] { return core.user.state == STATE_OFFLINE; }, 5s));
    PumpEvents();
    EXPECT_EQ(0, Count(Output(), "No connection to Tolvenmark"));
    EXPECT_EQ(1u, std::count_if(core.printed.begin(), core.printed.end(), [](const std::string& s) {
                  return s.rfind("Connecting to", 0) == 0;
              }));
    EXPECT_EQ(-1, frame->GetReconnectAttemptsLeft());
}

// A chat line as the server sends it (it shows in the communication area).
const std::string CHAT = "2\x02" "bob\x02" "lobby\x02\x02" "held line\x02" "6\x02" "0\x06";

class HoldTest : public TickTest {
protected:
    void PlayLastCard()
    {
        std::string deal;
        for (int i = 1; i <= 52; ++i)
            deal += static_cast<char>('A' + i);
        core.game.Setup(7, 1, 7, Chair(0), 1, deal);
        ASSERT_NE(nullptr, core.game.GetHistory());
        core.game.GetHistory()->cardsPlayed = 52;
        frame->GetRoutes()->game.OnCardPlayed(Card(), Chair(3));
    }
};

TEST_F(HoldTest, LastCardHoldsLaterMessagesUntilTheTimerEnds)
{
    PlayLastCard();
    EXPECT_TRUE(frame->IsHoldingMessages());
    EXPECT_TRUE(frame->GetTimer(ClientFrame::ID_RESUME_TIMER)->IsRunning());
    frame->Parts().serverRequest->HandleData(CHAT);
    EXPECT_EQ(0, Count(Output(), "held line"));
    // The tick skips its checks while messages are held.
    DataArrived();
    clock.Advance(200000);
    Tick();
    EXPECT_EQ(0, Count(Output(), RESPONSE_TIMEOUT));

    wxTimerEvent event(*frame->GetTimer(ClientFrame::ID_RESUME_TIMER));
    frame->OnResumeTimer(event);
    EXPECT_FALSE(frame->IsHoldingMessages());
    EXPECT_EQ(1, Count(Output(), "held line"));
}

TEST_F(HoldTest, SendingAnythingEndsTheHold)
{
    PlayLastCard();
    frame->Parts().serverRequest->HandleData(CHAT);
    frame->Parts().GetServerCommand()->Chat(6, "hi", "");  // not written (no socket), still a command sent
    EXPECT_FALSE(frame->IsHoldingMessages());
    EXPECT_FALSE(frame->GetTimer(ClientFrame::ID_RESUME_TIMER)->IsRunning());
    // What was held goes with the next input.
    EXPECT_EQ(0, Count(Output(), "held line"));
    frame->Parts().serverRequest->HandleData("");
    EXPECT_EQ(1, Count(Output(), "held line"));
}

TEST_F(HoldTest, GoingOfflineEndsTheHold)
{
    PlayLastCard();
    frame->Parts().serverRequest->HandleData(CHAT);
    frame->ChangeState(STATE_OFFLINE);
    EXPECT_FALSE(frame->IsHoldingMessages());
}

TEST_F(TickTest, ReplyAwaitedTenMinutesForbidsTheAutomaticReconnect)
{
    frame->SetAutoReconnect(true);  // as after an accepted log-on
    ASSERT_TRUE(Sender().SetWaitForReply());
    clock.Advance(600001);
    frame->ConnectionError(nullptr, "The connection to Tolvenmark was lost.");
    EXPECT_EQ(-1, frame->GetReconnectAttemptsLeft());
    EXPECT_EQ(0, Count(Output(), "Automatic reconnecting"));
    EXPECT_EQ(1, Count(Output(), "The connection to Tolvenmark was lost."));
    // Off-line, then the club's next host (the only one: all tried).
    EXPECT_EQ(1, Count(Output(), "No connection to Tolvenmark."));
}

TEST_F(TickTest, LostConnectionWithReconnectAllowedStartsTheCountdown)
{
    frame->SetAutoReconnect(true);
    frame->ConnectionError(nullptr, "The connection to Tolvenmark was lost.");
    EXPECT_EQ(4, frame->GetReconnectAttemptsLeft());
    EXPECT_FALSE(frame->GetAutoReconnect());
    EXPECT_TRUE(frame->GetTimer(ClientFrame::ID_RETRY_TIMER)->IsRunning());
    EXPECT_EQ(STATE_CONNECTING, core.user.state);
    // A failed attempt during the countdown shows nothing and waits.
    frame->ConnectionError(nullptr, "The connection to Tolvenmark was lost.");
    EXPECT_EQ(4, frame->GetReconnectAttemptsLeft());
    EXPECT_EQ(1, Count(Output(), "The connection to Tolvenmark was lost."));
    // The retry timer makes the attempts; at -1 it gives up for good.
    wxTimerEvent event(*frame->GetTimer(ClientFrame::ID_RETRY_TIMER));
    for (int left = 4; left >= 0; --left)
        frame->OnRetryTimer(event);
    EXPECT_EQ(-1, frame->GetReconnectAttemptsLeft());
    EXPECT_EQ(1, Count(Output(), "Automatic reconnecting (attempts left 0)..."));
    frame->OnRetryTimer(event);
    EXPECT_FALSE(frame->GetTimer(ClientFrame::ID_RETRY_TIMER)->IsRunning());
    EXPECT_TRUE(frame->IsLoggedOut());
    EXPECT_EQ(0, Count(Output(), "attempts left -1"));
}

TEST_F(TickTest, ConnectingNoticeOnlyOutsideAnAutomaticReconnect)
{
    wxTimerEvent event(*frame->GetTimer(ClientFrame::ID_CONNECTING_TIMER));
    frame->ChangeState(STATE_OFFLINE);
    ASSERT_TRUE(frame->Connect());
    EXPECT_TRUE(frame->GetTimer(ClientFrame::ID_CONNECTING_TIMER)->IsRunning());
    frame->OnConnectingTimer(event);
    EXPECT_EQ(1, Count(Output(), "Connecting..."));

    // A time-out starts the automatic reconnect: no notice while it counts down.
    frame->ChangeState(STATE_LOBBY);
    frame->SetBusy(false);  // the attempt above is still under way
    ASSERT_TRUE(Sender().SetWaitForReply());
    clock.Advance(120000);
    Tick();
    ASSERT_GE(frame->GetReconnectAttemptsLeft(), 0);
    frame->OnConnectingTimer(event);
    EXPECT_EQ(1, Count(Output(), "Connecting..."));
}

class StoredSashTest : public ClientFrameTest {
protected:
    void BeforeInit() override { settings->WriteFormSetting("splitTable", stored); }
    int stored = 100000;  // leaves no room for the communication area
};

TEST_F(StoredSashTest, StoredSashLeavingTooLittleRoomIsReplaced)
{
    const int height = frame->GetClientSize().GetHeight();
    const int expected = std::max(height - settings->GetMinimumLowerAreaSize().GetHeight(),
                                  settings->GetMinimumTableSize().GetHeight());
    frame->Show();
    PumpEvents();
    // The lower area keeps its room (the splitter itself would only clamp
    // the stored position to its own height).
    EXPECT_LE(frame->Parts().mainSplitter->GetSashPosition(), expected);
}

TEST_F(ClientFrameTest, WindowStartedMaximisedTakesItsSashAtTheFirstTick)
{
    frame->Show();
    PumpEvents();
    const int before = frame->Parts().mainSplitter->GetSashPosition();
    const int stored = before - 40;
    settings->WriteFormSetting("splitTable", stored);
    frame->SetMaximizedAtStart(true);
    Tick();
    EXPECT_EQ(stored, frame->Parts().mainSplitter->GetSashPosition());
    // Only once: a later change of the setting is not applied by the tick.
    settings->WriteFormSetting("splitTable", stored - 40);
    Tick();
    EXPECT_EQ(stored, frame->Parts().mainSplitter->GetSashPosition());
}

TEST_F(ClientFrameTest, FirstStartIsCentredOnTheDisplay)
{
    const wxRect display = wxDisplay(0u).GetGeometry();
    const wxRect window = frame->GetRect();
    EXPECT_NEAR(display.width / 2, window.x + window.width / 2, 2);
}

TEST_F(ClientFrameTest, FailedWriteExplainedByTheSocketError)
{
    const struct {
        int error;
        const char* text;
    } cases[] = {
        {wxSOCKET_IOERR, "The connection to Tolvenmark was lost."},
        {wxSOCKET_TIMEDOUT, "The connection to Tolvenmark was lost."},
        {wxSOCKET_INVADDR, "The server can't be reached."},
        {wxSOCKET_INVSOCK, "The server can't be reached."},
        {wxSOCKET_NOHOST, "The server can't be reached."},
        {wxSOCKET_INVPORT, "The server can't be reached."},
        {wxSOCKET_MEMERR, "Unknown socket error (9)."},
        {wxSOCKET_INVOP, "Unknown socket error (1)."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, SocketWriteErrorText(c.error)) << c.error;
}

TEST_F(ClientFrameTest, CommunicationAreaKeepsItsWidthBesideTheUserList)
{
    frame->Show();
    frame->ShowTable(true);
    PumpEvents();
    // (The toolkit keeps a pane at its minimum size; the rule guards the
    // communication area whatever that is.)
    frame->Parts().communicationPanel->SetMinSize(wxSize(0, 0));
    frame->Parts().communicationSplitter->SetSashPosition(30);
    ASSERT_EQ(30, frame->Parts().communicationSplitter->GetSashPosition());
    wxSizeEvent resize(frame->GetSize(), frame->GetId());
    frame->OnSize(resize);
    EXPECT_EQ(55, frame->Parts().communicationSplitter->GetSashPosition());
}

// The board results that come by themselves at a board's end, where the
// program places them (centred on the main window), stand clear of the
// chat's whole entry line: in a wide main window with the user list dragged
// wide, the line ends near the window's middle, and the results would
// stand over the "To:" box beside the message entry, clear of the entry
// itself. (The chat keeps its least width: in a window narrower than about
// twice that the results always reach the entry.)
TEST_F(ClientFrameTest, BoardResultsAtABoardsEndStandClearOfTheToBoxBesideTheEntry)
{
    frame->SetSize(wxDisplay(0u).GetClientArea());
    frame->Show();
    ASSERT_TRUE(PumpUntil([&] { return placement::IsShown(frame); }, 5s));
    frame->ShowTable(true);
    wxSplitterWindow* users = frame->Parts().communicationSplitter;
    CommunicationPanel* chat = frame->Parts().communicationPanel;
    ASSERT_TRUE(PumpUntil([&] { return users->IsSplit() && chat->GetTargetBox()->IsShownOnScreen(); }, 5s));
    PumpUntilDrawn(frame);
    // Made now, the results are centred on the main window as it stands.
    BoardResultFrame* results = frame->Satellites().BoardResults();
    ASSERT_TRUE(results->PlacedByProgram());
    const wxRect centred = results->GetRect();

    // The user drags the list wide: the message entry ends just left of the
    // results, the "To:" box beside it reaches into them.
    const int target = centred.x - 5;
    const int sash = users->GetSashPosition() + target - chat->GetInput()->GetScreenRect().GetRight();
    ASSERT_GE(sash, chat->GetMinSize().GetWidth()) << "the chat has no such width in this window";
    wxSplitterEvent drag(wxEVT_SPLITTER_SASH_POS_CHANGING, users);
    drag.SetSashPosition(sash);
    users->GetEventHandler()->ProcessEvent(drag);
    users->SetSashPosition(sash);
    ASSERT_TRUE(PumpUntil([&] { return chat->GetInput()->GetScreenRect().GetRight() == target; }, 5s));
    PumpUntilDrawn(frame);
    const wxRect entry = chat->GetInput()->GetScreenRect();
    const wxRect to = chat->GetTargetBox()->GetScreenRect();
    ASSERT_TRUE(centred.Intersects(to)) << "the case needs the results over the \"To:\" box";
    ASSERT_FALSE(centred.Intersects(wxRect(entry).Inflate(1, 1))) << "the case needs the entry clear of them";

    std::shared_ptr<CBoard> board = core.GetActivityProcess()->GetBoards()->CreateBoard(41);
    board->number = 1;
    frame->GetRoutes()->results.UpdateHistoryResult(*board->GetOrCreateHistory(1), false);
    ASSERT_TRUE(results->IsShown());
    const wxRect placed = results->GetRect();
    EXPECT_FALSE(placed.Intersects(to)) << "the results stand over the \"To:\" box";
    EXPECT_FALSE(placed.Intersects(entry)) << "the results stand over the message entry";
    results->Hide();
}

TEST_F(ClientFrameTest, ShowFrameShowsAndHidesSatellites)
{
    frame->Show();
    wxFrame* results = frame->Satellites().BoardResults();
    frame->ShowFrame(nullptr, true, true);  // no frame: nothing
    frame->ShowFrame(results, true, false);
    EXPECT_TRUE(results->IsShown());
    frame->ShowFrame(results, true, true);  // already visible: stays so
    EXPECT_TRUE(results->IsShown());
    frame->ShowFrame(results, false, false);
    EXPECT_FALSE(results->IsShown());
    // A satellite closed by the user only hides.
    frame->ShowFrame(results, true, false);
    PumpEvents();
    EXPECT_FALSE(results->Close());
    PumpEvents();
    EXPECT_EQ(results, frame->Satellites().BoardResults());
    EXPECT_FALSE(results->IsShown());
}

TEST_F(ClientFrameTest, MinimisingHidesAndRestoringShowsTheVisibleSatellites)
{
    frame->Show();
    frame->Parts().tablesFrame->Show();
    frame->Parts().contactsFrame->Show();
    auto* closedLater = new wxFrame(frame, wxID_ANY, "private chat");
    closedLater->Show();
    PumpEvents();

    wxIconizeEvent minimise(frame->GetId(), true);
    frame->OnIconize(minimise);
    EXPECT_FALSE(frame->Parts().tablesFrame->IsShown());
    EXPECT_FALSE(frame->Parts().contactsFrame->IsShown());
    EXPECT_FALSE(closedLater->IsShown());
    EXPECT_FALSE(frame->Satellites().BoardResults()->IsShown());

    closedLater->Destroy();
    PumpEvents();
    wxIconizeEvent restore(frame->GetId(), false);
    frame->OnIconize(restore);  // the destroyed frame is skipped
    EXPECT_TRUE(frame->Parts().tablesFrame->IsShown());
    EXPECT_TRUE(frame->Parts().contactsFrame->IsShown());
    EXPECT_FALSE(frame->Satellites().BoardResults()->IsShown());  // was hidden before
}

TEST_F(ClientFrameTest, TopKeepsASatelliteAboveItsParentOnlyWhileOn)
{
    const auto owner = [](WXWidget window) -> WXWidget { return gtkdisplay::TransientOwner(window); };
    frame->Show();
    wxFrame* contacts = frame->Parts().contactsFrame;
    contacts->Show();
    PumpEvents();
    for (int round = 0; round < 2; ++round) {
        placement::FloatOnParent(contacts, false);
        EXPECT_EQ(nullptr, owner(contacts->GetHandle()));
        placement::FloatOnParent(contacts, true);
        EXPECT_EQ(frame->GetHandle(), owner(contacts->GetHandle()));
    }
    // A window without a parent stays as it is.
    auto* lone = new wxFrame(nullptr, wxID_ANY, "lone");
    placement::FloatOnParent(lone, true);
    EXPECT_EQ(nullptr, owner(lone->GetHandle()));
    lone->Destroy();
}

TEST_F(ClientFrameTest, ActiveFrameOfAFocusInADialogIsTheSatelliteHoldingIt)
{
    frame->Show();
    frame->Parts().tablesFrame->Show();
    auto* dialog = new wxDialog(frame->Parts().tablesFrame, wxID_ANY, "dialog");
    auto* text = new wxTextCtrl(dialog, wxID_ANY);
    dialog->Show();
    PumpEvents();
    text->SetFocus();
    PumpEvents();
    if (wxWindow::FindFocus() != text) {
        dialog->Destroy();
        GTEST_SKIP() << "the display gives no keyboard focus";
    }
    EXPECT_EQ(frame->Parts().tablesFrame, placement::ActiveFrame(frame));
    dialog->Destroy();
}

// The connection over a real loopback socket to the scripted server.
class ConnectedTest : public ClientFrameTest {
protected:
    void SetUp() override
    {
        ClientFrameTest::SetUp();
        frame->CreateTimers();
        frame->GetTimer(ClientFrame::ID_MAIN_TIMER)->Stop();
    }
};

TEST_F(ConnectedTest, LogOnThenKeepAliveCountsWhileAReplyIsAwaited)
{
    ScriptedServer server(30s);
    std::vector<ScriptedServer::ClientFrame> tests;
    std::atomic<bool> loggedOn{false};
    server.Accept()
        .Expect(9)
        .Send("9|0|alice|20|0|$")
        .Do([&](ScriptedServer&) { loggedOn = true; })
        .Expect(4, [&](const ScriptedServer::ClientFrame& f) { tests.push_back(f); })
        .Expect(4, [&](const ScriptedServer::ClientFrame& f) { tests.push_back(f); })
        .Expect(4, [&](const ScriptedServer::ClientFrame& f) { tests.push_back(f); });
    server.Start();
    UseAccount({"127.0.0.1"}, server.Port());
    ASSERT_TRUE(frame->Connect());
    EXPECT_EQ(STATE_CONNECTING, core.user.state);
    ASSERT_TRUE(PumpUntil([&] { return core.user.state == STATE_LOBBY; }, 10s)) << Output();
    EXPECT_TRUE(frame->GetAutoReconnect());
    EXPECT_TRUE(frame->GetTimer(ClientFrame::ID_CONNECTION_TIMER)->IsRunning());

    wxTimerEvent event(*frame->GetTimer(ClientFrame::ID_CONNECTION_TIMER));
    ASSERT_TRUE(frame->Parts().GetServerCommand()->SetWaitForReply());
    frame->OnConnectionTimer(event);  // busy: counter 1
    frame->OnConnectionTimer(event);  // busy: counter 2
    frame->SetBusy(false);
    frame->OnConnectionTimer(event);  // not busy: counter back to 0
    ASSERT_TRUE(PumpUntil([&] { return tests.size() == 3; }, 10s));
    ASSERT_TRUE(server.WaitDone(5s)) << testing::PrintToString(server.Failures());
    EXPECT_EQ((std::vector<std::string>{"1", "1"}), tests[0].fields);
    EXPECT_EQ((std::vector<std::string>{"1", "2"}), tests[1].fields);
    EXPECT_EQ((std::vector<std::string>{"0", "0"}), tests[2].fields);
}

// The keep-alive falls due while a new connection is still being made:
// there is nothing to keep alive, and the log-on that opens the connection
// still carries the first sequence number.
TEST_F(ConnectedTest, AKeepAliveDueWhileConnectingLeavesTheLogOnTheFirstNumber)
{
    ScriptedServer server(30s);
    std::atomic<int> logOnSequence{-1};
    server.Accept().Expect(9, [&](const ScriptedServer::ClientFrame& f) { logOnSequence = f.seq; });
    server.Start();
    UseAccount({"127.0.0.1"}, server.Port());
    ASSERT_TRUE(frame->Connect());
    ASSERT_EQ(STATE_CONNECTING, core.user.state);
    wxTimerEvent event(*frame->GetTimer(ClientFrame::ID_CONNECTION_TIMER));
    frame->OnConnectionTimer(event);
    ASSERT_TRUE(PumpUntil([&] { return logOnSequence >= 0; }, 10s)) << Output();
    EXPECT_EQ(0, logOnSequence.load());
}

// A server that takes the log-on and goes away: the client's writes fail
// while it still handles the log-on answer (its report lines). The session
// the answer belongs to is completed first; the loss is handled after it,
// so the reconnect starts with a fresh sequence and says why it came.
TEST_F(ConnectedTest, AWriteFailingInsideTheLogOnAnswerEndsTheSessionAfterIt)
{
    ScriptedServer server(30s);
    std::atomic<bool> loggingOn{false};
    server.Accept().Expect(9).Do([&](ScriptedServer&) { loggingOn = true; }).Silent(200ms).Drop();
    server.Start();
    UseAccount({"127.0.0.1"}, server.Port());
    ASSERT_TRUE(frame->Connect());
    ASSERT_TRUE(PumpUntil([&] { return loggingOn.load(); }, 10s)) << Output();
    // No events from here on: the window has not heard of the close.
    ASSERT_TRUE(server.WaitDone(10s)) << testing::PrintToString(server.Failures());
    frame->Send(std::string("1\x02" "4\x02" "0\x02" "0\x06"));  // draws the peer's reset
    // The reset has come back: the socket reports an error.
    const int fd = static_cast<int>(frame->GetSocket()->GetSocket()->GetSocket());
    const auto resetEnd = std::chrono::steady_clock::now() + 10s;
    bool reset = false;
    while (!reset && std::chrono::steady_clock::now() < resetEnd) {
        pollfd p{fd, 0, 0};
        reset = ::poll(&p, 1, 10) > 0 && (p.revents & (POLLERR | POLLHUP)) != 0;
    }
    ASSERT_TRUE(reset) << "the peer's reset never came";

    frame->Parts().serverRequest->HandleData(ScriptedServer::FromNotation("9|0|alice|20|0|$"));
    auto connects = [&] {
        return std::count_if(core.printed.begin(), core.printed.end(),
                             [](const std::string& s) { return s.rfind("Connecting to", 0) == 0; });
    };
    EXPECT_EQ(STATE_LOBBY, core.user.state) << "the answer's session was not completed";
    EXPECT_EQ(1, connects()) << "a reconnect started inside the log-on answer";

    ASSERT_TRUE(PumpUntil([&] { return connects() == 2; }, 10s)) << Output();
    EXPECT_EQ(1, Count(Output(), "The connection to Tolvenmark was lost.")) << Output();
    EXPECT_EQ(1, Count(Output(), "Automatic reconnecting (attempts left 5)...")) << Output();
}

TEST_F(ConnectedTest, FramesTheSocketTakesInPartArriveWholeAndInOrder)
{
    // A peer that reads nothing for a while: the kernel buffers fill and the
    // socket takes the big frame only in part.
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(0, ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address));
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    ::listen(listener, 1);

    const std::string big = "0\x02" "2\x02" "8\x02" + std::string(8 * 1024 * 1024, 'x') + "\x06";
    const std::string small = "1\x02" "4\x02" "0\x02" "0\x06";
    std::string received;
    std::atomic<bool> done{false};
    std::atomic<bool> sent{false};
    std::thread peer([&] {
        int fd = ::accept(listener, nullptr, nullptr);
        // Nothing read until the client has handed over both frames.
        const auto sentEnd = std::chrono::steady_clock::now() + 20s;
        while (!sent && std::chrono::steady_clock::now() < sentEnd)
            std::this_thread::sleep_for(5ms);
        char buffer[65536];
        const auto end = std::chrono::steady_clock::now() + 20s;
        auto complete = [&] {
            return received.size() >= big.size() + small.size() &&
                   received.compare(received.size() - small.size(), small.size(), small) == 0;
        };
        while (!complete() && std::chrono::steady_clock::now() < end) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0)
                continue;
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            received.append(buffer, static_cast<size_t>(n));
        }
        ::close(fd);
        done = true;
    });

    UseAccount({"127.0.0.1"}, ntohs(address.sin_port));
    ASSERT_TRUE(frame->Connect());
    // The log-on frame goes out first once the connection stands.
    ASSERT_TRUE(PumpUntil([&] { return frame->GetSocket() && frame->GetSocket()->IsConnected(); }, 5s));
    PumpEvents();
    EXPECT_TRUE(frame->Send(big));
    EXPECT_GT(frame->GetSocket()->Pending(), 0u);  // not all of it was taken at once
    EXPECT_TRUE(frame->Send(small));
    sent = true;
    ASSERT_TRUE(PumpUntil([&] { return done.load(); }, 25s));
    peer.join();
    ::close(listener);

    // After the log-on frame: the big frame whole, then the small one.
    const std::size_t start = received.find("0\x02" "2\x02" "8\x02");
    ASSERT_NE(std::string::npos, start);
    EXPECT_EQ(big.size() + small.size(), received.size() - start);
    EXPECT_TRUE(received.compare(start, big.size(), big) == 0) << "the big frame arrived changed";
    EXPECT_TRUE(received.compare(start + big.size(), std::string::npos, small) == 0) << "the small frame came not last";
    EXPECT_EQ(0u, frame->GetSocket()->Pending());
    EXPECT_EQ(wxNOT_FOUND, Output().Find("lost")) << Output();
}

// The panes as a new user first sees them (also run with 1.5 times larger
// fonts): the table area at its default height, below it the communication
// area with a few whole lines and a whole input line; the split holds when
// the window gets its real size on the screen.
TEST_F(ClientFrameTest, PanesAtTheirPlacesWithAWholeInputLine)
{
    frame->Show();
    ASSERT_TRUE(PumpUntil([&] { return placement::IsShown(frame); }, 5s));
    PumpEvents();
    frame->SettleOnDesktop();
    PumpEvents(20);

    wxSplitterWindow* main = frame->Parts().mainSplitter;
    CommunicationPanel* panel = frame->Parts().communicationPanel;
    wxWindow* input = panel->GetInput();
    EXPECT_EQ(settings->GetDefaultTableSize().GetHeight(), main->GetSashPosition());
    const int paneHeight = main->GetClientSize().GetHeight() - main->GetSashPosition() - main->GetSashSize();
    EXPECT_NEAR(paneHeight, frame->Parts().communicationSplitter->GetSize().GetHeight(), 2);
    EXPECT_GE(paneHeight, panel->GetSizer()->GetMinSize().GetHeight());
    EXPECT_GE(main->GetMinimumPaneSize(), 100);

    const int line = input->GetCharHeight();
    EXPECT_GE(input->GetSize().GetHeight(), line + 8) << "the input line is squeezed";
    EXPECT_GE(input->GetSize().GetHeight(), input->GetMinSize().GetHeight());
    wxWindow* output = panel->GetOutput();
    ASSERT_NE(nullptr, output);
    EXPECT_GE(output->GetSize().GetHeight(), CommunicationPanel::MINIMUM_LINES * output->GetCharHeight());
    // The chat font is the panel's, in both of its controls.
    EXPECT_EQ(panel->GetFont().GetPointSize(), input->GetFont().GetPointSize());
}

}  // namespace

namespace {

// The table replaces the lobby at the sash the lobby had (the default table
// height on a first start): where the table's hands need more, the sash moves
// down so that the user's own cards are not hidden under the chat, as far as
// the communication area's minimum allows.
TEST_F(ClientFrameTest, TheTableTakesTheHeightItsHandsNeedWhenItReplacesTheLobby)
{
    frame->Show();
    ASSERT_TRUE(PumpUntil([&] { return placement::IsShown(frame); }, 5s));
    PumpEvents();
    frame->SettleOnDesktop();
    PumpEvents(20);

    // The start is over: from here the sash is the user's.
    Tick();
    Tick();
    // The sash as low as the lobby lets it go (the lobby's minimum height is
    // that of the smallest table, below what the hands of this one need).
    wxSplitterWindow* main = frame->Parts().mainSplitter;
    main->SetSashPosition(frame->Parts().lobbyPanel->GetMinSize().GetHeight());
    PumpEvents(5);
    const int lobbySash = main->GetSashPosition();
    frame->ShowTable(true);
    PumpEvents(20);

    TablePanel* table = frame->Parts().tableController->GetTablePanel();
    ASSERT_EQ(table, main->GetWindow1());
    const int room = main->GetClientSize().GetHeight() - main->GetSashSize() - main->GetMinimumPaneSize();
    const int needed = std::min(table->GetMinSize().GetHeight(), room);
    ASSERT_GT(table->GetMinSize().GetHeight(), lobbySash) << "the case needs a table taller than the lobby's sash";
    EXPECT_GE(table->GetSize().GetHeight(), needed);
    EXPECT_GE(main->GetSashPosition(), needed);
    // The communication area keeps at least its minimum.
    EXPECT_GE(main->GetClientSize().GetHeight() - main->GetSashPosition() - main->GetSashSize(),
              main->GetMinimumPaneSize());

    // The user drags the sash up: it stops where the hands still fit.
    for (const int dragged : {0, 40, needed / 2, needed - 1}) {
        wxSplitterEvent drag(wxEVT_SPLITTER_SASH_POS_CHANGING, main);
        drag.SetSashPosition(dragged);
        main->ProcessWindowEvent(drag);
        EXPECT_EQ(needed, drag.GetSashPosition()) << "dragged to " << dragged;
    }
    {
        wxSplitterEvent drag(wxEVT_SPLITTER_SASH_POS_CHANGING, main);
        drag.SetSashPosition(needed + 10);
        main->ProcessWindowEvent(drag);
        EXPECT_EQ(needed + 10, drag.GetSashPosition()) << "lower is the user's to choose";
    }

    // Back in the lobby the sash stays where the user's table put it.
    frame->ShowTable(false);
    PumpEvents(5);
    EXPECT_EQ(frame->Parts().lobbyPanel, main->GetWindow1());
    // In the lobby the sash goes where the user drags it.
    wxSplitterEvent drag(wxEVT_SPLITTER_SASH_POS_CHANGING, main);
    drag.SetSashPosition(120);
    main->ProcessWindowEvent(drag);
    EXPECT_EQ(120, drag.GetSashPosition());
}

}  // namespace

namespace {

// A table joined while the window is narrow (a tiling desktop puts the main
// window beside the Tables window), or a window at a table narrowed: the
// user list beside the chat keeps at least the room of its scroll bars, and
// takes its own width, no more, once the window widens. A width the user
// gives the list by its sash stays his.
TEST_F(ClientFrameTest, TheUserListTakesItsOwnWidthOnceANarrowWindowWidens)
{
    frame->Show();
    ASSERT_TRUE(PumpUntil([&] { return placement::IsShown(frame); }, 5s));
    PumpEvents();
    frame->SettleOnDesktop();
    PumpEvents();
    const wxSize wide = frame->GetSize();
    wxSplitterWindow* users = frame->Parts().communicationSplitter;
    CommunicationPanel* chat = frame->Parts().communicationPanel;
    const int chatLeast = chat->GetMinSize().GetWidth();
    // A tiling desktop gives the window its tile, whatever its least size.
    frame->SetMinSize(wxDefaultSize);
    const int narrow = chatLeast + 40;
    ASSERT_LT(narrow, chatLeast + ClientFrame::USER_LIST_WIDTH) << "the case needs a window too narrow for both";
    ASSERT_GT(wide.GetWidth(), chatLeast + ClientFrame::USER_LIST_WIDTH) << "the case needs a wide window";
    const int own = ClientFrame::USER_LIST_WIDTH - users->GetSashSize();
    const int wideSplitter = users->GetSize().GetWidth();

    // Laid out narrow: the chat and the list share the narrow width.
    const auto laidOutNarrow = [&] { return users->GetSize().GetWidth() > 0 && users->GetSize().GetWidth() <= narrow; };
    for (const bool joinedNarrow : {true, false}) {
        SCOPED_TRACE(joinedNarrow ? "joined in the narrow window" : "joined, then the window narrowed");
        if (joinedNarrow) {
            frame->SetSize(narrow, wide.GetHeight());
            ASSERT_TRUE(PumpUntil(laidOutNarrow, 5s));
            frame->ShowTable(true);
        } else {
            frame->ShowTable(true);
            ASSERT_TRUE(PumpUntil([&] { return std::abs(users->GetWindow2()->GetSize().GetWidth() - own) <= 4; }, 5s));
            frame->SetSize(narrow, wide.GetHeight());
        }
        ASSERT_TRUE(PumpUntil([&] { return users->IsSplit() && laidOutNarrow(); }, 5s));
        wxWindow* list = users->GetWindow2();
        PumpUntilDrawn(frame);
        EXPECT_GE(list->GetSize().GetWidth(), 48) << "the user list is narrower than its scroll bars";

        frame->SetSize(wide);
        // Laid out at the wide size, the list has its own width.
        ASSERT_TRUE(PumpUntil([&] { return users->GetSize().GetWidth() >= wideSplitter; }, 5s));
        PumpUntil([&] { return std::abs(list->GetSize().GetWidth() - own) <= 4; }, 5s);
        EXPECT_NEAR(own, list->GetSize().GetWidth(), 4) << "the user list took the chat's room";
        frame->ShowTable(false);
        ASSERT_FALSE(users->IsSplit());
    }

    frame->ShowTable(true);
    wxWindow* list = users->GetWindow2();
    ASSERT_TRUE(PumpUntil([&] { return std::abs(list->GetSize().GetWidth() - own) <= 4; }, 5s));
    const int chosen = chatLeast + 10;
    wxSplitterEvent drag(wxEVT_SPLITTER_SASH_POS_CHANGING, users);
    drag.SetSashPosition(chosen);
    users->GetEventHandler()->ProcessEvent(drag);
    users->SetSashPosition(chosen);
    const int dragged = list->GetSize().GetWidth();
    frame->SetSize(wide.GetWidth() + 80, wide.GetHeight());
    ASSERT_TRUE(PumpUntil([&] { return users->GetSize().GetWidth() > wideSplitter + 40; }, 5s));
    PumpUntilDrawn(frame);
    EXPECT_EQ(dragged, list->GetSize().GetWidth()) << "the user's width of the list was not kept";
}

// The width the user drags the user list to stays his: a window narrowed
// (a tiling desktop puts another window beside it) squeezes the list to the
// room of its scroll bars, and the list takes the dragged width again once
// the window is wide again. A new drag replaces it; a table joined anew
// starts over with the list's own width. Without a window manager the
// window is narrowed and widened by the program's own resize; under a tiling
// one (MANAGER=i3, tests/CMakeLists.txt) by another window that comes
// beside it and goes.
TEST_F(ClientFrameTest, TheUserListTakesTheWidthTheUserDraggedItToOnceANarrowWindowWidens)
{
    Desktop desktop;
    ASSERT_TRUE(desktop.CanType()) << "no display with its test extension to drag on";
    const bool tiled = desktop.ManagerRuns();
    // Asked to run under a manager (MANAGER, tests/support/ondisplay), it
    // tests nothing of it without one.
    if (const char* manager = std::getenv("MANAGER"); manager && *manager) {
        ASSERT_TRUE(tiled) << "no window manager runs: MANAGER=" << manager;
    }
    const int screen = desktop.Screen().width;
    // Half the screen in the window's own pixels (a tile beside another).
    const int halfScreen = static_cast<int>(screen / frame->GetContentScaleFactor()) / 2;
    frame->Show();
    ASSERT_TRUE(PumpUntil([&] { return placement::IsShown(frame); }, 5s));
    PumpEvents();
    if (tiled) {
        // The manager's tile: the whole screen, the window alone on it.
        const Desktop::Window main = desktop.WaitFor("Tolvenmark", true, 5s);
        ASSERT_NE(0u, main);
        const auto whole = [&] {
            return desktop.ClientRect(main).width > screen * 3 / 4 && frame->GetSize().GetWidth() > halfScreen * 3 / 2;
        };
        ASSERT_TRUE(PumpUntil(whole, 5s)) << "the manager did not give the window the screen";
    } else {
        frame->SettleOnDesktop();
        PumpEvents();
    }
    const wxSize wide = frame->GetSize();
    wxSplitterWindow* users = frame->Parts().communicationSplitter;
    const int chatLeast = frame->Parts().communicationPanel->GetMinSize().GetWidth();
    // A tiling desktop gives the window its tile, whatever its least size.
    frame->SetMinSize(wxDefaultSize);
    const int narrow = chatLeast + 40;
    const int own = ClientFrame::USER_LIST_WIDTH - users->GetSashSize();

    frame->ShowTable(true);
    wxWindow* list = users->GetWindow2();
    const auto listWidth = [&] { return list->GetSize().GetWidth(); };
    ASSERT_TRUE(PumpUntil([&] { return users->IsSplit() && std::abs(listWidth() - own) <= 4; }, 5s));
    const int wideSplitter = users->GetSize().GetWidth();
    const int floor = list->GetMinWidth();
    ASSERT_GT(wideSplitter - chatLeast - users->GetSashSize(), own + 150) << "the case needs room for a wider list";

    // The window narrowed until the list has only the room of its scroll
    // bars, and widened again.
    std::unique_ptr<Desktop> beside;
    const auto narrowWindow = [&] {
        if (tiled) {
            beside = std::make_unique<Desktop>();
            beside->OpenOtherWindow("Beside");
        } else {
            frame->SetSize(narrow, wide.GetHeight());
        }
    };
    const auto widenWindow = [&] {
        if (tiled)
            beside.reset();
        else
            frame->SetSize(wide);
    };

    // The user's drag of the sash with the pointer, each step read before
    // the next: the display has sent what it made of it, and the toolkit
    // has handled it (it holds pointer moves for its next frame).
    const auto read = [&] {
        gtkdisplay::SyncWithDisplay();
        ASSERT_TRUE(PumpUntilDrawn(frame));
    };
    const auto onScreen = [&](int x) {
        const wxPoint at = users->ClientToScreen(wxPoint(x, users->GetClientSize().GetHeight() / 2));
        const double scale = users->GetContentScaleFactor();
        return wxPoint(static_cast<int>(at.x * scale), static_cast<int>(at.y * scale));
    };
    const auto dragTo = [&](int width) {
        const wxPoint from = onScreen(users->GetSashPosition() + users->GetSashSize() / 2);
        const wxPoint to = onScreen(users->GetClientSize().GetWidth() - width - users->GetSashSize() / 2);
        desktop.MovePointer(from.x, from.y);
        read();
        desktop.LeftButton(true);
        read();
        for (int step = 1; step <= 5; ++step) {
            desktop.MovePointer(from.x + (to.x - from.x) * step / 5, from.y);
            read();
        }
        desktop.LeftButton(false);
        read();
    };

    // Wider than its own, then narrower: the second drag replaces the first.
    for (const int wanted : {own + 150, own - 100}) {
        SCOPED_TRACE("dragged to " + std::to_string(wanted));
        dragTo(wanted);
        ASSERT_TRUE(PumpUntil([&] { return std::abs(listWidth() - wanted) <= users->GetSashSize(); }, 5s))
            << "the drag did not move the sash: the list is " << listWidth();
        const int dragged = listWidth();

        narrowWindow();
        const auto squeezed = [&] {
            return users->GetSize().GetWidth() <= std::max(narrow, halfScreen) && listWidth() == floor;
        };
        ASSERT_TRUE(PumpUntil(squeezed, 5s)) << "the narrow window left the list " << listWidth();

        widenWindow();
        ASSERT_TRUE(PumpUntil([&] { return users->GetSize().GetWidth() >= wideSplitter; }, 5s));
        PumpUntil([&] { return listWidth() == dragged; }, 5s);
        EXPECT_EQ(dragged, listWidth()) << "the list did not take the width the user dragged it to";
    }

    frame->ShowTable(false);
    frame->ShowTable(true);
    PumpUntil([&] { return users->IsSplit() && std::abs(listWidth() - own) <= 4; }, 5s);
    EXPECT_NEAR(own, listWidth(), 4) << "a table joined anew kept the width dragged at the last one";
}

}  // namespace
