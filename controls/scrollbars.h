#pragma once
// Scroll bars of the program's scrolled windows under GTK.
//
// A scrolled window is never given less room than its scroll bars take:
// GTK reports a failed size assertion for one squeezed below them (a small
// window, a page laid out before it is shown, a large font).
//
// GTK's scroll bars float over the contents and show only while the mouse
// moves: a page whose lower part lies below its edge then gives no sign of
// it. Windows that hold more than fits keep their scroll bars in sight.
class wxWindow;

// Raises the window's minimum size to at least the scroll bars' room, in
// each direction; a larger minimum stays.
void KeepRoomForScrollBars(wxWindow& window);

// The scroll bars of a scrolled window stay in sight beside its contents
// (instead of floating over them while the mouse moves). Nothing for a
// window without scroll bars or outside GTK.
void KeepScrollBarsInSight(wxWindow& window);
