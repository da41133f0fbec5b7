#pragma once
// Following a window's frames: a call after every frame the toolkit draws of
// a top-level window (laid out and painted), for as long as the caller
// wants. Every change of the window's layout comes with a frame (the
// desktop's size, a size the program sets, a map), so what depends on the
// laid-out window is looked at in one place, without a timer.
// Only wx types cross this header; the calls behind it are GTK's.
#include <functional>

class wxWindow;

namespace gtkframefollow {

// Calls `each` after the next frame of the top-level window of `window`
// (which it asks for) and then after every later frame (which it does not
// ask for: an idle window draws none), until `each` returns false or the
// window goes. False, and no call, where the window has no frame clock (not
// realized).
bool AfterEachFrame(const wxWindow* window, std::function<bool()> each);

}  // namespace gtkframefollow
