#include "app/gtkframes.h"

#include "app/gtkhandles.h"

#include <wx/toplevel.h>

#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

namespace {

// Set on a top-level window whose frame extents wx does not take in for now.
const char* const kExtentsHeld = "tolvenmark-extents-held";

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
#ifdef GDK_WINDOWING_X11
    GdkWindow* desktopWindow = DesktopWindowOf(window);
    if (!desktopWindow || !GDK_IS_X11_WINDOW(desktopWindow) ||
        !gdk_x11_screen_supports_net_wm_hint(gdk_window_get_screen(desktopWindow),
                                             gdk_atom_intern_static_string("_NET_FRAME_EXTENTS")))
        return false;
    // The toolkit tells the frame by the extents the desktop told: with
    // none told (or all cleared), the frame starts where the window's own
    // area does, never so in a frame with a title bar.
    GdkRectangle frame{};
    gdk_window_get_frame_extents(desktopWindow, &frame);
    gint x = 0, y = 0;
    gdk_window_get_origin(desktopWindow, &x, &y);
    return frame.x == x && frame.y == y;
#else
    (void)window;
    return false;
#endif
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

void TakeFrameExtents(wxTopLevelWindow* window, bool take)
{
    GtkWindow* topLevel = TopLevelOf(window);
    if (!topLevel)
        return;
    // Blocked once, unblocked once: the window knows whether it holds them.
    const bool held = g_object_get_data(G_OBJECT(topLevel), kExtentsHeld) != nullptr;
    if (held != take)
        return;
    // wx follows the extents through its top-level window's handler of the
    // widget's property changes, given the wx window itself.
    const guint signal = g_signal_lookup("property-notify-event", GTK_TYPE_WIDGET);
    const auto match = GSignalMatchType(G_SIGNAL_MATCH_ID | G_SIGNAL_MATCH_DATA);
    wxTopLevelWindowGTK* const data = window;
    if (take) {
        g_signal_handlers_unblock_matched(topLevel, match, signal, 0, nullptr, nullptr, data);
        g_object_set_data(G_OBJECT(topLevel), kExtentsHeld, nullptr);
    } else if (g_signal_handlers_block_matched(topLevel, match, signal, 0, nullptr, nullptr, data) > 0) {
        g_object_set_data(G_OBJECT(topLevel), kExtentsHeld, GINT_TO_POINTER(1));
    }
}

}  // namespace gtkwindows
