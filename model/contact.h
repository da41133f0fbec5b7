#pragma once
// One entry of the user's contact list as the server reports it: the
// contact's user name, whether he is in the club now, his code (0-9, or 101
// for a blocked user), what the client does when he enters or leaves, the
// state flag of the last change and the user's note. The answer to a user
// search fills the same record with where the user is: the activity and the
// table (number and host).
#include <string>

#include "model/table.h"

class Contact {
public:
    // Bits of the notification flags as the server sends them.
    enum : int { SOUND_ON_ENTER = 1, SOUND_ON_LEAVE = 2, MESSAGE_ON_ENTER = 4, MESSAGE_ON_LEAVE = 8 };

    std::string userName;
    bool present = false;
    int code = 0;
    bool soundOnEnter = false;
    bool soundOnLeave = false;
    bool messageOnEnter = false;
    bool messageOnLeave = false;
    bool state = false;
    std::string note;

    // Where the user is (answer to a user search).
    int activityId = 0;
    int activityType = 0;
    std::string activityName;
    Table table;

    void SetNotificationFlags(int bits)
    {
        soundOnEnter = (bits & SOUND_ON_ENTER) != 0;
        soundOnLeave = (bits & SOUND_ON_LEAVE) != 0;
        messageOnEnter = (bits & MESSAGE_ON_ENTER) != 0;
        messageOnLeave = (bits & MESSAGE_ON_LEAVE) != 0;
    }
    int GetNotificationFlags() const
    {
        return (soundOnEnter ? SOUND_ON_ENTER : 0) | (soundOnLeave ? SOUND_ON_LEAVE : 0) |
               (messageOnEnter ? MESSAGE_ON_ENTER : 0) | (messageOnLeave ? MESSAGE_ON_LEAVE : 0);
    }
};
