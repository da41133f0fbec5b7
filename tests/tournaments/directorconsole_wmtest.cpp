// The director console under a window manager (openbox on the test's own
// display), on a small screen, a large one and desktops scaled twice: it
// does not take the whole height of the screen; every group's controls show
// whole where the screen has the room, and a scroll bar stays in sight where
// it has not; its "Calls to TD" list keeps room for four rows, on the
// screen, after every window the console opens, and a new call comes into
// sight however the list was scrolled. A turn of the real mouse wheel over
// any control of the console, or over the choices of a participant window,
// sends nothing. With TOLVENMARK_SCREENSHOT_DIR set it saves a picture of
// the console.
#include "mainwindow/support/managedesktop.h"
#include "tournaments/support/tournamentfixture.h"
#include "support/gtkcomplaints.h"
#include "support/gtkdisplay.h"

#include "app/gtksizes.h"
#include "controls/inputframe.h"
#include "model/tournamentdirectorcall.h"
#include "tournaments/callsheetpanel.h"
#include "tournaments/participantaddframe.h"
#include "tournaments/participantinfoframe.h"
#include "tournaments/tournamentdirectorframe.h"

// The recording fakes of the protocol tests.
#include "protocol/support/fakes.cpp"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/scrolwin.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ManagedDesktop);

class ConsoleOnTheScreen : public TournamentTest {
protected:
    void SetUp() override
    {
        TournamentTest::SetUp();
        tournament = MakeTournament(7, 2);
        host->activityId = 7;
        host->activities.getOrCreate(7);
        host->tableNumber = 12;
        sent.command.SetServerVersion(60600, "", false);
        main->Show();
        console = new TournamentDirectorFrame(main, 10017, "TournamentDirector");
        console->SetController(controller.get());
    }
    void TearDown() override
    {
        PumpEvents();
        // No window of the console is laid out smaller than the toolkit can
        // draw it.
        EXPECT_EQ(std::vector<std::string>{}, GtkComplaints(capture.Text()));
        TournamentTest::TearDown();
    }
    // Until the program has handled what the X server has for it (the
    // desktop's framing, the real mouse's wheel) and its windows have
    // stopped changing: the console's frame on the screen, where each shown
    // window lies and how far the console's groups are scrolled the same
    // over two round trips, each through the window manager as well (a
    // loaded desktop frames a window at its least size first and gives it
    // the size the program asked for after), every shown window laid out
    // at the size the display last told for it (the toolkit gives a window
    // the size it has read only at its next frame, which a loaded machine
    // runs late: until then the window keeps the size it had).
    void Settle()
    {
        const Desktop::Window window = desktop->Find(console->GetTitle().utf8_string());
        auto* tools = dynamic_cast<wxScrolledWindow*>(console->GetToolsArea());
        std::string last;
        int same = 0;
        PumpUntil(
            [&] {
                // What the program asked of the manager reached it, the
                // manager has done it, and the program has read the answer.
                SyncWithServer();
                desktop->ManagerCaughtUp();
                SyncWithServer();
                PumpEvents(2);
                std::string now = (window ? desktop->FrameRect(window) : Desktop::Rect()).Describe();
                for (wxWindow* shown : wxTopLevelWindows)
                    if (shown->IsShown()) {
                        const wxRect rect = shown->GetScreenRect();
                        now += " " + std::to_string(rect.x) + "," + std::to_string(rect.y) + " " +
                               std::to_string(rect.width) + "x" + std::to_string(rect.height);
                    }
                now += " " + std::to_string(tools ? tools->GetViewStart().y : 0);
                same = now == last ? same + 1 : 0;
                last = now;
                return same >= 2 && std::all_of(wxTopLevelWindows.begin(), wxTopLevelWindows.end(), [](wxWindow* shown) {
                           return !shown->IsShown() || gtkwindows::LaidOutAtDisplaysSize(shown);
                       });
            },
            5s);
    }
    // A round trip to the X server on the program's own connection: every
    // event the server sent the program before is then in its queue.
    static void SyncWithServer()
    {
        gtkdisplay::SyncWithDisplay();
    }
    void Click(int id)
    {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(wxWindow::FindWindowById(id, console));
        console->GetEventHandler()->ProcessEvent(event);
    }
    // The call list: shown, at least four rows high and within the console
    // as the screen shows it.
    void ExpectRoomForRows(const std::string& after)
    {
        wxCheckListBox* list = console->GetCallSheet()->GetList();
        const wxRect rect = list->GetScreenRect();
        const int row = list->GetCharHeight() + 4;
        EXPECT_TRUE(list->IsShownOnScreen()) << after;
        EXPECT_GE(rect.height, CallSheetPanel::MIN_ROWS * row) << after;
        const wxRect client(console->ClientToScreen(wxPoint(0, 0)), console->GetClientSize());
        EXPECT_TRUE(client.Contains(rect)) << after;
        const wxRect screen = wxDisplay(0u).GetGeometry();
        EXPECT_LE(rect.GetBottom(), screen.GetBottom()) << after;
    }

