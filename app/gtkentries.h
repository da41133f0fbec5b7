#pragma once
// Every change of a one-line entry's text as GTK makes it, where wx tells
// of only some. Only wx and standard types cross this header.
#include <functional>

class wxWindow;

namespace gtkwindows {

// Follows every change of the text of the window's one-line entry (a text
// control's or a combo box's), the program's own included (wx tells no one
// of a ChangeValue or of the text a list choice puts in): `deleting` with
// the characters [from, to) about to go, `changed` after each change (one
// change may delete and insert, as a whole new text does). False, and no
// call ever, where the window has no such entry. The calls go with the
// widget.
bool FollowEntryText(wxWindow* window, std::function<void(long from, long to)> deleting,
                     std::function<void()> changed);

}  // namespace gtkwindows
