#pragma once
// What the contacts window needs of the main window that hosts it: status
// lines, keeping the window above the main window, the main window's state,
// going to a table or an activity, private chats and identity windows, the
// logged-on user's name, the command sender and the sound player. The main
// window implements it; tests use a recording fake.
#include "tournaments/satelliteframe.h"

#include <wx/string.h>

#include "controls/mainwindowaccess.h"
#include "controls/useractions.h"
#include "controls/windowplacement.h"
#include "protocol/activitynavigation.h"
#include "protocol/loggedonuser.h"
#include "protocol/serverlink.h"
#include "protocol/usermessages.h"

class ServerCommand;
class SoundService;

class ContactsHost : public virtual ServerLink,
                     public virtual UserMessages,
                     public virtual WindowPlacement,
                     public virtual MainWindowAccess,
                     public virtual UserActions,
                     public virtual ActivityNavigation,
                     public virtual LoggedOnUser {
public:
    virtual ~ContactsHost() = default;

    // Joins that table after the usual confirmation (1 is the lobby).
    virtual void JoinTable(int table) = 0;
    virtual SoundService* GetSoundService() = 0;
};
