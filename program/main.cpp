// Entry point of Tolvenmark: the application object (Core) made by the
// toolkit's entry routine, with the main window wired in through its
// factory. Until the full main window exists, the main window is an empty
// frame with the main frame's id and name.
#include "app/core.h"
#include "app/mainwindowhost.h"

#include <wx/frame.h>
#include <wx/log.h>

namespace {

class EmptyMainWindow : public wxFrame, public MainWindowHost {
public:
    EmptyMainWindow()
        : wxFrame(nullptr, MainWindowHost::FRAME_ID, "Tolvenmark", wxDefaultPosition, wxSize(800, 600),
                  wxDEFAULT_FRAME_STYLE, "ClientFrame")
    {
    }

    wxFrame* GetFrame() override { return this; }
    void Init() override {}
    void SetMaximizedAtStart(bool) override {}
    void Start() override { wxLogMessage("Starting client and setting up timers."); }
    void ConfirmExit() override { Destroy(); }
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(Core);

int main(int argc, char** argv)
{
    wxDisableAsserts();
    wxLog::SetLogLevel(wxLOG_Info);
    Core::SetMainWindowFactory([]() -> MainWindowHost* { return new EmptyMainWindow(); });
    return wxEntry(argc, argv);
}
