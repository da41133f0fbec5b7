#pragma once
// The floating auction and trick windows. They start hidden; hiding keeps
// their place, so that showing them again puts them where the user left them.
#include <wx/frame.h>

class BiddingPanel;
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

class BiddingFrame : public FloatingListFrame {
public:
    BiddingFrame(wxWindow* parent, wxWindowID id, const wxSize& size, long style);
    BiddingPanel* GetPanel() const { return panel; }
    BTBasePanel* GetList() const override;

private:
    BiddingPanel* panel = nullptr;
};

class TricksFrame : public FloatingListFrame {
public:
    TricksFrame(wxWindow* parent, wxWindowID id, const wxSize& size, long style);
    TricksPanel* GetPanel() const { return panel; }
    BTBasePanel* GetList() const override;

private:
    TricksPanel* panel = nullptr;
};
