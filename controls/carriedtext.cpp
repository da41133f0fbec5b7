#include "controls/carriedtext.h"

#include <wx/window.h>

#include <gtk/gtk.h>

namespace carriedtext {
namespace {

// What an entry gives, kept on its widget until the widget goes.
struct Carrier {
    Carry carry;
};

const char* const CARRIER_KEY = "tolvenmark-carried-text";

// The text the entry's carrier gives for its selection now; false where it
// gives none (or the entry has no carrier, or no selection). A password
// entry's text never goes out.
bool CarriedSelection(GtkWidget* widget, gchar*& utf8)
{
    if (!widget || !GTK_IS_ENTRY(widget) || !gtk_entry_get_visibility(GTK_ENTRY(widget)))
        return false;
    auto* carrier = static_cast<Carrier*>(g_object_get_data(G_OBJECT(widget), CARRIER_KEY));
    gint start = 0, end = 0;
    if (!carrier || !carrier->carry || !gtk_editable_get_selection_bounds(GTK_EDITABLE(widget), &start, &end))
        return false;
    wxString text;
    if (!carrier->carry(start, end, text))
        return false;
    utf8 = g_strdup(text.utf8_str());
    return true;
}

void Give(GtkWidget* widget, GtkSelectionData* data)
{
    gchar* utf8 = nullptr;
    if (CarriedSelection(widget, utf8)) {
        gtk_selection_data_set_text(data, utf8, -1);
        g_free(utf8);
    }
}

// A drag out of the entry: after the entry has put its selection in.
void DragDataGet(GtkWidget* widget, GdkDragContext*, GtkSelectionData* data, guint, guint, gpointer)
{
    Give(widget, data);
}

// The primary selection, owned by an entry with a carrier, asked for.
void GivePrimary(GtkClipboard*, GtkSelectionData* data, guint, gpointer owner)
{
    GtkWidget* entry = GTK_WIDGET(owner);
    gchar* utf8 = nullptr;
    gint start = 0, end = 0;
    if (!CarriedSelection(entry, utf8) && gtk_entry_get_visibility(GTK_ENTRY(entry)) &&
        gtk_editable_get_selection_bounds(GTK_EDITABLE(entry), &start, &end))
        utf8 = gtk_editable_get_chars(GTK_EDITABLE(entry), start, end);
    if (utf8) {
        gtk_selection_data_set_text(data, utf8, -1);
        g_free(utf8);
    }
}

// Another owner took the primary selection: the entry's selection goes, as
// the entry's own owning does.
void PrimaryLost(GtkClipboard*, gpointer owner)
{
    GtkEditable* entry = GTK_EDITABLE(owner);
    if (gtk_editable_get_selection_bounds(entry, nullptr, nullptr)) {
        const gint at = gtk_editable_get_position(entry);
        gtk_editable_select_region(entry, at, at);
    }
}

// Every request for a selection passes here before it is answered. The
// entry that owns the primary selection answers it through the clipboard,
// which asks the entry for its selection as it shows: where the entry's
// carrier gives the text instead, the clipboard is told to ask here (the
// entry stays the owner; it tells the clipboard again at its next change
// of selection, and a request then passes here again).
gboolean SelectionAsked(GSignalInvocationHint*, guint count, const GValue* values, gpointer)
{
    if (count < 2)
        return TRUE;
    auto* answering = static_cast<GtkWidget*>(g_value_get_object(&values[0]));
    auto* data = static_cast<GtkSelectionData*>(g_value_get_boxed(&values[1]));
    if (!answering || !data || gtk_selection_data_get_selection(data) != GDK_SELECTION_PRIMARY)
        return TRUE;
    GtkClipboard* primary = gtk_widget_get_clipboard(answering, GDK_SELECTION_PRIMARY);
    GObject* owner = primary ? gtk_clipboard_get_owner(primary) : nullptr;
    gchar* utf8 = nullptr;
    if (!owner || !GTK_IS_ENTRY(owner) || !CarriedSelection(GTK_WIDGET(owner), utf8))
        return TRUE;
    g_free(utf8);
    GtkTargetList* list = gtk_target_list_new(nullptr, 0);
    gtk_target_list_add_text_targets(list, 0);
    gint n = 0;
    GtkTargetEntry* targets = gtk_target_table_new_from_list(list, &n);
    gtk_clipboard_set_with_owner(primary, targets, static_cast<guint>(n), GivePrimary, PrimaryLost, owner);
    gtk_target_table_free(targets, n);
    gtk_target_list_unref(list);
    return TRUE;
}

void FreeCarrier(gpointer carrier)
{
    delete static_cast<Carrier*>(carrier);
}

// The widget goes before what its carrier asks (the wx window): a request
// that comes later gets the text as it shows.
void EntryDestroyed(GtkWidget* widget, gpointer)
{
    g_object_set_data(G_OBJECT(widget), CARRIER_KEY, nullptr);
}

}  // namespace

bool CarrySelection(wxWindow* window, Carry carry)
{
    GtkWidget* widget = window ? window->GetHandle() : nullptr;
    if (widget && GTK_IS_BIN(widget) && !GTK_IS_ENTRY(widget))
        widget = gtk_bin_get_child(GTK_BIN(widget));  // a combo box's entry
    if (!widget || !GTK_IS_ENTRY(widget))
        return false;
    // The hook stays for the process's life, never removed, and that is
    // safe: it holds no data of any entry (it finds the primary selection's
    // owner and that owner's carrier afresh at each request, and a carrier
    // goes with its widget), its code is the program's own (linked in,
    // never unloaded), and where the owner is no entry with a carrier it
    // returns at once, leaving the request to the toolkit as it was. So an
    // entry gone, or no entry carrying at all, leaves nothing behind that a
    // later request could reach.
    static const bool following = [] {
        g_signal_add_emission_hook(g_signal_lookup("selection-get", GTK_TYPE_WIDGET), 0, SelectionAsked, nullptr,
                                   nullptr);
        return true;
    }();
    (void)following;
    const bool first = !g_object_get_data(G_OBJECT(widget), CARRIER_KEY);
    g_object_set_data_full(G_OBJECT(widget), CARRIER_KEY, new Carrier{std::move(carry)}, FreeCarrier);
    if (first) {
        g_signal_connect_after(widget, "drag-data-get", G_CALLBACK(DragDataGet), nullptr);
        g_signal_connect(widget, "destroy", G_CALLBACK(EntryDestroyed), nullptr);
    }
    return true;
}

}  // namespace carriedtext
