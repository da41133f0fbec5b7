#pragma once
// Stand-ins for the table side that the main window makes and drives: the
// server-log controller. It keeps the main
// window's build order, ownership and calls in place with the least behaviour
// each call needs, until the table folder brings the real ones (same class
// names and calls, so the main window does not change). The table controller
// and its view live in table/.
#include "protocol/tablecontrollerservices.h"
#include "table/tablecontroller.h"
#include "table/tablepanel.h"

#include <wx/dialog.h>
#include <wx/panel.h>

#include <memory>
#include <string>


class CHistory;
class ServerCommand;

// Asks the server for the log of a game; there is no window to show it yet.
class ServerLogController : public ServerLogControllerServices {
public:
    explicit ServerLogController(ServerCommand* command = nullptr) : command(command) {}
    void OnLogReceived(std::shared_ptr<ServerLog>) override {}
    // CLI_LOG_GET with the game's board and record ids (0 and 0 without one).
    void Show(const CHistory* game);

private:
    ServerCommand* command = nullptr;
};
