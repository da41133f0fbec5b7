#pragma once
// The main window as the server-log controller and its window see it.
#include "mainwindow/clientframeroles.h"
#include "table/serverloghost.h"

class ClientFrame;
struct MainWindowParts;

class ClientFrameServerLogHost : public ServerLogHost, public ClientFrameRoles {
public:
    ClientFrameServerLogHost(ClientFrame& frame, const MainWindowParts& parts) : ClientFrameRoles(frame), frame(frame), parts(parts) {}
    wxWindow* GetMainWindow() override;
    void ShowFrame(wxFrame* window, bool show, bool activate) override;
    int ShowMessageBox(const wxString& text, const wxString& caption, wxWindow* parent, int buttons,
                       int defaultButtons) override;

private:
    ClientFrame& frame;
    const MainWindowParts& parts;
};
