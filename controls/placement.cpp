#include "controls/placement.h"

#include <wx/display.h>
#include <wx/toplevel.h>

#include <algorithm>

wxPoint KeptWithin(const wxRect& window, const wxRect& area)
{
    // The right and bottom edges first, so that a window larger than the
    // area keeps its top-left corner (and title bar) on the screen.
    const int x = std::max(std::min(window.x, area.GetRight() + 1 - window.width), area.x);
    const int y = std::max(std::min(window.y, area.GetBottom() + 1 - window.height), area.y);
    return wxPoint(x, y);
}

wxPoint CentredWithin(const wxRect& window, const wxRect& parent, const wxRect& area)
{
    const wxRect& around = parent.IsEmpty() ? area : parent;
    const wxPoint centred(around.x + (around.width - window.width) / 2, around.y + (around.height - window.height) / 2);
    return KeptWithin(wxRect(centred, window.GetSize()), area);
}

void PlaceOnParent(wxTopLevelWindow* window)
{
    if (!window)
        return;
    wxWindow* parent = window->GetParent();
    if (parent && !parent->IsShownOnScreen())
        parent = nullptr;
    const wxWindow* anchor = parent ? parent : window;
    int index = wxDisplay::GetFromWindow(anchor);
    if (index == wxNOT_FOUND)
        index = 0;
    const wxRect area = wxDisplay(static_cast<unsigned>(index)).GetClientArea();
    const wxRect parentRect = parent ? parent->GetScreenRect() : wxRect();
    window->Move(CentredWithin(window->GetRect(), parentRect, area));
}
