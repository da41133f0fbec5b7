#include "app/gtkwindows.h"

#include <wx/toplevel.h>
#include <wx/window.h>

#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

#include <algorithm>
#include <utility>
#include <vector>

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

// One wait for the end of a frame: the call and the signal handler that
// makes it; freed with the handler.
struct FrameWait {
    std::function<void()> done;
    gulong handler = 0;
};

void FrameWaitEnded(GdkFrameClock* clock, gpointer data)
{
    auto* wait = static_cast<FrameWait*>(data);
    std::function<void()> done = std::move(wait->done);
    // Frees the wait.
    g_signal_handler_disconnect(clock, wait->handler);
    if (done)
        done();
}

void FreeFrameWait(gpointer data, GClosure*)
{
    delete static_cast<FrameWait*>(data);
}

// The one wait for a window's next map: the calls to make, each with its
// requester, the signal handler that makes them and the window it waits on;
// freed with the handler. The window knows its pending wait (kMapWait), so
// that a later request joins it rather than adding a handler.
struct MapWait {
    std::vector<std::pair<const void*, std::function<void()>>> calls;
    gulong handler = 0;
    GtkWidget* widget = nullptr;
};

const char* const kMapWait = "tolvenmark-map-wait";

// Set on a top-level window whose frame extents wx does not take in for now.
const char* const kExtentsHeld = "tolvenmark-extents-held";

gboolean MapWaitEnded(GtkWidget* widget, GdkEvent*, gpointer data)
{
    auto* wait = static_cast<MapWait*>(data);
    const auto calls = std::move(wait->calls);
    // Ends the wait (it is freed once the signal is through): a call that
    // asks for the next map again waits anew.
    g_object_set_data(G_OBJECT(widget), kMapWait, nullptr);
    g_signal_handler_disconnect(widget, wait->handler);
    for (const auto& call : calls)
        if (call.second)
            call.second();
    return FALSE;
}

void FreeMapWait(gpointer data, GClosure*)
{
    auto* wait = static_cast<MapWait*>(data);
    // Freed as it ends or as the window goes: no longer the window's pending
    // wait.
    if (g_object_get_data(G_OBJECT(wait->widget), kMapWait) == wait)
        g_object_set_data(G_OBJECT(wait->widget), kMapWait, nullptr);
    delete wait;
}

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

bool AfterNextMap(wxTopLevelWindow* window, const void* requester, std::function<void()> done)
{
    GtkWindow* topLevel = TopLevelOf(window);
    if (!topLevel)
        return false;
    auto* wait = static_cast<MapWait*>(g_object_get_data(G_OBJECT(topLevel), kMapWait));
    if (!wait) {
        wait = new MapWait{{}, 0, GTK_WIDGET(topLevel)};
        wait->handler = g_signal_connect_data(topLevel, "map-event", G_CALLBACK(MapWaitEnded), wait, FreeMapWait,
                                              GConnectFlags(0));
        g_object_set_data(G_OBJECT(topLevel), kMapWait, wait);
    }
    const auto same = std::find_if(wait->calls.begin(), wait->calls.end(),
                                   [requester](const auto& call) { return call.first == requester; });
    if (same != wait->calls.end())
        same->second = std::move(done);
    else
        wait->calls.emplace_back(requester, std::move(done));
    return true;
}

bool SizeSetByProgram(const wxTopLevelWindow* window)
{
    // wx takes the client size from GTK's allocation once GTK has given the
    // window a size; a size the program sets is wx's own record until then.
    return window && window->GetHandle() && !window->m_useCachedClientSize;
}

