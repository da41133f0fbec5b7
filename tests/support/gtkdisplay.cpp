#include "support/gtkdisplay.h"

#include <gdk/gdk.h>
#include <gtk/gtk.h>

namespace gtkdisplay {

void SyncWithDisplay()
{
    if (GdkDisplay* display = gdk_display_get_default())
        gdk_display_sync(display);
}

_GtkWidget* TransientOwner(_GtkWidget* window)
{
    if (!window || !GTK_IS_WINDOW(window))
        return nullptr;
    return GTK_WIDGET(gtk_window_get_transient_for(GTK_WINDOW(window)));
}

bool ScrollBarInSight(_GtkWidget* scrolled)
{
    if (!scrolled || !GTK_IS_SCROLLED_WINDOW(scrolled))
        return false;
    GtkScrolledWindow* window = GTK_SCROLLED_WINDOW(scrolled);
    GtkWidget* bar = gtk_scrolled_window_get_vscrollbar(window);
    return !gtk_scrolled_window_get_overlay_scrolling(window) && bar && gtk_widget_get_mapped(bar);
}

void ToolkitResize(_GtkWidget* window, int width, int height)
{
    if (GTK_IS_WINDOW(window))
        gtk_window_resize(GTK_WINDOW(window), width, height);
}

void DisplayResize(_GtkWidget* window, int width, int height)
{
    if (GTK_IS_WINDOW(window) && gtk_widget_get_window(window))
        gdk_window_resize(gtk_widget_get_window(window), width, height);
}

}  // namespace gtkdisplay
