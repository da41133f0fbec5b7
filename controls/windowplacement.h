#pragma once
// Where a window of a feature stays in relation to the main window: above
// it while it floats, and left alone while the main window is minimised.
// Feature hosts compose this role; the main window implements it once
// (ClientFrameRoles), tests use FakeWindowPlacement.
class wxWindow;

class WindowPlacement {
public:
    virtual ~WindowPlacement() = default;
    // true: the window stays above its parent (and gets the focus);
    // false: it is released.
    virtual void FloatOnParent(wxWindow* window, bool on) = 0;
    virtual bool IsMainWindowMinimised() const = 0;
};
