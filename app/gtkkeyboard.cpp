#include "app/gtkkeyboard.h"

#include "app/gtkhandles.h"

#include <wx/toplevel.h>

namespace gtkwindows {

void FocusOnceActive(wxWindow* control)
{
    GtkWidget* widget = WidgetOf(control);
    GtkWindow* topLevel = TopLevelOf(control ? wxGetTopLevelParent(control) : nullptr);
    if (!widget || !topLevel || !gtk_widget_get_can_focus(widget))
        return;
    gtk_window_set_focus(topLevel, widget);
}

unsigned int KeyvalToUnicode(unsigned int keyval)
{
    return gdk_keyval_to_unicode(keyval);
}

}  // namespace gtkwindows
