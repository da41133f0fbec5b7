/*
 * Maps the GTK event being handled back to the wxWidgets window it concerns, and delivers keys to
 * a chosen control. The lookups meet in two helpers: one finds the top-level window that owns a
 * GDK window, the other descends from there to the innermost child around a widget. Key forwarding
 * works on the current event, so it has to run while that key is still being handled. No state is
 * kept between calls; gtk_get_current_event returns a copy, which the function that asked for it
 * frees.
 */
#include "controls/typedkeys.h"

#include <wx/event.h>
#include <wx/textentry.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <gtk/gtk.h>

namespace {

// The program's window of that desktop window, or null.
wxTopLevelWindow* TopLevelOf(GdkWindow* desktopWindow)
{
    if (!desktopWindow)
        return nullptr;
    GdkWindow* top = gdk_window_get_toplevel(desktopWindow);
    for (wxWindow* window : wxTopLevelWindows) {
        GtkWidget* widget = window->GetHandle();
        if (widget && gtk_widget_get_window(widget) == top)
            return dynamic_cast<wxTopLevelWindow*>(window);
    }
    return nullptr;
}

// The innermost window under `parent` whose widget is `widget` or holds it.
wxWindow* WindowOfWidget(wxWindow* parent, GtkWidget* widget)
{
    for (wxWindow* child : parent->GetChildren()) {
        // A dialog can be a wx child of this window, yet its widgets live in a GTK window of their
        // own.
        if (child->IsTopLevel())
            continue;
        GtkWidget* own = child->GetHandle();
        GtkWidget* connect = child->GetConnectWidget();
        // A control may wrap the widget that takes input in an outer one, such as a scrolled area,
        // so a match on either counts.
        const bool holds = (own && (own == widget || gtk_widget_is_ancestor(widget, own))) ||
                           (connect && (connect == widget || gtk_widget_is_ancestor(widget, connect)));
        if (holds) {
            wxWindow* inner = WindowOfWidget(child, widget);
            // For an entry inside a panel, the panel matches first and the recursion then returns
            // the entry; null from it means that the child itself is innermost.
            return inner ? inner : child;
        }
    }
    return nullptr;
}

}  // namespace

wxTopLevelWindow* TopLevelTypedIn()
{
    GdkEvent* current = gtk_get_current_event();
    if (!current)
        return nullptr;
    wxTopLevelWindow* typedIn = nullptr;
    if (current->type == GDK_KEY_PRESS || current->type == GDK_KEY_RELEASE)
        typedIn = TopLevelOf(current->key.window);
    gdk_event_free(current);
    return typedIn;
}

wxWindow* WindowPressedNow()
{
    GdkEvent* current = gtk_get_current_event();
    if (!current)
        return nullptr;
    wxWindow* pressed = nullptr;
    if (current->type == GDK_BUTTON_PRESS && current->button.window) {
        gpointer data = nullptr;
        // GTK keeps the widget that owns a GDK window as that window's user data.
        gdk_window_get_user_data(current->button.window, &data);
        wxTopLevelWindow* top = TopLevelOf(current->button.window);
        if (top && data && GTK_IS_WIDGET(data)) {
            wxWindow* inner = WindowOfWidget(top, GTK_WIDGET(data));
            pressed = inner ? inner : top;
        }
    }
    gdk_event_free(current);
    return pressed;
}

wxWindow* ControlTakingKeysOf(wxTopLevelWindow* window)
{
    if (!window || !window->GetHandle() || !GTK_IS_WINDOW(window->GetHandle()))
        return nullptr;
    // GTK remembers a focus widget per window, even while another window is active.
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(window->GetHandle()));
    return focus ? WindowOfWidget(window, focus) : nullptr;
}

bool PassKeyOn(wxWindow* target, const wxKeyEvent& event)
{
    if (!target || target->IsBeingDeleted())
        return false;
    bool taken = false;
    GtkWidget* widget = target->GetConnectWidget();
    GdkEvent* current = gtk_get_current_event();
    if (widget && gtk_widget_get_realized(widget) && current &&
        (current->type == GDK_KEY_PRESS || current->type == GDK_KEY_RELEASE)) {
        // The event names the window it reached; the target's own window
        // reads it now. The toolkit's handlers of the target run as for a
        // key typed there (its input method included).
        if (GdkWindow* own = gtk_widget_get_window(widget)) {
            // The event owns a reference to its window, which gdk_event_free releases: the old one
            // is dropped here and the new one taken.
            g_object_unref(current->key.window);
            current->key.window = GDK_WINDOW(g_object_ref(own));
        }
        taken = gtk_widget_event(widget, current);
    }
    if (current)
        gdk_event_free(current);
    if (taken)
        return true;
    // A character the target's handling left: written where the caret is.
    const wxChar typed = event.GetUnicodeKey();
    auto* entry = dynamic_cast<wxTextEntry*>(target);
    // An untaken "a" (97) is written; Return (13), Delete (127) and Ctrl or Alt combinations are
    // not.
    if (entry && typed >= 32 && typed != 127 && !event.ControlDown() && !event.AltDown()) {
        entry->WriteText(wxString(typed));
        return true;
    }
    return false;
}

void GiveKeyboardBack(wxWindow* control)
{
    if (!control || control->IsBeingDeleted())
        return;
    wxWindow* top = wxGetTopLevelParent(control);
    if (!top || !top->IsShown() || !control->IsShownOnScreen())
        return;
    // Raise presents the window: the desktop makes it the active one.
    top->Raise();
    control->SetFocus();
}
