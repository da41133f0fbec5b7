#pragma once
// The X calls an end-to-end test needs to drive the real program as a user
// would: find a shown top-level window by its title (whole or its start),
// close it as its close box would, give it the keyboard, press keys and click
// through the display's test extension. Available() is false without a
// display, CanType() without the test extension (keys and clicks).
//
// Nothing waits a time: after the keyboard is given or a key or click is
// sent, the program has read it on return, through the desktop's barrier
// (Desktop::ProgramCaughtUp), the same with and without a window manager;
// where that cannot be had, the test fails there.
// Include it after GoogleTest: the X headers define names such as None.
#include "support/desktop.h"
#include "support/patience.h"
#include "support/requiremanager.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <chrono>
#include <string>
#include <thread>

class XKeyboard {
public:
    bool Available() const { return desktop.Available(); }
    bool CanType() const { return desktop.Available() && desktop.CanType(); }
    // Starts openbox on the display (Desktop::StartWindowManager), for a test
    // of what a desktop does with the program's windows: their stacking,
    // which of them has the keyboard.
    bool StartWindowManager(std::chrono::milliseconds timeout, std::string* why = nullptr)
    {
        return desktop.StartWindowManager(timeout, why);
    }

    // A shown window with exactly this title (whole = true) or a title that
    // starts with it; 0 when none appeared in time.
    Window WaitFor(const std::string& title, std::chrono::milliseconds timeout, bool whole = true) const
    {
        const auto end = PatientDeadline(timeout);
        while (std::chrono::steady_clock::now() < end) {
            if (Window window = Find(title, whole))
                return window;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return 0;
    }
    // The whole title of the first shown window whose title starts with `start`.
    std::string TitleStartingWith(const std::string& start) const
    {
        std::string title;
        Find(start, false, &title);
        return title;
    }
    // Gives the window the keyboard (where no window manager does it) and
    // waits until the program has read that it has it.
    void Focus(Window window, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const
    {
        if (!desktop.GiveKeyboard(window, timeout))
            ADD_FAILURE() << "window " << window << " did not get the keyboard, or its program did not read it";
    }
    // A key pressed and released, read by the program.
    void Press(KeySym key) const { desktop.KeySymbol(key); }
    // The program the test acts on (ProgramRunner::ActedOn) has read every
    // event the display sent it before. False when it did not answer in
    // time or no window of it answers pings.
    bool CaughtUp(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const
    {
        return desktop.ProgramCaughtUp(timeout);
    }

    // What the close box of the window's title bar sends.
    void Close(Window window) const { desktop.Close(window); }
    // A left click at the screen position, read by the program.
    void Click(int x, int y) const { desktop.Click(x, y); }
    // A click on the text of a box, away from its buttons: the user turns
    // to a box that came by itself, which takes no keyboard given it otherwise.
    bool ClickText(Window box) const { return desktop.ClickText(box); }
    // Two left clicks at the screen position, close enough for a double click.
    void DoubleClick(int x, int y) const { desktop.DoubleClick(x, y); }

    // A shown top-level window with exactly this title (whole = true) or a
    // title that starts with it, the lowest such (a program's main window
    // before its boxes); 0 when none.
    Window Find(const std::string& title, bool whole, std::string* found = nullptr) const
    {
        for (Window window : desktop.TopLevels()) {
            const std::string text = desktop.Title(window);
            if (whole ? text == title : text.compare(0, title.size(), title) == 0) {
                if (found)
                    *found = text;
                return window;
            }
        }
        return 0;
    }

private:
    Desktop desktop;
};
