#pragma once
// Toolkit assertions in a GUI test program become test failures instead of
// the toolkit's modal assertion box, which nobody answers under Xvfb (the
// program would wait until the test's time-out). One raised after the
// tests, while the application cleans up, is written to the standard error
// stream and fails the program. A test that provokes assertions on purpose
// counts them with ExpectedAsserts.
#include <wx/string.h>

class ExpectedAsserts {
public:
    ExpectedAsserts();
    ~ExpectedAsserts();
    int Count() const;
    const wxString& LastMessage() const;
};

namespace testasserts {
// Sends every assertion to the handler above (done by the GUI test main).
void Install();
// Assertions raised outside a test so far.
int RaisedOutsideTests();
}  // namespace testasserts
