#include "app/gtkkeyboard.h"

#include "app/gtkhandles.h"

#include <wx/toplevel.h>

#include <gdk/gdkx.h>
#include <X11/Xatom.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// A control's widget and every widget inside it: wx wraps some controls (a
// check box with its box on the right) in a container of its own.
void NoFocusOnClick(GtkWidget* widget)
{
    gtk_widget_set_focus_on_click(widget, FALSE);
    if (GTK_IS_CONTAINER(widget)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* child = children; child; child = child->next)
            NoFocusOnClick(GTK_WIDGET(child->data));
        g_list_free(children);
    }
}

}  // namespace

namespace gtkwindows {

void AcceptKeyboard(wxWindow* window, bool accept)
{
    if (GtkWindow* topLevel = TopLevelOf(window))
        gtk_window_set_accept_focus(topLevel, accept);
}

namespace {

// The desktop window the desktop shows active (its _NET_ACTIVE_WINDOW on
// the root), 0 where it tells none.
Window DesktopShowsActive(GdkDisplay* display)
{
    if (!display || !GDK_IS_X11_DISPLAY(display))
        return 0;
    Display* x = GDK_DISPLAY_XDISPLAY(display);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window active = 0;
    gdk_x11_display_error_trap_push(display);
    if (XGetWindowProperty(x, DefaultRootWindow(x), gdk_x11_get_xatom_by_name_for_display(display, "_NET_ACTIVE_WINDOW"),
                           0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data && type == XA_WINDOW && format == 32 && count == 1)
        active = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    gdk_x11_display_error_trap_pop_ignored(display);
    return active;
}

}  // namespace

void TakeKeyboard(wxWindow* window, unsigned int time)
{
    GtkWindow* topLevel = TopLevelOf(window);
    if (!topLevel)
        return;
    gtk_window_present_with_time(topLevel, time ? time : gtk_get_current_event_time());
    // A desktop that already shows the window active (it made it so while
    // the window took no keyboard: i3) takes that request for done, and the
    // keyboard would stay elsewhere: the window takes it itself.
    GdkWindow* own = gtk_widget_get_window(GTK_WIDGET(topLevel));
    if (!own || !GDK_IS_X11_WINDOW(own) || gtk_window_has_toplevel_focus(topLevel))
        return;
    GdkDisplay* display = gdk_window_get_display(own);
    if (DesktopShowsActive(display) != GDK_WINDOW_XID(own))
        return;
    gdk_x11_display_error_trap_push(display);
    XSetInputFocus(GDK_WINDOW_XDISPLAY(own), GDK_WINDOW_XID(own), RevertToParent, gdk_x11_get_server_time(own));
    gdk_x11_display_error_trap_pop_ignored(display);
}

bool AcceptsKeyboard(const wxWindow* window)
{
    GtkWindow* topLevel = TopLevelOf(window);
    return topLevel && gtk_window_get_accept_focus(topLevel);
}

void KeepFocusOnClick(wxWindow* control)
{
    if (GtkWidget* widget = WidgetOf(control))
        NoFocusOnClick(widget);
}

void FocusOnceActive(wxWindow* control)
{
    GtkWidget* widget = WidgetOf(control);
    GtkWindow* topLevel = TopLevelOf(control ? wxGetTopLevelParent(control) : nullptr);
    if (!widget || !topLevel || !gtk_widget_get_can_focus(widget))
        return;
    gtk_window_set_focus(topLevel, widget);
}

unsigned int DisplayTimeNow(const wxWindow* window)
{
    GdkWindow* desktopWindow = DesktopWindowOf(window ? wxGetTopLevelParent(const_cast<wxWindow*>(window)) : nullptr);
    if (!desktopWindow || !GDK_IS_X11_WINDOW(desktopWindow))
        return 0;
    return gdk_x11_get_server_time(desktopWindow);
}

namespace {

// The windows that no other window's modal run holds, in a group of their
// own: the toolkit's grab (a modal dialog's run) takes the input of the
// windows of its group alone.
GtkWindowGroup* OutsideGroup()
{
    static GtkWindowGroup* group = gtk_window_group_new();
    return group;
}

// A hold of the program's input by a window: the toolkit's grab in the
// window's own group and, where that is not the group of the program's
// other windows, a grab there too, by a widget that passes the user's keys
// and presses on to the window as the grab would have.
struct Hold {
    std::function<void()> clickedElsewhere;
    GtkWidget* window = nullptr;
    GtkWidget* others = nullptr;  // the grab over the other group (null: none needed)
    gulong pressWatch = 0;
};

std::map<GtkWidget*, Hold*>& Holds()
{
    static std::map<GtkWidget*, Hold*> holds;
    return holds;
}

gboolean OnHeldClick(GtkWidget* widget, GdkEventButton* event, gpointer data)
{
    GdkWindow* own = gtk_widget_get_window(widget);
    GdkWindow* at = event && event->window ? gdk_window_get_toplevel(event->window) : nullptr;
    const auto* hold = static_cast<const Hold*>(data);
    if (event && event->type == GDK_BUTTON_PRESS && own && at && at != own && hold->clickedElsewhere) {
        // The desktop acted on the press before it let it through to us.
        hold->clickedElsewhere();
    }
    return FALSE;
}

// What reaches the grab over the other group goes on to the holding window,
// as it would under a grab of that window in the one group.
gboolean OnOthersInput(GtkWidget*, GdkEvent* event, gpointer data)
{
    const auto* hold = static_cast<const Hold*>(data);
    switch (event->type) {
    case GDK_KEY_PRESS:
    case GDK_KEY_RELEASE:
    case GDK_BUTTON_PRESS:
    case GDK_2BUTTON_PRESS:
    case GDK_3BUTTON_PRESS:
    case GDK_BUTTON_RELEASE:
        gtk_propagate_event(hold->window, event);
        break;
    default:
        break;
    }
    // The rest (the pointer's moves, scrolling) reaches none of the held windows.
    return TRUE;
}

void Release(Hold* hold)
{
    if (hold->pressWatch)
        g_signal_handler_disconnect(hold->window, hold->pressWatch);
    gtk_grab_remove(hold->window);
    if (hold->others) {
        gtk_grab_remove(hold->others);
        gtk_widget_destroy(hold->others);
    }
    delete hold;
}

}  // namespace

void KeepOutsideModalRuns(wxWindow* window)
{
    GtkWindow* topLevel = TopLevelOf(window);
    if (topLevel && gtk_window_get_group(topLevel) != OutsideGroup())
        gtk_window_group_add_window(OutsideGroup(), topLevel);
}

void HoldInput(wxWindow* window, bool hold, std::function<void()> clickedElsewhere)
{
    GtkWidget* widget = window ? window->GetHandle() : nullptr;
    if (!widget)
        return;
    auto& holds = Holds();
    if (auto found = holds.find(widget); found != holds.end()) {
        Release(found->second);
        holds.erase(found);
    }
    if (!hold)
        return;
    auto* held = new Hold{std::move(clickedElsewhere), widget, nullptr, 0};
    holds[widget] = held;
    gtk_grab_add(widget);
    if (GTK_IS_WINDOW(widget) && gtk_window_get_group(GTK_WINDOW(widget)) != gtk_window_get_group(nullptr)) {
        held->others = gtk_invisible_new();
        for (const char* signal : {"key-press-event", "key-release-event", "button-press-event",
                                   "button-release-event", "motion-notify-event", "scroll-event"})
            g_signal_connect(held->others, signal, G_CALLBACK(OnOthersInput), held);
        gtk_grab_add(held->others);
    }
    held->pressWatch = g_signal_connect(widget, "button-press-event", G_CALLBACK(OnHeldClick), held);
}

namespace {

GdkEventType CurrentEventType()
{
    GdkEvent* current = gtk_get_current_event();
    if (!current)
        return GDK_NOTHING;
    const GdkEventType type = current->type;
    gdk_event_free(current);
    return type;
}

}  // namespace

bool HandlingKey()
{
    const GdkEventType type = CurrentEventType();
    return type == GDK_KEY_PRESS || type == GDK_KEY_RELEASE;
}


namespace {

void (*keyboardTaken)(KeyboardTaker) = nullptr;
// The program's desktop windows last given the keyboard by the desktop's
// key (true) or by its plain focus change (false); each one leaves as its
// desktop window goes (another may come at its address).
std::map<GdkWindow*, bool>& CameByKey()
{
    static std::map<GdkWindow*, bool> cameByKey;
    return cameByKey;
}

void ForgetCameByKey(gpointer, GObject* gone)
{
    CameByKey().erase(reinterpret_cast<GdkWindow*>(gone));
}

void NoteCameByKey(GdkWindow* window, bool byKey)
{
    auto& cameByKey = CameByKey();
    const auto [entry, added] = cameByKey.emplace(window, byKey);
    if (added)
        g_object_weak_ref(G_OBJECT(window), ForgetCameByKey, nullptr);
    else
        entry->second = byKey;
}

GdkWindow* ProgramWindowOf(Window xid)
{
    GdkDisplay* display = gdk_display_get_default();
    if (!display || !GDK_IS_X11_DISPLAY(display))
        return nullptr;
    return gdk_x11_window_lookup_for_display(display, xid);
}

// Reads the desktop's focus changes before the toolkit does: the toolkit
// tells neither whether the keyboard was grabbed as a window lost it nor
// whether a window got it under a grab.
std::vector<void (*)(wxWindow*)>& ActivationWatches()
{
    static std::vector<void (*)(wxWindow*)> watches;
    return watches;
}
// Tells each watch while the window still takes no keyboard: one that
// takes the activation for the user's turn lets it take the keyboard.
void DesktopActivated(wxWindow* window)
{
    for (auto* watch : ActivationWatches())
        if (!AcceptsKeyboard(window))
            watch(window);
}
wxWindow* ProgramTopLevelOf(Window xid);

GdkFilterReturn OnDesktopEvent(GdkXEvent* raw, GdkEvent*, gpointer)
{
    const auto* event = static_cast<XEvent*>(raw);
    if (event->type == ClientMessage && !ActivationWatches().empty()) {
        // The desktop gives a window that takes no keyboard (its input
        // hint) the keyboard the only way it may: it asks the window to
        // take it (the toolkit then does nothing).
        GdkDisplay* display = gdk_display_get_default();
        const XClientMessageEvent& message = event->xclient;
        if (display && GDK_IS_X11_DISPLAY(display) && message.format == 32 &&
            message.message_type == gdk_x11_get_xatom_by_name_for_display(display, "WM_PROTOCOLS") &&
            static_cast<Atom>(message.data.l[0]) == gdk_x11_get_xatom_by_name_for_display(display, "WM_TAKE_FOCUS"))
            if (wxWindow* window = ProgramTopLevelOf(message.window); window && !AcceptsKeyboard(window))
                DesktopActivated(window);
        return GDK_FILTER_CONTINUE;
    }
    if (event->type != FocusIn && event->type != FocusOut)
        return GDK_FILTER_CONTINUE;
    const XFocusChangeEvent& focus = event->xfocus;
    if (focus.detail == NotifyPointer || focus.detail == NotifyPointerRoot || focus.detail == NotifyDetailNone)
        return GDK_FILTER_CONTINUE;
    GdkWindow* window = ProgramWindowOf(focus.window);
    if (!window)
        return GDK_FILTER_CONTINUE;
    if (focus.type == FocusOut && focus.mode == NotifyGrab && focus.detail != NotifyInferior) {
        // A grab took the keyboard from the window: the program's own (its
        // window then gets the keyboard under it, below) or the desktop's.
        if (keyboardTaken)
            keyboardTaken(KeyboardTaker::Desktop);
    } else if (focus.type == FocusIn && focus.mode == NotifyGrab) {
        if (keyboardTaken)
            keyboardTaken(KeyboardTaker::Program);
    } else if (focus.type == FocusIn && focus.detail != NotifyInferior) {
        NoteCameByKey(gdk_window_get_toplevel(window),
                      focus.mode == NotifyWhileGrabbed || focus.mode == NotifyUngrab);
    }
    return GDK_FILTER_CONTINUE;
}

}  // namespace

namespace {

// The program's top-level window whose desktop window is `xid` (null: none).
wxWindow* ProgramTopLevelOf(Window xid)
{
    GdkWindow* window = ProgramWindowOf(xid);
    if (!window)
        return nullptr;
    for (wxWindow* top : wxTopLevelWindows)
        if (DesktopWindowOf(top) == window)
            return top;
    return nullptr;
}

// The desktop's word of the window it shows active, which it may say of a
// window of the program that it gave no keyboard (one that takes none).
// A window that takes the keyboard comes as the toolkit's activation.
GdkFilterReturn OnRootEvent(GdkXEvent* raw, GdkEvent*, gpointer)
{
    const auto* event = static_cast<XEvent*>(raw);
    if (event->type != PropertyNotify || ActivationWatches().empty())
        return GDK_FILTER_CONTINUE;
    GdkDisplay* display = gdk_display_get_default();
    if (!display || !GDK_IS_X11_DISPLAY(display) ||
        event->xproperty.atom != gdk_x11_get_xatom_by_name_for_display(display, "_NET_ACTIVE_WINDOW"))
        return GDK_FILTER_CONTINUE;
    if (wxWindow* window = ProgramTopLevelOf(DesktopShowsActive(display)); window && !AcceptsKeyboard(window))
        DesktopActivated(window);
    return GDK_FILTER_CONTINUE;
}

}  // namespace

void WatchDesktopActivations(void (*activated)(wxWindow* window))
{
    static bool filtering = false;
    auto& watches = ActivationWatches();
    if (activated && std::find(watches.begin(), watches.end(), activated) == watches.end())
        watches.push_back(activated);
    GdkDisplay* display = gdk_display_get_default();
    if (filtering || !display || !GDK_IS_X11_DISPLAY(display))
        return;
    filtering = true;
    GdkWindow* root = gdk_get_default_root_window();
    gdk_window_set_events(root, GdkEventMask(gdk_window_get_events(root) | GDK_PROPERTY_CHANGE_MASK));
    gdk_window_add_filter(root, OnRootEvent, nullptr);
}

void WatchKeyboardTakers(void (*taken)(KeyboardTaker by))
{
    static bool filtering = false;
    keyboardTaken = taken;
    if (!filtering) {
        filtering = true;
        gdk_window_add_filter(nullptr, OnDesktopEvent, nullptr);
    }
}

bool KeyboardCameByDesktopKey(const wxWindow* window)
{
    GdkWindow* own = DesktopWindowOf(window ? wxGetTopLevelParent(const_cast<wxWindow*>(window)) : nullptr);
    if (!own)
        return false;
    const auto found = CameByKey().find(own);
    return found != CameByKey().end() && found->second;
}

// The tests' seam (tests/support/gtkkeyboardrecord.h): no part of the
// program's interface.
namespace testseam {
std::size_t WindowsInKeyboardRecord();
}

std::size_t testseam::WindowsInKeyboardRecord()
{
    return CameByKey().size();
}

bool ButtonDownOn(const wxWindow* window)
{
    GdkWindow* own = DesktopWindowOf(window ? wxGetTopLevelParent(const_cast<wxWindow*>(window)) : nullptr);
    GdkDisplay* display = gdk_display_get_default();
    GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
    GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
    if (!own || !pointer)
        return false;
    GdkModifierType mask = GdkModifierType(0);
    gdk_device_get_state(pointer, gdk_get_default_root_window(), nullptr, &mask);
    if (!(mask & (GDK_BUTTON1_MASK | GDK_BUTTON2_MASK | GDK_BUTTON3_MASK)))
        return false;
    int x = 0, y = 0;
    gdk_device_get_position(pointer, nullptr, &x, &y);
    GdkRectangle frame{};
    gdk_window_get_frame_extents(own, &frame);
    return x >= frame.x && y >= frame.y && x < frame.x + frame.width && y < frame.y + frame.height;
}

unsigned int KeyvalToUnicode(unsigned int keyval)
{
    return gdk_keyval_to_unicode(keyval);
}

}  // namespace gtkwindows
