#include "app/gtkfocus.h"

#include <gtk/gtk.h>
#include <wx/window.h>

namespace {

// A control's widget and every widget inside it: wx wraps some controls (a
// check box with its box on the right) in a container of its own.
void NoFocusOnClick(GtkWidget* widget)
{
    gtk_widget_set_focus_on_click(widget, FALSE);
    if (GTK_IS_CONTAINER(widget)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* child = children; child; child = child->next)
            NoFocusOnClick(GTK_WIDGET(child->data));
        g_list_free(children);
    }
}

}  // namespace

namespace gtkfocus {

void KeepFocusOnClick(wxWindow* control)
{
    if (!control)
        return;
    if (auto* widget = static_cast<GtkWidget*>(control->GetHandle()))
        NoFocusOnClick(widget);
}

}  // namespace gtkfocus
