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
    if (static_cast<int>(registeredPlayerNames.size()) < size)
        registeredPlayerNames.push_back(memberName);
    members.push_back({memberName, true, -1});
}

int Participant::GetStateOrder() const
{
    static const int order[] = {0, 1, 4, 3, 2};
    for (int position = 0; position < 5; ++position)
        if (order[position] == state)
            return position;
    return -1;
}

int Participant::CountClearedMembers() const
{
    int count = 0;
    for (const ParticipantMember& member : members)
        if (!member.flag && !member.name.empty())
            ++count;
    return count;
}
