#pragma once
// Invitations to play (a teams match organised by another user), as the
// invitation handler unpacks them and the invitation controller queues them.
#include <string>

struct PlayInvitation {
    int reference = 0;       // sent back unchanged with the answer
    int id = 0;              // key of the controller's queue; sent back with the answer
    std::string organiser;
    std::string secondText;
    std::string team1;
    std::string team2;
    std::string partner;
    int chair = -1;
    int boards = 0;
};

class InviteControllerServices {
public:
    virtual ~InviteControllerServices() = default;
    // Queues the invitation and shows the next one.
    virtual void Invite(const PlayInvitation& invitation) = 0;
    // The invitation was withdrawn: status line, removal of it and its window.
    virtual void Cancel(const PlayInvitation& invitation) = 0;
};
