#pragma once
// Votes held by the players at a table, as the vote handlers unpack them and
// the vote controller shows them.
#include "protocol/protocoltypes.h"

#include <string>

// One vote (a plain value, copied freely).
struct Vote {
    int id = 0;                   // the server's number of the vote
    int type = VOTE_PARTNERSHIP;  // a VoteType
    int chair = -1;               // the asker; for a claim the player who did not finish, for a report the one who left
    std::string name;             // that player's name
    std::string data;             // undo: "b" for a call, else a card; claim: the proposed tricks
    bool answerExpected = true;   // whether this client is to answer
    int timeout = -1;             // seconds to answer; -1 or 0: no countdown
};

// A verdict ({id, type, result: 1 accepted, else declined or the decline
// reason}) or one player's answer ({id, type, answer: 1 yes, else no}).
struct VoteResult {
    int id = 0;
    int type = VOTE_PARTNERSHIP;
    int value = 0;
};

class VoteControllerServices {
public:
    virtual ~VoteControllerServices() = default;
    virtual void OnVote(const Vote& vote) = 0;
    virtual void OnVoteCancel(int id) = 0;
    virtual void OnVoteVerdict(const VoteResult& verdict) = 0;
    virtual void OnVoteResponse(const std::string& name, const VoteResult& answer) = 0;
};
