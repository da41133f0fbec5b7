#pragma once
// UnaskedScope: while one lives, the windows the program shows come by
// themselves, not at the user's word. The main window holds one while it
// handles what the server sent, so that every question and message box the
// server brings up is known as one the user did not ask for: such a box
// answers no key until the user turns to it (controls/unaskedkeys.h), and
// gives the keyboard back where he typed when it closes
// (controls/messagedialog.h).
class UnaskedScope {
public:
    UnaskedScope();
    ~UnaskedScope();
    UnaskedScope(const UnaskedScope&) = delete;
    UnaskedScope& operator=(const UnaskedScope&) = delete;

    // A scope lives now.
    static bool Active();
};
