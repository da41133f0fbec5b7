#pragma once
// ButtonPanel: the program's own large push button. A panel that paints a
// rounded, coloured face with a word-wrapped, centred label, follows the
// mouse (hover, press) and sends the standard button command (wxEVT_BUTTON,
// its own window id) when it is clicked: a press and a release over the same
// panel. It can act as a toggle (a click flips `highlighted` before the
// command is sent, so the handler sees the new state) and can show a tick mark
// in front of its label (`ticked`). Owners set the public flags and colours
// directly and call Refresh.
#include <wx/panel.h>

class ButtonPanel : public wxPanel {
public:
    enum { MOUSE_PRESSED = 0x01, MOUSE_HOVER = 0x10 };

    ButtonPanel();
    ButtonPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);
    // Creates the window: paints its whole background itself, takes the
    // parent's font and colours. The style argument is not used.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

    // The label without ampersands; the same label again does not repaint.
    void SetLabel(const wxString& text) override;
    wxString GetLabel() const override { return label; }
    bool Enable(bool enable = true) override;

    int GetMouseState() const { return mouseState; }

    // The face colour for the current state, and the brush colour that the
    // mouse state puts on it.
    wxColour GetFaceColour() const;
    wxColour GetBrushColour() const;

    bool toggle = false;
    bool highlighted = false;
    bool ticked = false;
    wxColour tickColour;
    wxColour highlightColour;

protected:
    void Draw(wxDC& dc);

private:
    void Init();
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnEnter(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);

    int mouseState = 0;
    wxString label;

    wxDECLARE_DYNAMIC_CLASS(ButtonPanel);
    wxDECLARE_EVENT_TABLE();
};
