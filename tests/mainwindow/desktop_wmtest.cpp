// The program's windows on a desktop with a window manager (openbox on this
// test's own display; the test runs on a small screen, a large one and a
// desktop scaled twice): a modal box opened from any window comes up on top
// with the keyboard, above windows that float or stay on top; a window kept
// above the main window stays there when the main window is clicked; a
// saved geometry from another screen comes back inside this one; the tables
// window and a private chat window open inside the screen, clear of the
// chat input and the menu bar, the tables window on top of the other tool
// windows (F6) and, with "Top" ticked, staying above the main window when
// that is clicked (as the director console does); the
// exit warning during a board asks one question, centred on the main window,
// without a complaint of the toolkit; the played-board dialog shows its
// whole title on the main window; the board results come up on the main
// window after every board, clear of its menu bar; the director's Add
// opens its window whole and with the keyboard, the first time as the
// second; the Replace player prompt of a participant window and the
// tournament information open on their owners, within the screen and clear
// of the main window's menu bar. Each of these is also run alone in a
// program of its own: the first window of its kind in a session.
#include "support/clientframefixture.h"
#include "mainwindow/desktopplacement.h"
#include "support/managedesktop.h"

#include "app/windowgeometry.h"
#include "controls/messagedialog.h"
#include "lobby/tablesframe.h"
#include "mainwindow/chatframe.h"
#include "mainwindow/chathandler.h"
#include "controls/chattextctrl.h"
#include "mainwindow/communicationpanel.h"
#include "mainwindow/menubar.h"
#include "mainwindow/satellitewindows.h"
#include "support/e2esetup.h"
#include "support/gtkcomplaints.h"
#include "support/gtkdisplay.h"
#include "support/showagain.h"
#include "table/leavetablewarningdialog.h"
#include "table/viewplayedgamedialog.h"
#include "controls/labelctrl.h"
#include "controls/placement.h"
#include "app/session.h"
#include "controls/inputframe.h"
#include "model/participant.h"
#include "model/tournament.h"
#include "tournaments/boardresultframe.h"
#include "tournaments/participantaddframe.h"
#include "tournaments/participantinfoframe.h"
#include "tournaments/participantlistctrl.h"
#include "tournaments/satelliteframe.h"
#include "tournaments/tournamentcontroller.h"
#include "tournaments/tournamentdirectorframe.h"
#include "tournaments/tournamentinfoframe.h"
#include "tournaments/vugraphoperatorframe.h"
#include "user/contactsframe.h"
#include "user/optionsdialog.h"
#include "mainwindow/menustate.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/collpane.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/fileconf.h>
#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/scrolwin.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace std::chrono_literals;
using Window = Desktop::Window;

namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ManagedDesktop);

bool Inside(const Desktop::Rect& inner, const Desktop::Rect& outer)
{
    return inner.Inside(outer);
}

std::string Describe(const Desktop::Rect& r)
{
    return r.Describe();
}

// Frames of a test, destroyed at its end.
class Frames {
public:
    wxFrame* Add(wxWindow* parent, const std::string& title, long style = wxDEFAULT_FRAME_STYLE,
                 wxSize size = wxSize(400, 300), bool show = true)
    {
        auto* frame = new wxFrame(parent, wxID_ANY, title, wxDefaultPosition, size, style);
        if (show)
            frame->Show();
        frames.push_back(frame);
        return frame;
    }
    ~Frames()
    {
        for (auto it = frames.rbegin(); it != frames.rend(); ++it)
            (*it)->Destroy();
        PumpEvents();
    }

private:
    std::vector<wxFrame*> frames;
};

// What the desktop showed while a modal box was open.
struct ModalSeen {
    bool found = false;
    bool active = false;
    std::vector<Window> below;  // the windows that were not under the box
};

// Opens `open` (a modal box titled `title`) and, while it runs, waits for
// the box to be the active window above every window in `others`; then
// ends it.
ModalSeen WhileModal(const std::function<void()>& open, const std::string& title, const std::vector<Window>& others)
{
    modalruns::Follow();
    ModalSeen seen;
    wxTimer timer;
    const auto end = std::chrono::steady_clock::now() + 10s;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        const Window box = desktop->Find(title);
        if (box) {
            seen.found = true;
            seen.active = desktop->Active() == box;
            seen.below.clear();
            for (Window other : others)
                if (!desktop->StackedAbove(box, other))
                    seen.below.push_back(other);
        }
        if ((seen.found && seen.active && seen.below.empty()) || std::chrono::steady_clock::now() > end) {
            timer.Stop();
            modalruns::EndAllThen({});
        }
    });
    timer.Start(50);
    open();
    timer.Stop();
    return seen;
}

TEST(DesktopStacking, AModalBoxComesUpAboveEveryWindowOfTheProgramWithTheKeyboard)
{
    REQUIRE_DESKTOP();
    Frames frames;
    wxFrame* main = frames.Add(nullptr, "Main window", wxDEFAULT_FRAME_STYLE, wxSize(700, 500));
    wxFrame* log = frames.Add(main, "Table log", wxCAPTION | wxCLOSE_BOX | wxRESIZE_BORDER | wxFRAME_TOOL_WINDOW);
    placement::FloatOnParent(log, true);
    frames.Add(main, "Participant", wxCAPTION | wxCLOSE_BOX | wxSTAY_ON_TOP);
    wxFrame* results = frames.Add(main, "Board results");
    const Window mainWindow = Managed("Main window");
    const Window logWindow = Managed("Table log");
    const Window participantWindow = Managed("Participant");
    const Window resultsWindow = Managed("Board results");
    ASSERT_TRUE(mainWindow && logWindow && participantWindow && resultsWindow);

    struct Case {
        const char* what;
        wxFrame* inUse;    // the window the user works in
        wxWindow* parent;  // the box's parent
    };
    const Case cases[] = {
        {"from the window in use", results, results},
        {"from the main window while another is in use", results, main},
        {"without a parent", results, nullptr},
        {"from the window that floats", log, log},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.inUse->Raise();
        c.inUse->SetFocus();
        PumpUntil([&] { return desktop->Active() == desktop->Find(std::string(c.inUse->GetTitle().utf8_string())); },
                  5s);
        const ModalSeen seen = WhileModal(
            [&] { MessageDialog::Show("Edit score", "Edit score box", c.parent, wxOK, wxOK); }, "Edit score box",
            {mainWindow, logWindow, participantWindow, resultsWindow});
        EXPECT_TRUE(seen.found);
        EXPECT_TRUE(seen.active) << "the keyboard is in window " << desktop->Active();
        EXPECT_EQ(std::vector<Window>{}, seen.below) << "windows above the box";
        PumpUntil([] { return desktop->Find("Edit score box") == 0; }, 5s);
    }
}

TEST(DesktopStacking, AWindowKeptAboveTheMainWindowStaysThereWhenTheMainWindowIsClicked)
{
    REQUIRE_DESKTOP();
    Frames frames;
    wxFrame* main = frames.Add(nullptr, "Main window", wxDEFAULT_FRAME_STYLE, wxSize(700, 500));
    // The styles the main window makes them with.
    const long toolStyle = wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxRESIZE_BORDER |
                           wxFRAME_TOOL_WINDOW | wxFRAME_NO_TASKBAR;
    const struct {
        const char* title;
        long style;
    } windows[] = {
        {"Tables", wxDEFAULT_FRAME_STYLE},
        {"Competition results", toolStyle},
        {"Tournament director", wxCAPTION | wxCLIP_CHILDREN | wxCLOSE_BOX | wxMINIMIZE_BOX | wxRESIZE_BORDER},
    };
    for (const auto& w : windows) {
        const char* title = w.title;
        SCOPED_TRACE(title);
        // Made hidden with the main window and told to float before it is
        // first shown, as the satellite windows are.
        wxFrame* tool = frames.Add(main, title, w.style, wxSize(400, 300), false);
        placement::FloatOnParent(tool, true);
        tool->Show();
        const Window toolWindow = Managed(title);
        const Window mainWindow = Managed("Main window");
        ASSERT_TRUE(toolWindow && mainWindow);
        PumpEvents();
        main->Raise();
        main->SetFocus();
        PumpUntil([&] { return desktop->Active() == mainWindow; }, 5s);
        PumpEvents();
        EXPECT_TRUE(desktop->StackedAbove(toolWindow, mainWindow));
        // Hidden and shown again, it still floats.
        tool->Hide();
        PumpUntil([&] { return desktop->Find(title) == 0; }, 3s);
        tool->Show();
        PumpUntil([&] { return desktop->Find(title) != 0; }, 3s);
        main->Raise();
        PumpEvents(20);
        EXPECT_TRUE(desktop->StackedAbove(desktop->Find(title), mainWindow)) << "after showing it again";
        // Released, it goes under the main window like any other, a tool
        // window too.
        placement::FloatOnParent(tool, false);
        PumpEvents();
        main->Raise();
        PumpUntil([&] { return desktop->StackedAbove(mainWindow, toolWindow); }, 3s);
        EXPECT_TRUE(desktop->StackedAbove(mainWindow, desktop->Find(title)));
    }
}

