#pragma once
// The boxes that came by themselves and are open, where the user types, and
// the hold such a box puts on the program while it runs modally.
//
// A watch over the program's events notes where the user types (the
// window the desktop gives his keys, and the control that takes them
// there). When the first of the boxes that came by themselves opens, that
// place is kept, and moved to wherever he clicks into or types next outside
// them, while a box holds the program too: whichever box he answers or
// closes, the keyboard goes back there (to the main window's message entry
// when that place is gone), never into another box he has not turned to.
// Where a modal run stands over that place (a dialog over his window, the
// toolkit's chooser or a confirmation over his dialog), it goes back to the
// window on top of that run, which stays in sight: the windows stand as
// they stood before the box came.
// Whether he has turned to a box is the rule of controls/unaskedkeys.h,
// which the watch feeds with what it sees: his keys and presses, the
// desktop's activations and grabs of the keyboard, the program's windows
// closing or hiding. The desktop giving a box the keyboard by itself is no
// turn: the program hands the keyboard back where the user types, as it
// does when the window he types in closes or hides while boxes stand.
//
// While a box that came by itself runs modally it holds the program as any
// modal box does: the program's commands wait (here, the menu commands and
// buttons that the keys it passes on reach, shortcuts included; its input
// hold keeps the menus and the close box of the other windows); only
// typing goes on into the control the user types in. The open boxes stand above the program's other
// windows, whichever he clicks or switches to and whichever opens by
// itself; they are marked for his attention only while another program
// has the keyboard.
#include "controls/unaskedkeys.h"

#include <cstdint>
#include <functional>
#include <vector>

class UnaskedDialog;
class wxKeyEvent;
class wxWindow;

namespace unaskedboxes {

// Starts the watch, once: every later call does nothing. It ends with the
// program. It gives the session record (protocol/askingsession.h) the
// program's loop too.
void WatchTyping();

// Where the keyboard goes back when the place the user typed in is gone
// (the main window's message entry); null: nowhere.
void SetFallbackHome(std::function<wxWindow*()> where);

// Whether a window of the program has the keyboard now.
bool ProgramHasKeyboard();

// A box that came by itself opens (as it shows) or closes.
void Opened(UnaskedDialog* box);
void Closed(UnaskedDialog* box);
// Whether the window is one of those boxes, open.
bool IsOpenBox(const wxWindow* window);
// The open boxes that came by themselves, in the order they opened.
const std::vector<UnaskedDialog*>& OpenBoxes();

// One of those boxes runs modally: it holds the program.
bool Holds();
// Calls `then` from the event loop once no box holds the program (at once,
// from the loop, when none does): a question that would run modally waits
// its turn there rather than open inside the run of the one standing.
void AfterHold(std::function<void()> then);

// Whether the user has turned to the open box (controls/unaskedkeys.h).
bool Turned(const UnaskedDialog* box);
// Another window that came by itself (controls/unaskedwindow.h) is under
// the same rule of turns while it takes no keyboard (`awaiting`), or no
// longer.
void AwaitTurn(const wxWindow* window, bool awaiting);
// The desktop made that window active: true when, by the rule, that is the
// user's turn to it (his window switch; a press on its title bar).
bool DesktopTurnedTo(const wxWindow* window);
// Gives the keyboard back to where the user types, away from `from`: to
// the control he types in elsewhere in the program (where boxes stand, the
// place they keep), else the fallback home.
void HandBackFrom(const wxWindow* from);
// The kind of the key, as the rule knows keys: a modifier alone, the start
// of the desktop's window switch, or typing.
UnaskedKeys::Kind KindOfKey(const wxKeyEvent& key);
// What a key of that kind reaching the box is to it: typed in that box
// itself (`inBox`) or in another window of the program.
UnaskedKeys::Verdict KeyFor(const UnaskedDialog* box, UnaskedKeys::Kind kind, bool inBox);

// While a box holds the program the user clicked into another of its
// windows (the innermost window under his click; null: none known): the
// click does not reach it, yet it is where he now means to type, and the
// boxes come back above that window.
void ClickedElsewhere(wxWindow* clicked);

// Restacks the open boxes above the program's other windows, without
// giving them the keyboard: those that hold the program last, the one run
// last (the one that takes the user's input) topmost.
void KeepBoxesOnTop();

// The control the user typed in when the first of the open boxes came, or
// since, outside them (null: none known, or gone since).
wxWindow* Home();
// Where a key typed in a box he has not turned to goes: that control where
// it is still shown, else the fallback home (null: nowhere).
wxWindow* KeysGoTo();
// Gives the keyboard back to that place.
void HandBack();

// Closes every open box that came by itself without an answer (the session
// that asked is gone): a modal one ends its run with wxCANCEL, a modeless
// one goes without calling its callback.
void CloseUnanswered();

}  // namespace unaskedboxes
