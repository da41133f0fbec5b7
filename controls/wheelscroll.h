#pragma once
// A control whose change takes effect at once (a choice or spin control
// whose every new value is sent to the server) must not change under a turn
// of the mouse wheel: the pointer only passes over it on its way down a
// window, and each notch would be a new value. On GTK a choice steps through
// its entries and a spin control counts under the wheel.
//
// Such a control leaves the wheel to its window: the nearest scrolled window
// around it scrolls as the wheel turns, as it does over the other controls
// it holds. The keyboard and the mouse's clicks change the control as
// before.
class wxWindow;

void ScrollParentOnWheel(wxWindow& control);