    // The console shown and managed, its tournament's settings in it.
    void ShowConsole()
    {
        tournament->nextRoundCriterion = 3;  // "Boards played", the second entry
        console->UpdateTournament();
        console->Show();
        ASSERT_NE(0u, Managed(console->GetTitle().utf8_string()));
        Settle();
    }
    // The centre of the window in the display's own pixels (the desktop's
    // scale applied).
    static wxPoint Centre(wxWindow* window)
    {
        const wxRect rect = window->GetScreenRect();
        const double scale = window->GetContentScaleFactor();
        return wxPoint(static_cast<int>((rect.x + rect.width / 2) * scale),
                       static_cast<int>((rect.y + rect.height / 2) * scale));
    }
    // Whether the window lies whole within the part of the groups' area that
    // the console shows, and so on the screen.
    ::testing::AssertionResult InSight(wxWindow* window) const
    {
        wxWindow* tools = console->GetToolsArea();
        const wxRect area(tools->ClientToScreen(wxPoint(0, 0)), tools->GetClientSize());
        const wxRect rect = window->GetScreenRect();
        if (window->IsShownOnScreen() && area.Contains(rect))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "'" << window->GetLabel() << "' at " << rect.x << "," << rect.y << " " << rect.width << "x"
               << rect.height << " outside " << area.x << "," << area.y << " " << area.width << "x" << area.height;
    }
    // The buttons and the choice of the groups above the call sheet.
    std::vector<wxWindow*> GroupControls() const
    {
        std::vector<wxWindow*> controls;
        std::function<void(wxWindow*)> collect = [&](wxWindow* window) {
            for (wxWindow* child : window->GetChildren()) {
                if (child->IsTopLevel())
                    continue;
                if ((dynamic_cast<wxButton*>(child) || dynamic_cast<wxChoice*>(child)) && child->IsShown())
                    controls.push_back(child);
                collect(child);
            }
        };
        collect(console->GetToolsArea());
        return controls;
    }
    // The rows of the call list that the list shows, top to bottom.
    static std::set<int> RowsInSight(wxCheckListBox* list)
    {
        std::set<int> rows;
        const wxSize size = list->GetClientSize();
        for (int y = 1; y < size.y; y += 3) {
            const int row = list->HitTest(wxPoint(size.x / 2, y));
            if (row != wxNOT_FOUND)
                rows.insert(row);
        }
        return rows;
    }
    void AddCall(const std::string& caller)
    {
        DirectorCall call;
        call.caller = caller;
        call.table = "T3";
        call.text = caller + " has called the tournament director.";
        console->UpdateCall(call);
    }
    // Every next-round command sent so far.
    std::vector<std::string> CriterionCommands() const
    {
        std::vector<std::string> found;
        for (const std::string& frame : sent.Frames())
            if (frame.rfind("2007|", 0) == 0)
                found.push_back(frame);
        return found;
    }

    TournamentDirectorFrame* console = nullptr;
    std::shared_ptr<Tournament> tournament;
    // The toolkit's complaints while the test's windows open and close.
    StderrCapture capture;
};


