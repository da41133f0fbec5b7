#pragma once
// A key as the user presses it, for GUI tests in the test's own process: a
// press and a release handed to GTK for the top-level window, which gives
// it to the control that has the keyboard and, where that control leaves
// it, does with it what GTK does (an arrow moves the keyboard to another
// control, Return presses the window's default button). Both are handled
// on return. Keys are GDK key values (GDK_KEY_Down is 0xff54).
struct _GtkWidget;

namespace gtkkeys {

enum : unsigned { TAB = 0xff09, RETURN = 0xff0d, UP = 0xff52, DOWN = 0xff54 };

// False when the window has no native window to send to.
bool Press(_GtkWidget* topLevel, unsigned keyval);

}  // namespace gtkkeys
