#pragma once
// A click on a window's background (the window itself, or a plain panel or
// scrolled area that only holds other controls) leaves the keyboard where it
// was. The toolkit otherwise gives such a panel the keyboard on a click,
// which hands it on to the panel's first control: a space typed next ticks a
// box or presses a button the user never chose.
class wxWindow;

// Keeps the keyboard where it is on clicks on the background of `top` and of
// every plain panel below it, now (call it again for panels added later:
// a window is set up once however often it is called).
void KeepKeyboardOnBackgroundClicks(wxWindow* top);
