#include "controls/typedkeys.h"

#include <wx/event.h>
#include <wx/textentry.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <gtk/gtk.h>

bool PassKeyOn(wxWindow* target, const wxKeyEvent& event)
{
    if (!target || target->IsBeingDeleted())
        return false;
    bool taken = false;
    GtkWidget* widget = target->GetConnectWidget();
    GdkEvent* current = gtk_get_current_event();
    if (widget && gtk_widget_get_realized(widget) && current &&
        (current->type == GDK_KEY_PRESS || current->type == GDK_KEY_RELEASE)) {
        // The event names the window it reached; the target's own window
        // reads it now. The toolkit's handlers of the target run as for a
        // key typed there (its input method included).
        if (GdkWindow* own = gtk_widget_get_window(widget)) {
            g_object_unref(current->key.window);
            current->key.window = GDK_WINDOW(g_object_ref(own));
        }
        taken = gtk_widget_event(widget, current);
    }
    if (current)
        gdk_event_free(current);
    if (taken)
        return true;
    // A character the target's handling left: written where the caret is.
    const wxChar typed = event.GetUnicodeKey();
    auto* entry = dynamic_cast<wxTextEntry*>(target);
    if (entry && typed >= 32 && typed != 127 && !event.ControlDown() && !event.AltDown()) {
        entry->WriteText(wxString(typed));
        return true;
    }
    return false;
}

void GiveKeyboardBack(wxWindow* control)
{
    if (!control || control->IsBeingDeleted())
        return;
    wxWindow* top = wxGetTopLevelParent(control);
    if (!top || !top->IsShown() || !control->IsShownOnScreen())
        return;
    // Raise presents the window: the desktop makes it the active one.
    top->Raise();
    control->SetFocus();
}
