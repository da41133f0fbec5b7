#pragma once
// The set-up of one teams match as the server sends it and the set-up window
// edits it: boards per half, match number, whether spectators may watch, the
// result mode (1 only own table, 2 both tables for spectators, 3 both tables
// for everybody), the two teams with their table, carry-over and four
// players, the host, two flags and the video mode. Shared by pointer.
#include <string>

struct TeamBlock {
    int tableId = 0;
    int carryOver = 0;
    std::string players[4];
};

class Teams {
public:
    int boards = 12;
    int matchNumber = 0;
    bool spectators = true;
    int resultMode = 2;
    TeamBlock teams[2];
    std::string host;
    bool firstFlag = false;
    bool secondFlag = false;  // the set-up window offers the second half while set
    int videoMode = 0;        // a VideoBridgeMode
};
