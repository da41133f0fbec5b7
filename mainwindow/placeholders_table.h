#pragma once
// Stand-ins for the table side that the main window makes and drives: the
// server-log controller and the leave-table warning. They keep the main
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

// The question when the user leaves a game in progress; its modal result is
// 0 stay, 1 leave, 2 leave and come back soon.
class LeaveTableWarningDialog : public wxDialog {
public:
    LeaveTableWarningDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                            long style = wxDEFAULT_DIALOG_STYLE);
};