// A window as large as the main window's minimum of the size tables, its
// geometry saved on another screen or scale, opens inside this screen.
TEST(DesktopPlacement, ASavedGeometryFromAnotherScreenComesBackInside)
{
    REQUIRE_DESKTOP();
    const std::string file = std::string(getenv("HOME")) + "/geometry.conf";
    std::remove(file.c_str());
    wxFileConfig store(wxEmptyString, wxEmptyString, wxString::FromUTF8(file), wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    ScreenDisplayArea screens;
    WindowGeometry geometry(store, screens);
    const char* const entries[] = {
        "0;20;1600;900;0",    // the whole of a 1600 x 900 screen
        "0;0;1280;720;0",     // the whole of a 1280 x 720 screen
        "0;0;1984;1316;0",    // a window at twice the scale
        "1500;800;900;500;0", // near the corner of a large screen
        "-50;-40;700;500;0",  // partly above and left of the screen
    };
    const Desktop::Rect screen = desktop->Screen();
    for (const char* entry : entries) {
        SCOPED_TRACE(entry);
        store.Write("/FormSettings/Saved", wxString(entry));
        Frames frames;
        auto* window = new wxFrame(nullptr, wxID_ANY, "Saved window", wxDefaultPosition, wxSize(400, 300));
        window->SetMinSize(wxSize(1280, 780));
        geometry.LoadSizeAndPosition(window, "Saved");
        window->Show();
        const Window managedWindow = Managed("Saved window");
        ASSERT_NE(0u, managedWindow);
        PumpUntil([&] { return Inside(desktop->FrameRect(managedWindow), screen); }, 10s);
        EXPECT_TRUE(Inside(desktop->FrameRect(managedWindow), screen))
            << Describe(desktop->FrameRect(managedWindow)) << " on " << Describe(screen);
        window->Destroy();
        PumpUntil([] { return desktop->Find("Saved window") == 0; }, 5s);
    }
}

Desktop::Rect UsableArea(double scale);

class DesktopMainWindow : public ClientFrameTest {
protected:
    // The user directs the pairs tournament "Friday pairs" (7), the
    // current activity.
    auto DirectingFridayPairs()
    {
        core.user.state = 2;
        auto tournament = core.tournaments.getOrCreate(7);
        tournament->name = "Friday pairs";
        tournament->participantType = 2;
        TheSession().activityId = 7;
        return tournament;
    }
    // The main window shown, managed and settled.
    Window ShowMain()
    {
        frame->Show();
        const Window main = Managed("Tolvenmark");
        PumpEvents(20);
        return main;
    }
    // Until the toolkit tells where the desktop put the main window (a loaded
    // desktop tells late), as it does long before a board is left or looked at.
    void WaitUntilTheToolkitKnowsWhere(Window main)
    {
        PumpUntil(
            [&] {
                const double scale = frame->GetContentScaleFactor();
                const wxRect known = frame->GetScreenRect();
                const Desktop::Rect placed = desktop->ClientRect(main);
                return std::abs((known.x + known.width / 2) * scale - (placed.x + placed.width / 2)) <= 4 &&
                       std::abs((known.y + known.height / 2) * scale - (placed.y + placed.height / 2)) <= 4;
            },
            5s);
    }
    // The main window shown, then the tables window shown and closed by its
    // close box, until the desktop has let it go (its frame extents cleared)
    // and the program has read all the display told it: the next window of
    // the program opens with no frame known for its kind.
    struct AfterTablesClosed {
        Window main = 0;
        double scale = 1;
        Desktop::Rect area;
        int menuBottom = 0;  // the main window's menu bar's bottom on the screen
    };
    void CloseTheTablesWindowAsAUserDoes(AfterTablesClosed& shown)
    {
        shown.main = ShowMain();
        ASSERT_NE(0u, shown.main);
        WaitUntilTheToolkitKnowsWhere(shown.main);
        shown.scale = frame->GetContentScaleFactor();
        shown.area = UsableArea(shown.scale);
        const wxRect bar = frame->GetMenuBar()->GetScreenRect();
        shown.menuBottom = static_cast<int>((bar.y + bar.height) * shown.scale);

        GetLobbyServices()->ShowTables();
        TablesFrame* tables = frame->Parts().tablesFrame;
        ASSERT_NE(nullptr, tables);
        const Window tablesWindow = Managed(std::string(tables->GetTitle().utf8_string()));
        ASSERT_NE(0u, tablesWindow);
        ASSERT_TRUE(PumpUntil([&] { return desktop->FrameExtents(tablesWindow).top > 0; }, 10s)) << "never framed";
        desktop->Close(tablesWindow);
        ASSERT_TRUE(PumpUntil(
            [&] { return desktop->Find("Tables") == 0 && desktop->FrameExtents(tablesWindow).top == 0; }, 10s))
            << "the desktop kept the tables window, or its frame extents";
        ASSERT_TRUE(desktop->PingAnswered(shown.main, [] { PumpEvents(1); }));
    }
    // Whether the window's own area holds its contents' least size.
    static ::testing::AssertionResult OwnAreaHolds(Window managed, const wxSize& least, double scale)
    {
        const Desktop::Rect client = desktop->ClientRect(managed);
        if (client.width < static_cast<int>(least.x * scale) || client.height < static_cast<int>(least.y * scale))
            return ::testing::AssertionFailure()
                   << "its own area " << client.Describe() << " (frame " << desktop->FrameRect(managed).Describe()
                   << ") smaller than its contents' " << least.x << "x" << least.y << " at scale " << scale;
        return ::testing::AssertionSuccess();
    }
    // Whether the options shown (the desktop's `managed`) are whole: their
    // own area holds what their sizer needs, OK and Cancel inside with the
    // border below them.
    static ::testing::AssertionResult OptionsWhole(Window managed, double scale);
    // Options opened as a user does once the tables window was closed, at
    // its first and second opening: its own area holds what its sizer
    // needs, OK and Cancel inside with the border below them, on the main
    // window below its menus.
    void OptionsOpenWholeBelowTheMenusAfterTheTablesWindowWasClosed();
    void BeforeSettings(ConfigEnvironment& environment) override
    {
        environment.displaySize = wxDisplay(0u).GetGeometry().GetSize();
        std::ofstream(environment.settingsFile.utf8_string())
            << "[FormSettings]\nClientFrame=0;20;1600;900;0\n[Preferences]\nSizeIndex=1\nCardFace=1\n";
    }
};

TEST_F(DesktopMainWindow, TheMainWindowFitsTheTablesAndChatWindowsLeaveTheChatInputClear)
{
    REQUIRE_DESKTOP();
    frame->Show();
    const Window main = Managed("Tolvenmark");
    ASSERT_NE(0u, main);
    const Desktop::Rect screen = desktop->Screen();
    PumpUntil([&] { return Inside(desktop->FrameRect(main), screen); }, 10s);
    EXPECT_TRUE(Inside(desktop->FrameRect(main), screen)) << Describe(desktop->FrameRect(main));
    EXPECT_GE(desktop->FrameRect(main).y, 0) << "the title bar is out of reach";

    wxWindow* input = frame->Parts().communicationPanel->GetInput();
    auto clearOfInput = [&](wxTopLevelWindow* window) {
        return !window->GetScreenRect().Intersects(input->GetScreenRect());
    };

    GetLobbyServices()->ShowTables();
    TablesFrame* tables = frame->Parts().tablesFrame;
    ASSERT_NE(nullptr, tables);
    const Window tablesWindow = Managed(std::string(tables->GetTitle().utf8_string()));
    ASSERT_NE(0u, tablesWindow);
    PumpEvents(20);
    EXPECT_TRUE(Inside(desktop->FrameRect(tablesWindow), screen)) << Describe(desktop->FrameRect(tablesWindow));
    EXPECT_TRUE(clearOfInput(tables)) << "tables " << tables->GetScreenRect().y << "+"
                                      << tables->GetScreenRect().height << ", input at "
                                      << input->GetScreenRect().y;

    frame->Parts().chatHandler->OpenPrivate("bob", ChatHandler::MODE_SHOW);
    ChatFrame* chat = frame->Parts().chatHandler->FindPrivate("bob");
    ASSERT_NE(nullptr, chat);
    const Window chatWindow = Managed("bob");
    ASSERT_NE(0u, chatWindow);
    PumpEvents(20);
    EXPECT_TRUE(Inside(desktop->FrameRect(chatWindow), screen)) << Describe(desktop->FrameRect(chatWindow));
    EXPECT_TRUE(clearOfInput(chat));
    EXPECT_TRUE(chat->GetIcons().IsEmpty() == frame->GetIcons().IsEmpty()) << "the program's icon";
}

// Runs the dialog modally until the window that `box` finds is the active
// one, then ends it with `result`. The window's frame on the screen then
// (empty when it never came up).
Desktop::Rect WhileActive(wxDialog& dialog, const std::function<Window()>& box, int result,
                          const std::string& screenshot)
{
    Desktop::Rect seen;
    wxTimer timer;
    const auto end = std::chrono::steady_clock::now() + 10s;
    // The place counts once two looks in a row agree: the window manager may
    // still move a window that has just become active.
    Desktop::Rect last;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (const Window window = box(); window && desktop->Active() == window) {
            PumpEvents(5);
            const Desktop::Rect now = desktop->FrameRect(window);
            if (now.width > 0 && now.Describe() == last.Describe()) {
                seen = now;
                Screenshot(screenshot);
            }
            last = now;
        }
        if (seen.width > 0 || std::chrono::steady_clock::now() > end) {
            timer.Stop();
            dialog.EndModal(result);
        }
    });
    timer.Start(100);
    dialog.ShowModal();
    return seen;
}

