/*
 * Paints and drives a push button whose look follows from a few flags. The mouse handlers change
 * mouseState and ask for a repaint, and Draw derives the colours from it together with the ticked,
 * highlighted and enabled states. GetLabelRoom measures with the same tick and margin arithmetic
 * that Draw paints with, so a change to one needs the same change in the other. FitLabel and
 * FitButtonLabels build on that measure, so font, label and tick should be set before they are
 * called.
 */
#include "controls/buttonpanel.h"

#include "controls/controlservices.h"
#include "controls/labelctrl.h"
#include "controls/wrappedtext.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/weakref.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(ButtonPanel, wxPanel);

wxBEGIN_EVENT_TABLE(ButtonPanel, wxPanel)
    EVT_PAINT(ButtonPanel::OnPaint)
    EVT_LEFT_DOWN(ButtonPanel::OnLeftDown)
    EVT_LEFT_UP(ButtonPanel::OnLeftUp)
    EVT_ENTER_WINDOW(ButtonPanel::OnEnter)
    EVT_LEAVE_WINDOW(ButtonPanel::OnLeave)
wxEND_EVENT_TABLE()

ButtonPanel::ButtonPanel()
{
    Init();
}

ButtonPanel::ButtonPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                         long style)
{
    Init();
    Create(parent, id, pos, size, style);
}

// Run by both constructors ahead of any Create. The two colours get their values only here,
// whereas the flags also have defaults in the class.
void ButtonPanel::Init()
{
    mouseState = 0;
    label.clear();
    toggle = false;
    highlighted = false;
    ticked = false;
    tickColour = wxColour(255, 128, 0).ChangeLightness(130);
    highlightColour = wxColour(0, 255, 255).ChangeLightness(80);
}

bool ButtonPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long)
{
    // Tells the toolkit not to erase the background before a paint; Draw covers the whole client
    // area itself, which avoids flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxPanel::Create(parent, id, pos, size, 0, "panel")) return false;
    InheritAttributes();
    CentreOnParent(wxBOTH);
    // A font given before the window was made stays (measured once).
    if (!m_hasFont)
        SetFont(parent->GetFont());
    SetBackgroundColour(parent->GetBackgroundColour());
    SetForegroundColour(parent->GetForegroundColour());
    return true;
}

void ButtonPanel::SetLabel(const wxString& text)
{
    wxString stripped = text;
    stripped.Replace("&", "");
    // Compared after stripping, so "&Open" following "Open" counts as the same label.
    if (stripped == label) return;
    label = stripped;
    Refresh();
}

bool ButtonPanel::Enable(bool enable)
{
    const bool changed = wxPanel::Enable(enable);
    // The face and brush colours depend on IsEnabled, so the panel must be painted again.
    Refresh();
    return changed;
}

wxColour ButtonPanel::GetFaceColour() const
{
    // The order sets the priority: a tick hides the highlight, and both keep their colour even
    // while the panel is disabled.
    if (ticked) return tickColour;
    if (highlighted) return highlightColour;
    if (IsEnabled()) {
        const wxColour b = GetBackgroundColour();
        wxColour c = b == wxColour(0, 128, 0) ? b.ChangeLightness(180) : b.ChangeLightness(150);
        // A white background cannot get any lighter, so the face is darkened a little instead to
        // stand out from it.
        if (c == b) c = b.ChangeLightness(90);
        return c;
    }
    return wxColour(224, 224, 224).ChangeLightness(90);
}

wxColour ButtonPanel::GetBrushColour() const
{
    if (mouseState == 0 || !IsEnabled()) return GetFaceColour();
    // Tested before the hover colour because both bits are usually set during a press (0x11).
    if (mouseState & MOUSE_PRESSED) return *wxWHITE;
    const wxColour cyan(0, 255, 255);
    return highlighted ? cyan.ChangeLightness(130) : cyan;
}

wxSize ButtonPanel::GetLabelRoom(int width) const
{
    if (label.empty())
        return wxSize(LABEL_MARGIN_X, LABEL_MARGIN_Y);
    // A one-pixel bitmap is enough to measure text, and lets this run outside a paint event.
    wxBitmap bitmap(1, 1);
    wxMemoryDC dc(bitmap);
    dc.SetFont(GetFont());
    WrappedText text(&dc);
    // The tick takes 0.6 of the panel's present height, not of the height being planned. At 200
    // wide and 50 high it is 30, which leaves 200 - 30 - 20 = 150 for the text.
    const int tick = ticked ? static_cast<int>(GetClientSize().y * 0.6) : 0;
    text.width = width - tick - LABEL_MARGIN_X;
    text.Wrap(label);
    return wxSize(text.widest + tick + LABEL_MARGIN_X, text.totalHeight + LABEL_MARGIN_Y);
}

wxSize ButtonPanel::FitLabel(const wxSize& least) const
{
    // With a least width of 100 this tries 100, 110 and so on up to 200. The width is checked too,
    // as a word that cannot be broken may come out wider than the room given.
    for (int width = least.x; width <= 2 * least.x; width += 10) {
        const wxSize room = GetLabelRoom(width);
        if (room.y <= least.y && room.x <= width)
            return wxSize(width, least.y);
    }
    // No width kept the label within the height, so it is measured at the least width and grows
    // both ways: a need of 130 x 60 against 100 x 40 gives 130 x 60.
    const wxSize room = GetLabelRoom(least.x);
    return wxSize(std::max(least.x, room.x), std::max(least.y, room.y));
}

void ButtonPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Draw(dc);
}

void ButtonPanel::Draw(wxDC& dc)
{
    const wxSize client = GetClientSize();
    const int w = client.x;
    const int h = client.y;
    if (w < 1 || h < 1) return;

    // Painted in window coordinates into a bitmap at the display's scale.
    wxBitmap bitmap;
    bitmap.CreateWithDIPSize(w, h, BitmapScale(dc));
    wxMemoryDC mem(bitmap);
    // The corners outside the rounded face show this colour, so it has to be the background's.
    mem.SetBackground(wxBrush(GetBackgroundColour()));
    mem.Clear();

    const wxColour face = GetFaceColour();
    if (IsShown()) {
        mem.SetBrush(wxBrush(GetBrushColour()));
        mem.SetPen(wxPen(face.ChangeLightness(50), 1));
        mem.DrawRoundedRectangle(0, 0, w, h, 4);
        mem.SetBrush(*wxTRANSPARENT_BRUSH);

        const int t = ticked ? static_cast<int>(h * 0.6) : 0;
        int x = t;
        int y = 0;
        int blockHeight = h;
        if (!label.empty()) {
            mem.SetFont(GetFont());
            mem.SetTextForeground(GetForegroundColour());
            WrappedText text(&mem);
            text.width = w - t - LABEL_MARGIN_X;
            text.Wrap(label);
            // Centres tick and text as one block. With w 200, t 30 and text 100 wide, x is 65 and
            // the tick starts at 35, leaving 35 free on either side.
            x = (t + w - text.widest) >> 1;
            y = (h - text.totalHeight) >> 1;
            blockHeight = text.totalHeight;
            text.Draw(x, y, 0x0100);
        }
        if (ticked) {
            // Without a label x is still t, so the tick sits at the left edge, centred over the
            // full height.
            const int x0 = x - t;
            const int y0 = y + (blockHeight - t) / 2;
            mem.SetPen(wxPen(face.ChangeLightness(50), std::max(1, static_cast<int>(t * 0.1))));
            const wxPoint a(static_cast<int>(x0 + 0.25 * t), static_cast<int>(y0 + 0.5 * t));
            const wxPoint b(static_cast<int>(x0 + 0.5 * t), static_cast<int>(y0 + 0.75 * t));
            const wxPoint c(static_cast<int>(x0 + 0.75 * t), static_cast<int>(y0 + 0.25 * t));
            mem.DrawLine(a, b);
            mem.DrawLine(b, c);
            mem.DrawPoint(b);
        }
    }
    dc.Blit(0, 0, w, h, &mem, 0, 0);
}

void ButtonPanel::OnEnter(wxMouseEvent&)
{
    mouseState |= MOUSE_HOVER;
    Refresh();
}

void ButtonPanel::OnLeave(wxMouseEvent&)
{
    // Drops a press as well as the hover: leaving with the button held cancels the click, even if
    // the mouse comes back before the release.
    mouseState = 0;
    Refresh();
}

void ButtonPanel::OnLeftDown(wxMouseEvent&)
{
    // The event is not skipped, so the toolkit's own reaction to a click on a panel does not
    // follow.
    mouseState |= MOUSE_PRESSED;
    Refresh();
}

void ButtonPanel::OnLeftUp(wxMouseEvent& event)
{
    if (!(mouseState & MOUSE_PRESSED)) {
        event.Skip();
        return;
    }
    // Cleared before the command goes out, so a repaint while the handler runs no longer shows the
    // press. The hover colour returns with the next enter event.
    mouseState = 0;
    const wxRect client(GetClientAreaOrigin(), GetClientSize());
    if (client.Contains(event.GetPosition())) {
        if (toggle) highlighted = !highlighted;
        wxCommandEvent command(wxEVT_BUTTON, GetId());
        command.SetEventObject(this);
        command.ResumePropagation(wxEVENT_PROPAGATE_MAX);
        // The handler may close the window that holds this panel.
        wxWeakRef<ButtonPanel> self(this);
        GetEventHandler()->ProcessEvent(command);
        // Once the panel is gone no member may be touched, and the Refresh below would do so.
        if (!self) return;
    }
    Refresh();
}

void FitButtonLabels(std::initializer_list<ButtonPanel*> buttons, const wxSize& least)
{
    wxSize size = least;
    for (const ButtonPanel* button : buttons) {
        // Each button is measured from the same start, and the largest width and height are taken
        // separately: 120 x 40 and 130 x 60 give 130 x 60 for the whole row.
        const wxSize fitted = button->FitLabel(least);
        size.x = std::max(size.x, fitted.x);
        size.y = std::max(size.y, fitted.y);
    }
    // A second pass, since the common size is known only after the last button. It sets minimum
    // sizes only; the owner's next layout applies them.
    for (ButtonPanel* button : buttons)
        button->SetMinSize(size);
}
