#pragma once
// Answers the program's modal questions as a user would who does not want
// any of it: a modal window (one the window manager marks modal, or a dialog
// over one of the program's windows) is asked to close, as its close box
// would; one that stays is clicked on (its text, as the user turns to it)
// and given Escape, then Return. It also tells how many questions it answered.
#include <chrono>
#include <map>

class Desktop;
struct _XDisplay;

class ModalWatch {
public:
    explicit ModalWatch(const Desktop& keyboard);
    ~ModalWatch();
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

    bool Available() const { return display_ != nullptr; }
    // One look at the managed windows; answers what is modal.
    void Poll();
    int Answered() const { return answered_; }
    // Asks the window manager to give the window the keyboard (as a pager
    // does: always granted).
    void Activate(unsigned long window) const;
    // Modal windows shown now.
    int Shown() const { return static_cast<int>(seen_.size()); }

private:
    const Desktop& keyboard_;
    _XDisplay* display_ = nullptr;
    struct Seen {
        std::chrono::steady_clock::time_point since;
        int step = 0;
    };
    // A click on the window's text, as the user's turn to it.
    void TurnTo(unsigned long window) const;

    std::map<unsigned long, Seen> seen_;
    int answered_ = 0;
};
