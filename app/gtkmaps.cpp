#include "app/gtkmaps.h"

#include "app/gtkframefollow.h"
#include "app/gtkhandles.h"

#include <wx/toplevel.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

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

}  // namespace

namespace gtkwindows {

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

bool AfterNextFrame(const wxWindow* window, std::function<void()> done)
{
    return gtkframefollow::AfterEachFrame(window, [done = std::move(done)] {
        if (done)
            done();
        return false;
    });
}

bool ShowPutOff(wxTopLevelWindow* window)
{
    GtkWidget* widget = WidgetOf(window);
    if (!widget || !window->IsShown() || gtk_widget_get_visible(widget))
        return false;
    gtk_widget_show(widget);
    return true;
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

}  // namespace gtkwindows
