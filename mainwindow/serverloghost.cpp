/*
 * Answers the server-log side's requests by passing them to the main window, except for the
 * command object, which is fetched from the parts on each call and not stored, and message boxes,
 * which go to MessageDialog.
 */
#include "mainwindow/serverloghost.h"

#include "controls/messagedialog.h"
#include "mainwindow/clientframe.h"

wxWindow* ClientFrameServerLogHost::GetMainWindow()
{
    return &frame;
}

ServerCommand* ClientFrameServerLogHost::GetServerCommand()
{
    return parts.GetServerCommand();
}

void ClientFrameServerLogHost::ShowFrame(wxFrame* window, bool show, bool activate)
{
    frame.ShowFrame(window, show, activate);
}

void ClientFrameServerLogHost::SystemMessage(const wxString& text)
{
    frame.SystemMessage(text);
}

// A null parent falls back to the main window, so the box has an owner either way.
int ClientFrameServerLogHost::ShowMessageBox(const wxString& text, const wxString& caption, wxWindow* parent,
                                             int buttons, int defaultButtons)
{
    return MessageDialog::Show(text, caption, parent ? parent : &frame, buttons, defaultButtons);
}

void ClientFrameServerLogHost::FloatOnParent(wxWindow* window, bool on)
{
    ClientFrame::FloatOnParent(window, on);
}

bool ClientFrameServerLogHost::IsMainWindowMinimised()
{
    return frame.IsIconized();
}