// The managed windows with that title other than `except`, top first.
std::vector<Window> OthersTitled(const std::string& title, Window except)
{
    std::vector<Window> found;
    const std::vector<Window> stack = desktop->Stacking();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (*it != except && desktop->Title(*it) == title)
            found.push_back(*it);
    return found;
}

// A point of the main window that no window in `others` covers.
bool UncoveredPoint(Window main, const std::vector<Window>& others, int& x, int& y)
{
    const Desktop::Rect area = desktop->ClientRect(main);
    for (int row = area.Bottom() - 20; row > area.y + 40; row -= 15)
        for (int column = area.x + 20; column < area.Right() - 20; column += 15) {
            bool covered = false;
            for (Window other : others) {
                const Desktop::Rect r = desktop->FrameRect(other);
                covered = covered || (column >= r.x && column < r.Right() && row >= r.y && row < r.Bottom());
            }
            if (!covered) {
                x = column;
                y = row;
                return true;
            }
        }
    return false;
}

// Ticks a satellite window's "Top" box as a click on it does.
void TickTop(SatelliteFrame* window, bool on)
{
    wxCheckBox* box = window->GetTopCheckBox();
    ASSERT_NE(nullptr, box);
    box->SetValue(on);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(on ? 1 : 0);
    box->GetEventHandler()->ProcessEvent(event);
}

TEST_F(DesktopMainWindow, F6BringsTheTablesAboveTheContactsAndTopKeepsWindowsAboveTheMainWindow)
{
    REQUIRE_DESKTOP();
    core.user.state = 2;
    const Window main = ShowMain();
    ASSERT_NE(0u, main);
    frame->Parts().menu->SetConnected(true);
    const wxString screenName = wxString::Format("%dx%d", desktop->Screen().width, desktop->Screen().height);

    // The contacts window first, then the tables window by its key.
    ContactsFrame* contacts = frame->Parts().contactsFrame;
    ASSERT_NE(nullptr, contacts);
    frame->ShowFrame(contacts, true, true);
    const Window contactsWindow = Managed(std::string(contacts->GetTitle().utf8_string()));
    ASSERT_NE(0u, contactsWindow);
    frame->Raise();
    ASSERT_TRUE(PumpUntil([&] { return desktop->Active() == main; }, 10s));
    // The keyboard in the main window as the toolkit sees it (a loaded
    // desktop tells late).
    PumpUntil(
        [&] {
            wxWindow* focus = wxWindow::FindFocus();
            return focus && wxGetTopLevelParent(focus) == frame;
        },
        10s);
    PumpEvents(20);
    if (!desktop->CanType())
        GTEST_SKIP() << "the display has no test extension (keys)";
    desktop->Key("F6");
    TablesFrame* tables = frame->Parts().tablesFrame;
    ASSERT_NE(nullptr, tables);
    PumpUntil([&] { return tables->IsShown(); }, 10s);
    const Window tablesWindow = Managed(std::string(tables->GetTitle().utf8_string()));
    ASSERT_NE(0u, tablesWindow);
    PumpUntil([&] { return desktop->StackedAbove(tablesWindow, contactsWindow); }, 5s);
    EXPECT_TRUE(desktop->StackedAbove(tablesWindow, contactsWindow)) << "F6 opened the tables under the contacts";
    EXPECT_TRUE(desktop->StackedAbove(tablesWindow, main));
    PumpEvents(20);
    const wxRect menuBar = frame->GetMenuBar()->GetScreenRect();
    const Desktop::Rect t = desktop->FrameRect(tablesWindow);
    EXPECT_FALSE(wxRect(t.x, t.y, t.width, t.height).Intersects(menuBar))
        << "tables " << t.Describe() << ", menu bar at " << menuBar.y << "+" << menuBar.height;
    Screenshot("tables-" + std::string(screenName.utf8_string()) + ".png");

    // The director console as well, all three with "Top" ticked; then a
    // click on the main window leaves them above it.
    TournamentDirectorFrame* director = frame->Satellites().DirectorTools();
    ASSERT_NE(nullptr, director);
    frame->ShowFrame(director, true, true);
    const Window directorWindow = Managed(std::string(director->GetTitle().utf8_string()));
    ASSERT_NE(0u, directorWindow);
    for (SatelliteFrame* window : std::initializer_list<SatelliteFrame*>{tables, director, contacts})
        TickTop(window, true);
    PumpEvents(20);
    int x = 0, y = 0;
    ASSERT_TRUE(UncoveredPoint(main, {tablesWindow, contactsWindow, directorWindow}, x, y));
    desktop->Click(x, y);
    PumpUntil([&] { return desktop->Active() == main; }, 5s);
    PumpEvents(20);
    EXPECT_EQ(main, desktop->Active()) << "the click reached the main window";
    for (Window tool : {tablesWindow, directorWindow, contactsWindow})
        EXPECT_TRUE(desktop->StackedAbove(tool, main)) << desktop->Title(tool) << " went behind the main window";

    // With "Top" off they are windows like any other, the contacts' tool
    // window too: the main window comes above them when clicked.
    for (SatelliteFrame* window : std::initializer_list<SatelliteFrame*>{tables, director, contacts})
        TickTop(window, false);
    // The desktop has what the program told it of the windows (no owner,
    // no longer kept above) before the click.
    PumpEvents(10);
    gtkdisplay::SyncWithDisplay();
    ASSERT_TRUE(desktop->ManagerCaughtUp());
    desktop->Click(x, y);
    const std::vector<Window> released{tablesWindow, directorWindow, contactsWindow};
    PumpUntil(
        [&] {
            return std::all_of(released.begin(), released.end(),
                               [&](Window w) { return desktop->StackedAbove(main, w); });
        },
        5s);
    for (Window tool : released)
        EXPECT_TRUE(desktop->StackedAbove(main, tool)) << desktop->Title(tool) << " stayed above the main window";
}

TEST_F(DesktopMainWindow, PrivateChatWindowsOpenByTheMainWindowNotAtTheScreensCorner)
{
    REQUIRE_DESKTOP();
    const Window main = ShowMain();
    ASSERT_NE(0u, main);
    const Desktop::Rect screen = desktop->Screen();
    std::vector<Window> opened;
    for (const char* partner : {"bob", "carol", "dave"}) {
        SCOPED_TRACE(partner);
        // Each opened while the one before has the keyboard.
        frame->Parts().chatHandler->OpenPrivate(partner, ChatHandler::MODE_SHOW);
        const Window chatWindow = Managed(partner);
        ASSERT_NE(0u, chatWindow);
        PumpUntil([&] { return desktop->Active() == chatWindow; }, 5s);
        PumpEvents(20);
        const Desktop::Rect chat = desktop->FrameRect(chatWindow);
        EXPECT_TRUE(Inside(chat, screen)) << chat.Describe();
        EXPECT_FALSE(chat.x <= screen.x + 5 && chat.y <= screen.y + 5) << "at the screen's corner: " << chat.Describe();
        for (Window before : opened)
            EXPECT_NE(desktop->FrameRect(before).Describe(), chat.Describe()) << "on top of " << desktop->Title(before);
        opened.push_back(chatWindow);
    }
    Screenshot("privatechat.png");
}

std::vector<std::string> NotWhole(wxTopLevelWindow* window);

TEST_F(DesktopMainWindow, TheExitWarningAsksOneQuestionCentredOnTheMainWindow)
{
    REQUIRE_DESKTOP();
    const Window main = ShowMain();
    ASSERT_NE(0u, main);
    const Desktop::Rect mainRect = desktop->FrameRect(main);
    // The toolkit told where the desktop put the main window (a loaded
    // desktop tells late), as it is long before a board is left.
    WaitUntilTheToolkitKnowsWhere(main);

    StderrCapture capture;
    Desktop::Rect seen;
    std::string game, question;
    std::vector<std::string> faults;
    {
        // As the main window makes it when closed during a board.
        LeaveTableWarningDialog dialog(frame, 10000, wxEmptyString, wxDefaultPosition, DipSize(400, 300));
        game = dialog.GetGameInProgressLabel()->GetLabel().utf8_string();
        question = dialog.GetExitQuestionLabel()->GetLabel().utf8_string();
        seen = WhileActive(
            dialog,
            [&] {
                const std::vector<Window> boxes = OthersTitled("Tolvenmark", main);
                // What is not whole in it once it is up, the last look
                // the one its place was taken at.
                if (!boxes.empty() && desktop->Active() == boxes.front())
                    faults = NotWhole(&dialog);
                return boxes.empty() ? Window(0) : boxes.front();
            },
            LeaveTableWarningDialog::STAY, "exitwarning.png");
    }
    EXPECT_EQ(std::vector<std::string>{}, faults);
    PumpEvents(10);
    const std::string log = capture.Text();
    // The main window where it stands now (a loaded desktop may have placed it late).
    const Desktop::Rect mainNow = desktop->FrameRect(main);

    EXPECT_EQ("It's not allowed to leave the table while playing a board.\nIf you leave now, sanctions may follow.",
              game);
    EXPECT_EQ("Do you want to exit Tolvenmark?", question);
    ASSERT_GT(seen.width, 0) << "the warning did not come up";
    const int dx = (seen.x + seen.width / 2) - (mainNow.x + mainNow.width / 2);
    const int dy = (seen.y + seen.height / 2) - (mainNow.y + mainNow.height / 2);
    EXPECT_LE(std::abs(dx), 20) << seen.Describe() << " over " << mainNow.Describe() << " (before: "
                                << mainRect.Describe() << ")";
    EXPECT_LE(std::abs(dy), 20) << seen.Describe() << " over " << mainNow.Describe();
    EXPECT_EQ(std::vector<std::string>{}, GtkComplaints(log));
}

