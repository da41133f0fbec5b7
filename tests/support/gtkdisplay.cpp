/*
 * Small probes and requests that go to GTK, GDK and Xlib below the wx layer. Most take a native
 * widget and check its kind first, answering null, false, 0 or -1, or doing nothing, where it does
 * not fit. Those that act on the display need a GdkWindow, which a widget has only once it is
 * realized. DisplayFocusIn ends in ReadEveryEvent, which itself starts with SyncWithDisplay, so
 * its effects are handled on return.
 */
#include "support/gtkdisplay.h"

#include <gdk/gdk.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <vector>

namespace gtkdisplay {

void SyncWithDisplay()
{
    if (GdkDisplay* display = gdk_display_get_default())
        gdk_display_sync(display);
}

void ReadEveryEvent()
{
    SyncWithDisplay();
    // Asked again after each round, so events that a handler brings about are read too; FALSE
    // keeps the round from waiting.
    while (gtk_events_pending())
        gtk_main_iteration_do(FALSE);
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

int EntryCharacterX(_GtkWidget* entry, int position)
{
    if (!entry || !GTK_IS_ENTRY(entry))
        return -1;
    GtkEntry* box = GTK_ENTRY(entry);
    gint x = 0, y = 0;
    gtk_entry_get_layout_offsets(box, &x, &y);
    PangoLayout* layout = gtk_entry_get_layout(box);
    const char* text = pango_layout_get_text(layout);
    // Pango counts bytes, not characters: in "éa" position 1 gives index 2, as "é" takes two bytes
    // in UTF-8.
    const gint index = static_cast<gint>(g_utf8_offset_to_pointer(text, position) - text);
    PangoRectangle place;
    pango_layout_index_to_pos(layout, gtk_entry_text_index_to_layout_index(box, index), &place);
    // Pango measures in 1024ths of a pixel: a place.x of 10240 adds 10 to the layout's own offset
    // x.
    return x + PANGO_PIXELS(place.x);
}

int MapEventHandlers(_GtkWidget* widget)
{
    if (!widget || !GTK_IS_WIDGET(widget))
        return 0;
    // Each handler found is blocked, so that the next look finds another,
    // and unblocked once all are counted: every handler is left as it was.
    const guint signal = g_signal_lookup("map-event", GTK_TYPE_WIDGET);
    // Without the unblocked condition the search would return the same handler for ever.
    const auto mask = GSignalMatchType(G_SIGNAL_MATCH_ID | G_SIGNAL_MATCH_UNBLOCKED);
    std::vector<gulong> found;
    while (const gulong handler = g_signal_handler_find(widget, mask, signal, 0, nullptr, nullptr, nullptr)) {
        found.push_back(handler);
        g_signal_handler_block(widget, handler);
    }
    for (const gulong handler : found)
        g_signal_handler_unblock(widget, handler);
    return static_cast<int>(found.size());
}

void DisplayResize(_GtkWidget* window, int width, int height)
{
    if (GTK_IS_WINDOW(window) && gtk_widget_get_window(window))
        gdk_window_resize(gtk_widget_get_window(window), width, height);
}

bool DisplayFocusIn(_GtkWidget* window, bool whileGrabbed)
{
    GdkWindow* own = GTK_IS_WINDOW(window) ? gtk_widget_get_window(window) : nullptr;
    if (!own || !GDK_IS_X11_WINDOW(own))
        return false;
    Display* display = GDK_WINDOW_XDISPLAY(own);
    XEvent focus{};
    focus.xfocus.type = FocusIn;
    focus.xfocus.display = display;
    focus.xfocus.window = GDK_WINDOW_XID(own);
    focus.xfocus.mode = whileGrabbed ? NotifyWhileGrabbed : NotifyNormal;
    focus.xfocus.detail = NotifyNonlinear;
    // With an event mask of 0 the server sends the event to the client that created the window,
    // which is this program; so it comes back through the connection like a real one.
    if (!XSendEvent(display, focus.xfocus.window, False, 0, &focus))
        return false;
    ReadEveryEvent();
    return true;
}

bool DesktopFrame(_GtkWidget* window, int& x, int& y, int& width, int& height)
{
    GdkWindow* own = GTK_IS_WINDOW(window) ? gtk_widget_get_window(window) : nullptr;
    if (!own)
        return false;
    GdkRectangle frame{};
    gdk_window_get_frame_extents(own, &frame);
    // GDK answers in its own scaled units: at scale 2 a frame 400 wide is 800 display pixels.
    const int scale = gdk_window_get_scale_factor(own);
    x = frame.x * scale;
    y = frame.y * scale;
    width = frame.width * scale;
    height = frame.height * scale;
    return true;
}

void LoopRound()
{
    g_main_context_iteration(nullptr, FALSE);
}

void AtDisplayEventsRank(void (*call)())
{
    struct Call {
        void (*call)();
    };
    g_timeout_add_full(
        GDK_PRIORITY_EVENTS, 0,
        [](gpointer data) -> gboolean {
            static_cast<Call*>(data)->call();
            return G_SOURCE_REMOVE;
        },
        new Call{call}, [](gpointer data) { delete static_cast<Call*>(data); });
}

}  // namespace gtkdisplay
