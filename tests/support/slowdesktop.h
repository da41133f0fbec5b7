#pragma once
// A window manager of the test's own, on a display where none runs: it shows
// a window as soon as the program asks, but at another height than the one
// the window asked for, and gives it that height (or any later one it asks
// for) only when the test says so, as a loaded desktop does long after the
// program's first ticks. Meanwhile it answers every size the program asks
// for with where the window stands, as a manager that refuses a size does.
// Moves and restacking it carries out at once. It may also hold a window's
// map back, and then map it at the size it stood at as it asked to be shown,
// past the sizes it asked for meanwhile.
//
// It acts when the test calls Serve (the test runs it between the program's
// own events, in its pump); Resize stands for the user's drag of a border.
#include <map>
#include <string>

struct _XDisplay;

class SlowDesktop {
public:
    // An X window id (the X headers stay out of the tests).
    using Window = unsigned long;

    // Takes the display's window management; Available() says whether it
    // could (another manager may hold the screen), Why() why not.
    SlowDesktop();
    ~SlowDesktop();
    SlowDesktop(const SlowDesktop&) = delete;
    SlowDesktop& operator=(const SlowDesktop&) = delete;

    bool Available() const { return display_ != nullptr; }
    const std::string& Why() const { return why_; }

    // From now on a window asking to be shown is shown `lower` display
    // pixels lower than it asks, and keeps its height until GiveAskedSizes.
    void HoldHeights(int lower) { lower_ = lower; }
    // From now on a window asking to be shown waits unshown until MapHeld;
    // every size asked for meanwhile is given at once.
    void HoldMaps() { holdingMaps_ = true; }
    // Shows the windows waiting, each at the size it stood at as it asked
    // to be shown (as a desktop far behind maps a window at what it read of
    // it then, not at a size the window asked for since); from then on
    // windows are shown as they ask.
    void MapHeld();
    // Handles every request of the program that has reached the display.
    void Serve();
    // The first window shown; 0 before.
    Window Shown() const { return shown_; }
    // The window that asked to be shown last (shown, or waiting to be); 0
    // before any.
    Window LastShown() const { return lastShown_; }
    // The window's own area as the display has it now, in display pixels,
    // its place on the root; false where the display knows no such window.
    bool Geometry(Window window, int& x, int& y, int& width, int& height) const;
    // Gives each window held back the size it asked for last; from then on
    // every size asked for is given at once.
    void GiveAskedSizes();
    // The desktop's own resize of the window (as the user's drag of its
    // border ends), in display pixels.
    void Resize(Window window, int width, int height);

private:
    // Tells the window where it stands and how large it is, as a manager
    // answers a request it does not carry out.
    void TellGeometry(Window window);

    _XDisplay* display_ = nullptr;
    std::string why_;
    int lower_ = 0;
    Window shown_ = 0;
    Window lastShown_ = 0;
    bool holdingMaps_ = false;
    struct Size {
        int width = 0, height = 0;
    };
    // The windows held back and the size each asked for last.
    std::map<Window, Size> held_;
    // The windows waiting to be shown and the size each stood at as it asked.
    std::map<Window, Size> waiting_;
};
