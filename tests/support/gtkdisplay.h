#pragma once
// What the tests ask of GTK directly, typed by its own headers: a round trip
// on the program's connection to the display, a window's owner, a scroll
// bar and the handlers of a window's map as GTK has them. Windows are passed
// as the native widget the toolkit hands out.
struct _GtkWidget;

namespace gtkdisplay {

// Every request the program sent the X server is handled, and every event
// the server sent it before is in its queue.
void SyncWithDisplay();

// SyncWithDisplay, then every event in the program's queue read and
// handled by the toolkit (and wx's handlers of them).
void ReadEveryEvent();

// The native window `window` is transient for, null where there is none (or
// where `window` is not a top-level window).
_GtkWidget* TransientOwner(_GtkWidget* window);

// Whether a scrolled window's vertical scroll bar stands in sight beside its
// contents (mapped, not one floating over them while the pointer moves).
bool ScrollBarInSight(_GtkWidget* scrolled);

// The toolkit's own request for another size of a top-level window (held to
// its least size), as GTK makes it unasked by the program.
void ToolkitResize(_GtkWidget* window, int width, int height);

// Where the character at `position` of a one-line entry's text starts, in
// the entry's own pixels from its left edge; -1 where `entry` is none.
int EntryCharacterX(_GtkWidget* entry, int position);

// How many handlers wait on the widget's "map-event" (the toolkit's own
// among them, blocked ones not); 0 where there is no widget.
int MapEventHandlers(_GtkWidget* widget);

// The display's own resize of a top-level window (as a desktop that holds
// windows to sizes of its own gives them), which GTK learns of only from
// the display: its size request holds nothing then.
void DisplayResize(_GtkWidget* window, int width, int height);

// The display tells a top-level window it has the keyboard, given while a
// grab held the keyboard (`whileGrabbed`: the desktop's window switch) or by
// a plain focus change; then every event read. False where the window has
// no desktop window on an X display.
bool DisplayFocusIn(_GtkWidget* window, bool whileGrabbed);

// The whole extent the desktop gives a top-level window on the screen (its
// frame with the title bar, where the manager draws one; the window's own
// area where it draws none), in the display's pixels; false where the
// window has no desktop window.
bool DesktopFrame(_GtkWidget* window, int& x, int& y, int& width, int& height);

// One round of the toolkit's loop: the sources ready at the highest rank
// ready are dispatched, nothing is waited for.
void LoopRound();

// Has the loop call `call` once, at the rank of the display's events (a
// timer due now).
void AtDisplayEventsRank(void (*call)());

}  // namespace gtkdisplay
