#pragma once
// One entry of the user's contact list as the server keeps it: the contact's
// user name (which identifies him everywhere), his code (0-9, or 101: never
// seat the user with him in Tarvelo quick play), the note the server keeps
// with him (sent back unchanged, never shown), whether he is logged on, and
// the four notices the user wants when he enters or leaves the club. The
// answer to a user search fills the same record with where the user is: the
// activity (id, type, name) and the table (number and host, the name a
// table goes by; number 0 at no table, 1 the lobby).
//
// A plain value: copied whole, no observers. The client changes its copies
// only from the server's records.
#include <string>

#include "model/activitytype.h"
#include "model/table.h"

class Contact {
public:
    // Bits of the notification flags word as it travels.
    enum : int { SOUND_ON_ENTERING = 1, SOUND_ON_LEAVING = 2, MESSAGE_ON_ENTERING = 4, MESSAGE_ON_LEAVING = 8 };
    // The code that asks the server never to seat the user with the contact.
    static constexpr int CODE_DONT_SEAT = 101;

    std::string name;
    int code = 1;
    std::string note;
    bool present = false;
    // Set when the server's state value was 1 or 2; kept, not otherwise used.
    bool stateFlag = false;
    // Only the number and the host are filled (Table::GetLabel shows it).
    Table location;
    // Non-zero: the contact is online, in that activity.
    int activityId = 0;
    int activityType = ACTIVITY_NONE;
    std::string activityName;
    bool soundOnEntering = false;
    bool soundOnLeaving = false;
    bool messageOnEntering = false;
    bool messageOnLeaving = false;

    Contact() { Reset(); }
    explicit Contact(const std::string& contactName)
    {
        Reset();
        name = contactName;
    }

    // Name, note, code, presence, state, table number, activity id and the
    // notices back to those of a new record; the other location and
    // activity fields keep their values.
    void Reset()
    {
        name.clear();
        note.clear();
        code = 1;
        present = false;
        stateFlag = false;
        location.number = 0;
        activityId = 0;
        SetNotificationFlags(0);
    }

    void SetNotificationFlags(int bits)
    {
        soundOnEntering = (bits & SOUND_ON_ENTERING) != 0;
        soundOnLeaving = (bits & SOUND_ON_LEAVING) != 0;
        messageOnEntering = (bits & MESSAGE_ON_ENTERING) != 0;
        messageOnLeaving = (bits & MESSAGE_ON_LEAVING) != 0;
    }
    int GetNotificationFlags() const
    {
        return (soundOnEntering ? SOUND_ON_ENTERING : 0) | (soundOnLeaving ? SOUND_ON_LEAVING : 0) |
               (messageOnEntering ? MESSAGE_ON_ENTERING : 0) | (messageOnLeaving ? MESSAGE_ON_LEAVING : 0);
    }
};
