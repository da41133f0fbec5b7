#pragma once
// A player's profile as the identity window shows it: the user (name and
// levels) with his full name, a second text, the personal information he
// wrote, whether he hides his name and a further flag of the server. The
// user's own identity carries the last two; another player's only his levels.
#include <string>

#include "model/user.h"

class Identity : public User {
public:
    std::string fullName;
    std::string secondText;
    std::string information;
    bool nameHidden = false;
    bool secondFlag = false;

    // User::Reset, and the three texts empty; the flags keep their values.
    void Reset() override
    {
        User::Reset();
        fullName.clear();
        secondText.clear();
        information.clear();
    }
};
