#pragma once
// The keyboard as GTK has it, where wx has no call for it: the control that
// takes a window's keys once it has the keyboard, a control a click works
// without taking the keyboard, whether the desktop may give a window the
// keyboard, a window taking it, a hold of the program's input, the
// display's time of keys and the character of a key. Only wx types cross
// this header.
#include <functional>

class wxWindow;

namespace gtkwindows {

// Makes the control the one that takes the keys once its top-level window
// has the keyboard, without giving the window the keyboard or moving the
// program's own focus. A window shown without the keyboard otherwise starts
// at the toolkit's first control, chosen as it is shown, before it is laid
// out: any of them.
void FocusOnceActive(wxWindow* control);

// A click on the control (a check box, a button) acts on it and leaves the
// keyboard where it was; the control still takes the keyboard by Tab.
// Nothing where the control has no widget yet.
void KeepFocusOnClick(wxWindow* control);

// The display's time now, in the milliseconds with which it stamps its
// events (a key event's timestamp), asked of it through the window's
// desktop window; 0 where there is none (not realized, or a display
// without such a clock).
unsigned int DisplayTimeNow(const wxWindow* window);

// While held, the window alone of the program's windows takes the user's
// input (the toolkit's grab): his keys and clicks elsewhere in the program
// reach it, his window's close box does nothing, whatever modal run holds
// the program's other windows. Unlike the toolkit's modal flag, it tells
// the desktop nothing, which would give the window the keyboard. While
// held, `clickedElsewhere` (when set) is called at each click the user
// makes in another window of the program, after the desktop has acted on
// it (raised that window, say).
void HoldInput(wxWindow* window, bool hold, std::function<void()> clickedElsewhere = {});

// The top-level window stays outside the hold of any modal run of the
// program's other windows (the toolkit's modal dialog takes the input of
// all of them): the user's keys and clicks in it reach it while such a
// dialog runs. Its own hold (above) still holds them all.
void KeepOutsideModalRuns(wxWindow* window);

// Who took the keyboard from the program's windows as the desktop reports
// it: the desktop itself for a key of its own (its window switch, its close
// key), or the program's own grab (a menu of it). The watch is told each
// time; it is set once, for the program's life (null: none).
enum class KeyboardTaker { Desktop, Program };
void WatchKeyboardTakers(void (*taken)(KeyboardTaker by));
// The top-level window was last given the keyboard while, or as, the desktop
// held it for a key of its own (its window switch), not by the desktop's
// plain focus change (a window closing, a click, its own choice).
bool KeyboardCameByDesktopKey(const wxWindow* window);
// The desktop would make a top-level window of the program that takes no
// keyboard now (AcceptKeyboard) the active one: it asks it to take the
// keyboard, or shows it active (it tells so on its root window) without
// having given it the keyboard. `activated` is told of each such window;
// the windows that take the keyboard come as the toolkit's activation.
// Each watch set is told, in the order set, for the program's life (one
// set twice is told once): the boxes' and the door's (controls/).
void WatchDesktopActivations(void (*activated)(wxWindow* window));
// A mouse button is down with the pointer on the top-level window's frame
// (its title bar included), as the desktop reports it now.
bool ButtonDownOn(const wxWindow* window);

// The event handled now is one of the user's keys.
bool HandlingKey();

// Whether the desktop may give the top-level window the keyboard (its
// input hint): while not, it gives it none, not as it maps it, nor as the
// pointer rests on it. Nothing where the window has no widget.
void AcceptKeyboard(wxWindow* window, bool accept);
// Whether the desktop may give the top-level window the keyboard now.
bool AcceptsKeyboard(const wxWindow* window);
// The window takes the keyboard now, as at the user's action at `time`
// (the display's time; 0: that of the event handled now), also where the
// desktop already shows it active without having given it the keyboard.
void TakeKeyboard(wxWindow* window, unsigned int time);

// The character of a key value (a key event's raw code), 0 where it has none.
unsigned int KeyvalToUnicode(unsigned int keyval);

}  // namespace gtkwindows
