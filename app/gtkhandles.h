#pragma once
// What the app/gtk* helpers share: the GTK widget, top-level window and
// desktop window behind a wx window. Included by those helpers' sources
// alone, the only files that take in the GTK headers; none where the wx
// window has no native widget yet (or no desktop window, until realized).
#include <wx/window.h>

#include <gtk/gtk.h>

namespace gtkwindows {

inline GtkWidget* WidgetOf(const wxWindow* window)
{
    return window ? window->GetHandle() : nullptr;
}

inline GtkWindow* TopLevelOf(const wxWindow* window)
{
    GtkWidget* widget = WidgetOf(window);
    return widget && GTK_IS_WINDOW(widget) ? GTK_WINDOW(widget) : nullptr;
}

inline GdkWindow* DesktopWindowOf(const wxWindow* window)
{
    GtkWidget* widget = WidgetOf(window);
    return widget ? gtk_widget_get_window(widget) : nullptr;
}

}  // namespace gtkwindows
