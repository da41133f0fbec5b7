#pragma once
// One call for the tournament director as the director's call sheet keeps
// it: who called (the sheet's key), at which table, what happened (0 director
// requested, 1 undo requested, 2 claim declined, 3 a player's connection),
// the text the server sent with it, the text the main window composed, whether the server closed it,
// which director went to the table, and when it arrived. A plain value.
#include <cstdint>
#include <string>

struct DirectorCall {
    enum Type : int { DIRECTOR_REQUESTED = 0, UNDO_REQUESTED = 1, CLAIM_DECLINED = 2, CONNECTION = 3 };

    std::string caller;        // user name of the player concerned
    int number = -1;           // the caller's table number as the server sends it; -1 none
    std::string table;         // the caller's table as a name: its number written out
    std::string text;          // the description, with chat links; composed by the main window
    std::string remark;        // the text the server sends with the call (may be empty)
    int type = DIRECTOR_REQUESTED;
    bool closed = false;       // the server's open flag was 0 (type 3: the connection was restored)
    int extra = 0;             // type 2: the tricks claimed; 0 when absent
    std::string director;      // the director who went to the table
    std::int64_t received = 0; // seconds since 1970
};