// The director's Add opens its window whole the first time of a session: at
// the size that fits its contents, both buttons labelled and whole, without
// a complaint of the toolkit, and with the keyboard: the names the director
// types land in it, not in the console.
TEST_F(DesktopMainWindow, TheDirectorsAddParticipantOpensWholeWithTheKeyboard)
{
    REQUIRE_KEYBOARD();
    auto tournament = DirectingFridayPairs();
    const Window main = ShowMain();
    ASSERT_NE(0u, main);
    TournamentDirectorFrame* director = frame->Satellites().DirectorTools();
    ASSERT_NE(nullptr, director);
    frame->ShowFrame(director, true, true);
    const Window directorWindow = Managed(std::string(director->GetTitle().utf8_string()));
    ASSERT_NE(0u, directorWindow);
    ASSERT_TRUE(PumpUntil([&] { return desktop->Active() == directorWindow; }, 10s));
    PumpEvents(20);

    StderrCapture capture;
    // Opens the window with a click on Add; types a name into it; notes its
    // size on the screen and closes it.
    const auto open = [&](const std::string& which) {
        wxWindow* add = wxWindow::FindWindowById(TournamentDirectorFrame::ID_ADD, director);
        EXPECT_NE(nullptr, add);
        if (!add)
            return Desktop::Rect();
        const wxRect button = add->GetScreenRect();
        const double scale = add->GetContentScaleFactor();
        desktop->Click(static_cast<int>((button.x + button.width / 2) * scale),
                       static_cast<int>((button.y + button.height / 2) * scale));
        ParticipantAddFrame* adding = nullptr;
        PumpUntil(
            [&] {
                for (wxWindow* window : wxTopLevelWindows)
                    if (auto* found = dynamic_cast<ParticipantAddFrame*>(window))
                        adding = found;
                return adding && adding->IsShown();
            },
            10s);
        EXPECT_NE(nullptr, adding) << which << ": Add opened no window";
        if (!adding)
            return Desktop::Rect();
        const Window addWindow = Managed(std::string(adding->GetTitle().utf8_string()));
        EXPECT_NE(0u, addWindow) << which;
        EXPECT_TRUE(PumpUntil([&] { return desktop->Active() == addWindow; }, 10s))
            << which << ": the keyboard stayed elsewhere";
        wxTextCtrl* name = adding->GetNameField(0);
        PumpUntil([&] { return wxWindow::FindFocus() == name; }, 5s);
        // Whole: the window holds what its contents ask for, every button
        // labelled and as large as it asks to be.
        const auto whole = [&] {
            const wxSize contents = adding->GetSizer()->GetMinSize();
            const wxSize client = adding->GetClientSize();
            return client.x >= contents.x && client.y >= contents.y;
        };
        PumpUntil(whole, 5s);
        EXPECT_TRUE(whole()) << which;
        for (const int id : {ParticipantAddFrame::ID_OK, ParticipantAddFrame::ID_CANCEL}) {
            wxWindow* control = wxWindow::FindWindowById(id, adding);
            EXPECT_NE(nullptr, control);
            if (!control)
                continue;
            EXPECT_FALSE(control->GetLabel().empty()) << which << " " << id;
            EXPECT_GE(control->GetSize().x, control->GetBestSize().x) << which << " " << control->GetLabel();
            EXPECT_GE(control->GetSize().y, control->GetBestSize().y) << which << " " << control->GetLabel();
        }
        desktop->Type("ann");
        PumpUntil([&] { return name->GetValue() == "ann"; }, 5s);
        EXPECT_EQ("ann", name->GetValue().utf8_string()) << which;
        Screenshot("addparticipant-" + which + ".png");
        const Desktop::Rect client = desktop->ClientRect(addWindow);
        const std::string title = adding->GetTitle().utf8_string();
        adding->Close();
        PumpUntil([&] { return desktop->Find(title) == 0; }, 5s);
        PumpUntil([&] { return desktop->Active() == directorWindow; }, 5s);
        return client;
    };
    const Desktop::Rect first = open("first");
    const Desktop::Rect second = open("second");
    EXPECT_EQ(second.width, first.width) << first.Describe() << " then " << second.Describe();
    EXPECT_EQ(second.height, first.height) << first.Describe() << " then " << second.Describe();
    EXPECT_EQ(std::vector<std::string>{}, GtkComplaints(capture.Text()));
}

// What is not whole in a window on the screen: its client area below what
// its contents ask for, a button on the screen without a label (or picture)
// or smaller than it asks to be.
std::vector<std::string> NotWhole(wxTopLevelWindow* window)
{
    std::vector<std::string> faults;
    if (wxSizer* sizer = window->GetSizer()) {
        const wxSize contents = sizer->GetMinSize();
        const wxSize client = window->GetClientSize();
        if (client.x < contents.x || client.y < contents.y)
            faults.push_back("client " + std::to_string(client.x) + "x" + std::to_string(client.y) + " below " +
                             std::to_string(contents.x) + "x" + std::to_string(contents.y));
    }
    std::vector<wxWindow*> pending(window->GetChildren().begin(), window->GetChildren().end());
    while (!pending.empty()) {
        wxWindow* w = pending.back();
        pending.pop_back();
        if (!w->IsShownOnScreen() || dynamic_cast<wxTopLevelWindow*>(w))
            continue;
        if (auto* pane = dynamic_cast<wxCollapsiblePane*>(w); pane && pane->IsCollapsed())
            continue;
        if (auto* button = dynamic_cast<wxButton*>(w)) {
            const wxSize size = button->GetSize();
            const wxSize best = button->GetBestSize();
            const bool unlabelled = button->GetLabel().empty() && !button->GetBitmap().IsOk();
            if (unlabelled || size.x < best.x || size.y < best.y)
                faults.push_back("button \"" + button->GetLabel().utf8_string() + "\" " + std::to_string(size.x) +
                                 "x" + std::to_string(size.y) + " of " + std::to_string(best.x) + "x" +
                                 std::to_string(best.y));
        }
        for (wxWindow* child : w->GetChildren())
            pending.push_back(child);
    }
    return faults;
}

// The window of that type among the program's, once shown.
template <typename T>
T* ShownWindow()
{
    T* found = nullptr;
    PumpUntil(
        [&] {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* shown = dynamic_cast<T*>(window); shown && shown->IsShown())
                    found = shown;
            return found != nullptr;
        },
        10s);
    return found;
}

// Until the desktop has framed the window and the toolkit has fitted it again.
void Settle(wxTopLevelWindow* window, Window managed)
{
    PumpUntil([&] { return desktop->Active() == managed; }, 10s);
    PumpUntil([&] { return NotWhole(window).empty(); }, 5s);
    PumpEvents(10);
}

// The windows a vugraph activity opens from what the server says, the first
// of their kind in a session (each of these runs again alone in a program of
// its own): the operator's console from the user's parameters, a
// tournament's information and a question whether to take part. Each opens
// whole, with the keyboard, and without a complaint of the toolkit.
TEST_F(DesktopMainWindow, TheVugraphOperatorsConsoleOpensWhole)
{
    REQUIRE_DESKTOP();
    const Window main = ShowMain();
    ASSERT_NE(0u, main);
    StderrCapture capture;
    frame->ShowVugraphOperatorFrame(true);
    auto* console = ShownWindow<VugraphOperatorFrame>();
    ASSERT_NE(nullptr, console);
    const Window managed = Managed(std::string(console->GetTitle().utf8_string()));
    ASSERT_NE(0u, managed);
    Settle(console, managed);
    EXPECT_EQ(managed, desktop->Active());
    EXPECT_EQ(std::vector<std::string>{}, NotWhole(console));
    frame->ShowVugraphOperatorFrame(false);
    PumpEvents(10);
    EXPECT_EQ(std::vector<std::string>{}, GtkComplaints(capture.Text()));
}

