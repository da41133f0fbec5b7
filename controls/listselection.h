#pragma once
// The rules that the program's single-selection report lists share, above
// all those whose rows a server reply fills (activities, tables, users,
// participants, contacts, results): which row counts as the selected one, and how a
// list keeps the keyboard while its rows go and come.
//
// The toolkit's list has no current row once its rows were deleted, and
// rows inserted while it has the keyboard do not give it one. Without a
// current row an arrow key leaves the list for another control and Return
// presses the window's default button: a user who typed into the list while
// a reply was on its way would act on a control he never saw. So a list
// that is filled again while it has the keyboard keeps a current row (the
// row selected before, which the list finds by its own key, else the first
// one), and the keys that would leave a list without a current row stay in
// it. Never hide a list to fill it: a hidden list loses the keyboard.
#include <wx/listctrl.h>

class wxVListBox;

namespace listselection {

// Index of the first row that is selected or has the focus, -1 when there
// is none.
long SelectedOrFocusedRow(const wxListCtrl& list);
// Selects and focuses a row and makes it visible; the list then raises the
// selection event as it does for a click.
void SelectRow(wxListCtrl& list, long row);
// The list's current row (the one the keys act on), -1 when it has none.
long CurrentRow(const wxListCtrl& list);
// Whether the keys go to the list (the list or its inner window).
bool HasKeyboard(const wxListCtrl& list);

// After the list's rows were filled again (and the row selected before was
// selected again, where the list still holds it): while the list has the
// keyboard and no current row, its first row becomes the current one. It is
// focused, not selected: no selection is reported that the user did not
// make, yet the arrows move from there and Return activates it.
void KeepCurrentRow(wxListCtrl& list);

// Made once at the list's creation: an arrow, page, Home or End key in a
// list without a current row makes its first row the selected one (nothing
// when it has no rows) and Return or Enter there activates nothing; none of
// them goes on to another control or the window's default button.
void KeepKeys(wxListCtrl& list);

// The owner-drawn lists (the played boards, a board's field, the
// competition results) are the toolkit's virtual list box, with a single
// selection: its current row is its selected one, and it has none once its
// rows were all deleted. It moves on the arrows itself, from no current row
// too, but leaves Return to the window, which presses its default button.
// The same rule holds for them: filled again while they have the keyboard,
// they keep a current row, and Return stays in them.

// The selected row, -1 when there is none.
long CurrentRow(const wxVListBox& list);
bool HasKeyboard(const wxVListBox& list);
// While the list has the keyboard and no current row, its first row becomes
// the current one, which this list shows selected. No selection event is
// raised: the owner hears of no choice that the user did not make.
void KeepCurrentRow(wxVListBox& list);
// Made once at the list's creation: Return or Enter activates the current
// row as a double click on it does (the list's double-click event for that
// row), and nothing without a current row; neither goes on to the window.
void KeepKeys(wxVListBox& list);

}  // namespace listselection
