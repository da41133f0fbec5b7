#pragma once
// What the server-log controller and its window need of the main window:
// the command sender, the window that parents the log window and its boxes,
// showing and raising a satellite window, the chat's system line, the one
// message box, and the main window's stay-above and minimised state. The
// main window implements it; tests record the calls.
#include <wx/string.h>

#include "controls/windowplacement.h"
#include "protocol/serverlink.h"
#include "protocol/usermessages.h"

class wxFrame;
class wxWindow;

class ServerLogHost : public virtual ServerLink, public virtual UserMessages, public virtual WindowPlacement {
public:
    virtual ~ServerLogHost() = default;

    virtual wxWindow* GetMainWindow() = 0;
    virtual void ShowFrame(wxFrame* frame, bool show, bool activate) = 0;
    // Modal; returns the pressed button's flag (wxOK 4, ...).
    virtual int ShowMessageBox(const wxString& text, const wxString& caption, wxWindow* parent, int buttons,
                               int defaultButtons) = 0;
};