// A tournament's information opens whole with each of its panels: the
// registration of a pair, the taller one of a team (two more name rows)
// and the status of a closed registration; within the usable area, also
// where the screen is lower than the window would like to be (the desktop
// scaled twice), where its contents scroll, every one of them within reach.
TEST_F(DesktopMainWindow, ATournamentsInformationOpensWhole)
{
    REQUIRE_DESKTOP();
    core.user.state = 2;
    const Window main = ShowMain();
    ASSERT_NE(0u, main);
    struct Case {
        const char* name;
        int participantType;
        bool registrationOpen;
        std::string notice;
    };
    int id = 7;
    // A server's notice may be longer than any screen is high.
    std::string longNotice;
    for (int i = 0; i < 400; ++i)
        longNotice += "Alerts in the chat, please. ";
    for (const Case& c : {Case{"pairs, registration open", 2, true, ""}, Case{"teams, registration open", 4, true, ""},
                          Case{"registration closed", 2, false, ""},
                          Case{"a notice longer than the screen", 2, true, longNotice}}) {
        SCOPED_TRACE(c.name);
        auto tournament = core.tournaments.getOrCreate(id++);
        tournament->name = "Friday pairs";
        tournament->participantType = c.participantType;
        tournament->registrationOpen = c.registrationOpen;
        tournament->notice = c.notice;
        StderrCapture capture;
        // As the tournaments' controller makes it.
        auto* info = new TournamentInfoFrame(frame, wxID_ANY, "TournamentInfoFrame", wxDefaultPosition,
                                             wxDefaultSize, (wxDEFAULT_FRAME_STYLE & ~wxMAXIMIZE_BOX) | wxCLIP_CHILDREN);
        info->SetTournament(tournament);
        info->UpdateView();
        frame->ShowFrame(info, true, true);
        const Window managed = Managed(std::string(info->GetTitle().utf8_string()));
        ASSERT_NE(0u, managed);
        if (id == 8) {
            // The first of the session is activated. (The desktop leaves a
            // later one, shown without a user's event since the last one
            // closed, behind the main window.)
            Settle(info, managed);
            EXPECT_EQ(managed, desktop->Active());
        } else {
            PumpUntil([&] { return desktop->FrameExtents(managed).top > 0 && NotWhole(info).empty(); }, 5s);
            PumpEvents(10);
        }
        // The program has learnt the frame the desktop drew (a loaded
        // desktop tells it late): a window sized before it knew one is
        // fitted to the usable area again then.
        EXPECT_TRUE(PumpUntil([&] { return info->GetSize().y > info->GetClientSize().y; }, 10s));
        PumpEvents(10);
        EXPECT_EQ(std::vector<std::string>{}, NotWhole(info));
        wxWindow* panel = wxWindow::FindWindowById(TournamentInfoFrame::ID_PANEL, info);
        ASSERT_NE(nullptr, panel);
        const wxSize contents = panel->GetSizer()->GetMinSize();
        const wxSize reach = panel->GetVirtualSize();
        EXPECT_TRUE(reach.x >= contents.x && reach.y >= contents.y)
            << "contents " << contents.x << "x" << contents.y << " in " << reach.x << "x" << reach.y;
        const double scale = info->GetContentScaleFactor();
        const Desktop::Rect area = UsableArea(scale);
        // Where the desktop has the frame once it and the program are done
        // with it: a loaded desktop tells the program its frame late, and
        // the program fits the window to the usable area again then.
        const Desktop::Rect seen = desktop->SettledFrame(managed, [] { PumpEvents(1); });
        EXPECT_TRUE(seen.Inside(area)) << seen.Describe() << " not within " << area.Describe();
        Screenshot("tournamentinfo-whole-" + std::to_string(tournament->id) + ".png");
        const std::string title = info->GetTitle().utf8_string();
        info->Destroy();
        // Gone, and the program active again (it raises a window it shows
        // only while it is).
        PumpUntil([&] { return desktop->Find(title) == 0 && desktop->Active() == main && wxTheApp->IsActive(); },
                  5s);
        PumpEvents(10);
        EXPECT_EQ(std::vector<std::string>{}, GtkComplaints(capture.Text()));
    }
}

TEST_F(DesktopMainWindow, AQuestionWhetherToTakePartOpensWhole)
{
    REQUIRE_DESKTOP();
    const Window main = ShowMain();
    ASSERT_NE(0u, main);
    StderrCapture capture;
    std::vector<std::string> faults = {"the question did not come up"};
    bool active = false;
    wxTimer timer;
    const auto end = std::chrono::steady_clock::now() + 10s;
    MessageDialog* question = nullptr;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (!question)
            question = ShownWindow<MessageDialog>();
        const Window managed = question ? desktop->Find(std::string(question->GetTitle().utf8_string())) : 0;
        if (managed && desktop->Active() == managed) {
            faults = NotWhole(question);
            active = true;
        }
        if ((active && faults.empty()) || std::chrono::steady_clock::now() > end) {
            timer.Stop();
            if (question)
                question->EndModal(wxNO);
        }
    });
    timer.Start(100);
    MessageDialog::Show("The tournament \"Friday pairs\" starts at 20:00.\nDo you want to take part?", wxString(),
                        frame, wxYES | wxNO, wxYES);
    PumpEvents(10);
    EXPECT_TRUE(active) << "the question never had the keyboard";
    EXPECT_EQ(std::vector<std::string>{}, faults);
    EXPECT_EQ(std::vector<std::string>{}, GtkComplaints(capture.Text()));
}

