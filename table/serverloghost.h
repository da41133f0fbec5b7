#pragma once
// What the server-log controller and its window need of the main window:
// the command sender, the window that parents the log window and its boxes,
// showing and raising a satellite window, the chat's system line, the one
// message box, and the main window's stay-above and minimised state. The
// main window implements it; tests record the calls.
#include <wx/string.h>

#include "controls/mainwindowaccess.h"
#include "controls/messageboxes.h"
#include "controls/windowplacement.h"
#include "protocol/serverlink.h"
#include "protocol/usermessages.h"

class wxFrame;
class wxWindow;

class ServerLogHost : public virtual ServerLink,
                      public virtual UserMessages,
                      public virtual WindowPlacement,
                      public virtual MainWindowAccess,
                      public virtual MessageBoxes {
public:
    virtual ~ServerLogHost() = default;
};
