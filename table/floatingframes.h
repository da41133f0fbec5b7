#pragma once
// The floating trick window. It starts hidden; hiding keeps its place, so
// that showing it again puts it where the user left it. Its place is saved
// under its name on every move and read back when it first shows; without a
// stored place it first shows right of the table view, low on it. It wears
// the main window's icons and the program's sized font.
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
    // Where the first appearance without a stored place puts a frame of
    // `size` for a table view at `table` (screen coordinates): its right edge
    // 60 pixels right of the table's, its top at 70% of the table's height.
    static wxPoint FirstPosition(const wxRect& table, const wxSize& size);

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
