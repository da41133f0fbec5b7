#include "app/gtkmoves.h"

#include "app/gtkhandles.h"

#include <wx/toplevel.h>

namespace {

// A realized top-level window not on the screen: its desktop window itself
// goes to the position, where GTK would map it at its last place.
void MoveIfUnmapped(GtkWindow* window, int x, int y)
{
    GdkWindow* desktopWindow = window ? gtk_widget_get_window(GTK_WIDGET(window)) : nullptr;
    if (desktopWindow && !gtk_widget_get_mapped(GTK_WIDGET(window)))
        gdk_window_move(desktopWindow, x, y);
}

// A top-level window just realized, not yet shown: its desktop window goes
// where GTK was asked to put the window (the place a map request tells).
gboolean PutAtAskedPlace(GSignalInvocationHint*, guint count, const GValue* values, gpointer)
{
    GObject* object =
        count > 0 && G_VALUE_HOLDS_OBJECT(&values[0]) ? static_cast<GObject*>(g_value_get_object(&values[0])) : nullptr;
    if (!object || !GTK_IS_WINDOW(object) || gtk_window_get_window_type(GTK_WINDOW(object)) != GTK_WINDOW_TOPLEVEL)
        return TRUE;
    GtkWindow* window = GTK_WINDOW(object);
    int x = 0, y = 0;
    gtk_window_get_position(window, &x, &y);
    MoveIfUnmapped(window, x, y);
    return TRUE;
}

}  // namespace

namespace gtkwindows {

void Move(wxTopLevelWindow* window, const wxPoint& position)
{
    if (GtkWindow* topLevel = TopLevelOf(window))
        gtk_window_move(topLevel, position.x, position.y);
}

void MoveUnmapped(wxTopLevelWindow* window, const wxPoint& position)
{
    MoveIfUnmapped(TopLevelOf(window), position.x, position.y);
}

bool HandlingDisplaysWord(const wxWindow* window)
{
    GdkWindow* desktopWindow = DesktopWindowOf(window);
    GdkEvent* event = desktopWindow ? gtk_get_current_event() : nullptr;
    if (!event)
        return false;
    const bool configure = event->type == GDK_CONFIGURE && event->configure.window == desktopWindow;
    gdk_event_free(event);
    return configure;
}

void KeepAskedPlacesAtFirstShow()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    g_signal_add_emission_hook(g_signal_lookup("realize", GTK_TYPE_WIDGET), 0, PutAtAskedPlace, nullptr, nullptr);
}

}  // namespace gtkwindows
