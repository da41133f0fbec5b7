#pragma once
// The boxes that came by themselves and are open, and where the user types.
//
// A watch over the program's events notes where the user types (the
// window the desktop gives his keys, and the control that takes them
// there) and the display's time of his last key. When the first of the
// boxes that came by themselves opens, that place is kept, and moved to
// wherever he types next outside them: whichever box he answers or
// closes, the keyboard goes back there, never into another box he has not
// turned to. He turns to a box with a click on it, or with
// the desktop's window switch putting the keyboard in it; the desktop
// giving a box the keyboard by itself (as one closes, while the keyboard
// is handed back) is no turn.
#include <cstdint>

class MessageDialog;
class wxWindow;

namespace unaskedboxes {

// Starts the watch, once: every later call does nothing.
void WatchTyping();

// The display's stamp of the last key the user typed (0: none seen).
std::uint32_t LastKeyStamp();

// The keyboard is on its way back to where the user typed: the desktop
// giving it to a box meanwhile is no turn.
bool HandingBack();

// Whether a window of the program has the keyboard now.
bool ProgramHasKeyboard();

// A box that came by itself opens (as it shows) or closes.
void Opened(MessageDialog* box);
void Closed(MessageDialog* box);
// Whether the window is one of those boxes, open.
bool IsOpenBox(const wxWindow* window);

// The control the user typed in when the first of the open boxes came, or
// since, outside them (null: none known, or gone since).
wxWindow* Home();
// Gives the keyboard back to that control and its window.
void HandBack();

// Closes every open box that came by itself without an answer (the session
// that asked is gone): a modal one ends its run with wxCANCEL, a modeless
// one goes without calling its callback.
void CloseUnanswered();

}  // namespace unaskedboxes
