#pragma once
// What a user name offers in any window: the user's identity window, a
// private chat with the user, adding the user to the contacts. Names are
// UTF-8. Feature hosts compose this role; the main window implements it once
// (ClientFrameRoles), tests use FakeUserActions.
#include <string>

class wxWindow;

class UserActions {
public:
    virtual ~UserActions() = default;
    virtual void ShowIdentity(const std::string& name) = 0;
    // Finds or makes the private chat window with the user, shown and active.
    virtual void OpenPrivateChat(const std::string& name) = 0;
    // The contacts window adds the user as a known player (its questions
    // over parent) and asks the server for details.
    virtual void AddContact(const std::string& name, wxWindow* parent) = 0;
};
