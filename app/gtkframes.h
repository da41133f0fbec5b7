#pragma once
// A window's frame as the desktop tells it, where wx has no call for it:
// where the frame stands, whether the desktop is yet to frame a shown
// window, where the window's own area lies, and whether wx takes in the
// extents the desktop tells. Only wx types cross this header.
#include <wx/gdicmn.h>

class wxTopLevelWindow;
class wxWindow;

namespace gtkwindows {

// The window's frame as the desktop has it now, decorations included;
// false where the window has no desktop window yet.
bool FrameExtents(const wxWindow* window, wxRect& frame);

// Whether the desktop is yet to frame the shown window: it frames windows
// (tells their frame extents) and has told none for this one, cleared as it
// let the window go at its last hiding. Meanwhile FrameExtents tells the
// window's own area, where the frame will not stand. False where no window
// manager frames windows, and for a window without a desktop window.
bool FramePending(const wxWindow* window);

// Where the window's own area (without the frame) lies on the screen as the
// display has it now; false where the window has no desktop window yet.
bool ScreenOrigin(const wxWindow* window, wxPoint& origin);

// Whether wx takes in the frame extents the desktop tells of the top-level
// window. A desktop that lets a window go (hidden, or hidden before it is
// destroyed) clears its frame extents; wx takes the extents of any window
// for those of every window with the same decorations, so that the next
// such window shown the first time believes it has no frame: it waits for
// its show on the desktop's word, and one sized whole (Fit) loses the
// frame's height from its contents once the real frame is told. Turned off
// as the program hides the window and on again as it shows it (before the
// extents of its next map come). Nothing where the window has no widget.
void TakeFrameExtents(wxTopLevelWindow* window, bool take);

}  // namespace gtkwindows
