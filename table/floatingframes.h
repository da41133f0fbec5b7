#pragma once
// The floating trick window. It starts hidden; hiding keeps its place, so
// that showing it again puts it where the user left it. Its place is saved
// under its name on every move and read back when it first shows.
#include <wx/frame.h>

class BTBasePanel;
class TricksPanel;

class FloatingListFrame : public wxFrame {
public:
    FloatingListFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxSize& size, long style);

    bool IsOnScreen() const { return onScreen; }
    // Shows the frame at its place, or parks it off screen.
    void ShowFloating(bool show);
    void UpdateAppearance();
    virtual BTBasePanel* GetList() const = 0;

private:
    bool onScreen = false;
    wxPoint place = wxDefaultPosition;
};

class TricksFrame : public FloatingListFrame {
public:
    // Where a window is parked off screen; no place to remember.
    static const wxPoint PARKED;

    TricksFrame(wxWindow* parent, wxWindowID id, const wxSize& size, long style);

    TricksPanel* GetPanel() const { return panel; }
    BTBasePanel* GetList() const override;

private:
    void OnMove(wxMoveEvent& event);

    TricksPanel* panel = nullptr;

    wxDECLARE_CLASS(TricksFrame);
};
