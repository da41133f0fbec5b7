#pragma once
// Toolkit assertions inside the controls' tests become test failures instead
// of a modal assertion box (which would hang a run under Xvfb). A test that
// provokes assertions on purpose counts them with ExpectedAsserts. Log
// messages go to the standard error stream rather than a log window.
#include <wx/string.h>

class ExpectedAsserts {
public:
    ExpectedAsserts();
    ~ExpectedAsserts();
    int Count() const;
    const wxString& LastMessage() const;
};
