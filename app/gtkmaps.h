#pragma once
// When and where a window is on the screen, as GTK has it, where wx has no
// word for it: calls at a window's next map and at the end of its next
// frame, whether it is mapped or held shown, and where GTK has placed it.
// Only wx types cross this header.
#include <wx/gdicmn.h>

#include <functional>

class wxTopLevelWindow;
class wxWindow;

namespace gtkwindows {

// Calls `done` once the display tells that the top-level window has been
// mapped (shown on the screen, where a window manager runs in the frame it
// gave it), at its next map; false, and no call, where the window has no
// widget. No call either when the window goes first. A window waits for its
// next map once, whatever the number of requests: a request joins the calls
// waiting for that map and takes the place of a waiting one of the same
// `requester` (a window shown and hidden again before the display mapped
// it, asked for again), so that each requester's newest call is made, once,
// in the order the requesters first asked.
bool AfterNextMap(wxTopLevelWindow* window, const void* requester, std::function<void()> done);

// Calls `done` once the top-level window of `window` has been through its
// next frame (laid out and painted: its frame clock's "after-paint"), asking
// for that frame. False, and no call, where the window has no frame clock
// (not realized); no call either when the window goes first.
bool AfterNextFrame(const wxWindow* window, std::function<void()> done);

// Shows at once the widget of a top-level window whose first show wx has
// put off: under a desktop that tells frame extents, wx shows a window made
// before any window of its kind was framed only once the desktop has told
// the frame it will give it, and meanwhile keeps for the window's size a
// record of the toolkit's first tiny layout (a few pixels), which the screen
// keeper would take for the size it is shown at. Shown now, the window is
// laid out at the size the program gave it and fitted to the screen before
// the desktop maps it. The widget keeps whether the desktop is to give it
// the keyboard at its map. False, and nothing done, where wx has not put
// off a show of the window (or it has no widget).
bool ShowPutOff(wxTopLevelWindow* window);

// Whether the window's widget is mapped (false where it has none).
bool IsMapped(const wxWindow* window);

// Whether the toolkit holds the window's widget shown (asked to show, not
// hidden since; false where it has none). wx takes the desktop's late word
// that it mapped a window hidden in the meantime for a show: it then calls
// the window shown while the toolkit keeps it hidden.
bool IsVisible(const wxWindow* window);

// Where GTK has the window on the screen now (its allocation, in the
// toolkit's pixels, as wx counts them): false where the window is not mapped
// or its top-level window is not (yet) on the screen. What wx tells of a
// window (GetScreenRect) is where it asked the window to go; GTK puts it
// there at the top-level window's next layout.
bool PlacedRect(const wxWindow* window, wxRect& onScreen);

}  // namespace gtkwindows
