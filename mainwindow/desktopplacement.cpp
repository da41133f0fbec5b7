#include "mainwindow/desktopplacement.h"

#include "app/desktopstacking.h"
#include "app/gtkmaps.h"
#include "app/gtksizes.h"
#include "app/gtkstacking.h"

#include <wx/frame.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <algorithm>

namespace {

// A tool window tells the desktop it is a utility window, and window managers
// keep utility windows above every window of their program, owner or not. So
// a released tool window is told to be a normal one (a window out of the task
// bar still), and told a utility window again when it floats once more.
void KeepToolWindowAbove(wxWindow* window, bool on)
{
    if (window->IsBeingDeleted() || !window->HasFlag(wxFRAME_TOOL_WINDOW))
        return;
    gtkwindows::SetUtilityTypeHint(window, on);
}

}  // namespace

namespace placement {

void FloatOnParent(wxWindow* window, bool on)
{
    if (!window)
        return;
    wxWindow* parent = window->GetParent();
    if (on) {
        if (!parent)
            return;
        SetDesktopOwner(window, parent);
        KeepToolWindowAbove(window, true);
        // The keyboard stays where it is: the window floats as it stands,
        // active or not.
        window->SetWindowStyleFlag(window->GetWindowStyleFlag() | wxFRAME_FLOAT_ON_PARENT);
    } else {
        SetDesktopOwner(window, nullptr);
        KeepToolWindowAbove(window, false);
        window->SetWindowStyleFlag(window->GetWindowStyleFlag() & ~wxFRAME_FLOAT_ON_PARENT);
    }
}

bool IsShown(wxWindow* window)
{
    if (!window)
        return true;
    return gtkwindows::IsMapped(window);
}

bool AtDesktopsSize(wxWindow* window)
{
    const auto* topLevel = dynamic_cast<const wxTopLevelWindow*>(window);
    return topLevel && !gtkwindows::SizeSetByProgram(topLevel) && gtkwindows::LaidOutAtDisplaysSize(topLevel);
}

wxWindow* ActiveFrame(wxWindow* fallback)
{
    for (wxWindow* window = wxWindow::FindFocus(); window; window = window->GetParent())
        if (dynamic_cast<wxFrame*>(window))
            return window;
    return fallback;
}

wxPoint KeepOnDisplay(const wxRect& window, const wxSize& display)
{
    wxPoint position = window.GetPosition();
    if (position.y + window.height > display.y) {
        position.y = display.y - window.height - 40;
        if (position.y <= 0)
            position.y = 0;
    }
    if (position.x + window.width > display.x) {
        position.x = display.x - window.width;
        if (position.x < 1)
            position.x = 0;
    }
    return position;
}

int StoredSashPosition(int stored, int clientHeight, int minimumCommunication, int minimumLowerArea,
                       int minimumTable)
{
    if (clientHeight - stored < minimumCommunication)
        return std::max(clientHeight - minimumLowerArea, minimumTable);
    return stored;
}

}  // namespace placement
