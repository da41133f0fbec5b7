#include "app/gtkframefollow.h"

#include <wx/window.h>

#include <gtk/gtk.h>

namespace gtkframefollow {
namespace {

struct Follow {
    std::function<bool()> each;
    gulong handler = 0;
};

// The frame clock emits "after-paint" at the end of every frame it runs,
// whichever of its phases were asked for.
void FrameDone(GdkFrameClock* clock, gpointer data)
{
    auto* follow = static_cast<Follow*>(data);
    if (!follow->each || !follow->each())
        g_signal_handler_disconnect(clock, follow->handler);  // frees the follow
}

void FreeFollow(gpointer data, GClosure*)
{
    delete static_cast<Follow*>(data);
}

}  // namespace

bool AfterEachFrame(const wxWindow* window, std::function<bool()> each)
{
    GtkWidget* widget = window ? window->GetHandle() : nullptr;
    GtkWidget* topLevel = widget ? gtk_widget_get_toplevel(widget) : nullptr;
    GdkFrameClock* clock = topLevel ? gtk_widget_get_frame_clock(topLevel) : nullptr;
    if (!clock)
        return false;
    auto* follow = new Follow{std::move(each)};
    follow->handler =
        g_signal_connect_data(clock, "after-paint", G_CALLBACK(FrameDone), follow, FreeFollow, GConnectFlags(0));
    gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_AFTER_PAINT);
    return true;
}

}  // namespace gtkframefollow
