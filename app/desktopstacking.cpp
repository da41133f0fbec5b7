#include "app/desktopstacking.h"

#include "app/gtkstacking.h"
#include "app/modaldialogs.h"

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <vector>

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

bool (*handsKeyboardBackItself)(const wxDialog*) = nullptr;
class ModalStacking;
ModalStacking* theStacking = nullptr;

class ModalStacking : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override
    {
        if (!dialog)
            return wxID_NONE;
        wxTopLevelWindow* inUse = WindowInUse(dialog);
        // Where the keyboard goes back to as it closes (for a dialog opened
        // from another, that one), unless it hands it back itself.
        const bool handsBack = handsKeyboardBackItself && handsKeyboardBackItself(dialog);
        if (!handsBack) {
            opened.push_back({dialog, inUse, false});
            dialog->Bind(wxEVT_ACTIVATE, &ModalStacking::OnActivate, this);
        }
        // Owned by the window in use, the box opens above it (and above what
        // floats on that window's own owner) and gets the keyboard.
        if (inUse)
            SetDesktopOwner(dialog, inUse);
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
public:
    // Whether a window held by a modal run that the desktop gives the
    // keyboard gives it to the run's top: while a run of the program's
    // stands whose innermost one does not hand the keyboard back itself (a
    // box that came by itself waits for the user's turn to it, and keeps
    // itself above the windows he clicks).
    bool TopTakesKeyboardFromHeld() const
    {
        wxDialog* innermost = modalruns::Innermost();
        return innermost && !(handsKeyboardBackItself && handsKeyboardBackItself(innermost));
    }

    wxTopLevelWindow* BackFrom(const wxDialog* dialog) const
    {
        for (auto it = opened.rbegin(); it != opened.rend(); ++it)
            if (it->dialog == dialog)
                return it->back.get();
        return nullptr;
    }

protected:
    void Exit(wxDialog* dialog) override
    {
        auto it = opened.end();
        while (it != opened.begin() && (it - 1)->dialog != dialog)
            --it;
        if (it == opened.begin())
            return;
        dialog->Unbind(wxEVT_ACTIVATE, &ModalStacking::OnActivate, this);
        wxWindow* back = (it - 1)->back.get();
        const bool hadKeyboard = (it - 1)->hadKeyboard;
        // The dialog and those opened from it (none, as they close first).
        opened.erase(it - 1, opened.end());
        // The window keeps the toolkit's record of the control that takes its
        // keys: made the active one again, it gives them to that control.
        if (back && hadKeyboard && back->IsShown() && !back->IsBeingDeleted())
            back->Raise();
    }

private:
    // Whether the dialog has the keyboard, as long as it is shown: as it
    // closes the desktop takes the keyboard away before the dialog's end is
    // told, and hands it to a window of its own choosing.
    void OnActivate(wxActivateEvent& event)
    {
        event.Skip();
        auto* dialog = dynamic_cast<wxDialog*>(event.GetEventObject());
        if (!dialog || !dialog->IsShown())
            return;
        for (Opened& entry : opened)
            if (entry.dialog == dialog)
                entry.hadKeyboard = event.GetActive();
    }

    struct Opened {
        const wxDialog* dialog;
        wxWeakRef<wxTopLevelWindow> back;
        // It had the keyboard when last heard while shown: the user was in
        // the program, not in another one, as it closed.
        bool hadKeyboard;
    };
    std::vector<Opened> opened;
};

}  // namespace

void SetDesktopOwner(wxWindow* window, wxWindow* owner)
{
    if (!window)
        return;
    gtkwindows::SetTransientFor(window, owner);
}

void SetHandsKeyboardBackItself(bool (*handsBack)(const wxDialog*))
{
    handsKeyboardBackItself = handsBack;
}

void KeepModalDialogsOnTop()
{
    static ModalStacking stacking;
    static bool registered = false;
    theStacking = &stacking;
    if (registered)
        return;
    registered = true;
    stacking.Register();
    // The runs that stand (the innermost one's top takes the keyboard).
    modalruns::Follow();
    // A click on a window the run holds (Options under its chooser, a
    // dialog under its confirmation, the main window under a dialog) brings
    // the run's top back above it with the keyboard.
    gtkwindows::PresentTopOfModalRunOnActivation(
        [] { return theStacking && theStacking->TopTakesKeyboardFromHeld(); });
}

wxTopLevelWindow* KeyboardGoesBackTo(const wxDialog* dialog)
{
    return theStacking && dialog ? theStacking->BackFrom(dialog) : nullptr;
}
