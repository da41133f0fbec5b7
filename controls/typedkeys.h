#pragma once
// Keys that belong to another window than the one they reached, and the
// keyboard given back to where the user had it.
//
// A box that comes by itself over the window the user types in receives his
// keys (a modal box holds the keyboard grab); those keys were meant for the
// control he typed in. PassKeyOn hands the key being handled now to that
// control as if typed there: its text, its Return (a chat line sent), its
// Backspace, whatever the control does with the key. It works while the
// control's window is disabled under a modal box: the key goes to the
// control's own handlers, not through the desktop.
class wxKeyEvent;
class wxWindow;

// Hands the key event being handled now to `target`; true when the target
// took it. A typed character that the target's own handling did not take
// is written into it when it is a text entry.
bool PassKeyOn(wxWindow* target, const wxKeyEvent& event);

// Gives the keyboard back to `control`: its top-level window raised and
// made the active one, the control focused in it. Nothing when the control
// or its window is gone or hidden.
void GiveKeyboardBack(wxWindow* control);
