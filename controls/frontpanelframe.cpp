#include "controls/frontpanelframe.h"

#include <wx/dcbuffer.h>
#include <wx/window.h>

#include <algorithm>
#include <cmath>

void PaintFrontPanelFrame(const wxWindow& panel, wxDC& dc)
{
    const wxWindow* parent = panel.GetParent();
    dc.SetBackground(wxBrush(parent ? parent->GetBackgroundColour() : panel.GetBackgroundColour()));
    dc.Clear();
    const wxColour fill = panel.GetBackgroundColour();
    const int width = std::max(1, static_cast<int>(std::floor(panel.GetContentScaleFactor())));
    dc.SetPen(wxPen(fill.ChangeLightness(80), width));
    dc.SetBrush(wxBrush(fill));
    dc.DrawRectangle(panel.GetClientRect());
}

void UseFrontPanelFrame(wxWindow& panel)
{
    panel.SetBackgroundStyle(wxBG_STYLE_PAINT);
    panel.Bind(wxEVT_PAINT, [&panel](wxPaintEvent&) {
        wxAutoBufferedPaintDC dc(&panel);
        PaintFrontPanelFrame(panel, dc);
    });
}