TEST_F(DesktopMainWindow, ThePlayedBoardDialogShowsItsWholeTitle)
{
    REQUIRE_DESKTOP();
    const Window main = ShowMain();
    ASSERT_NE(0u, main);
    // The toolkit told where the desktop put the main window, as it is long
    // before a played board is asked for.
    WaitUntilTheToolkitKnowsWhere(main);
    // As the main window makes it (outside a competition: no type row).
    ViewPlayedGameDialog dialog(frame, 10049, "View played game", wxDefaultPosition, DipSize(400, 300),
                                wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    EXPECT_EQ("Show played board", dialog.GetTitle());
    const Desktop::Rect seen = WhileActive(
        dialog, [] { return desktop->Find("Show played board"); }, wxID_CANCEL, "playedboard.png");
    ASSERT_GT(seen.width, 0) << "the dialog did not come up";
    wxFont bold = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    bold.SetWeight(wxFONTWEIGHT_BOLD);
    int width = 0, height = 0;
    dialog.GetTextExtent(dialog.GetTitle(), &width, &height, nullptr, nullptr, &bold);
    // The title bar holds the title beside an icon and three buttons.
    EXPECT_GE(seen.width, (width + 6 * height) * dialog.GetContentScaleFactor())
        << "title " << width << " in " << seen.Describe();
    EXPECT_TRUE(Inside(seen, desktop->Screen()));
    // Placed on the main window, the first time in a session too.
    const Desktop::Rect mainNow = desktop->FrameRect(main);
    EXPECT_LE(std::abs((seen.x + seen.width / 2) - (mainNow.x + mainNow.width / 2)), 20)
        << seen.Describe() << " over " << mainNow.Describe();
    EXPECT_LE(std::abs((seen.y + seen.height / 2) - (mainNow.y + mainNow.height / 2)), 20)
        << seen.Describe() << " over " << mainNow.Describe();
}

// The board results come up after every board (the first time in a session
// included) where they were placed on the main window: not at the screen's
// corner over the menu bar, where a place the toolkit reported for a moment
// while the desktop framed the window once put them.
TEST_F(DesktopMainWindow, TheBoardResultsComeUpOnTheMainWindowAfterEveryBoard)
{
    REQUIRE_DESKTOP();
    const Window main = ShowMain();
    ASSERT_NE(0u, main);
    const double scale = frame->GetContentScaleFactor();
    WaitUntilTheToolkitKnowsWhere(main);
    const wxRect bar = frame->GetMenuBar()->GetScreenRect();
    const Desktop::Rect menuBar{static_cast<int>(bar.x * scale), static_cast<int>(bar.y * scale),
                                static_cast<int>(bar.width * scale), static_cast<int>(bar.height * scale)};
    const Desktop::Rect screen = desktop->Screen();
    StderrCapture capture;
    BoardResultFrame* results = frame->Satellites().BoardResults();
    ASSERT_NE(nullptr, results);
    const std::string title = results->GetTitle().utf8_string();
    for (int board = 1; board <= 4; ++board) {
        SCOPED_TRACE("board " + std::to_string(board));
        frame->ShowFrame(results, true, true);
        const Window window = Managed(title);
        ASSERT_NE(0u, window);
        const Desktop::Rect seen = desktop->SettledFrame(window, [] { PumpEvents(1); });
        ASSERT_GT(seen.width, 0) << "the window never settled";
        EXPECT_TRUE(seen.Inside(screen)) << seen.Describe();
        EXPECT_FALSE(seen.x <= screen.x + 5 && seen.y <= screen.y + 5) << "at the screen's corner: " << seen.Describe();
        // Over the menu bar only when it is too tall for the room below it.
        const bool overMenu = seen.x < menuBar.Right() && menuBar.x < seen.Right() && seen.y < menuBar.Bottom() &&
                              menuBar.y < seen.Bottom();
        if (seen.height <= screen.Bottom() - menuBar.Bottom()) {
            EXPECT_FALSE(overMenu) << seen.Describe() << " over the menu bar " << menuBar.Describe();
        }
        const Desktop::Rect mainNow = desktop->FrameRect(main);
        EXPECT_LE(std::abs((seen.x + seen.width / 2) - (mainNow.x + mainNow.width / 2)), 20)
            << seen.Describe() << " not centred on " << mainNow.Describe();
        if (board == 1)
            Screenshot("boardresults.png");
        frame->ShowFrame(results, false, false);
        ASSERT_TRUE(PumpUntil([&] { return desktop->Find(title) == 0; }, 5s));
    }
    EXPECT_EQ(std::vector<std::string>{}, GtkComplaints(capture.Text()));
}

// The usable area of the screen (without panels and docks), in the display's
// own pixels.
Desktop::Rect UsableArea(double scale)
{
    const wxRect area = wxDisplay(0u).GetClientArea();
    return Desktop::Rect{static_cast<int>(area.x * scale), static_cast<int>(area.y * scale),
                         static_cast<int>(area.width * scale), static_cast<int>(area.height * scale)};
}

// Whether the window's frame, title bar and borders included, lies within
// the usable area and on its owner's frame: centred on it, or as near to
// that as the area lets it be.
::testing::AssertionResult OpenedOn(Window window, Window owner, const Desktop::Rect& area)
{
    const Desktop::Rect seen = desktop->FrameRect(window);
    const Desktop::Rect on = desktop->FrameRect(owner);
    if (seen.width <= 0)
        return ::testing::AssertionFailure() << "not shown";
    if (!seen.Inside(area))
        return ::testing::AssertionFailure() << seen.Describe() << " not within " << area.Describe();
    const int x = std::max(std::min(on.x + (on.width - seen.width) / 2, area.Right() - seen.width), area.x);
    const int y = std::max(std::min(on.y + (on.height - seen.height) / 2, area.Bottom() - seen.height), area.y);
    if (std::abs(seen.x - x) > 12 || std::abs(seen.y - y) > 12)
        return ::testing::AssertionFailure() << seen.Describe() << " on " << on.Describe() << ", not at " << x << ","
                                             << y;
    return ::testing::AssertionSuccess();
}

// A participant of the current tournament, as the server describes it.
std::shared_ptr<Participant> PairOfAnnAndBob()
{
    auto participant = std::make_shared<Participant>();
    participant->id = 3;
    participant->state = 2;
    participant->members = {{"ann", true, -1}, {"bob", true, -1}};
    participant->registeredPlayerNames = {"ann", "bob"};
    return participant;
}

// A click on a participant window's "..." opens Replace player on that
// window, the first time of a session too, whole on the screen: also where
// the participant window stands at the screen's right edge (the prompt,
// wider than the window, was placed at its first size and then widened by
// its description, past the edge).
TEST_F(DesktopMainWindow, ReplacePlayerOpensOnItsParticipantWindowWithinTheScreen)
{
    REQUIRE_KEYBOARD();
    auto tournament = DirectingFridayPairs();
    const Window main = ShowMain();
    ASSERT_NE(0u, main);
    WaitUntilTheToolkitKnowsWhere(main);
    TournamentController* controller = frame->Parts().tournamentController;
    ASSERT_NE(nullptr, controller);
    // As the server's answer to the console's Edit participant opens it.
    controller->showParticipantInfo(PairOfAnnAndBob(), nullptr);
    ParticipantInfoFrame* participant = controller->findParticipantFrame(3);
    ASSERT_NE(nullptr, participant);
    const Window participantWindow = Managed(std::string(participant->GetTitle().utf8_string()));
    ASSERT_NE(0u, participantWindow);
    ASSERT_TRUE(PumpUntil([&] { return desktop->Active() == participantWindow; }, 10s));
    const double scale = participant->GetContentScaleFactor();
    const Desktop::Rect area = UsableArea(scale);

    // Where the director keeps it: at the screen's right edge, measured
    // once the window is done sizing itself to its rows.
    const Desktop::Rect before = desktop->SettledFrame(participantWindow, [] { PumpEvents(1); });
    ASSERT_GT(before.width, 0) << "the participant window never settled";
    const int right = static_cast<int>((area.Right() - before.width) / scale);
    MoveOnDesktop(participant, wxPoint(right, participant->GetPosition().y));
    wxWindow* dots = wxWindow::FindWindowById(ParticipantInfoFrame::ID_REPLACE_0, participant);
    ASSERT_NE(nullptr, dots);
    // Until the desktop has it there and the toolkit knows where the button is.
    ASSERT_TRUE(PumpUntil(
        [&] {
            const Desktop::Rect now = desktop->FrameRect(participantWindow);
            const wxRect known = participant->GetScreenRect();
            return now.Right() == area.Right() && std::abs(known.x * scale - now.x) <= 2 &&
                   std::abs(known.y * scale - now.y) <= 2;
        },
        10s))
        << desktop->FrameRect(participantWindow).Describe() << " on " << area.Describe();

    const wxRect button = dots->GetScreenRect();
    desktop->Click(static_cast<int>((button.x + button.width / 2) * scale),
                   static_cast<int>((button.y + button.height / 2) * scale));
    ASSERT_TRUE(PumpUntil([&] { return participant->GetReplaceFrame() && participant->GetReplaceFrame()->IsShown(); },
                          10s))
        << "the click opened no prompt";
    InputFrame* replace = participant->GetReplaceFrame();
    const Window replaceWindow = Managed(std::string(replace->GetTitle().utf8_string()));
    ASSERT_NE(0u, replaceWindow);
    EXPECT_EQ("Replace player", replace->GetTitle().utf8_string());
    EXPECT_TRUE(PumpUntil([&] { return desktop->Active() == replaceWindow; }, 10s)) << "the keyboard stayed elsewhere";
    PumpUntil([&] { return bool(OpenedOn(replaceWindow, participantWindow, area)); }, 5s);
    EXPECT_TRUE(OpenedOn(replaceWindow, participantWindow, area));
    Screenshot("replaceplayer.png");
}

// A participant's window, as the console's Edit participant opens it, the
// first of its kind in a session (this runs again alone in a program of its
// own): whole, with the keyboard and without a complaint of the toolkit.
TEST_F(DesktopMainWindow, AParticipantsWindowOpensWhole)
{
    REQUIRE_DESKTOP();
    auto tournament = DirectingFridayPairs();
    tournament->numberOfSections = 2;
    const Window main = ShowMain();
    ASSERT_NE(0u, main);
    TournamentController* controller = frame->Parts().tournamentController;
    ASSERT_NE(nullptr, controller);
    StderrCapture capture;
    controller->showParticipantInfo(PairOfAnnAndBob(), nullptr);
    ParticipantInfoFrame* participant = controller->findParticipantFrame(3);
    ASSERT_NE(nullptr, participant);
    const Window managed = Managed(std::string(participant->GetTitle().utf8_string()));
    ASSERT_NE(0u, managed);
    // Whole as soon as the desktop has framed it and made it active, and the
    // toolkit has the size the desktop gave it (nothing later fits it
    // again: a window squeezed then stays so until something changes in it).
    const double scale = participant->GetContentScaleFactor();
    const auto framed = [&] {
        const Desktop::Rect client = desktop->ClientRect(managed);
        const wxSize known = participant->GetClientSize();
        return desktop->Active() == managed && desktop->FrameExtents(managed).top > 0 &&
               std::abs(known.x * scale - client.width) <= 1 && std::abs(known.y * scale - client.height) <= 1;
    };
    EXPECT_TRUE(PumpUntil(framed, 10s)) << "never framed and active";
    EXPECT_EQ(std::vector<std::string>{}, NotWhole(participant));
    participant->Destroy();
    PumpEvents(10);
    EXPECT_EQ(std::vector<std::string>{}, GtkComplaints(capture.Text()));
}

// Whether a window stands on the main window below its title and menu bar,
// within the usable area: centred on the main window, or as near to that
// as the area and the menus let it be.
::testing::AssertionResult BelowTheMenus(Window window, Window owner, const Desktop::Rect& area, int menuBottom)
{
    const Desktop::Rect seen = desktop->FrameRect(window);
    const Desktop::Rect on = desktop->FrameRect(owner);
    if (seen.width <= 0)
        return ::testing::AssertionFailure() << "not shown";
    if (!seen.Inside(area))
        return ::testing::AssertionFailure() << seen.Describe() << " not within " << area.Describe();
    if (seen.y < menuBottom)
        return ::testing::AssertionFailure() << seen.Describe() << " over the menus, which end at " << menuBottom;
    const int x = std::max(std::min(on.x + (on.width - seen.width) / 2, area.Right() - seen.width), area.x);
    const int y = std::max(std::min(on.y + (on.height - seen.height) / 2, area.Bottom() - seen.height), menuBottom);
    if (std::abs(seen.x - x) > 12 || std::abs(seen.y - y) > 12)
        return ::testing::AssertionFailure() << seen.Describe() << " on " << on.Describe() << ", not at " << x << ","
                                             << y;
    return ::testing::AssertionSuccess();
}

// Once active, the window's program (this one) has read all the display
// told it and the manager has done all it was asked: a look at the window
// then sees where it settled. `looking` is set meanwhile (the wait runs the
// loop, in which the caller's timer may come again).
bool ProgramCaughtUp(Window managed, bool& looking)
{
    looking = true;
    const bool caughtUp = desktop->ManagerCaughtUp() && desktop->PingAnswered(managed, [] { PumpEvents(1); });
    looking = false;
    return caughtUp;
}

// Runs the main window's Options command until the options dialog is the
// active window and stands where `placed` accepts it, then cancels it. What
// `placed` said of it last (a failure when it never came up).
::testing::AssertionResult WhileOptionsOpen(ClientFrame* frame,
                                            const std::function<::testing::AssertionResult(Window)>& placed)
{
    ::testing::AssertionResult last = ::testing::AssertionFailure() << "the options never came up";
    wxTimer timer;
    const auto end = std::chrono::steady_clock::now() + 10s;
    bool looking = false;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (looking)
            return;
        OptionsDialog* options = nullptr;
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* shown = dynamic_cast<OptionsDialog*>(window); shown && shown->IsShown())
                options = shown;
        const Window managed = options ? desktop->Find(std::string(options->GetTitle().utf8_string())) : 0;
        if (managed && desktop->Active() == managed && ProgramCaughtUp(managed, looking)) {
            last = placed(managed);
            if (last)
                Screenshot("options.png");
        }
        if ((options && last) || std::chrono::steady_clock::now() > end) {
            timer.Stop();
            if (options)
                options->EndModal(wxCANCEL);
        }
    });
    timer.Start(100);
    frame->DoMenuCommand(MENU_OPTIONS, false);
    return last;
}

