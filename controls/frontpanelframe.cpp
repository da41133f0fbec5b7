/*
 * Paints a panel's background and edge from two colours, the parent's and the panel's own, both
 * read at each paint so that a changed colour shows at the next one.
 */
#include "controls/frontpanelframe.h"

#include "controls/unitlines.h"

#include <wx/dcbuffer.h>
#include <wx/window.h>

void PaintFrontPanelFrame(const wxWindow& panel, wxDC& dc)
{
    const wxWindow* parent = panel.GetParent();
    dc.SetBackground(wxBrush(parent ? parent->GetBackgroundColour() : panel.GetBackgroundColour()));
    dc.Clear();
    const wxColour fill = panel.GetBackgroundColour();
    // A window unit wide: the toolkit draws it with the display's pixels.
    dc.SetPen(wxPen(fill.ChangeLightness(80), 1));
    dc.SetBrush(wxBrush(fill));
    UnitLines lines(dc);
    dc.DrawRectangle(panel.GetClientRect());
}

void UseFrontPanelFrame(wxWindow& panel)
{
    // wxAutoBufferedPaintDC requires this style, which also stops the toolkit from erasing the
    // background first.
    panel.SetBackgroundStyle(wxBG_STYLE_PAINT);
    panel.Bind(wxEVT_PAINT, [&panel](wxPaintEvent&) {
        wxAutoBufferedPaintDC dc(&panel);
        PaintFrontPanelFrame(panel, dc);
    });
}
