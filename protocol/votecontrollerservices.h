#pragma once
// Votes held by the players at a table, as the vote handlers unpack them and
// the vote controller shows them.
#include <string>

// One vote. Type: 0 partnership, 1 keep table (partner asks), 2 keep table
// (opponents ask), 3 undo, 6 automatic claim, 7 report a player who left,
// 8 new board.
struct Vote {
    int type = 0;
    int id = 0;
    int chair = -1;          // chair of the player who asks
    std::string name;        // name of the player who asks
    std::string text;
    bool flag = true;
    int number = -1;         // -1 from servers that do not send it
};

// A verdict ({type, id, verdict}) or one player's answer ({type, id, answer}).
struct VoteOutcome {
    int type = 0;
    int id = 0;
    int value = 0;
};

class VoteControllerServices {
public:
    virtual ~VoteControllerServices() = default;
    virtual void OnVote(const Vote& vote) = 0;
    virtual void OnVoteCancel(int id) = 0;
    virtual void OnVoteVerdict(const VoteOutcome& verdict) = 0;
    virtual void OnVoteResponse(const std::string& name, const VoteOutcome& answer) = 0;
};
