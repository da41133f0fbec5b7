#pragma once
// One entry of a tournament: an individual, a pair or a team, as the server
// lists it. Its members are the players in wire order; the registered player
// names are those of the participant information message (at most `size`).
#include <string>
#include <vector>

#include "model/chair.h"

struct ParticipantMember {
    std::string name;
    bool flag = true;
    int number = -1;
};

class Participant {
public:
    int size = 2;          // players per participant
    int id = 0;            // participant id within the tournament
    int state = 0;         // passed on as the server sends it
    std::string text;      // sent back when the participant is added
    int section = 0;       // group letter: 0 none, 1..26 for A..Z
    std::string name;
    Chair chair;           // none until the server names one
    std::vector<ParticipantMember> members;
    std::vector<std::string> registeredPlayerNames;

    // Appends a member {name, flag true, no number}; the name also joins the
    // registered names while they are fewer than `size`.
    void AddMember(const std::string& memberName);
    // Whether one of the members has the name, without regard to case.
    bool HasMember(const std::string& memberName) const;
};
