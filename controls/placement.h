#pragma once
// Where a new top-level window of ours appears: centred on the window it
// belongs to (on the screen when it has none), then moved as little as
// needed to lie wholly within the usable area of the display that shows it,
// its title bar and borders included, so no part of it is out of reach.
#include <wx/gdicmn.h>

class wxTopLevelWindow;

// `window` and `area` in screen pixels; `parent` is an empty rectangle when
// there is none. The result is the window's new top-left corner.
wxPoint CentredWithin(const wxRect& window, const wxRect& parent, const wxRect& area);

// The top-left corner nearest to the window's own at which it lies within
// the area; a window larger than the area keeps its top-left corner (title
// bar) inside it.
wxPoint KeptWithin(const wxRect& window, const wxRect& area);

// Moves `window` as above, measuring its parent and the display it shows on.
void PlaceOnParent(wxTopLevelWindow* window);
