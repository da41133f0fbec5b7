#pragma once
// The few things the program asks of GTK directly, where wx has no call for
// them: a window's owner on the desktop, where the desktop has its frame,
// when it has mapped a window, whose size a window has and whether it is laid
// out at the size the desktop gave it, a move and a raise the
// desktop carries out, a first show at the place asked,
// the kind of window it is told, scroll bars that stay in sight, whether a
// window is mapped and where GTK has placed it, the end of a window's next
// frame, the character of a key, and every change of an entry's text. Only
// wx types cross this header; the calls themselves are checked against the
// GTK headers.
//
// Each takes the wx window whose native widget GTK knows and does nothing
// (or answers "no") where that widget is not there yet or is not of the kind
// the call needs.
#include <wx/gdicmn.h>

#include <functional>

class wxTopLevelWindow;
class wxWindow;

namespace gtkwindows {

// Makes `owner` the top-level window that `window` is transient for; a null
// owner releases it.
void SetTransientFor(wxWindow* window, wxWindow* owner);

// The window's frame as the desktop has it now, decorations included;
// false where the window has no desktop window yet.
bool FrameExtents(const wxWindow* window, wxRect& frame);

// Whether the desktop is yet to frame the shown window: it frames windows
// (tells their frame extents) and has told none for this one, cleared as it
// let the window go at its last hiding. Meanwhile FrameExtents tells the
// window's own area, where the frame will not stand. False where no window
// manager frames windows, and for a window without a desktop window.
bool FramePending(const wxWindow* window);

// Where the window's own area (without the frame) lies on the screen as the
// display has it now; false where the window has no desktop window yet.
bool ScreenOrigin(const wxWindow* window, wxPoint& origin);

// Calls `done` once the display tells that the top-level window has been
// mapped (shown on the screen, where a window manager runs in the frame it
// gave it), at its next map; false, and no call, where the window has no
// widget. No call either when the window goes first. A window waits for its
// next map once, whatever the number of requests: a request joins the calls
// waiting for that map and takes the place of a waiting one of the same
// `requester` (a window shown and hidden again before the display mapped
// it, asked for again), so that each requester's newest call is made, once,
// in the order the requesters first asked.
bool AfterNextMap(wxTopLevelWindow* window, const void* requester, std::function<void()> done);

// Whether the top-level window's size as wx reports it now is one the
// program set (SetSize, Fit, SetClientSize) that GTK has yet to give it, as
// in the size event such a call sends; false where it is the size GTK gave
// the window (the one the desktop gave: a border dragged, a resize of the
// desktop's own), as in the size event that tells of it.
bool SizeSetByProgram(const wxTopLevelWindow* window);

// Whether GTK has laid the top-level window out at the size the display
// last told for its desktop window (the desktop's word, a configure event):
// false while such a word still waits for that layout, and where the
// window has no desktop window.
bool LaidOutAtDisplaysSize(const wxWindow* window);

// Whether wx takes in the frame extents the desktop tells of the top-level
// window. A desktop that lets a window go (hidden, or hidden before it is
// destroyed) clears its frame extents; wx takes the extents of any window
// for those of every window with the same decorations, so that the next
// such window shown the first time believes it has no frame: it waits for
// its show on the desktop's word, and one sized whole (Fit) loses the
// frame's height from its contents once the real frame is told. Turned off
// as the program hides the window and on again as it shows it (before the
// extents of its next map come). Nothing where the window has no widget.
void TakeFrameExtents(wxTopLevelWindow* window, bool take);

// Asks the desktop to move the top-level window, even where GTK believes it
// stands there already.
void Move(wxTopLevelWindow* window, const wxPoint& position);

// A top-level window realized but not shown (hidden after a show, or shown
// the first time and held back by wx): its desktop window itself goes to
// the position, where GTK may otherwise map it at its last place.
void MoveUnmapped(wxTopLevelWindow* window, const wxPoint& position);

// Whether the toolkit is handling, right now, the display's word of where
// the window's desktop window stands (a configure event of it): a move wx
// reports meanwhile is the display's, not one the program asked for. Of a
// window the desktop has just let go (hidden), that word is off by the frame
// it had: the desktop leaves the frame's extents on the window, and GTK
// still takes them off where the window stands (a title bar higher).
bool HandlingDisplaysWord(const wxWindow* window);

// Raises the window's desktop window without presenting (activating) it.
void Raise(wxWindow* window);

// Makes the control the one that takes the keys once its top-level window
// has the keyboard, without giving the window the keyboard or moving the
// program's own focus. A window shown without the keyboard otherwise starts
// at the toolkit's first control, chosen as it is shown, before it is laid
// out: any of them.
void FocusOnceActive(wxWindow* control);

// Tells the desktop the top-level window is a utility window, or a normal one.
void SetUtilityTypeHint(wxWindow* window, bool utility);

// Scroll bars of a scrolled window beside its contents rather than floating
// over them.
void TurnOffOverlayScrolling(wxWindow* window);

// Whether the window's widget is mapped (false where it has none).
bool IsMapped(const wxWindow* window);

// Whether the toolkit holds the window's widget shown (asked to show, not
// hidden since; false where it has none). wx takes the desktop's late word
// that it mapped a window hidden in the meantime for a show: it then calls
// the window shown while the toolkit keeps it hidden.
bool IsVisible(const wxWindow* window);

// Where GTK has the window on the screen now (its allocation, in the
// toolkit's pixels, as wx counts them): false where the window is not mapped
// or its top-level window is not (yet) on the screen. What wx tells of a
// window (GetScreenRect) is where it asked the window to go; GTK puts it
// there at the top-level window's next layout.
bool PlacedRect(const wxWindow* window, wxRect& onScreen);

// Calls `done` once the top-level window of `window` has been through its
// next frame (laid out and painted: its frame clock's "after-paint"), asking
// for that frame. False, and no call, where the window has no frame clock
// (not realized); no call either when the window goes first.
bool AfterNextFrame(const wxWindow* window, std::function<void()> done);

// From now on, every top-level window realized while hidden is put where
// the program asked for it before it maps. wx shows the first window of
// each frame style only once the desktop has told the size of its frame:
// it realizes the window at the screen's corner and waits; GTK then maps it
// there, as the place the program asked for, and moves it later if ever.
// Call once, before the first window shows.
void KeepAskedPlacesAtFirstShow();

// The character of a key value (a key event's raw code), 0 where it has none.
unsigned int KeyvalToUnicode(unsigned int keyval);

// Follows every change of the text of the window's one-line entry (a text
// control's or a combo box's), the program's own included (wx tells no one
// of a ChangeValue or of the text a list choice puts in): `deleting` with
// the characters [from, to) about to go, `changed` after each change (one
// change may delete and insert, as a whole new text does). False, and no
// call ever, where the window has no such entry. The calls go with the
// widget.
bool FollowEntryText(wxWindow* window, std::function<void(long from, long to)> deleting,
                     std::function<void()> changed);

}  // namespace gtkwindows
