#include "app/gtkstacking.h"

#include "app/gtkhandles.h"

#include <gdk/gdkx.h>

namespace {

// The desktop's own frame around the top-level desktop window where it is
// one it stacks without being asked (an override-redirect child of the
// root, as i3 makes them); 0 where the window stands in no frame, or in
// one the desktop manages as any window (openbox).
Window OwnStackedFrameOf(GdkWindow* desktopWindow)
{
    if (!GDK_IS_X11_WINDOW(desktopWindow))
        return 0;
    Display* display = GDK_WINDOW_XDISPLAY(desktopWindow);
    GdkDisplay* gdkDisplay = gdk_window_get_display(desktopWindow);
    gdk_x11_display_error_trap_push(gdkDisplay);
    Window child = GDK_WINDOW_XID(desktopWindow);
    Window frame = 0;
    for (;;) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, child, &root, &parent, &children, &count))
            break;
        if (children)
            XFree(children);
        if (parent == root || parent == 0) {
            frame = child == GDK_WINDOW_XID(desktopWindow) ? 0 : child;
            break;
        }
        child = parent;
    }
    XWindowAttributes attributes{};
    if (frame && (!XGetWindowAttributes(display, frame, &attributes) || !attributes.override_redirect))
        frame = 0;
    gdk_x11_display_error_trap_pop_ignored(gdkDisplay);
    return frame;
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

void Raise(wxWindow* window)
{
    GdkWindow* desktopWindow = DesktopWindowOf(window);
    if (!desktopWindow)
        return;
    gdk_window_raise(desktopWindow);
    // A desktop that frames its windows in windows it stacks itself may
    // take no such request: i3 keeps its own order of the windows that
    // float, where one shown without the keyboard goes below the others
    // and only the one it gives the keyboard comes on top. Its frame is
    // raised then, as the request asks (it stays so until the desktop
    // restacks its windows once more).
    if (const Window frame = OwnStackedFrameOf(desktopWindow)) {
        GdkDisplay* display = gdk_window_get_display(desktopWindow);
        gdk_x11_display_error_trap_push(display);
        XRaiseWindow(GDK_WINDOW_XDISPLAY(desktopWindow), frame);
        gdk_x11_display_error_trap_pop_ignored(display);
    }
}

void SetUtilityTypeHint(wxWindow* window, bool utility)
{
    if (GtkWindow* topLevel = TopLevelOf(window))
        gtk_window_set_type_hint(topLevel, utility ? GDK_WINDOW_TYPE_HINT_UTILITY : GDK_WINDOW_TYPE_HINT_NORMAL);
}

void SetUrgent(wxWindow* window, bool urgent)
{
    if (GtkWindow* topLevel = TopLevelOf(window))
        gtk_window_set_urgency_hint(topLevel, urgent);
}

}  // namespace gtkwindows
