#pragma once
// UserInputWatch: whether the user has pressed a key or a mouse button in
// any window of the program since the watch began. A window the user asked
// for that comes only later (with the server's answer) takes the keyboard
// only where he has not gone on meanwhile: the keys he types elsewhere then
// stay there.
#include <wx/eventfilter.h>

class UserInputWatch : public wxEventFilter {
public:
    UserInputWatch();
    ~UserInputWatch() override;
    UserInputWatch(const UserInputWatch&) = delete;
    UserInputWatch& operator=(const UserInputWatch&) = delete;

    bool UserActed() const { return acted; }

    int FilterEvent(wxEvent& event) override;

private:
    bool acted = false;
};
