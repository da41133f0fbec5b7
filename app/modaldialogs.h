#pragma once
// Ending the modal dialogs that run when the program must close at once (a
// termination signal, the end of the session): each is answered with Cancel,
// so that its loop returns before any window is destroyed under it.

// Ends every running modal dialog with wxID_CANCEL; true when one was running.
bool EndModalDialogs();
