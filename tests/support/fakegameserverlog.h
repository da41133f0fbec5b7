#pragma once
// The server's log of a game for tests: each request is recorded as
// "ShowServerLog <board number>/<game id>", in `requests` or in the list `log`
// points at (a fake's list of all its calls). A fake of a feature host
// derives from its interface and from this class.
#include "model/board.h"
#include "model/history.h"
#include "table/gameserverlog.h"

#include <string>
#include <vector>

class FakeGameServerLog : public virtual GameServerLog {
public:
    void ShowServerLog(const CHistory& game) override
    {
        log->push_back("ShowServerLog " + std::to_string(game.board ? game.board->number : 0) + "/" + std::to_string(game.id));
    }

    std::vector<std::string> requests;
    std::vector<std::string>* log = &requests;
};
