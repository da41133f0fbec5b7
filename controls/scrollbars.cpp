/*
 * Adjusts a window's minimum size and its GTK scroll bar style, each independently of the other.
 */
#include "controls/scrollbars.h"

#include "app/gtkscrolling.h"

#include <wx/window.h>

#include <algorithm>

void KeepRoomForScrollBars(wxWindow& window)
{
    const wxSize least(48, 48);
    // wxDefaultCoord marks a direction without a minimum: (-1, 100) becomes (48, 100).
    const wxSize minimum = window.GetMinSize();
    window.SetMinSize(wxSize(minimum.x == wxDefaultCoord ? least.x : std::max(minimum.x, least.x),
                             minimum.y == wxDefaultCoord ? least.y : std::max(minimum.y, least.y)));
}

void KeepScrollBarsInSight(wxWindow& window)
{
    gtkwindows::TurnOffOverlayScrolling(&window);
}
