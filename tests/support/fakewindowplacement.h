#pragma once
// Window placement for tests: each float or release is recorded as
// "float on" / "float off" in `placements` or in the list `log` points at (a
// fake's list of all its calls); `floating` keeps the last request and
// `minimised` is the main window's state the test sets. A recording fake of
// a feature host derives from its interface and from this class.
#include "controls/windowplacement.h"

#include <string>
#include <vector>

class FakeWindowPlacement : public virtual WindowPlacement {
public:
    void FloatOnParent(wxWindow* window, bool on) override
    {
        floating = on;
        floated = window;
        (log ? *log : placements).push_back(on ? "float on" : "float off");
    }
    bool IsMainWindowMinimised() const override { return minimised; }

    bool minimised = false;
    bool floating = false;
    wxWindow* floated = nullptr;
    std::vector<std::string> placements;
    std::vector<std::string>* log = nullptr;  // null: `placements`
};
