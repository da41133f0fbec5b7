#pragma once
// The boxes that came by themselves and are open, where the user types, and
// the hold such a box puts on the program while it runs modally.
//
// A watch over the program's events notes where the user types (the
// window the desktop gives his keys, and the control that takes them
// there) and the display's time of his last key. When the first of the
// boxes that came by themselves opens, that place is kept, and moved to
// wherever he types next outside them: whichever box he answers or
// closes, the keyboard goes back there (to the main window's message entry
// when that place is gone), never into another box he has not turned to.
// He turns to a box with a click on it, or with the desktop's window switch
// putting the keyboard in it; the desktop giving a box the keyboard by
// itself (as one closes, while the keyboard is handed back) is no turn.
//
// While a box that came by itself runs modally it holds the program as any
// modal box does: the program's commands wait (here, the menu commands and
// buttons that the keys it passes on reach, shortcuts included; its input
// hold keeps the menus and the close box of the other windows); only
// typing goes on into the control the user types in. The open boxes stand above the program's other
// windows, whichever he clicks or switches to and whichever opens by
// itself; they are marked for his attention only while another program
// has the keyboard.
#include <cstdint>
#include <functional>
#include <vector>

class MessageDialog;
class wxWindow;

namespace unaskedboxes {

// Starts the watch, once: every later call does nothing. It ends with the
// program.
void WatchTyping();

// Where the keyboard goes back when the place the user typed in is gone
// (the main window's message entry); null: nowhere.
void SetFallbackHome(std::function<wxWindow*()> where);

// The display's stamp of the last key the user typed (0: none seen).
std::uint32_t LastKeyStamp();

// Whether a window of the program has the keyboard now.
bool ProgramHasKeyboard();

// A box that came by itself opens (as it shows) or closes.
void Opened(MessageDialog* box);
void Closed(MessageDialog* box);
// Whether the window is one of those boxes, open.
bool IsOpenBox(const wxWindow* window);
// The open boxes that came by themselves, in the order they opened.
const std::vector<MessageDialog*>& OpenBoxes();

// One of those boxes runs modally: it holds the program.
bool Holds();

// Restacks the open boxes above the program's other windows, without
// giving them the keyboard.
void KeepBoxesOnTop();

// The control the user typed in when the first of the open boxes came, or
// since, outside them (null: none known, or gone since).
wxWindow* Home();
// Gives the keyboard back to that control and its window, else to the
// fallback home.
void HandBack();

// Closes every open box that came by itself without an answer (the session
// that asked is gone): a modal one ends its run with wxCANCEL, a modeless
// one goes without calling its callback.
void CloseUnanswered();

}  // namespace unaskedboxes
