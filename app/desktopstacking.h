#pragma once
// How the program's windows stack on the desktop: the owner relation that
// keeps a window above another (and minimises it with it), and the rule that
// a modal dialog or message box comes up above every other window of the
// program, with the keyboard, whichever window opened it and whatever floats
// or stays on top meanwhile.
class wxWindow;

// Makes `owner` the desktop owner of the top-level `window` (GTK: "transient
// for"): the window then stays above it. A null owner releases the window.
void SetDesktopOwner(wxWindow* window, wxWindow* owner);

// From now on every modal dialog is owned by the window that has the
// keyboard when it opens, stays on top when a window of the program does,
// and is raised once shown. Called once at start-up.
void KeepModalDialogsOnTop();