// The groups whole and four call rows where the screen has the room (every
// screen of 720 logical pixels or more), the first time a console shows,
// made before the window manager framed any window of the test (as the
// program makes it); elsewhere the groups scroll beside a scroll bar in
// sight, and the call rows stay.
TEST_F(ConsoleOnTheScreen, EveryGroupShowsWholeBesideFourCallRows)
{
    REQUIRE_DESKTOP();
    ShowConsole();
    for (const char* caller : {"amy", "bob", "cy", "dan", "eve", "flo"})
        AddCall(caller);
    Settle();
    const wxRect screen = wxDisplay(0u).GetGeometry();
    const std::string where = std::to_string(screen.width) + "x" + std::to_string(screen.height);

    const std::vector<wxWindow*> controls = GroupControls();
    EXPECT_GE(controls.size(), 17u);
    if (screen.height >= 720) {
        for (wxWindow* control : controls)
            EXPECT_TRUE(InSight(control)) << "on " << where;
    } else {
        EXPECT_TRUE(gtkdisplay::ScrollBarInSight(console->GetToolsArea()->GetHandle())) << where;
    }
    ExpectRoomForRows("on " + where);
    EXPECT_GE(RowsInSight(console->GetCallSheet()->GetList()).size(),
              static_cast<std::size_t>(CallSheetPanel::MIN_ROWS))
        << where;

    if (const char* dir = std::getenv("TOLVENMARK_SCREENSHOT_DIR")) {
        const Desktop::Rect frame = desktop->FrameRect(Managed(console->GetTitle().utf8_string()));
        const char* scale = std::getenv("GDK_SCALE");
        const std::string name = std::string(dir) + "/director-console-" + std::to_string(desktop->Screen().width) +
                                 "x" + std::to_string(desktop->Screen().height) +
                                 (scale ? std::string("-scale") + scale : std::string()) + ".png";
        const std::string command = "import -window root -crop " + std::to_string(frame.width) + "x" +
                                    std::to_string(frame.height) + "+" + std::to_string(frame.x) + "+" +
                                    std::to_string(frame.y) + " " + name;
        EXPECT_EQ(0, std::system(command.c_str()));
    }
}

// A loaded desktop maps the console tiny first and frames it at its least
// size after (the toolkit asks for the tiny size grown to the least one):
// the console asks again for the size it had before, the one the program
// gave it or, where the user has resized it by the desktop, the user's; and
// every group shows whole where the screen has the room. Each case with a
// console of its own.
class FramedTiny : public ConsoleOnTheScreen, public ::testing::WithParamInterface<bool> {};

TEST_P(FramedTiny, ThenAtItsLeastTheConsoleGetsItsSizeBack)
{
    REQUIRE_DESKTOP();
    const bool resizedByTheUser = GetParam();
    ShowConsole();
    const Desktop::Window window = Managed(console->GetTitle().utf8_string());
    ASSERT_NE(0u, window);
    ASSERT_GT(console->GetSize().y, console->GetMinSize().y);
    if (resizedByTheUser) {
        // Wider and lower than the program made it (halfway down to its
        // least height), in the display's pixels.
        const wxSize before = console->GetSize();
        const double scale = console->GetContentScaleFactor();
        const Desktop::Rect own = desktop->ClientRect(window);
        const int lower = static_cast<int>((before.y - console->GetMinSize().y) / 2 * scale);
        const int width = own.width + static_cast<int>(40 * scale);
        const int height = own.height - lower;
        desktop->Resize(window, width, height);
        // The manager has given the console the size, and the program has
        // read it.
        Desktop::Rect given;
        const bool resized = PumpUntil([&] {
            desktop->ManagerCaughtUp();
            given = desktop->ClientRect(window);
            return given.width == width && given.height == height;
        });
        ASSERT_TRUE(resized) << "the desktop gave " << given.Describe() << " for " << width << "x" << height;
        SyncWithServer();
        Settle();
        ASSERT_NE(before, console->GetSize()) << "the desktop's resize did not reach the console: "
                                              << desktop->ClientRect(window).Describe();
    }
    const wxSize had = console->GetSize();

    // The tiny map as the toolkit reports it, then the toolkit's own request
    // for that size grown to the least one (not the program's).
    wxSizeEvent tiny(wxSize(4, 26), console->GetId());
    tiny.SetEventObject(console);
    console->GetEventHandler()->ProcessEvent(tiny);
    gtkdisplay::ToolkitResize(console->GetHandle(), 1, 1);
    SyncWithServer();
    desktop->ManagerCaughtUp();
    Settle();

    EXPECT_EQ(had.y, console->GetSize().y);
    // The user's width too (the program's may grow by the groups' scroll
    // bar: the least width counts it while the console is framed low).
    if (resizedByTheUser) {
        EXPECT_EQ(had.x, console->GetSize().x);
    }
    // Every group whole where the screen has the room for them.
    if (!resizedByTheUser && wxDisplay(0u).GetGeometry().height >= 720) {
        for (wxWindow* control : GroupControls())
            EXPECT_TRUE(InSight(control));
    }
    ExpectRoomForRows("framed tiny first");
}

