#pragma once
// Stand-ins for the controllers the main window owns besides the table's and
// the chat's: play invitations.
// Each implements the protocol's interface for it with the least behaviour
// the main window needs and keeps the calls the main window makes, until the
// feature folders bring the real ones (same class names and calls).
#include "protocol/invitecontrollerservices.h"
#include "protocol/organisedplayservices.h"
#include "protocol/usercontrollerservices.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class InviteController : public InviteControllerServices {
public:
    void Invite(const Invitation&) override {}
    void Cancel(const Invitation&) override {}
};
