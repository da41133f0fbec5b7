#pragma once
// Scroll bars as GTK draws them, where wx has no call for it. Only wx types
// cross this header.
class wxWindow;

namespace gtkwindows {

// Scroll bars of a scrolled window beside its contents rather than floating
// over them; nothing where the window is no GTK scrolled window.
void TurnOffOverlayScrolling(wxWindow* window);

}  // namespace gtkwindows
