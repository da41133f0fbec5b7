#pragma once
// The modal runs that stand, and their end when the program must close at
// once (a termination signal, a close that cannot be refused).
//
// Every modal run is followed from its start to its return: the program's
// own dialogs and the toolkit's (its colour and font choosers and message
// dialogs run GTK's own loop, which wx does not call modal). Runs nest: the
// one started last runs now, and only it can end, since ending another
// ends the loop that runs now instead and leaves the other's ShowModal
// waiting on a loop that no longer runs. So they are ended from the
// innermost out, each answered with Cancel and each returning before the
// next is ended; what comes after the last is called once none stands, so
// that no window is destroyed under a ShowModal still on the stack.
//
// GUI thread only.
#include <cstddef>
#include <functional>

class wxDialog;

namespace modalruns {

// Starts following the runs; called once at start-up, before any dialog
// runs (tests that end runs call it too).
void Follow();
// How many modal runs stand now.
std::size_t Standing();
// The dialog of the innermost run (the one that runs now); null when none
// stands. The window on top of it may be one of the toolkit's own without a
// run of wx's: a colour button's chooser, found by the toolkit's grab.
wxDialog* Innermost();
// Ends the runs standing, innermost first, then calls `then` (may be
// empty) from the main loop once none stands; at once when none does. A
// call while runs are ending adds its `then` to those called at the end.
void EndAllThen(std::function<void()> then);

}  // namespace modalruns
