// Entry point of Tolvenmark: the application object (Core) made by the
// toolkit's entry routine, with the main window (ClientFrame) wired in
// through its factory.
#include "app/core.h"
#include "app/mainwindowhost.h"
#include "controls/messagedialog.h"
#include "mainwindow/clientframe.h"

#include <wx/log.h>

wxIMPLEMENT_APP_NO_MAIN(Core);

int main(int argc, char** argv)
{
    wxDisableAsserts();
    wxLog::SetLogLevel(wxLOG_Info);
    Core::SetMainWindowFactory([]() -> MainWindowHost* {
        auto* frame = new ClientFrame(core->GetServices());
        frame->DeferSecondaryWindows();
        return frame;
    });
    Core::SetMessageBoxHandler([](const wxString& text, const wxString& caption, wxWindow* parent, int buttons,
                                  int defaults) { return MessageDialog::Show(text, caption, parent, buttons, defaults); });
    return wxEntry(argc, argv);
}
