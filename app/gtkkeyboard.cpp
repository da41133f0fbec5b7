#include "app/gtkkeyboard.h"

#include "app/gtkhandles.h"

#include <wx/toplevel.h>

#include <gdk/gdkx.h>

#include <map>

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

void TakeKeyboard(wxWindow* window, unsigned int time)
{
    if (GtkWindow* topLevel = TopLevelOf(window))
        gtk_window_present_with_time(topLevel, time ? time : gtk_get_current_event_time());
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

// The clicks elsewhere that a held window hears of, by its widget.
std::map<GtkWidget*, gulong>& ClickWatches()
{
    static std::map<GtkWidget*, gulong> watches;
    return watches;
}

gboolean OnHeldClick(GtkWidget* widget, GdkEventButton* event, gpointer data)
{
    GdkWindow* own = gtk_widget_get_window(widget);
    GdkWindow* at = event && event->window ? gdk_window_get_toplevel(event->window) : nullptr;
    if (event && event->type == GDK_BUTTON_PRESS && own && at && at != own) {
        // The desktop acted on the press before it let it through to us.
        const auto& clicked = *static_cast<std::function<void()>*>(data);
        clicked();
    }
    return FALSE;
}

void ForgetClickWatch(gpointer data, GClosure*)
{
    delete static_cast<std::function<void()>*>(data);
}

}  // namespace

void HoldInput(wxWindow* window, bool hold, std::function<void()> clickedElsewhere)
{
    GtkWidget* widget = window ? window->GetHandle() : nullptr;
    if (!widget)
        return;
    auto& watches = ClickWatches();
    if (auto found = watches.find(widget); found != watches.end()) {
        g_signal_handler_disconnect(widget, found->second);
        watches.erase(found);
    }
    if (hold) {
        gtk_grab_add(widget);
        if (clickedElsewhere)
            watches[widget] = g_signal_connect_data(widget, "button-press-event", G_CALLBACK(OnHeldClick),
                                                    new std::function<void()>(std::move(clickedElsewhere)),
                                                    ForgetClickWatch, GConnectFlags(0));
    } else {
        gtk_grab_remove(widget);
    }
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
GdkFilterReturn OnDesktopEvent(GdkXEvent* raw, GdkEvent*, gpointer)
{
    const auto* event = static_cast<XEvent*>(raw);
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
