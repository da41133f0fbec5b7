#include "app/gtkframes.h"

#include "app/gtkhandles.h"

#include <wx/toplevel.h>
#include <wx/version.h>

#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

namespace {

// The wx window whose handler of the frame extents is blocked, set on its
// top-level widget for as long as it is.
const char* const kExtentsHeld = "tolvenmark-extents-held";

#ifdef GDK_WINDOWING_X11
// Where the desktop window's own area stands within the frame the toolkit
// reckons for it (from the extents the desktop told; none: no offset).
wxPoint AreaOffsetInFrame(GdkWindow* desktopWindow)
{
    GdkRectangle frame{};
    gdk_window_get_frame_extents(desktopWindow, &frame);
    gint x = 0, y = 0;
    gdk_window_get_origin(desktopWindow, &x, &y);
    return wxPoint(x - frame.x, y - frame.y);
}
#endif

// Whether the desktop is yet to tell a frame for the desktop window: the
// toolkit tells the frame by the extents the desktop told, and with none
// told (or all cleared) the frame starts where the window's own area does,
// never so in a frame with a title bar (GTK 3.24's frame of a window with
// no extents told, under wx 3.2.2, as the test of these helpers checks).
// False where the desktop tells no frame extents at all.
#if !wxCHECK_VERSION(3, 2, 0) || wxCHECK_VERSION(3, 3, 0)
#error "gtkwindows::FramePending takes the frame wx 3.2 leaves GTK of a window with no extents told for one not framed yet; check it against this wx version (tests/app/gtkwindows_wmtest.cpp) before allowing the version here"
#endif
bool NoFrameTold(GdkWindow* desktopWindow)
{
#ifdef GDK_WINDOWING_X11
    if (!desktopWindow || !GDK_IS_X11_WINDOW(desktopWindow) ||
        !gdk_x11_screen_supports_net_wm_hint(gdk_window_get_screen(desktopWindow),
                                             gdk_atom_intern_static_string("_NET_FRAME_EXTENTS")))
        return false;
    return AreaOffsetInFrame(desktopWindow) == wxPoint(0, 0);
#else
    (void)desktopWindow;
    return false;
#endif
}

// Set on a held window once the desktop has mapped it since it was shown.
const char* const kMappedSinceShown = "tolvenmark-extents-mapped";

// wx follows the extents through its top-level window's handler of the
// widget's property changes, connected with the wx window itself as its
// data (wxTopLevelWindowGTK::Create; checked against wx 3.2.2, as the test
// of these helpers checks the handler is found). Blocks or unblocks it;
// the number of handlers that matched.
#if !wxCHECK_VERSION(3, 2, 0) || wxCHECK_VERSION(3, 3, 0)
#error "gtkwindows::HoldFrameExtents blocks wxTopLevelWindowGTK's handler of the frame extents, found as wx 3.2 connects it; check it against this wx version (tests/app/gtkwindows_wmtest.cpp) before allowing the version here"
#endif
guint BlockOrUnblock(GtkWindow* topLevel, const void* wxWindow, bool block)
{
    const guint signal = g_signal_lookup("property-notify-event", GTK_TYPE_WIDGET);
    const auto match = GSignalMatchType(G_SIGNAL_MATCH_ID | G_SIGNAL_MATCH_DATA);
    gpointer data = const_cast<void*>(wxWindow);
    return block ? g_signal_handlers_block_matched(topLevel, match, signal, 0, nullptr, nullptr, data)
                 : g_signal_handlers_unblock_matched(topLevel, match, signal, 0, nullptr, nullptr, data);
}

// Emits the widget's property change of its frame extents, as the display
// tells one: its handlers read the extents the desktop has told.
void TellExtentsChanged(GtkWidget* widget, GdkWindow* desktopWindow)
{
    GdkEvent* event = gdk_event_new(GDK_PROPERTY_NOTIFY);
    event->property.window = GDK_WINDOW(g_object_ref(desktopWindow));
    event->property.send_event = TRUE;
    event->property.atom = gdk_atom_intern_static_string("_NET_FRAME_EXTENTS");
    event->property.time = GDK_CURRENT_TIME;
    event->property.state = GDK_PROPERTY_NEW_VALUE;
    gboolean handled = FALSE;
    g_signal_emit_by_name(widget, "property-notify-event", event, &handled);
    gdk_event_free(event);
}

// Runs before any handler of a widget's map or property change: a held
// window shown, that the desktop has mapped since it was shown, in a frame
// it has told, gives wx its extents again, from this change on. Extents
// told before that map may still be those of the frame the desktop is
// about to take away (a window hidden and shown again at once, the desktop
// behind), and a map before a frame is told is one the desktop has yet to
// frame. The toolkit's own record of a top-level window's map changes as
// the program shows it, not as the desktop maps it: hence the map event.
gboolean EndHoldOnceFramedAgain(GSignalInvocationHint* hint, guint count, const GValue* values, gpointer)
{
    GObject* object =
        count > 0 && G_VALUE_HOLDS_OBJECT(&values[0]) ? static_cast<GObject*>(g_value_get_object(&values[0])) : nullptr;
    const void* held = object ? g_object_get_data(object, kExtentsHeld) : nullptr;
    if (!held || !GTK_IS_WINDOW(object) || !gtk_widget_get_visible(GTK_WIDGET(object)))
        return TRUE;
    static const guint map = g_signal_lookup("map-event", GTK_TYPE_WIDGET);
    if (hint->signal_id == map)
        g_object_set_data(object, kMappedSinceShown, GINT_TO_POINTER(1));
    GdkWindow* desktopWindow = gtk_widget_get_window(GTK_WIDGET(object));
    if (!g_object_get_data(object, kMappedSinceShown) || !desktopWindow || NoFrameTold(desktopWindow))
        return TRUE;
    BlockOrUnblock(GTK_WINDOW(object), held, false);
    g_object_set_data(object, kExtentsHeld, nullptr);
    g_object_set_data(object, kMappedSinceShown, nullptr);
    // The desktop told this frame while the extents were held (before the
    // map): wx reads them now, as it reads them at a change (a window whose
    // first frame was held, hidden before its first map, has no other).
    if (hint->signal_id == map)
        TellExtentsChanged(GTK_WIDGET(object), desktopWindow);
    return TRUE;
}

}  // namespace

