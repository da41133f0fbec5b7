#pragma once
// How the desktop stacks a window, where wx has no call for it: the owner
// it stays above, a raise that does not take the keyboard, the kind of
// window it is told, and its mark for the user's attention. Only wx types
// cross this header; each call does nothing where the window has no native
// widget (or no desktop window) yet.

class wxWindow;

namespace gtkwindows {

// Makes `owner` the top-level window that `window` is transient for; a null
// owner releases it.
void SetTransientFor(wxWindow* window, wxWindow* owner);

// Raises the window's desktop window without presenting (activating) it:
// asks the desktop, and where the desktop frames it in a window it stacks
// itself without being asked (i3), raises that frame if the desktop floats
// the window. A window the desktop tiles never comes above the floating
// ones (the program's satellite windows and boxes).
void Raise(wxWindow* window);

// Tells the desktop the top-level window is a utility window, or a normal one.
void SetUtilityTypeHint(wxWindow* window, bool utility);

// Asks the desktop to mark the top-level window for the user (its urgency
// hint: a taskbar shows it), or to stop.
void SetUrgent(wxWindow* window, bool urgent);

}  // namespace gtkwindows
