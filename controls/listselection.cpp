/*
 * Finds and keeps the current row of two kinds of list: the focused row of a wxListCtrl, the
 * selected row of a wxVListBox. KeepCurrentRow gives a list that has the keyboard a row to start
 * from. KeepKeys binds a handler that asks CurrentRow at a key press and either skips the event on
 * to the toolkit or ends it there.
 */
#include "controls/listselection.h"

#include <wx/vlbox.h>

#include <algorithm>

namespace listselection {

long SelectedOrFocusedRow(const wxListCtrl& list)
{
    if (list.GetItemCount() == 0)
        return -1;
    const long selected = list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    const long focused = CurrentRow(list);
    if (selected < 0)
        return focused;
    if (focused < 0)
        return selected;
    // With both present the upper one wins: selected 7 and focused 3 give 3.
    return std::min(selected, focused);
}

void SelectRow(wxListCtrl& list, long row)
{
    if (row < 0 || row >= list.GetItemCount())
        return;
    list.SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                      wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    list.EnsureVisible(row);
}

long CurrentRow(const wxListCtrl& list)
{
    const long focused = list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
    // An index past the rows counts as none; the -1 for no focus passes the comparison unchanged.
    return focused < list.GetItemCount() ? focused : -1;
}

bool HasKeyboard(const wxListCtrl& list)
{
    // The generic list takes the keys in its inner window, which names the
    // list as the control it belongs to.
    return list.HasFocus();
}

void KeepCurrentRow(wxListCtrl& list)
{
    if (list.GetItemCount() == 0 || CurrentRow(list) >= 0 || !HasKeyboard(list))
        return;
    // The row gets the focus only; it is not selected.
    list.SetItemState(0, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
    list.EnsureVisible(0);
}

namespace {

bool MovesTheCurrentRow(int key)
{
    switch (key) {
    case WXK_UP: case WXK_DOWN: case WXK_LEFT: case WXK_RIGHT:
    case WXK_HOME: case WXK_END: case WXK_PAGEUP: case WXK_PAGEDOWN:
    case WXK_NUMPAD_UP: case WXK_NUMPAD_DOWN: case WXK_NUMPAD_LEFT: case WXK_NUMPAD_RIGHT:
    case WXK_NUMPAD_HOME: case WXK_NUMPAD_END: case WXK_NUMPAD_PAGEUP: case WXK_NUMPAD_PAGEDOWN:
        return true;
    default:
        return false;
    }
}

bool Activates(int key)
{
    return key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_EXECUTE;
}

}  // namespace

void KeepKeys(wxListCtrl& list)
{
    // The inner window hands its keys to the list before it acts on them.
    list.Bind(wxEVT_CHAR, [&list](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        // The toolkit keeps its keys once a row is current or while a modifier is held. The rest
        // end here, so Return without a current row activates nothing.
        if (CurrentRow(list) >= 0 || event.HasAnyModifiers() || !(MovesTheCurrentRow(key) || Activates(key))) {
            event.Skip();
            return;
        }
        // Whatever the direction, such a key lands on row 0, End included.
        if (MovesTheCurrentRow(key))
            SelectRow(list, 0);
    });
}

long CurrentRow(const wxVListBox& list)
{
    const int selected = list.GetSelection();
    return selected >= 0 && static_cast<size_t>(selected) < list.GetItemCount() ? selected : -1;
}

bool HasKeyboard(const wxVListBox& list)
{
    return list.HasFocus();
}

void KeepCurrentRow(wxVListBox& list)
{
    if (list.GetItemCount() == 0 || CurrentRow(list) >= 0 || !HasKeyboard(list))
        return;
    list.SetSelection(0);
}

void KeepKeys(wxVListBox& list)
{
    // Before the list's own key handling, which passes Return on.
    list.Bind(wxEVT_KEY_DOWN, [&list](wxKeyEvent& event) {
        if (event.HasAnyModifiers() || !Activates(event.GetKeyCode())) {
            event.Skip();
            return;
        }
        const long row = CurrentRow(list);
        // The event ends without Skip, so Return with no selection does nothing.
        if (row < 0)
            return;
        // Return becomes the list's double-click event with the row as its int, so one handler can
        // serve both.
        wxCommandEvent activate(wxEVT_LISTBOX_DCLICK, list.GetId());
        activate.SetEventObject(&list);
        activate.SetInt(static_cast<int>(row));
        list.GetEventHandler()->ProcessEvent(activate);
    });
}

}  // namespace listselection
