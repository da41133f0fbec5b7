// The explanation of a denied permission: a guest is offered the membership
// page, a withdrawn right is explained in a box. The lobby, the tournaments
// and the commands ask for it here as well as the server's notice.
#include "mainwindow/clientframe.h"
#include "mainwindow/desktopplacement.h"

#include "app/config.h"
#include "app/texts.h"
#include "app/urls.h"
#include "controls/controlservices.h"
#include "controls/messagedialog.h"
#include "model/clientuser.h"

void ClientFrame::HandlePermissionDenied(const UserPermission& permission, wxWindow* parent)
{
    if (permission.allowed)
        return;
    if (permission.cause == CAUSE_GUEST) {
        const int answer = MessageDialog::Show(controlsvc::Text("DLG_GUEST_NO_ACCESS"),
                                               controlsvc::Text("DLG_MEMBERSHIP_TITLE"), placement::ActiveFrame(this),
                                               wxYES | wxNO, wxYES);
        if (answer == wxYES && TheConfig().urls)
            ShowBrowser(W(TheConfig().urls->membershipUrl));
        return;
    }
    if (permission.cause == CAUSE_WITHDRAWN) {
        std::string text;
        if (permission.id == 1)
            text = Tr("PERMISSION_DENIED_WITH_CAUSE", Tr("PERMISSION_CAUSE_NO_SL_MATCHING")).utf8_string();
        else if (permission.id == 3)
            text = Tr("PERMISSION_DENIED_WITH_CAUSE", Tr("PERMISSION_CAUSE_NO_TOURNAMENT_MATCHING")).utf8_string();
        else
            text = Tr("PERMISSION_DENIED").utf8_string();
        MessageDialog::Show(W(text), controlsvc::Text("PERMISSION_DENIED_TITLE"), parent ? parent : this, wxOK, wxOK);
    }
}