INSTANTIATE_TEST_SUITE_P(ConsoleOnTheScreen, FramedTiny, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("TheUsersSize") : std::string("TheProgramsSize");
                         });

TEST_F(ConsoleOnTheScreen, TheCallListKeepsItsRowsAfterEveryWindowOfTheConsole)
{
    REQUIRE_DESKTOP();
    console->Show();
    const Desktop::Window window = Managed(console->GetTitle().utf8_string());
    ASSERT_NE(0u, window);
    Settle();
    const Desktop::Rect screen = desktop->Screen();
    const Desktop::Rect frame = desktop->FrameRect(window);
    EXPECT_LT(frame.height, screen.height) << frame.Describe() << " on " << screen.Describe();
    EXPECT_TRUE(frame.Inside(screen)) << frame.Describe() << " on " << screen.Describe();
    ExpectRoomForRows("at first");

    // Each window the console opens, shown and closed again.
    const struct {
        const char* what;
        int button;
        std::function<wxTopLevelWindow*()> opened;
    } windows[] = {
        {"edit participant", TournamentDirectorFrame::ID_EDIT_PLAYER, [&] { return console->GetEditInput(); }},
        {"broadcast", TournamentDirectorFrame::ID_BROADCAST, [&] { return console->GetBroadcastInput(); }},
        {"broadcast to spectators", TournamentDirectorFrame::ID_BROADCAST_SPECTATORS,
         [&] { return console->GetSpectatorInput(); }},
        {"break", TournamentDirectorFrame::ID_SET_PAUSE, [&] { return console->GetBreakInput(); }},
        {"participant add", TournamentDirectorFrame::ID_ADD,
         [&]() -> wxTopLevelWindow* { return controller->getParticipantAddFrame(); }},
        {"skip board", TournamentDirectorFrame::ID_SKIP_BOARD, [] { return nullptr; }},
    };
    for (const auto& w : windows) {
        host->answers = {wxNO};
        Click(w.button);
        Settle();
        if (wxTopLevelWindow* opened = w.opened()) {
            EXPECT_TRUE(opened->IsShown()) << w.what;
            ExpectRoomForRows(std::string("while showing ") + w.what);
            opened->Close();
            Settle();
        }
        ExpectRoomForRows(std::string("after ") + w.what);
    }

    // Three calls arrive: all three are rows of the list.
    for (const char* caller : {"amy", "bob", "cy"})
        AddCall(caller);
    Settle();
    EXPECT_EQ(3u, console->GetCallSheet()->GetList()->GetCount());
    ExpectRoomForRows("with three calls");
}

