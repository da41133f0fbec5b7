#pragma once
// The monitors of a test's display, as tests/support/ondisplay splits its
// one screen (MONITORS: "WxH+X+Y" each, blank-separated, the primary one
// first).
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
