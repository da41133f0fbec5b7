// Satellite frames and the keyboard focus: a satellite window the user opens
// takes the keyboard once the desktop has mapped it; one the program brings
// up otherwise comes through the door for such windows
// (controls/unaskedwindow.h) and the keys stay where they were (the chat
// input, usually).
#include "mainwindow/clientframe.h"

#include "app/err.h"
#include "app/gtkmaps.h"
#include "controls/unaskedwindow.h"
#include "mainwindow/communicationpanel.h"
#include "lobby/tablesframe.h"
#include "lobby/lobbypanel.h"
#include "lobby/userlistctrl.h"
#include "protocol/coreservices.h"

#include <wx/app.h>
#include <wx/log.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/weakref.h>

namespace {

// A minimised frame is restored, a hidden one shown, neither activated.
void ComeUpWithoutActivating(wxFrame* frame)
{
    if (frame->IsIconized())
        frame->Iconize(false);
    else if (!frame->IsShown())
        frame->ShowWithoutActivating();
}

// The one waiting presentation of each frame.
const int presentRequester = 0;

// Brings the frame to the front with the keyboard. A frame just shown is
// presented once the desktop has mapped it: the desktop passes over a
// request to activate a window it does not manage yet, and the frame would
// come up behind the window the user pressed the key in. A first show the
// toolkit put off until the desktop tells the frame is made at once (the
// toolkit would otherwise take its first tiny layout for the window's size
// meanwhile, and the window would not be fitted to the screen).
void PresentOnceMapped(wxFrame* frame)
{
    if (gtkwindows::IsMapped(frame)) {
        frame->Raise();
        return;
    }
    gtkwindows::ShowPutOff(frame);
    wxWeakRef<wxFrame> weak(frame);
    if (!gtkwindows::AfterNextMap(frame, &presentRequester, [weak] {
            if (weak && weak->IsShown())
                weak->Raise();
        }))
        frame->Raise();
}

}  // namespace


void ClientFrame::SaveFocus()
{
    wxWindow* focus = wxWindow::FindFocus();
    savedFocus = focus;
    if (services.IsDebug()) {
        const wxString name = focus ? focus->GetName() : wxString();
        if (name != lastSaveFocusName) {
            lastSaveFocusName = name;
            wxLogDebug("SaveFocus to '%s'", name);
        }
    }
}

void ClientFrame::ResetFocus()
{
    wxWindow* window = savedFocus.get();
    if (!window)
        return;  // none remembered, or destroyed meanwhile
    window->SetFocus();
    if (services.IsDebug())
        wxLogDebug("ResetFocus to '%s'", window->GetName());
}

void ClientFrame::FocusOnChat()
{
    if (communicationPanel)
        communicationPanel->FocusInput();
    if (services.IsDebug())
        wxLogDebug("FocusOnChat");
}

void ClientFrame::ShowFrame(wxFrame* frame, bool show, bool activate)
{
    Err::Guard("ClientFrame::ShowFrame(wxFrame*, bool)", [&] {
        if (!frame)
            return;
        if (!show) {
            frame->Hide();
            return;
        }
        // One the program brings up by itself goes through the door for
        // such windows: in sight without the keyboard, the keys left where
        // the user types.
        if (!activate) {
            BringUpUnasked(frame, UnaskedStacking::AsMapped);
            return;
        }
        SaveFocus();
        AcceptKeyboardAtUsersWord(frame);
        ComeUpWithoutActivating(frame);
        // The program has the keyboard: the toolkit's word that one of its
        // windows is active comes with the desktop's event that made it so;
        // the application's own follows later, when the program is loaded
        // perhaps after a key that window took.
        bool active = wxTheApp && wxTheApp->IsActive();
        for (wxWindow* window : wxTopLevelWindows) {
            auto* top = dynamic_cast<wxTopLevelWindow*>(window);
            active = active || (top && top->IsShown() && top->IsActive());
        }
        if (active)
            PresentOnceMapped(frame);
    });
}

void ClientFrame::OpenFrame(wxFrame* frame)
{
    Err::Guard("ClientFrame::OpenFrame(wxFrame*)", [&] {
        if (!frame)
            return;
        SaveFocus();
        AcceptKeyboardAtUsersWord(frame);
        ComeUpWithoutActivating(frame);
        PresentOnceMapped(frame);
    });
}
