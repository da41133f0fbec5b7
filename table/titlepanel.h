#pragma once
// TitlePanel: the caption strip of a hand panel (seat and player name). The
// view styles paint it: CCTitlePanel lies over the lower part of the card
// fan, DGTitlePanel is an invisible stand-in because the diagram hand paints
// its caption row itself.
#include <wx/panel.h>

class HandPanel;
class wxDC;

class TitlePanel : public wxPanel {
public:
    TitlePanel() = default;
    // The owner is the parent when that is a hand panel.
    bool Create(wxWindow* parent, const wxPoint& pos, const wxSize& size, long style, const wxString& name);

    // Forgets the owner.
    virtual void Clear() { owner = nullptr; }
    virtual void Paint(wxDC& dc) = 0;

    HandPanel* GetOwner() const { return owner; }

protected:
    HandPanel* owner = nullptr;

private:
    void OnPaint(wxPaintEvent& event);
};
