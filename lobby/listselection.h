#pragma once
// The one reading of "the selected row" that the lobby's single-selection
// lists share: the first row that is selected or has the keyboard focus.
#include <wx/listctrl.h>

namespace lobby {

// Index of that row, -1 when there is none.
long SelectedOrFocusedRow(const wxListCtrl& list);
// Selects and focuses a row and makes it visible; the list then raises the
// selection event as it does for a click.
void SelectRow(wxListCtrl& list, long row);

}  // namespace lobby
