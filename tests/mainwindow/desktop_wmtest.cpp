// The program's windows on a desktop with a window manager (openbox on this
// test's own display; the test runs on a small screen, a large one and a
// desktop scaled twice): a modal box opened from any window comes up on top
// with the keyboard, above windows that float or stay on top; a window kept
// above the main window stays there when the main window is clicked; a
// saved geometry from another screen comes back inside this one; the tables
// window and a private chat window open inside the screen, clear of the
// chat input.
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

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/fileconf.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <fstream>
#include <string>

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
            EndModalDialogs();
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
    wxFrame* participant = frames.Add(main, "Participant", wxCAPTION | wxCLOSE_BOX | wxSTAY_ON_TOP);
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
        // Released, a window of the normal kind goes under the main window
        // like any other (the desktop keeps a tool window above its own
        // program's windows whatever it is told).
        if (w.style & wxFRAME_TOOL_WINDOW)
            continue;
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

class DesktopMainWindow : public ClientFrameTest {
protected:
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

}  // namespace
