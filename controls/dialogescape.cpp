/*
 * Hooks the dialog's keys before the focused control sees them and turns a plain Escape into a
 * button event, looking the button up afresh at each press.
 */
#include "controls/dialogescape.h"

#include <wx/button.h>
#include <wx/dialog.h>

void EscapePresses(wxDialog& dialog, int buttonId)
{
    wxDialog* owner = &dialog;
    dialog.Bind(wxEVT_CHAR_HOOK, [owner, buttonId](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers()) {
            auto* button = wxDynamicCast(owner->FindWindow(buttonId), wxButton);
            if (button && button->IsShown() && button->IsEnabled()) {
                wxCommandEvent press(wxEVT_BUTTON, buttonId);
                press.SetEventObject(button);
                // The button's handler has run when this returns; leaving without Skip() then ends
                // the key's handling here.
                button->GetEventHandler()->ProcessEvent(press);
                return;
            }
        }
        event.Skip();
    });
}
