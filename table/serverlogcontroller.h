#pragma once
// ServerLogController: fetches the game server's log of a played game for a
// tournament director and shows it in the server-log window. It keeps one
// current log (never null): a received log of the same game (same two ids)
// replaces the boards it brings and keeps the others, a log of another game
// replaces it. The window is made once, hidden, with the controller and is
// shown and raised on each successful answer to a request; a log the server
// sends unasked only refreshes it.
//
// The main window makes the one controller at start-up; the message
// receiver reaches it through ServerLogControllerServices.
#include "protocol/tablecontrollerservices.h"

#include <memory>

class CHistory;
class ServerLog;
class ServerLogFrame;
class ServerLogHost;
struct Async;

class ServerLogController : public ServerLogControllerServices {
public:
    explicit ServerLogController(std::shared_ptr<ServerLogHost> host);
    ~ServerLogController() override;

    // Asks for the log of that played game (board id and record id) and
    // selects its board when the log comes; without a game, for ids 0 and 0
    // (the server's choice) and board 0.
    void Show(const CHistory* game);
    // The acknowledgement or abort of the request.
    void OnLogReply(const Async& reply);
    void OnLogReceived(std::shared_ptr<ServerLog> log) override;

    const std::shared_ptr<ServerLog>& GetLog() const { return log; }
    ServerLogFrame* GetFrame() const { return frame; }

private:
    void ShowWindow();

    std::shared_ptr<ServerLog> log;
    ServerLogFrame* frame = nullptr;
    int requestedBoard = 0;
    std::shared_ptr<ServerLogHost> host;
    // Reply callbacks hold a weak reference: an answer that comes after the
    // controller is gone changes nothing.
    std::shared_ptr<ServerLogController*> self;
};
