#pragma once
// How the program's windows stack on the desktop: the owner relation that
// keeps a window above another (and minimises it with it), and the rule that
// a modal dialog or message box comes up above every other window of the
// program, with the keyboard, whichever window opened it and whatever floats
// or stays on top meanwhile; as it closes, the keyboard goes back to the
// window the user was in.
class wxDialog;
class wxWindow;

// Makes `owner` the desktop owner of the top-level `window` (GTK: "transient
// for"): the window then stays above it. A null owner releases the window.
void SetDesktopOwner(wxWindow* window, wxWindow* owner);

// From now on every modal dialog is owned by the window that has the
// keyboard when it opens, stays on top when a window of the program does,
// and is raised once shown. When it closes with the keyboard in the
// program, that window takes the keyboard again (the control that took its
// keys then takes them again), if it is still shown: the desktop would
// otherwise hand it to a window of its own choosing, the main window
// rather than a tool window above it. While a modal run stands, a window
// it holds that the desktop gives the keyboard (the user's click on Options
// under its colour chooser, on a dialog under its confirmation, on the main
// window under a dialog) gives it to the window on top of the run, raised
// above it, the toolkit's own choosers and boxes as the program's dialogs.
// Called once at start-up.
void KeepModalDialogsOnTop();

// The modal dialogs for which `handsBack` holds give the keyboard back
// themselves as they close (where the user types may have moved while they
// stood); the others have it given back as above. Null: none does.
void SetHandsKeyboardBackItself(bool (*handsBack)(const wxDialog* dialog));

// The window to which the keyboard goes back as the modal dialog, running
// now, closes (null: none known, or the dialog hands it back itself).
class wxTopLevelWindow;
wxTopLevelWindow* KeyboardGoesBackTo(const wxDialog* dialog);
