#include "mainwindow/desktopplacement.h"

#include "app/desktopstacking.h"

#include <wx/frame.h>
#include <wx/window.h>

#include <algorithm>

#include <dlfcn.h>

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
        window->SetWindowStyleFlag(window->GetWindowStyleFlag() | wxFRAME_FLOAT_ON_PARENT);
        parent->SetFocus();
        window->SetFocus();
    } else {
        SetDesktopOwner(window, nullptr);
        window->SetWindowStyleFlag(window->GetWindowStyleFlag() & ~wxFRAME_FLOAT_ON_PARENT);
    }
}

bool IsShown(wxWindow* window)
{
    using IsMapped = int (*)(void* widget);
    static const IsMapped isMapped = reinterpret_cast<IsMapped>(dlsym(RTLD_DEFAULT, "gtk_widget_get_mapped"));
    if (!window || !isMapped)
        return true;
    return window->GetHandle() && isMapped(window->GetHandle());
}

void Move(wxWindow* window, const wxPoint& position)
{
    using MoveWindow = void (*)(void* window, int x, int y);
    static const MoveWindow move = reinterpret_cast<MoveWindow>(dlsym(RTLD_DEFAULT, "gtk_window_move"));
    if (!window)
        return;
    if (move && window->GetHandle())
        move(window->GetHandle(), position.x, position.y);
    else
        window->Move(position);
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
