#pragma once
// Lets the toolkit deliver what is queued (posted events, idle work, windows
// waiting to be destroyed) for a few rounds, so that a test looks at the
// state after them.
#include <wx/app.h>

inline void ProcessPending()
{
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
    }
}
