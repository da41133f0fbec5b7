#include "app/gtkstacking.h"

#include "app/gtkhandles.h"

namespace gtkwindows {

void SetTransientFor(wxWindow* window, wxWindow* owner)
{
    GtkWindow* transient = TopLevelOf(window);
    GtkWindow* parent = TopLevelOf(owner);
    if (!transient || (owner && WidgetOf(owner) && !parent))
        return;
    gtk_window_set_transient_for(transient, parent);
}

void Raise(wxWindow* window)
{
    if (GdkWindow* desktopWindow = DesktopWindowOf(window))
        gdk_window_raise(desktopWindow);
}

void SetUtilityTypeHint(wxWindow* window, bool utility)
{
    if (GtkWindow* topLevel = TopLevelOf(window))
        gtk_window_set_type_hint(topLevel, utility ? GDK_WINDOW_TYPE_HINT_UTILITY : GDK_WINDOW_TYPE_HINT_NORMAL);
}

void SetUrgent(wxWindow* window, bool urgent)
{
    if (GtkWindow* topLevel = TopLevelOf(window))
        gtk_window_set_urgency_hint(topLevel, urgent);
}

}  // namespace gtkwindows
