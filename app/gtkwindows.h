#pragma once
// The few things the program asks of GTK directly, where wx has no call for
// them: a window's owner on the desktop, where the desktop has its frame, a
// move and a raise the desktop carries out, the kind of window it is told,
// scroll bars that stay in sight, whether a window is mapped, and the
// character of a key. Only wx types cross this header; the calls themselves
// are checked against the GTK headers.
//
// Each takes the wx window whose native widget GTK knows and does nothing
// (or answers "no") where that widget is not there yet or is not of the kind
// the call needs.
#include <wx/gdicmn.h>

class wxTopLevelWindow;
class wxWindow;

namespace gtkwindows {

// Makes `owner` the top-level window that `window` is transient for; a null
// owner releases it.
void SetTransientFor(wxWindow* window, wxWindow* owner);

// The window's frame as the desktop has it now, decorations included;
// false where the window has no desktop window yet.
bool FrameExtents(const wxWindow* window, wxRect& frame);

// Where the window's own area (without the frame) lies on the screen as the
// display has it now; false where the window has no desktop window yet.
bool ScreenOrigin(const wxWindow* window, wxPoint& origin);

// Asks the desktop to move the top-level window, even where GTK believes it
// stands there already.
void Move(wxTopLevelWindow* window, const wxPoint& position);

// Raises the window's desktop window without presenting (activating) it.
void Raise(wxWindow* window);

// Tells the desktop the top-level window is a utility window, or a normal one.
void SetUtilityTypeHint(wxWindow* window, bool utility);

// Scroll bars of a scrolled window beside its contents rather than floating
// over them.
void TurnOffOverlayScrolling(wxWindow* window);

// Whether the window's widget is mapped (false where it has none).
bool IsMapped(const wxWindow* window);

// The character of a key value (a key event's raw code), 0 where it has none.
unsigned int KeyvalToUnicode(unsigned int keyval);

}  // namespace gtkwindows
