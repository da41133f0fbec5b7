#pragma once
// How the desktop stacks a window, where wx has no call for it: the owner
// it stays above, a raise that does not take the keyboard, the window on
// top of a modal run, the kind of window it is told, and its mark for the
// user's attention. Only wx types cross this header; each call does nothing
// where the window has no native widget (or no desktop window) yet.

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

// Where a modal run holds the top-level window (a modal dialog stands over
// it, or a window on top of such a dialog: the toolkit's own colour or
// file chooser that a control of it opened, a confirmation), the window on
// top of that run, the one that takes the user's input, is raised and
// given the keyboard: a desktop that keeps no owned window above its owner
// (i3) would leave it under a window raised in its place, mapped and out
// of sight while it keeps the input. False, and nothing done, where no run
// holds the window (none runs, or the window is the one on top of it).
bool PresentTopOfModalRun(wxWindow* window);

// From now on, each time the desktop gives the keyboard to a top-level
// window of the program (the toolkit's own windows included) that a modal
// run holds, at the user's click on it or his window switch, the window on
// top of that run is presented in its place as above, while `applies`
// (null: always) holds. A desktop that keeps no owned window above its
// owner (i3) raises the clicked window over the run's top: drawn active,
// it takes no input, while the keys go to the top out of sight. Set once,
// for the program's life (set again, `applies` replaces the one before).
void PresentTopOfModalRunOnActivation(bool (*applies)());

// Tells the desktop the top-level window is a utility window, or a normal one.
void SetUtilityTypeHint(wxWindow* window, bool utility);

// Asks the desktop to mark the top-level window for the user (its urgency
// hint: a taskbar shows it), or to stop.
void SetUrgent(wxWindow* window, bool urgent);

}  // namespace gtkwindows
