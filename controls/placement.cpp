#include "controls/placement.h"

#include <wx/display.h>
#include <wx/toplevel.h>

#include <algorithm>

wxPoint CentredWithin(const wxRect& window, const wxRect& parent, const wxRect& area)
{
    const wxRect& around = parent.IsEmpty() ? area : parent;
    const wxPoint centred(around.x + (around.width - window.width) / 2, around.y + (around.height - window.height) / 2);
    return KeptWithin(wxRect(centred, window.GetSize()), area);
}

wxRect ClearOf(const wxRect& window, const wxRect& keepClear, const wxRect& area)
{
    if (keepClear.IsEmpty() || !window.Intersects(keepClear))
        return window;
    const int above = keepClear.y - area.y;
    const int below = area.GetBottom() - keepClear.GetBottom();
    wxRect placed = window;
    if (above >= below) {
        placed.height = std::min(window.height, above);
        placed.y = keepClear.y - placed.height;
    } else {
        placed.height = std::min(window.height, below);
        placed.y = keepClear.GetBottom() + 1;
    }
    placed.x = KeptWithin(placed, area).x;
    return placed;
}

void PlaceOnParent(wxTopLevelWindow* window)
{
    if (!window)
        return;
    wxWindow* parent = window->GetParent();
    if (parent && !parent->IsShownOnScreen())
        parent = nullptr;
    const wxRect area = UsableAreaOf(parent ? parent : window);
    const wxRect parentRect = parent ? parent->GetScreenRect() : wxRect();
    window->Move(CentredWithin(window->GetRect(), parentRect, area));
}
