#include "app/gtkmonitors.h"

#include <gtk/gtk.h>

#include <utility>

namespace {

void MonitorsChanged(GdkScreen*, gpointer data)
{
    (*static_cast<std::function<void()>*>(data))();
}

void ForgetCall(gpointer data, GClosure*)
{
    delete static_cast<std::function<void()>*>(data);
}

}  // namespace

namespace gtkmonitors {

bool WhenMonitorsChange(std::function<void()> changed)
{
    GdkScreen* screen = gdk_screen_get_default();
    if (!screen)
        return false;
    // Freed with the handler (with the screen, as the program ends).
    g_signal_connect_data(screen, "monitors-changed", G_CALLBACK(MonitorsChanged),
                          new std::function<void()>(std::move(changed)), ForgetCall, GConnectFlags(0));
    return true;
}

}  // namespace gtkmonitors
