/*
 * Ends a visible GtkDialog's run by sending it the Cancel response; any other window is left
 * untouched.
 */
#include "app/gtkdialogs.h"

#include "app/gtkhandles.h"

namespace gtkwindows {

bool CancelToolkitRun(wxWindow* dialog)
{
    GtkWidget* widget = WidgetOf(dialog);
    if (!widget || !GTK_IS_DIALOG(widget) || !gtk_widget_get_visible(widget))
        return false;
    gtk_dialog_response(GTK_DIALOG(widget), GTK_RESPONSE_CANCEL);
    return true;
}

}  // namespace gtkwindows
