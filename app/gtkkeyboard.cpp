#include "app/gtkkeyboard.h"

#include "app/gtkhandles.h"

#include <wx/toplevel.h>

#include <gdk/gdkx.h>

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

namespace gtkwindows {

void AcceptKeyboard(wxWindow* window, bool accept)
{
    if (GtkWindow* topLevel = TopLevelOf(window))
        gtk_window_set_accept_focus(topLevel, accept);
}

void TakeKeyboard(wxWindow* window, unsigned int time)
{
    if (GtkWindow* topLevel = TopLevelOf(window))
        gtk_window_present_with_time(topLevel, time ? time : gtk_get_current_event_time());
}

void KeepFocusOnClick(wxWindow* control)
{
    if (GtkWidget* widget = WidgetOf(control))
        NoFocusOnClick(widget);
}

void FocusOnceActive(wxWindow* control)
{
    GtkWidget* widget = WidgetOf(control);
    GtkWindow* topLevel = TopLevelOf(control ? wxGetTopLevelParent(control) : nullptr);
    if (!widget || !topLevel || !gtk_widget_get_can_focus(widget))
        return;
    gtk_window_set_focus(topLevel, widget);
}

unsigned int DisplayTimeNow(const wxWindow* window)
{
    GdkWindow* desktopWindow = DesktopWindowOf(window ? wxGetTopLevelParent(const_cast<wxWindow*>(window)) : nullptr);
    if (!desktopWindow || !GDK_IS_X11_WINDOW(desktopWindow))
        return 0;
    return gdk_x11_get_server_time(desktopWindow);
}

void HoldInput(wxWindow* window, bool hold)
{
    GtkWidget* widget = window ? window->GetHandle() : nullptr;
    if (!widget)
        return;
    if (hold)
        gtk_grab_add(widget);
    else
        gtk_grab_remove(widget);
}

unsigned int KeyvalToUnicode(unsigned int keyval)
{
    return gdk_keyval_to_unicode(keyval);
}

}  // namespace gtkwindows
