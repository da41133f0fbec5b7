#pragma once
// What the convention-card windows and the card controller at the table need
// of the program around them: the one card store, the command sender, the
// logged-in user's name, status lines, the identity windows (which show the
// card a player plays) and the debug switch with its printer. The main window implements it;
// tests use a recording one over the real command sender.
#include <string>

#include "protocol/conventioncardstore.h"
#include "protocol/debugswitch.h"
#include "protocol/loggedonuser.h"
#include "protocol/serverlink.h"
#include "protocol/usermessages.h"

class ConventionCardDefaults;

class ConventionCardServices : public virtual ServerLink,
                               public virtual UserMessages,
                               public virtual LoggedOnUser,
                               public virtual ConventionCardStore,
                               public virtual DebugSwitch {
public:
    virtual ~ConventionCardServices() = default;

    // Every open identity window checks again which card it shows.
    virtual void UpdateIdentityCards() = 0;
};
