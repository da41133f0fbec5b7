#pragma once
// Where a click leaves the keyboard, where GTK decides it: a control that a
// click works without taking the keyboard from the control that has it.
// Only wx types cross this header.
class wxWindow;

namespace gtkfocus {

// A click on the control (a check box, a button) acts on it and leaves the
// keyboard where it was; the control still takes the keyboard by Tab.
// Nothing where the control has no widget yet.
void KeepFocusOnClick(wxWindow* control);

}  // namespace gtkfocus
