// Satellite frames and the keyboard focus: showing a satellite window keeps
// the keyboard where it was (the chat input, usually), and dialogs opened
// from anywhere find the frame they belong to.
#include "mainwindow/clientframe.h"

#include "app/desktopstacking.h"
#include "app/err.h"
#include "mainwindow/communicationpanel.h"
#include "lobby/tablesframe.h"
#include "lobby/lobbypanel.h"
#include "lobby/userlistctrl.h"
#include "protocol/coreservices.h"

#include <wx/app.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <dlfcn.h>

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
        SaveFocus();
        if (frame->IsIconized())
            frame->Iconize(false);
        else if (!frame->IsShown())
            frame->ShowWithoutActivating();
        if (wxTheApp && wxTheApp->IsActive()) {
            if (activate)
                frame->Raise();
            else
                ResetFocus();
        }
    });
}

void ClientFrame::FloatOnParent(wxWindow* window, bool on)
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

bool ClientFrame::IsShownOnDesktop(wxWindow* window)
{
    using IsMapped = int (*)(void* widget);
    static const IsMapped isMapped = reinterpret_cast<IsMapped>(dlsym(RTLD_DEFAULT, "gtk_widget_get_mapped"));
    if (!window || !isMapped)
        return true;
    return window->GetHandle() && isMapped(window->GetHandle());
}

void ClientFrame::MoveOnDesktop(wxWindow* window, const wxPoint& position)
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

wxWindow* ClientFrame::GetActiveFrame()
{
    for (wxWindow* window = wxWindow::FindFocus(); window; window = window->GetParent())
        if (dynamic_cast<wxFrame*>(window))
            return window;
    return clientFrame;
}
