#include "app/gtkkeyboard.h"

#include "app/gtkhandles.h"

#include <wx/toplevel.h>

#include <gdk/gdkx.h>

namespace gtkwindows {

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

unsigned int KeyvalToUnicode(unsigned int keyval)
{
    return gdk_keyval_to_unicode(keyval);
}

}  // namespace gtkwindows
