#pragma once
// The display's monitors as GTK tells of them, where wx has no word for it:
// a call whenever they change (one switched off or added, moved, resized).
// One of the app/gtk* files that ask GTK directly; only wx and standard
// types cross this header.
#include <functional>

namespace gtkmonitors {

// Calls `changed` on the GUI thread each time the default screen's monitors
// change, for as long as the program runs; false, and no call, where there
// is no display.
bool WhenMonitorsChange(std::function<void()> changed);

}  // namespace gtkmonitors
