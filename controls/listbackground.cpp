/*
 * Measures the block of visible rows from its first and last item rectangles, then fills what the
 * clipping box holds below and to the right of it.
 */
#include "controls/listbackground.h"

#include <wx/dc.h>
#include <wx/listctrl.h>

#include <algorithm>

void EraseBesideRows(wxListCtrl& list, wxEraseEvent& event)
{
    const int count = list.GetItemCount();
    wxDC* dc = event.GetDC();
    if (count == 0 || !dc) {
        event.Skip();
        return;
    }
    const long top = list.GetTopItem();
    // GetCountPerPage counts fully visible rows, so adding it to the top row takes in one cut off
    // at the bottom: top 10 with 20 per page gives 30, but 24 when there are 25 rows.
    const long last = std::min<long>(top + list.GetCountPerPage(), count - 1);
    wxRect first, end;
    list.GetItemRect(top, first, wxLIST_RECT_LABEL);
    list.GetItemRect(last, end, wxLIST_RECT_BOUNDS);
    wxCoord x, y, w, h;
    dc->GetClippingBox(&x, &y, &w, &h);
    const wxRect box = w > 0 && h > 0 ? wxRect(x, y, w, h) : wxRect(list.GetClientSize());
    const wxRect rows(first.GetTopLeft(), end.GetBottomRight());
    dc->SetBrush(wxBrush(list.GetBackgroundColour()));
    dc->SetPen(*wxTRANSPARENT_PEN);
    if (rows.GetBottom() + 1 < box.GetBottom() + 1)
        dc->DrawRectangle(box.x, rows.GetBottom() + 1, box.width, box.GetBottom() - rows.GetBottom());
    if (rows.GetRight() + 1 < box.GetRight() + 1)
        dc->DrawRectangle(rows.GetRight() + 1, box.y, box.GetRight() - rows.GetRight(), box.height);
}
