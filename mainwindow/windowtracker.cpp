/*
 * Keeps a list of open windows and destroys them together on request. Track adds a window and
 * binds its destroy event; OnWindowDestroy takes it off again when it goes by itself. The list
 * holds plain pointers, so a window has to leave it before its memory is gone.
 */
#include "mainwindow/windowtracker.h"

#include "controls/messagedialog.h"

#include <wx/window.h>

#include <algorithm>

UIController::~UIController()
{
    // Without this, a window that outlives the tracker would call a handler on a deleted object.
    for (wxWindow* window : windows)
        window->Unbind(wxEVT_DESTROY, &UIController::OnWindowDestroy, this);
    windows.clear();
}

wxWindow* UIController::ShowMessage(const wxString& text, const wxString& caption, wxWindow* parent,
                                    std::function<void(int)> callback, int buttons, int defaultButton)
{
    auto* dialog = new MessageDialog(text, caption, parent, std::move(callback), buttons, defaultButton);
    Track(dialog);
    dialog->Show();
    return dialog;
}

wxWindow* UIController::ShowMessageOnMain(const wxString& text, const wxString& caption,
                                          std::function<void(int)> callback, int buttons, int defaultButton)
{
    return ShowMessage(text, caption, mainWindow, std::move(callback), buttons, defaultButton);
}

void UIController::Track(wxWindow* window)
{
    if (!window)
        return;
    windows.push_back(window);
    window->Bind(wxEVT_DESTROY, &UIController::OnWindowDestroy, this);
}

void UIController::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    // Child windows' destroy events travel up to the tracked window: only the
    // tracked window itself leaves the list.
    wxWindow* gone = event.GetWindow();
    windows.erase(std::remove(windows.begin(), windows.end(), gone), windows.end());
    // Lets other handlers of the destroy event run as well.
    event.Skip();
}

void UIController::CloseDialogs()
{
    DestroyTracked();
}

void UIController::DestroyAll()
{
    DestroyTracked();
}

void UIController::DestroyTracked()
{
    // Work on a copy: each Destroy raises the destroy event, which edits the
    // list.
    const std::vector<wxWindow*> copy = windows;
    for (wxWindow* window : copy) {
        // Destroying an earlier window may have taken this one with it, for instance as its child;
        // the copied pointer would then be dangling.
        if (std::find(windows.begin(), windows.end(), window) == windows.end())
            continue;
        window->Unbind(wxEVT_DESTROY, &UIController::OnWindowDestroy, this);
        // Removed here because the handler is already unbound and a top-level window may be
        // deleted only later.
        windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
        window->Destroy();
    }
}
