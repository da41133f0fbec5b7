#pragma once
// Keys that belong to another window than the one they reached, and the
// keyboard given back to where the user had it.
//
// A modal box that comes by itself holds the toolkit's grab: the keys the
// user types in the window he is in reach the box, yet they were meant for
// the control he types in there. PassKeyOn hands the key being handled now
// to that control as if typed there: its text, its Return (a chat line
// sent), its Backspace, whatever the control does with the key. The key
// goes to the control's own handlers, not through its window: the
// window's shortcuts and menus wait for the box as they do for any modal
// box.
class wxKeyEvent;
class wxTopLevelWindow;
class wxWindow;

// The top-level window of the program that the key being handled now was
// typed in (the one the desktop gave the keyboard), whatever window the
// toolkit handed it to; null when there is no such key or window.
wxTopLevelWindow* TopLevelTypedIn();

// The innermost window of the program under the press being handled now
// (where the user clicked, whatever window the toolkit handed the press
// to); null when there is no such press or window.
wxWindow* WindowPressedNow();

// The control that takes the keys of `window` when it has the keyboard
// (the toolkit's own record, not a focus asked for and still pending);
// null when none.
wxWindow* ControlTakingKeysOf(wxTopLevelWindow* window);

// Hands the key event being handled now to `target`; true when the target
// took it. A typed character that the target's own handling did not take
// is written into it when it is a text entry.
bool PassKeyOn(wxWindow* target, const wxKeyEvent& event);

// Gives the keyboard back to `control`: its top-level window raised and
// made the active one, the control focused in it. Nothing when the control
// or its window is gone or hidden.
void GiveKeyboardBack(wxWindow* control);
