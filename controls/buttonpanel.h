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

#include <initializer_list>

class ButtonPanel : public wxPanel {
public:
    enum { MOUSE_PRESSED = 0x01, MOUSE_HOVER = 0x10 };

    ButtonPanel();
    ButtonPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);
    // Creates the window: paints its whole background itself, takes the
    // parent's colours, and its font unless one was set (wxWindowBase::
    // SetFont) before. The style argument is not used.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

    // The label without ampersands; the same label again does not repaint.
    void SetLabel(const wxString& text) override;
    wxString GetLabel() const override { return label; }
    bool Enable(bool enable = true) override;

    int GetMouseState() const { return mouseState; }

    // The size the face needs to show the whole label wrapped at `width`:
    // the wrapped block and the margins around it.
    wxSize GetLabelRoom(int width) const;
    // The smallest size, from `least` up, that shows the whole label: wider
    // first (up to twice the width) so that the label keeps within the
    // height, then taller.
    wxSize FitLabel(const wxSize& least) const;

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

    // Room around the label: left and right together, above and below together.
    static constexpr int LABEL_MARGIN_X = 20;
    static constexpr int LABEL_MARGIN_Y = 8;

    wxDECLARE_DYNAMIC_CLASS(ButtonPanel);
    wxDECLARE_EVENT_TABLE();
};

// Gives the buttons of a row one minimum size: `least` (in pixels of the
// window), grown until every label shows whole.
void FitButtonLabels(std::initializer_list<ButtonPanel*> buttons, const wxSize& least);
