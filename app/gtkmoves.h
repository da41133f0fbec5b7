#pragma once
// Moves of a top-level window that the desktop carries out, where wx has no
// call for them: a move even where GTK believes the window stands already,
// a first show at the place asked, and whether a move wx reports is the
// display's word rather than the program's. Only wx types cross this header.
#include <wx/gdicmn.h>

class wxTopLevelWindow;
class wxWindow;

namespace gtkwindows {

// Asks the desktop to move the top-level window, even where GTK believes it
// stands there already.
void Move(wxTopLevelWindow* window, const wxPoint& position);

// A top-level window realized but not shown (hidden after a show, or shown
// the first time and held back by wx): its desktop window itself goes to
// the position, where GTK may otherwise map it at its last place.
void MoveUnmapped(wxTopLevelWindow* window, const wxPoint& position);

// Whether the toolkit is handling, right now, the display's word of where
// the window's desktop window stands (a configure event of it): a move wx
// reports meanwhile is the display's, not one the program asked for. Of a
// window the desktop has just let go (hidden), that word is off by the frame
// it had: the desktop leaves the frame's extents on the window, and GTK
// still takes them off where the window stands (a title bar higher).
bool HandlingDisplaysWord(const wxWindow* window);

// From now on, every top-level window realized while hidden is put where
// the program asked for it before it maps. wx shows the first window of
// each frame style only once the desktop has told the size of its frame:
// it realizes the window at the screen's corner and waits; GTK then maps it
// there, as the place the program asked for, and moves it later if ever.
// Call once, before the first window shows.
void KeepAskedPlacesAtFirstShow();

}  // namespace gtkwindows
