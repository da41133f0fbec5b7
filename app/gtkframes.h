#pragma once
// A window's frame as the desktop tells it, where wx has no call for it:
// where the frame stands, whether the desktop is yet to frame a shown
// window, where the window's own area lies, and the extents held back
// from wx while the desktop lets a window go and frames it again. Only wx types cross this header.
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

// Where the window's own area lies within the frame it stands in, for a
// desktop that frames the window without telling the frame's extents (i3):
// such a desktop puts the window's own area, not its frame, at the place a
// move asks. False where the desktop tells its frames' extents, or has not
// framed the window (nor any window: none runs).
bool AreaWithinUntoldFrame(const wxWindow* window, wxPoint& offset);

// Holds back from wx the frame extents the desktop tells of the top-level
// window from now until the desktop has framed the window again, shown:
// mapped since, with extents that are a frame's. A desktop that lets a
// window go (hidden, or hidden before it is destroyed) clears its frame
// extents, late where it is loaded, also after the window was shown again
// at once; wx takes the extents of any window for those of every window
// with the same decorations, so that the next such window shown the first
// time would believe it has no frame: one sized whole (Fit) loses the
// frame's height from its contents once the real frame is told, and stands
// off its place. Called as the program hides the window. False where the
// window has no widget, or wx's own handler of the extents is not found
// (a toolkit that follows them otherwise).
bool HoldFrameExtents(wxTopLevelWindow* window);

// Whether the window's frame extents are held back from wx now.
bool FrameExtentsHeld(const wxTopLevelWindow* window);

}  // namespace gtkwindows
