/*
 * Matches and appends a participant's members; names are compared in lower case, but stored as
 * given.
 */
#include "model/participant.h"

#include "model/tournamenttext.h"

bool Participant::HasMember(const std::string& memberName) const
{
    const std::string wanted = orgtext::Lower(memberName);
    for (const ParticipantMember& member : members)
        if (orgtext::Lower(member.name) == wanted)
            return true;
    return false;
}

void Participant::AddMember(const std::string& memberName)
{
    // The cast keeps the comparison signed: a negative size registers no name instead of turning
    // into a huge limit.
    if (static_cast<int>(registeredPlayerNames.size()) < size)
        registeredPlayerNames.push_back(memberName);
    members.push_back({memberName, true, -1});
}
