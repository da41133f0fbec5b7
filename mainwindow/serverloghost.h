/*
 * Lets the server-log code reach the main window through the ServerLogHost interface instead of
 * through ClientFrame itself.
 */
#pragma once
// The main window as the server-log controller and its window see it.
#include "table/serverloghost.h"

class ClientFrame;
struct MainWindowParts;

class ClientFrameServerLogHost : public ServerLogHost {
public:
    ClientFrameServerLogHost(ClientFrame& frame, const MainWindowParts& parts) : frame(frame), parts(parts) {}
    wxWindow* GetMainWindow() override;
    ServerCommand* GetServerCommand() override;
    void ShowFrame(wxFrame* window, bool show, bool activate) override;
    void SystemMessage(const wxString& text) override;
    int ShowMessageBox(const wxString& text, const wxString& caption, wxWindow* parent, int buttons,
                       int defaultButtons) override;
    void FloatOnParent(wxWindow* window, bool on) override;
    bool IsMainWindowMinimised() override;

private:
    // Both members are references, not copies: the main window and its parts must outlive this
    // host.
    ClientFrame& frame;
    const MainWindowParts& parts;
};
