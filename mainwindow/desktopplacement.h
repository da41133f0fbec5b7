#pragma once
// The desktop's side of the windows: floating a tool window over its parent,
// whether the window manager shows a window yet and at the size it gave it,
// moving a window's frame, the frame that has the keyboard, and the two
// placement rules of the main window (kept on the display, the table sash of
// a stored position).
#include <wx/gdicmn.h>

class wxWindow;

namespace placement {

// Keeps the top-level window above its parent (and out of the task bar) or
// lets it go.
void FloatOnParent(wxWindow* window, bool on);
// Whether the desktop shows the top-level window: under a window manager the
// toolkit shows a new window only once the manager has told the size of its
// frame.
bool IsShown(wxWindow* window);
// Whether the toolkit has the top-level window at the size the desktop gave
// it last: no size the program set waits for the desktop's answer, and no
// size the desktop told waits for the toolkit's layout.
bool AtDesktopsSize(wxWindow* window);
// The frame that holds the keyboard focus, else the fallback.
wxWindow* ActiveFrame(wxWindow* fallback);

// Where a window of that rectangle goes to stay on a display of that size.
wxPoint KeepOnDisplay(const wxRect& window, const wxSize& display);
// The table sash to apply for a stored "splitTable" position: a position that
// leaves less than the minimum communication height below it becomes the
// client height less the minimum lower area, but never less than the minimum
// table height.
int StoredSashPosition(int stored, int clientHeight, int minimumCommunication, int minimumLowerArea,
                       int minimumTable);

}  // namespace placement
