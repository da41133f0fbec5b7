#include "app/desktopstacking.h"

#include "app/gtkstacking.h"

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/toplevel.h>
#include <wx/window.h>

namespace {

// The top-level window that holds the keyboard, else the dialog's own
// parent's; never the dialog itself.
wxTopLevelWindow* WindowInUse(wxDialog* dialog)
{
    wxWindow* focus = wxWindow::FindFocus();
    wxWindow* top = focus ? wxGetTopLevelParent(focus) : nullptr;
    if (!top || top == dialog || !top->IsShown())
        top = dialog->GetParent() ? wxGetTopLevelParent(dialog->GetParent()) : nullptr;
    if (top == dialog || (top && !top->IsShown()))
        return nullptr;
    return dynamic_cast<wxTopLevelWindow*>(top);
}

bool AnyOtherStaysOnTop(const wxDialog* dialog)
{
    for (wxWindow* window : wxTopLevelWindows)
        if (window != dialog && window->IsShown() && window->HasFlag(wxSTAY_ON_TOP))
            return true;
    return false;
}

class ModalStacking : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override
    {
        if (!dialog)
            return wxID_NONE;
        // Owned by the window in use, the box opens above it (and above what
        // floats on that window's own owner) and gets the keyboard.
        if (wxTopLevelWindow* owner = WindowInUse(dialog))
            SetDesktopOwner(dialog, owner);
        // Above the windows that stay on top only by staying on top itself.
        if (!dialog->HasFlag(wxSTAY_ON_TOP) && AnyOtherStaysOnTop(dialog))
            dialog->SetWindowStyleFlag(dialog->GetWindowStyleFlag() | wxSTAY_ON_TOP);
        dialog->CallAfter([dialog] {
            if (dialog->IsShown()) {
                dialog->Raise();
                dialog->SetFocus();
            }
        });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};

}  // namespace

void SetDesktopOwner(wxWindow* window, wxWindow* owner)
{
    if (!window)
        return;
    gtkwindows::SetTransientFor(window, owner);
}

void KeepModalDialogsOnTop()
{
    static ModalStacking stacking;
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    stacking.Register();
}
