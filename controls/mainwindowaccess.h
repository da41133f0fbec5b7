#pragma once
// The main window as a feature's windows reach it: the parent of their new
// windows, raising it, and showing or hiding a satellite window the way the
// main window tracks them. Feature hosts compose this role; the main window
// implements it once (ClientFrameRoles), tests use FakeMainWindowAccess.
class wxFrame;
class wxWindow;

class MainWindowAccess {
public:
    virtual ~MainWindowAccess() = default;
    // The parent of a feature's new windows (also the source of their icons).
    virtual wxWindow* GetMainWindow() = 0;
    virtual void RaiseMainWindow() = 0;
    // Shows (activate: and raises) or hides a satellite window.
    virtual void ShowFrame(wxFrame* frame, bool show, bool activate) = 0;
};
