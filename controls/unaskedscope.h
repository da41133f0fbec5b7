#pragma once
// UnaskedScope: while one lives, the windows the program shows come by
// themselves, not at the user's word. The main window holds one while it
// handles what the server sent, so that every question and message box the
// server brings up is known as one the user did not ask for: such a box
// answers no key until the user turns to it (controls/unaskedkeys.h), and
// gives the keyboard back where he typed when it closes
// (controls/unaskeddialog.h).
//
// What answers the user's own action does not come by itself, even where
// it runs inside such a scope:
// - a dialog the user works in modally (any modal dialog's run but that of
//   a box that came by itself): what is made while it runs answers his
//   keys and clicks in it. The server's news handled meanwhile opens a
//   scope of its own again, which counts as before;
// - what the program shows while a Suspension lives (the outcome of a
//   log-on the user started himself).
class UnaskedScope {
public:
    UnaskedScope();
    ~UnaskedScope();
    UnaskedScope(const UnaskedScope&) = delete;
    UnaskedScope& operator=(const UnaskedScope&) = delete;

    // A scope lives now, innermost, and no dialog the user works in runs
    // inside it.
    static bool Active();

    // While one lives (innermost), what the program shows answers the
    // user: no scope counts, until a scope opened inside it.
    class Suspension {
    public:
        Suspension();
        ~Suspension();
        Suspension(const Suspension&) = delete;
        Suspension& operator=(const Suspension&) = delete;
    };
};
