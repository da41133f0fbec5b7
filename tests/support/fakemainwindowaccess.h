#pragma once
// The main window's access for tests: `mainWindow` is what GetMainWindow
// gives (the test sets it); a raise is recorded as "raise", and ShowFrame
// shows or hides the frame itself and records "show"/"hide", in `requests`
// or in the list `log` points at (a fake's list of all its calls). A
// recording fake of a feature host derives from its interface and from this
// class.
#include "controls/mainwindowaccess.h"

#include <wx/frame.h>

#include <string>
#include <vector>

class FakeMainWindowAccess : public virtual MainWindowAccess {
public:
    wxWindow* GetMainWindow() override { return mainWindow; }
    void RaiseMainWindow() override { (log ? *log : requests).push_back("raise"); }
    void ShowFrame(wxFrame* frame, bool show, bool activate) override
    {
        if (frame)
            frame->Show(show);
        (log ? *log : requests).push_back(show ? "show" : "hide");
    }

    wxWindow* mainWindow = nullptr;
    std::vector<std::string> requests;
    std::vector<std::string>* log = nullptr;  // null: `requests`
};
