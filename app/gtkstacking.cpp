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

// Whether the desktop keeps the window among those that float above the
// tiled ones: i3 marks each client it floats so (its I3_FLOATING_WINDOW
// property). A tiled window's frame raised by hand would stand above the
// floating windows, which i3 keeps above every tiled one: the program's
// satellite windows and boxes would go under the main window.
bool FloatsOnTilingDesktop(Display* display, Window client)
{
    const Atom floating = XInternAtom(display, "I3_FLOATING_WINDOW", True);
    if (floating == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* value = nullptr;
    const bool marked = XGetWindowProperty(display, client, floating, 0, 1, False, AnyPropertyType, &type, &format,
                                           &count, &after, &value) == Success &&
                        type != None && count > 0;
    if (value)
        XFree(value);
    return marked;
}

// The window on top of the modal run that holds `held`, presented: see
// PresentTopOfModalRun.
bool PresentTopOfRunHolding(GtkWindow* held)
{
    if (!held)
        return false;
    // The toolkit's input hold: each modal window shown takes the grab of
    // its window group above the one it stands on, the innermost last.
    GtkWidget* grab = gtk_window_group_get_current_grab(gtk_window_get_group(held));
    GtkWidget* top = grab ? gtk_widget_get_toplevel(grab) : nullptr;
    // A hold that is no window's has nothing to bring up: a box's hold of
    // the program's other windows (through a widget of their group), a
    // menu's pop-up.
    if (!top || !GTK_IS_WINDOW(top) || top == GTK_WIDGET(held) ||
        gtk_window_get_window_type(GTK_WINDOW(top)) != GTK_WINDOW_TOPLEVEL || !gtk_widget_get_mapped(top))
        return false;
    gtk_window_present(GTK_WINDOW(top));
    return true;
}

bool (*presentWhile)() = nullptr;

// Each top-level window the desktop gives the keyboard: where a modal run
// holds it, the run's top takes it in its place. Told before the window's
// own handlers, whatever they do with the event; a hook kept for good.
gboolean OnFocusIn(GSignalInvocationHint*, guint count, const GValue* values, gpointer)
{
    if (count == 0 || !G_VALUE_HOLDS_OBJECT(&values[0]))
        return TRUE;
    auto* instance = static_cast<GObject*>(g_value_get_object(&values[0]));
    if (!instance || !GTK_IS_WINDOW(instance) ||
        gtk_window_get_window_type(GTK_WINDOW(instance)) != GTK_WINDOW_TOPLEVEL)
        return TRUE;
    if (!presentWhile || presentWhile())
        PresentTopOfRunHolding(GTK_WINDOW(instance));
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

void Raise(wxWindow* window)
{
    GdkWindow* desktopWindow = DesktopWindowOf(window);
    if (!desktopWindow)
        return;
    const Window frame = OwnStackedFrameOf(desktopWindow);
    bool floats = false;
    if (frame) {
        GdkDisplay* display = gdk_window_get_display(desktopWindow);
        gdk_x11_display_error_trap_push(display);
        floats = FloatsOnTilingDesktop(GDK_WINDOW_XDISPLAY(desktopWindow), GDK_WINDOW_XID(desktopWindow));
        gdk_x11_display_error_trap_pop_ignored(display);
    }
    // A window the desktop tiles has no place above others to come to: i3
    // takes the request for one to be activated, and gives the window the
    // keyboard (or marks it so while the keys stay where they were).
    if (frame && !floats)
        return;
    gdk_window_raise(desktopWindow);
    // A desktop that frames its windows in windows it stacks itself may
    // take no such request: i3 keeps its own order of the windows that
    // float, where one shown without the keyboard goes below the others
    // and only the one it gives the keyboard comes on top. The frame of a
    // window it floats is raised then, as the request asks (it stays so
    // until the desktop restacks its windows once more). A tiled window's
    // frame stays where the desktop has it (above): below every floating
    // window, where it belongs whatever the program asks.
    if (frame) {
        GdkDisplay* display = gdk_window_get_display(desktopWindow);
        gdk_x11_display_error_trap_push(display);
        XRaiseWindow(GDK_WINDOW_XDISPLAY(desktopWindow), frame);
        gdk_x11_display_error_trap_pop_ignored(display);
    }
}

bool PresentTopOfModalRun(wxWindow* window)
{
    return PresentTopOfRunHolding(TopLevelOf(window));
}

void PresentTopOfModalRunOnActivation(bool (*applies)())
{
    presentWhile = applies;
    static gulong hook = 0;
    if (hook)
        return;
    // The toolkit's class made now keeps its signals for the program's life.
    g_type_class_ref(GTK_TYPE_WINDOW);
    hook = g_signal_add_emission_hook(g_signal_lookup("focus-in-event", GTK_TYPE_WIDGET), 0, OnFocusIn, nullptr,
                                      nullptr);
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
