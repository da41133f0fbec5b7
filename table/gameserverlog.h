#pragma once
// The server's log of a played game, in the server-log window: asked for by
// the played-board detail page and the board-results window. The main window
// implements it (ClientFrameRoles, its server-log controller); tests use
// FakeGameServerLog.
class CHistory;

class GameServerLog {
public:
    virtual ~GameServerLog() = default;
    virtual void ShowServerLog(const CHistory& game) = 0;
};
