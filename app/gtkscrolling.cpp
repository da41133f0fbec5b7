/*
 * Switches a scrolled window's GTK widget out of overlay scrolling.
 */
#include "app/gtkscrolling.h"

#include "app/gtkhandles.h"

namespace gtkwindows {

void TurnOffOverlayScrolling(wxWindow* window)
{
    GtkWidget* widget = WidgetOf(window);
    // The type check keeps the cast below valid.
    if (widget && GTK_IS_SCROLLED_WINDOW(widget))
        gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(widget), FALSE);
}

}  // namespace gtkwindows
