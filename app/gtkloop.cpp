#include "app/gtkloop.h"

#include <glib.h>

namespace gtkwindows {
namespace {

struct Call {
    void (*call)();
};

gboolean CallOnce(gpointer data)
{
    static_cast<Call*>(data)->call();
    return G_SOURCE_REMOVE;
}

void Forget(gpointer data)
{
    delete static_cast<Call*>(data);
}

}  // namespace

void AtNextDispatch(void (*call)())
{
    // Above the display's events and every source wx adds: the loop runs
    // it before any of them.
    g_idle_add_full(G_PRIORITY_HIGH, CallOnce, new Call{call}, Forget);
}

}  // namespace gtkwindows
