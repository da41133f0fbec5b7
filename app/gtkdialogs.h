#pragma once
// The toolkit's own dialogs where wx has no word for them: its colour and
// font choosers and its message dialogs run GTK's own modal loop
// (gtk_dialog_run), which wxDialog::EndModal does not end.
class wxWindow;

namespace gtkwindows {

// `dialog` is one of those, shown in its run: it is answered with Cancel
// and its run returns. False for any other window.
bool CancelToolkitRun(wxWindow* dialog);

}  // namespace gtkwindows
