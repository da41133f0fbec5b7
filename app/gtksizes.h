#pragma once
// Whose size a top-level window has, where wx has no word for it: the
// program's, not yet given by GTK, or the one the desktop gave, and whether
// GTK has laid the window out at it; and the height its menu bar takes.
// Only wx types cross this header.
#include <wx/gdicmn.h>

class wxTopLevelWindow;
class wxWindow;

namespace gtkwindows {

// Whether the top-level window's size as wx reports it now is one the
// program set (SetSize, Fit, SetClientSize) that GTK has yet to give it, as
// in the size event such a call sends; false where it is the size GTK gave
// the window (the one the desktop gave: a border dragged, a resize of the
// desktop's own), as in the size event that tells of it.
bool SizeSetByProgram(const wxTopLevelWindow* window);

// Whether GTK has laid the top-level window out at the size the display
// last told for its desktop window (the desktop's word, a configure event):
// false while such a word still waits for that layout, and where the
// window has no desktop window.
bool LaidOutAtDisplaysSize(const wxWindow* window);

// The size of the top-level window's own area (its desktop window, without
// the desktop's frame) as the display last told it, in logical pixels;
// false where the window has no desktop window.
bool DisplaysSize(const wxWindow* window, wxSize& size);

// The height GTK lays the frame's shown menu bar out at (its natural
// height), also before GTK has laid it out; 0 where the frame shows none.
int MenuBarHeight(const wxWindow* frame);

}  // namespace gtkwindows
