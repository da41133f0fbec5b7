#pragma once
// The desktop of a test run under a window manager: openbox started on the
// test's own display before the first test (or the one the display was
// started with, MANAGER=i3) (with the program's keepers that
// hold its windows on the screen and its modal boxes on top), and a wait
// for a managed window by title. Without openbox installed the tests skip;
// where it did not start they fail (support/requiremanager.h). A test file
// registers the environment once:
//   const auto* const environment = ::testing::AddGlobalTestEnvironment(new ManagedDesktop);
#include "support/desktop.h"
#include "support/eventpump.h"
#include "support/requiremanager.h"

#include "app/desktopstacking.h"
#include "app/modaldialogs.h"
#include "app/windowgeometry.h"

#include <gtest/gtest.h>
#include <wx/toplevel.h>

#include <chrono>
#include <cstdlib>
#include <string>

inline Desktop* desktop = nullptr;
inline bool managed = false;
inline std::string unmanagedWhy;

class ManagedDesktop : public ::testing::Environment {
public:
    void SetUp() override
    {
        desktop = new Desktop();
        // A manager the display was started with (MANAGER=i3:
        // tests/support/ondisplay), else openbox started here.
        if (const char* manager = std::getenv("MANAGER"); manager && *manager) {
            managed = desktop->ManagerRuns();
            if (!managed)
                unmanagedWhy = std::string("no window manager runs: MANAGER=") + manager;
        } else {
            managed = desktop->StartWindowManager(std::chrono::seconds(15), &unmanagedWhy);
        }
        if (!std::getenv("TOLVENMARK_WITHOUT_KEEPERS")) {
            KeepWindowsOnScreen();
            KeepModalDialogsOnTop();
        }
    }
    void TearDown() override
    {
        delete desktop;
        desktop = nullptr;
    }
};

#define REQUIRE_DESKTOP() REQUIRE_WINDOW_MANAGER(managed, unmanagedWhy)

// A test that types real keys: the display needs the test extension too.
#define REQUIRE_KEYBOARD()                                              \
    do {                                                                \
        REQUIRE_DESKTOP();                                              \
        if (!desktop->CanType())                                        \
            GTEST_SKIP() << "the display has no test extension (keys)"; \
    } while (false)

// The managed window of that title, waited for while the program runs.
inline Desktop::Window Managed(const std::string& title)
{
    Desktop::Window found = 0;
    PumpUntil([&] { return (found = desktop->Find(title)) != 0; }, std::chrono::seconds(10));
    return found;
}

// A real click at the middle of the control, in the window the desktop
// knows as `own`.
inline void ClickOn(Desktop::Window own, wxWindow* control)
{
    wxWindow* top = wxGetTopLevelParent(control);
    const double scale = top->GetContentScaleFactor();
    const wxPoint inTop = top->ScreenToClient(
        control->ClientToScreen(wxPoint(control->GetClientSize().x / 2, control->GetClientSize().y / 2)));
    const Desktop::Rect client = desktop->ClientRect(own);
    desktop->Click(client.x + static_cast<int>(inTop.x * scale), client.y + static_cast<int>(inTop.y * scale));
}