// The real wheel, both ways, over every control of the console: nothing is
// sent, and the choice keeps its entry. Over the choice the groups scroll
// when they are higher than the console shows.
TEST_F(ConsoleOnTheScreen, TheWheelOverTheConsoleSendsNothing)
{
    REQUIRE_DESKTOP();
    ShowConsole();
    sent.Clear();
    wxWindow* choice = wxWindow::FindWindowById(TournamentDirectorFrame::ID_CRITERION, console);
    ASSERT_NE(nullptr, choice);
    ASSERT_EQ(1, static_cast<wxChoice*>(choice)->GetSelection());

    wxScrolledWindow* tools = static_cast<wxScrolledWindow*>(console->GetToolsArea());
    const bool scrolls = tools->GetVirtualSize().y > tools->GetClientSize().y;
    for (const int notches : {13, -13}) {
        tools->Scroll(0, 0);
        Settle();
        ASSERT_TRUE(InSight(choice));
        const wxPoint at = Centre(choice);
        desktop->Wheel(at.x, at.y, notches);
        Settle();
        EXPECT_EQ(std::vector<std::string>{}, CriterionCommands()) << notches << " notches";
        EXPECT_EQ(1, static_cast<wxChoice*>(choice)->GetSelection()) << notches << " notches";
        if (scrolls && notches > 0) {
            EXPECT_GT(tools->GetViewStart().y, 0) << "the groups scroll";
        }
    }

    // Every other control in sight, and the call list with its rows.
    for (const char* caller : {"amy", "bob", "cy", "dan", "eve", "flo"})
        AddCall(caller);
    Settle();
    std::vector<wxWindow*> controls = GroupControls();
    controls.push_back(console->GetCallSheet()->GetList());
    for (wxWindow* control : controls) {
        if (control != console->GetCallSheet()->GetList() && !InSight(control))
            continue;
        const wxPoint at = Centre(control);
        desktop->Wheel(at.x, at.y, 3);
        desktop->Wheel(at.x, at.y, -3);
    }
    Settle();
    EXPECT_EQ(std::vector<std::string>{}, sent.Frames());
    EXPECT_EQ(1, static_cast<wxChoice*>(choice)->GetSelection());
}

// A call that arrives while the list is scrolled down is in sight at once.
TEST_F(ConsoleOnTheScreen, ANewCallComesIntoSightWhileTheListIsScrolled)
{
    REQUIRE_DESKTOP();
    ShowConsole();
    wxCheckListBox* list = console->GetCallSheet()->GetList();
    for (int i = 0; i < 20; ++i)
        AddCall("caller" + std::to_string(i));
    Settle();
    ASSERT_EQ(1u, RowsInSight(list).count(0)) << "the newest call at the top";
    // The director scrolls down the list with the wheel.
    const wxPoint at = Centre(list);
    desktop->Wheel(at.x, at.y, 20);
    Settle();
    ASSERT_EQ(0u, RowsInSight(list).count(0)) << "the list scrolled";

    AddCall("zed");
    Settle();
    ASSERT_EQ("zed", list->GetString(0).utf8_string());
    EXPECT_EQ(1u, RowsInSight(list).count(0)) << "the new call in sight";
}

// The participant window's table and section choices act at once (a move is
// asked about, a new section is sent): the wheel over them changes nothing.
TEST_F(ConsoleOnTheScreen, TheWheelOverAParticipantsChoicesChangesNothing)
{
    REQUIRE_DESKTOP();
    tournament->numberOfSections = 3;
    for (const int number : {4, 6}) {
        auto table = host->activities.find(7)->GetTables()->getOrCreate(number);
        table->number = number;
        table->host = std::to_string(number);
        table->players = 2;
        table->open = true;
    }
    Participant p;
    p.id = 3;
    p.state = 2;
    p.section = 1;
    p.name = "4";
    p.members = {{"ann", true, -1}, {"bob", true, -1}};
    p.registeredPlayerNames = {"ann", "bob"};
    controller->showParticipantInfo(std::make_shared<Participant>(p), nullptr);
    ParticipantInfoFrame* frame = controller->findParticipantFrame(3);
    ASSERT_NE(nullptr, frame);
    frame->Show();
    ASSERT_NE(0u, Managed(frame->GetTitle().utf8_string()));
    Settle();
    sent.Clear();
    host->boxes.clear();

    for (const int id : {ParticipantInfoFrame::ID_TABLE, ParticipantInfoFrame::ID_SECTION}) {
        auto* choice = dynamic_cast<wxChoice*>(wxWindow::FindWindowById(id, frame));
        ASSERT_NE(nullptr, choice);
        ASSERT_TRUE(choice->IsShownOnScreen()) << id;
        const int selection = choice->GetSelection();
        const wxPoint at = Centre(choice);
        for (const int notches : {5, -5}) {
            desktop->Wheel(at.x, at.y, notches);
            Settle();
            EXPECT_EQ(selection, choice->GetSelection()) << id << ", " << notches << " notches";
        }
    }
    EXPECT_EQ(std::vector<std::string>{}, sent.Frames());
    EXPECT_EQ(0u, host->boxes.size()) << "no move asked";
}

}  // namespace
