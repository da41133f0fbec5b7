#pragma once
// The logged-on user for tests: its own record `user`, or another record the
// test points `other` at, or nobody while `loggedOn` is false. A recording
// fake of a feature host derives from its interface and from this class.
#include "model/clientuser.h"
#include "protocol/loggedonuser.h"

class FakeLoggedOnUser : public virtual LoggedOnUser {
public:
    ClientUser* GetUser() const override
    {
        if (!loggedOn)
            return nullptr;
        return other ? other : &user;
    }

    mutable ClientUser user;
    ClientUser* other = nullptr;
    bool loggedOn = true;
};
