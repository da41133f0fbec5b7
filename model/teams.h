#pragma once
// The set-up of one teams match: two teams of four at two tables (the open
// and the closed room). The server sends it (SRV_TEAMSMATCH_SETUP), the
// set-up window edits it and the client sends it back (CLI_TEAMSMATCH_SETUP).
// A value record, shared by pointer; every copy is independent.
#include <string>

// One team of a match.
struct TeamsSide {
    int tableNumber = 0;     // one of the match's two tables
    int carryOver = 0;
    std::string players[4];  // user names by seat: North, East, South, West
};

class Teams {
public:
    int boardsPerHalf = 12;
    int id = 0;                           // 0: a match the server has not created yet
    bool spectatorsAtClosedTable = true;
    int resultMode = 2;                   // 0 only own table, 1 both tables for spectators, 2 both for everybody
    TeamsSide home;
    TeamsSide away;
    std::string host;                     // user name of the match's host
    bool serverFlag = false;              // stored and copied, neither shown nor sent
    bool secondHalf = false;              // received: the move is offered; sent: the move is asked for
    int videoMode = 0;                    // a VideoBridgeMode

    // The side that plays at that table, or null.
    const TeamsSide* SideAt(int tableNumber) const
    {
        if (home.tableNumber == tableNumber)
            return &home;
        if (away.tableNumber == tableNumber)
            return &away;
        return nullptr;
    }
};
