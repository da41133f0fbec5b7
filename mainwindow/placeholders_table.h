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


class ServerLogController : public ServerLogControllerServices {
public:
    void OnLogReceived(std::shared_ptr<ServerLog>) override {}
};
