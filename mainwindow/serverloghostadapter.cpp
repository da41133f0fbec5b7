/*
 * Serves the server-log side from the main window: frames are shown through ClientFrame, and a
 * message box given no parent gets the main window as its owner.
 */
#include "mainwindow/serverloghostadapter.h"

#include "controls/messagedialog.h"
#include "mainwindow/clientframe.h"

wxWindow* ClientFrameServerLogHost::GetMainWindow()
{
    return &frame;
}

void ClientFrameServerLogHost::ShowFrame(wxFrame* window, bool show, bool activate)
{
    frame.ShowFrame(window, show, activate);
}

int ClientFrameServerLogHost::ShowMessageBox(const wxString& text, const wxString& caption, wxWindow* parent,
                                             int buttons, int defaultButtons)
{
    return MessageDialog::Show(text, caption, parent ? parent : &frame, buttons, defaultButtons);
}

