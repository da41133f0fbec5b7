/*
 * Finds the row a single-selection list should act on, and selects a row by index.
 */
#include "lobby/listselection.h"

namespace lobby {

long SelectedOrFocusedRow(const wxListCtrl& list)
{
    if (list.GetItemCount() == 0)
        return -1;
    const long selected = list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    long focused = list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
    // A focus index past the last row counts as no focus.
    if (focused >= list.GetItemCount())
        focused = -1;
    if (selected < 0)
        return focused;
    if (focused < 0)
        return selected;
    // Selection on row 4 and focus on row 2 give 2.
    return std::min(selected, focused);
}

void SelectRow(wxListCtrl& list, long row)
{
    // An index outside the list is ignored.
    if (row < 0 || row >= list.GetItemCount())
        return;
    list.SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                      wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    list.EnsureVisible(row);
}

}  // namespace lobby
