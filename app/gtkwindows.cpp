#include "app/gtkwindows.h"

#include <wx/toplevel.h>
#include <wx/window.h>

#include <gtk/gtk.h>

namespace {

GtkWidget* WidgetOf(const wxWindow* window)
{
    return window ? window->GetHandle() : nullptr;
}

GtkWindow* TopLevelOf(const wxWindow* window)
{
    GtkWidget* widget = WidgetOf(window);
    return widget && GTK_IS_WINDOW(widget) ? GTK_WINDOW(widget) : nullptr;
}

// The desktop window of the widget; none until it is realized.
GdkWindow* DesktopWindowOf(const wxWindow* window)
{
    GtkWidget* widget = WidgetOf(window);
    return widget ? gtk_widget_get_window(widget) : nullptr;
}

}  // namespace

namespace gtkwindows {

void SetTransientFor(wxWindow* window, wxWindow* owner)
{
    GtkWindow* transient = TopLevelOf(window);
    GtkWindow* parent = TopLevelOf(owner);
    if (!transient || (owner && WidgetOf(owner) && !parent))
        return;
    gtk_window_set_transient_for(transient, parent);
}

bool FrameExtents(const wxWindow* window, wxRect& frame)
{
    GdkWindow* desktopWindow = DesktopWindowOf(window);
    if (!desktopWindow)
        return false;
    GdkRectangle extents{};
    gdk_window_get_frame_extents(desktopWindow, &extents);
    frame = wxRect(extents.x, extents.y, extents.width, extents.height);
    return true;
}

bool ScreenOrigin(const wxWindow* window, wxPoint& origin)
{
    GdkWindow* desktopWindow = DesktopWindowOf(window);
    if (!desktopWindow)
        return false;
    gint x = 0, y = 0;
    gdk_window_get_origin(desktopWindow, &x, &y);
    origin = wxPoint(x, y);
    return true;
}

void Move(wxTopLevelWindow* window, const wxPoint& position)
{
    if (GtkWindow* topLevel = TopLevelOf(window))
        gtk_window_move(topLevel, position.x, position.y);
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

void TurnOffOverlayScrolling(wxWindow* window)
{
    GtkWidget* widget = WidgetOf(window);
    if (widget && GTK_IS_SCROLLED_WINDOW(widget))
        gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(widget), FALSE);
}

bool IsMapped(const wxWindow* window)
{
    GtkWidget* widget = WidgetOf(window);
    return widget && gtk_widget_get_mapped(widget);
}

unsigned int KeyvalToUnicode(unsigned int keyval)
{
    return gdk_keyval_to_unicode(keyval);
}

}  // namespace gtkwindows