namespace gtkwindows {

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

bool FramePending(const wxWindow* window)
{
    return NoFrameTold(DesktopWindowOf(window));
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

bool AreaWithinUntoldFrame(const wxWindow* window, wxPoint& offset)
{
#ifdef GDK_WINDOWING_X11
    GdkWindow* desktopWindow = DesktopWindowOf(window);
    if (!desktopWindow || !GDK_IS_X11_WINDOW(desktopWindow) || !gdk_window_is_visible(desktopWindow) ||
        gdk_x11_screen_supports_net_wm_hint(gdk_window_get_screen(desktopWindow),
                                            gdk_atom_intern_static_string("_NET_FRAME_EXTENTS")))
        return false;
    offset = AreaOffsetInFrame(desktopWindow);
    return offset != wxPoint(0, 0);
#else
    (void)window;
    (void)offset;
    return false;
#endif
}

bool HoldFrameExtents(wxTopLevelWindow* window)
{
    GtkWindow* topLevel = TopLevelOf(window);
    if (!topLevel)
        return false;
    static const bool watching = [] {
        for (const char* signal : {"property-notify-event", "map-event"})
            g_signal_add_emission_hook(g_signal_lookup(signal, GTK_TYPE_WIDGET), 0, EndHoldOnceFramedAgain, nullptr,
                                       nullptr);
        return true;
    }();
    (void)watching;
    // Blocked once, unblocked once: the window knows whether it holds them.
    // Hidden again while held, it waits for a map after its next show.
    g_object_set_data(G_OBJECT(topLevel), kMappedSinceShown, nullptr);
    if (g_object_get_data(G_OBJECT(topLevel), kExtentsHeld))
        return true;
    const wxTopLevelWindowGTK* const wxWindow = window;
    if (BlockOrUnblock(topLevel, wxWindow, true) == 0)
        return false;
    g_object_set_data(G_OBJECT(topLevel), kExtentsHeld, const_cast<wxTopLevelWindowGTK*>(wxWindow));
    return true;
}

bool FrameExtentsHeld(const wxTopLevelWindow* window)
{
    GtkWindow* topLevel = TopLevelOf(window);
    return topLevel && g_object_get_data(G_OBJECT(topLevel), kExtentsHeld) != nullptr;
}

}  // namespace gtkwindows