bool LaidOutAtDisplaysSize(const wxWindow* window)
{
    // GDK takes a managed window's size from the display's configure events
    // alone; GTK lays the window out at it in a later phase of its loop.
    GtkWindow* topLevel = TopLevelOf(window);
    GdkWindow* desktopWindow = topLevel ? gtk_widget_get_window(GTK_WIDGET(topLevel)) : nullptr;
    if (!desktopWindow)
        return false;
    GtkAllocation allocation{};
    gtk_widget_get_allocation(GTK_WIDGET(topLevel), &allocation);
    return allocation.width == gdk_window_get_width(desktopWindow) &&
           allocation.height == gdk_window_get_height(desktopWindow);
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

void Raise(wxWindow* window)
{
    if (GdkWindow* desktopWindow = DesktopWindowOf(window))
        gdk_window_raise(desktopWindow);
}

void FocusOnceActive(wxWindow* control)
{
    GtkWidget* widget = WidgetOf(control);
    GtkWindow* topLevel = TopLevelOf(control ? wxGetTopLevelParent(control) : nullptr);
    if (!widget || !topLevel || !gtk_widget_get_can_focus(widget))
        return;
    gtk_window_set_focus(topLevel, widget);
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

bool IsVisible(const wxWindow* window)
{
    GtkWidget* widget = WidgetOf(window);
    return widget && gtk_widget_get_visible(widget);
}

bool PlacedRect(const wxWindow* window, wxRect& onScreen)
{
    GtkWidget* widget = WidgetOf(window);
    if (!widget || !gtk_widget_get_mapped(widget))
        return false;
    GtkWidget* topLevel = gtk_widget_get_toplevel(widget);
    GdkWindow* desktopWindow = topLevel ? gtk_widget_get_window(topLevel) : nullptr;
    if (!desktopWindow || !gdk_window_is_viewable(desktopWindow) ||
        (gdk_window_get_state(desktopWindow) & GDK_WINDOW_STATE_WITHDRAWN))
        return false;
    int x = 0;
    int y = 0;
    if (widget != topLevel && !gtk_widget_translate_coordinates(widget, topLevel, 0, 0, &x, &y))
        return false;
    int originX = 0;
    int originY = 0;
    gdk_window_get_origin(desktopWindow, &originX, &originY);
    GtkAllocation allocation{};
    gtk_widget_get_allocation(widget, &allocation);
    onScreen = wxRect(originX + x, originY + y, allocation.width, allocation.height);
    return true;
}

bool AfterNextFrame(const wxWindow* window, std::function<void()> done)
{
    GtkWidget* widget = WidgetOf(window);
    GtkWidget* topLevel = widget ? gtk_widget_get_toplevel(widget) : nullptr;
    GdkFrameClock* clock = topLevel ? gtk_widget_get_frame_clock(topLevel) : nullptr;
    if (!clock)
        return false;
    auto* wait = new FrameWait{std::move(done)};
    wait->handler = g_signal_connect_data(clock, "after-paint", G_CALLBACK(FrameWaitEnded), wait, FreeFrameWait,
                                          GConnectFlags(0));
    gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_AFTER_PAINT);
    return true;
}

namespace {

struct EntryFollower {
    std::function<void(long, long)> deleting;
    std::function<void()> changed;
};

void EntryDeleting(GtkEditable* editable, gint from, gint to, gpointer data)
{
    if (to < 0)
        to = gtk_entry_get_text_length(GTK_ENTRY(editable));
    static_cast<EntryFollower*>(data)->deleting(from, to);
}

void EntryChanged(GtkEditable*, gpointer data)
{
    static_cast<EntryFollower*>(data)->changed();
}

void FreeEntryFollower(gpointer data, GClosure*)
{
    delete static_cast<EntryFollower*>(data);
}

}  // namespace

bool FollowEntryText(wxWindow* window, std::function<void(long from, long to)> deleting,
                     std::function<void()> changed)
{
    GtkWidget* widget = WidgetOf(window);
    if (widget && GTK_IS_BIN(widget) && !GTK_IS_ENTRY(widget))
        widget = gtk_bin_get_child(GTK_BIN(widget));  // a combo box's entry
    if (!widget || !GTK_IS_ENTRY(widget))
        return false;
    // One follower for both handlers, freed with the second; both go with
    // the widget.
    auto* follower = new EntryFollower{std::move(deleting), std::move(changed)};
    g_signal_connect(widget, "delete-text", G_CALLBACK(EntryDeleting), follower);
    g_signal_connect_data(widget, "changed", G_CALLBACK(EntryChanged), follower, FreeEntryFollower,
                          G_CONNECT_AFTER);
    return true;
}

unsigned int KeyvalToUnicode(unsigned int keyval)
{
    return gdk_keyval_to_unicode(keyval);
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
