#pragma once
// Escape in the program's dialogs. The toolkit's own rule sends Escape to the
// button with its Cancel id (or, where there is none, its OK id); most of
// our dialogs give their buttons ids of their own, and that rule finds none,
// so Escape did nothing there. EscapePresses makes Escape (no modifier held)
// in `dialog` press the button `buttonId` as a click on it would, running
// that button's own handler: the dialog's Cancel, or its only button where
// it has just OK. A button that is hidden or disabled is not pressed; the
// key then goes on as before.
//
// Only the key: the close box stays the toolkit's (it ends the dialog with
// wxID_CANCEL where no button has the Cancel id), which wxDialog::SetEscapeId
// would change too, sending the close box to that button.
class wxDialog;

void EscapePresses(wxDialog& dialog, int buttonId);
