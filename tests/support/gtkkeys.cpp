/*
 * Builds a key event by hand and passes it straight to GTK's dispatcher, without the X server.
 * Press sends the press and then the release through Send, which needs the top-level window to
 * have its GdkWindow.
 */
#include "support/gtkkeys.h"

#include <gtk/gtk.h>

namespace gtkkeys {

namespace {

void Send(GtkWidget* topLevel, GdkEventType type, unsigned keyval)
{
    GdkWindow* window = gtk_widget_get_window(topLevel);
    GdkEvent* event = gdk_event_new(type);
    // The event owns this reference; gdk_event_free gives it back.
    event->key.window = GDK_WINDOW(g_object_ref(window));
    event->key.send_event = FALSE;
    event->key.time = GDK_CURRENT_TIME;
    event->key.keyval = keyval;
    GdkKeymap* keymap = gdk_keymap_get_for_display(gdk_window_get_display(window));
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    // A key value the layout lacks leaves the keycode and group at zero.
    if (gdk_keymap_get_entries_for_keyval(keymap, keyval, &keys, &count) && count > 0) {
        event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
        event->key.group = static_cast<guint8>(keys[0].group);
    }
    g_free(keys);
    if (GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(window)))
        gdk_event_set_device(event, gdk_seat_get_keyboard(seat));
    gtk_main_do_event(event);
    gdk_event_free(event);
}

}  // namespace

bool Press(GtkWidget* topLevel, unsigned keyval)
{
    if (!topLevel || !gtk_widget_get_window(topLevel))
        return false;
    Send(topLevel, GDK_KEY_PRESS, keyval);
    Send(topLevel, GDK_KEY_RELEASE, keyval);
    return true;
}

}  // namespace gtkkeys
