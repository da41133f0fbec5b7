#pragma once
// The logged-on user as every feature sees it: the one record of the user
// the program plays for. The record belongs to the application object; a
// host that composes this role only hands it on, hence the const method.
// The main window implements it once (ClientFrameRoles), the application
// object for the protocol; tests use FakeLoggedOnUser.
#include <string>

class ClientUser;

class LoggedOnUser {
public:
    virtual ~LoggedOnUser() = default;
    // The logged-on user, or null before there is one.
    virtual ClientUser* GetUser() const = 0;
    // The logged-on user's name; empty when there is nobody.
    std::string GetUserName() const;
};
