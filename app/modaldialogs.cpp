#include "app/modaldialogs.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>

bool EndModalDialogs()
{
    bool ended = false;
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (dialog && dialog->IsModal()) {
            dialog->EndModal(wxID_CANCEL);
            ended = true;
        }
    }
    return ended;
}
