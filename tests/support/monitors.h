#pragma once
// The monitors of a test's display, as tests/support/ondisplay splits its
// one screen (MONITORS: "WxH+X+Y" each, blank-separated, the primary one
// first), and the desktop's own resize of a window, as a user's drag of its
// border or a pager asks for it.
#include "support/desktop.h"

#include <string>
#include <vector>

// The monitors MONITORS names, in the display's pixels; none where it names
// none (one monitor, the whole screen) or is not of that form.
std::vector<Desktop::Rect> SplitMonitors();

// Whether the rectangle lies wholly on the monitors (across several of them
// too): no part of it on none.
bool OnMonitors(const Desktop::Rect& rect, const std::vector<Desktop::Rect>& monitors);

// "x,y widthxheight" of each, for failure messages.
std::string DescribeMonitors(const std::vector<Desktop::Rect>& monitors);

// Asks the window manager, on the user's behalf, to give the managed window
// (the program's own window, not the manager's frame) a size of its own area
// of width x height, where it stands (_NET_MOVERESIZE_WINDOW from a pager);
// false where the display cannot be reached.
bool ResizeAsTheUserWould(Desktop::Window window, int width, int height);
