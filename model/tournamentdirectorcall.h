#pragma once
// One call for the tournament director as the director's call sheet lists it:
// what happened (0 director requested, 1 undo requested, 2 claim declined,
// 3 a player's connection), at which table, by whom, and when it arrived.
#include <cstdint>
#include <string>

struct DirectorCall {
    enum Type : int { DIRECTOR_REQUESTED = 0, UNDO_REQUESTED = 1, CLAIM_DECLINED = 2, CONNECTION = 3 };

    std::string text;
    int tableNumber = -1;
    std::string userName;
    std::string furtherText;
    int type = DIRECTOR_REQUESTED;
    bool flag = false;   // type 3: the connection was restored (clear: lost)
    int number = 0;      // type 2: the tricks claimed
    std::string fourthText;
    std::int64_t received = 0;  // seconds since 1970
};
