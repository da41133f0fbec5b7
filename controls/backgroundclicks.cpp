#include "controls/backgroundclicks.h"

#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/statbox.h>
#include <wx/toplevel.h>
#include <wx/window.h>

namespace {

// The click is taken here: the toolkit's own reaction (the keyboard to the
// clicked panel, thus to its first control) never comes. The desktop still
// activates the window the click was in.
void TakeBackgroundClick(wxMouseEvent&) {}

bool IsBackground(const wxWindow* window)
{
    const wxClassInfo* kind = window->GetClassInfo();
    return dynamic_cast<const wxTopLevelWindow*>(window) || kind == wxCLASSINFO(wxPanel) ||
           kind == wxCLASSINFO(wxScrolledWindow) || kind == wxCLASSINFO(wxStaticBox);
}

void Keep(wxWindow* window)
{
    if (IsBackground(window)) {
        window->Unbind(wxEVT_LEFT_DOWN, &TakeBackgroundClick);
        window->Bind(wxEVT_LEFT_DOWN, &TakeBackgroundClick);
    }
    for (wxWindow* child : window->GetChildren())
        if (!child->IsTopLevel())
            Keep(child);
}

}  // namespace

void KeepKeyboardOnBackgroundClicks(wxWindow* top)
{
    if (top)
        Keep(top);
}