// Tables > Info opens the tournament information on the main window, the
// first time of a session too: within the screen, centred on the main
// window and below its title and menu bar (it was centred at a size it then
// left for the participant list's width, and stood over the menus). Its
// height follows its contents: six pairs and a one-line notice leave no
// room for more rows than the six (it was as high as the main window).
TEST_F(DesktopMainWindow, TheTournamentInformationOpensOnTheMainWindowClearOfItsMenus)
{
    REQUIRE_DESKTOP();
    auto tournament = DirectingFridayPairs();
    tournament->registrationOpen = true;
    tournament->notice = "Alerts in the chat, please.";
    for (int i = 0; i < 6; ++i) {
        auto pair = PairOfAnnAndBob();
        pair->id = i + 1;
        pair->members = {{"north" + std::to_string(i), true, -1}, {"south" + std::to_string(i), true, -1}};
        tournament->participants.Put(pair->id, *pair);
    }
    tournament->numberOfParticipants = 6;
    const Window main = ShowMain();
    ASSERT_NE(0u, main);
    WaitUntilTheToolkitKnowsWhere(main);
    const double scale = frame->GetContentScaleFactor();
    const Desktop::Rect area = UsableArea(scale);
    const wxRect bar = frame->GetMenuBar()->GetScreenRect();
    const int menuBottom = static_cast<int>((bar.y + bar.height) * scale);
    TournamentController* controller = frame->Parts().tournamentController;
    ASSERT_NE(nullptr, controller);
    // What the server's answer to Tables > Info runs.
    controller->showInfoFrame(tournament, true, true);
    TournamentInfoFrame* info = controller->findInfoFrame(7);
    ASSERT_NE(nullptr, info);
    const Window infoWindow = Managed(std::string(info->GetTitle().utf8_string()));
    ASSERT_NE(0u, infoWindow);
    EXPECT_TRUE(PumpUntil([&] { return desktop->Active() == infoWindow; }, 10s)) << "the keyboard stayed elsewhere";
    PumpUntil([&] { return bool(BelowTheMenus(infoWindow, main, area, menuBottom)); }, 5s);
    EXPECT_TRUE(BelowTheMenus(infoWindow, main, area, menuBottom));
    ParticipantListCtrl* list = info->GetParticipantList();
    ASSERT_EQ(6, list->GetItemCount());
    EXPECT_EQ(6, list->GetCountPerPage()) << "rows in view";
    Screenshot("tournamentinfo.png");
}

// A notice longer than the screen: the tournament's information scrolls,
// its scroll bar in sight from the start (not only once the pointer moves
// over it), and turns of the real wheel over it scroll it down and up again
// without a complaint of the toolkit.
TEST_F(DesktopMainWindow, ALongTournamentNoticeScrollsInSightWithoutAComplaint)
{
    REQUIRE_KEYBOARD();
    auto tournament = DirectingFridayPairs();
    tournament->registrationOpen = true;
    for (int i = 0; i < 400; ++i)
        tournament->notice += "Alerts in the chat, please. ";
    const Window main = ShowMain();
    ASSERT_NE(0u, main);
    WaitUntilTheToolkitKnowsWhere(main);
    TournamentController* controller = frame->Parts().tournamentController;
    ASSERT_NE(nullptr, controller);
    StderrCapture capture;
    controller->showInfoFrame(tournament, true, true);
    TournamentInfoFrame* info = controller->findInfoFrame(7);
    ASSERT_NE(nullptr, info);
    const Window infoWindow = Managed(std::string(info->GetTitle().utf8_string()));
    ASSERT_NE(0u, infoWindow);
    Settle(info, infoWindow);
    auto* panel = dynamic_cast<wxScrolledWindow*>(wxWindow::FindWindowById(TournamentInfoFrame::ID_PANEL, info));
    ASSERT_NE(nullptr, panel);
    ASSERT_GT(panel->GetVirtualSize().y, panel->GetClientSize().y) << "the notice fits: nothing to scroll";
    EXPECT_TRUE(gtkdisplay::ScrollBarInSight(panel->GetHandle()));
    Screenshot("tournamentinfo-longnotice.png");

    const wxRect shown = panel->GetScreenRect();
    const double scale = panel->GetContentScaleFactor();
    const int x = static_cast<int>((shown.x + shown.width / 2) * scale);
    const int y = static_cast<int>((shown.y + shown.height / 2) * scale);
    desktop->Wheel(x, y, 3);
    EXPECT_TRUE(PumpUntil([&] { return panel->GetViewStart().y > 0; }, 5s)) << "the wheel did not scroll it";
    desktop->Wheel(x, y, -3);
    EXPECT_TRUE(PumpUntil([&] { return panel->GetViewStart().y == 0; }, 5s)) << "the wheel did not scroll it back";
    EXPECT_TRUE(PumpUntilDrawn(panel)) << "not drawn after the wheel";
    EXPECT_EQ(std::vector<std::string>{}, GtkComplaints(capture.Text()));
}

// A fresh director's session, no place of any window stored: the console
// (Ctrl+Shift+T) opens on the main window below its title and menus, as
// Options does after the console, Add participant, the tournament's
// information and a participant's window have been shown, both without a
// complaint of the toolkit (this runs again alone in a program of its own).
TEST_F(DesktopMainWindow, TheDirectorsFirstWindowsOpenBelowTheMainWindowsMenus)
{
    REQUIRE_DESKTOP();
    auto tournament = DirectingFridayPairs();
    tournament->registrationOpen = true;
    const Window main = ShowMain();
    ASSERT_NE(0u, main);
    WaitUntilTheToolkitKnowsWhere(main);
    const double scale = frame->GetContentScaleFactor();
    const Desktop::Rect area = UsableArea(scale);
    const wxRect bar = frame->GetMenuBar()->GetScreenRect();
    const int menuBottom = static_cast<int>((bar.y + bar.height) * scale);
    StderrCapture capture;

    frame->DoMenuCommand(MENU_TD_TOOLS, false);
    TournamentDirectorFrame* director = ShownWindow<TournamentDirectorFrame>();
    ASSERT_NE(nullptr, director);
    const Window console = Managed(std::string(director->GetTitle().utf8_string()));
    ASSERT_NE(0u, console);
    PumpUntil([&] { return desktop->Active() == console && BelowTheMenus(console, main, area, menuBottom); }, 10s);
    EXPECT_TRUE(BelowTheMenus(console, main, area, menuBottom)) << "the console";
    Screenshot("directorconsole-first.png");

    // The other windows of a director's first minutes, each shown and put
    // away again.
    const auto showAndClose = [&](wxTopLevelWindow* window, const char* what) {
        ASSERT_NE(nullptr, window) << what;
        const Window managed = Managed(std::string(window->GetTitle().utf8_string()));
        ASSERT_NE(0u, managed) << what;
        PumpUntil([&] { return desktop->FrameExtents(managed).top > 0; }, 10s);
        EXPECT_TRUE(PumpUntilDrawn(window)) << what << " not drawn in its frame";
        const std::string title = window->GetTitle().utf8_string();
        window->Close();
        PumpUntil([&] { return desktop->Find(title) == 0; }, 5s);
    };
    wxCommandEvent add(wxEVT_BUTTON, TournamentDirectorFrame::ID_ADD);
    director->GetEventHandler()->ProcessEvent(add);
    ASSERT_NO_FATAL_FAILURE(showAndClose(ShownWindow<ParticipantAddFrame>(), "Add participant"));
    TournamentController* controller = frame->Parts().tournamentController;
    ASSERT_NE(nullptr, controller);
    controller->showInfoFrame(tournament, true, true);
    ASSERT_NO_FATAL_FAILURE(showAndClose(controller->findInfoFrame(7), "the tournament's information"));
    controller->showParticipantInfo(PairOfAnnAndBob(), frame);
    ASSERT_NO_FATAL_FAILURE(showAndClose(controller->findParticipantFrame(3), "a participant's window"));
    frame->ShowFrame(director, false, false);
    PumpUntil([&] { return desktop->Find(std::string(director->GetTitle().utf8_string())) == 0; }, 5s);

    // (A screen lower than the dialog's tabs, a few lines of a page and
    // its buttons below the menus, as a 1600 x 900 desktop scaled twice,
    // has it whole within the usable area, over the menus where it must.)
    const auto optionsPlaced = [&](Window options) -> ::testing::AssertionResult {
        const Desktop::Rect seen = desktop->FrameRect(options);
        if (seen.height > area.Bottom() - menuBottom && area.height < static_cast<int>(480 * scale)) {
            if (seen.width <= 0)
                return ::testing::AssertionFailure() << "not shown";
            if (!seen.Inside(area))
                return ::testing::AssertionFailure() << seen.Describe() << " not within " << area.Describe();
            return ::testing::AssertionSuccess();
        }
        return BelowTheMenus(options, main, area, menuBottom);
    };
    EXPECT_TRUE(WhileOptionsOpen(frame, optionsPlaced)) << "the options";
    EXPECT_TRUE(PumpUntilDrawn(frame)) << "the main window not drawn after the options";
    EXPECT_EQ(std::vector<std::string>{}, GtkComplaints(capture.Text()));
}

::testing::AssertionResult DesktopMainWindow::OptionsWhole(Window managed, double scale)
{
    OptionsDialog* options = ShownWindow<OptionsDialog>();
    if (!options)
        return ::testing::AssertionFailure() << "no options";
    if (auto holds = OwnAreaHolds(managed, options->GetSizer()->GetMinSize(), scale); !holds)
        return holds;
    const Desktop::Rect client = desktop->ClientRect(managed);
    for (int id : {int(OptionsDialog::ID_OK), int(OptionsDialog::ID_CANCEL)}) {
        const wxRect button = options->FindWindow(id)->GetRect();
        // The border of the button row (10) below the button.
        if (static_cast<int>((button.GetBottom() + 1 + 10) * scale) > client.height)
            return ::testing::AssertionFailure() << "button " << id << " ends at " << button.GetBottom()
                                                 << ", its own area at " << client.height / scale;
    }
    return ::testing::AssertionSuccess();
}

void DesktopMainWindow::OptionsOpenWholeBelowTheMenusAfterTheTablesWindowWasClosed()
{
    REQUIRE_DESKTOP();
    StderrCapture capture;
    AfterTablesClosed shown;
    ASSERT_NO_FATAL_FAILURE(CloseTheTablesWindowAsAUserDoes(shown));
    const auto whole = [&](Window managed) -> ::testing::AssertionResult {
        if (auto holds = OptionsWhole(managed, shown.scale); !holds)
            return holds;
        // A screen lower than the dialog (a desktop scaled twice) has it
        // within the usable area, over the menus where it must.
        const Desktop::Rect seen = desktop->FrameRect(managed);
        if (seen.height > shown.area.Bottom() - shown.menuBottom) {
            if (!seen.Inside(shown.area))
                return ::testing::AssertionFailure() << seen.Describe() << " not within " << shown.area.Describe();
            return ::testing::AssertionSuccess();
        }
        return BelowTheMenus(managed, shown.main, shown.area, shown.menuBottom);
    };
    for (const char* opening : {"first", "second"}) {
        SCOPED_TRACE(opening);
        EXPECT_TRUE(WhileOptionsOpen(frame, whole)) << "the options";
        ASSERT_TRUE(PumpUntil([] { return desktop->Find("Options") == 0; }, 10s));
        ASSERT_TRUE(desktop->PingAnswered(shown.main, [] { PumpEvents(1); }));
    }
    EXPECT_EQ(std::vector<std::string>{}, GtkComplaints(capture.Text()));
}

// Options opened as a user does after the log-on, once the tables window
// has been closed by its close box: whole at every opening (its own area
// holds what its sizer needs, OK and Cancel inside with the border below
// them) and on the main window below its menus. As the desktop lets the
// tables window go it clears that window's frame extents; the toolkit takes
// them for the frame of every window of its kind, Options too, which it then
// believes the desktop frames with nothing (the dialog's own closing does
// the same for its next opening). A dialog whose size was set to the whole
// window, not to its own area, then lost the frame's height off its
// contents.
TEST_F(DesktopMainWindow, OptionsOpensWholeBelowTheMenusAfterTheTablesWindowWasClosed)
{
    OptionsOpenWholeBelowTheMenusAfterTheTablesWindowWasClosed();
}

// The same, with the screen keeper holding no hidden window's frame extents
// back from the toolkit: Options still opens whole, at every screen size.
TEST_F(DesktopMainWindow, OptionsOpensWholeWithNoExtentsHeldAfterTheTablesWindowWasClosed)
{
    SetHoldingFrameExtents(false);
    OptionsOpenWholeBelowTheMenusAfterTheTablesWindowWasClosed();
    SetHoldingFrameExtents(true);
}

// Options, made as its command makes it, shown while another window of the
// program is hidden and shown again at once, the desktop behind (held still
// meanwhile), with the screen keeper holding no hidden window's frame
// extents back from the toolkit: the desktop clears that window's extents as
// it lets it go and frames it anew only later, and the toolkit, which takes
// the cleared extents for the frame of every window of the kind, believes
// Options is framed with nothing. Options still opens whole, every time (its
// size is given for its own area, which the toolkit keeps); fitted by its
// whole size, it lost the frame's height off its contents here.
TEST_F(DesktopMainWindow, OptionsOpensWholeWithNoExtentsHeldWhileAWindowIsShownAgainAtOnce)
{
    REQUIRE_DESKTOP();
    // Whatever ends the test, the desktop runs and the extents are held again.
    struct Restored {
        ~Restored()
        {
            desktop->ResumeManager();
            SetHoldingFrameExtents(true);
        }
    } restored;
    SetHoldingFrameExtents(false);
    const Window main = ShowMain();
    ASSERT_NE(0u, main);
    WaitUntilTheToolkitKnowsWhere(main);
    const double scale = frame->GetContentScaleFactor();
    Frames frames;
    wxFrame* again = frames.Add(nullptr, "Shown again at once", wxDEFAULT_FRAME_STYLE, wxSize(400, 300), false);
    again->Move(wxDisplay(0u).GetClientArea().GetTopLeft() + wxSize(40, 40));
    again->Show();
    const Window managed = Managed("Shown again at once");
    ASSERT_NE(0u, managed);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Hidden; the desktop lets the window go and clears its extents
        // before the program reads a word of it, and is held still as the
        // window is shown again and Options opens.
        ASSERT_TRUE(ShownAgainBehindAStillDesktop(*desktop, again, managed));
        {
            OptionsDialog dialog(frame, OptionsDialog::ID_DIALOG, "Options", wxDefaultPosition, DipSize(400, 300),
                                 wxDEFAULT_DIALOG_STYLE);
            dialog.Show();
            gtkdisplay::SyncWithDisplay();
            ASSERT_TRUE(desktop->ResumeManager());
            const Window shown = Managed("Options");
            ASSERT_NE(0u, shown);
            ASSERT_GT(desktop->SettledFrame(shown, [] { PumpEvents(1); }).width, 0) << "never settled";
            ASSERT_TRUE(desktop->PingAnswered(shown, [] { PumpEvents(1); }));
            EXPECT_TRUE(OptionsWhole(shown, scale));
            dialog.Hide();
        }
        ASSERT_TRUE(PumpUntil([] { return desktop->Find("Options") == 0; }, 10s));
        ASSERT_TRUE(desktop->PingAnswered(main, [] { PumpEvents(1); }));
    }
}

}  // namespace

namespace {

// A titled dialog built as the program builds most of its windows: its
// contents in a sizer, fitted by its whole size (Fit), placed on its owner
// below the owner's menus, OK and Cancel at the bottom.
class FittedDialog : public wxDialog {
public:
    explicit FittedDialog(wxWindow* owner) : wxDialog(owner, wxID_ANY, "Fitted after a close")
    {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        auto* text = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(320, 160), wxTE_MULTILINE);
        sizer->Add(text, 1, wxEXPAND | wxALL, 10);
        sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
        SetSizer(sizer);
        Fit();
        CentreOnOwnerBelowMenus(this);
    }
};

}  // namespace

// A window the desktop lets go (closed by its close box) has its frame
// extents cleared by the desktop; the next titled window of the program,
// fitted by its whole size, still opens with its whole contents in its own
// area (not short of the frame's height, OK and Cancel cut at the bottom)
// and where it was placed, on the main window below its menus. Nothing of
// the dialog's own keeps it whole: the screen keeper's hold of the extents
// does.
TEST_F(DesktopMainWindow, AFittedWindowOpensWholeBelowTheMenusAfterAWindowWasClosed)
{
    REQUIRE_DESKTOP();
    StderrCapture capture;
    AfterTablesClosed shown;
    ASSERT_NO_FATAL_FAILURE(CloseTheTablesWindowAsAUserDoes(shown));

    FittedDialog dialog(frame);
    const wxSize least = dialog.GetSizer()->GetMinSize();
    ::testing::AssertionResult last = ::testing::AssertionFailure() << "the dialog never came up";
    wxTimer timer;
    const auto end = std::chrono::steady_clock::now() + 10s;
    bool looking = false;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (looking)
            return;
        const Window managed = desktop->Find("Fitted after a close");
        if (managed && desktop->Active() == managed && ProgramCaughtUp(managed, looking)) {
            last = OwnAreaHolds(managed, least, shown.scale);
            if (last)
                last = BelowTheMenus(managed, shown.main, shown.area, shown.menuBottom);
        }
        if (last || std::chrono::steady_clock::now() > end) {
            timer.Stop();
            dialog.EndModal(wxID_CANCEL);
        }
    });
    timer.Start(100);
    dialog.ShowModal();
    EXPECT_TRUE(last);
    EXPECT_EQ(std::vector<std::string>{}, GtkComplaints(capture.Text()));
}
