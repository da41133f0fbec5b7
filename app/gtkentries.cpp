/*
 * Hooks a GtkEntry's two text signals to a pair of callbacks kept in one heap-allocated follower,
 * which both handlers receive as their data pointer.
 */
#include "app/gtkentries.h"

#include "app/gtkhandles.h"

#include <utility>

namespace {

struct EntryFollower {
    std::function<void(long, long)> deleting;
    std::function<void()> changed;
};

void EntryDeleting(GtkEditable* editable, gint from, gint to, gpointer data)
{
    // A negative end means the rest of the text: from 2, to -1 in a five-character entry is
    // reported as [2, 5).
    if (to < 0)
        to = gtk_entry_get_text_length(GTK_ENTRY(editable));
    static_cast<EntryFollower*>(data)->deleting(from, to);
}

void EntryChanged(GtkEditable*, gpointer data)
{
    static_cast<EntryFollower*>(data)->changed();
}

void FreeEntryFollower(gpointer data, GClosure*)
{
    delete static_cast<EntryFollower*>(data);
}

}  // namespace

namespace gtkwindows {

bool FollowEntryText(wxWindow* window, std::function<void(long from, long to)> deleting,
                     std::function<void()> changed)
{
    GtkWidget* widget = WidgetOf(window);
    if (widget && GTK_IS_BIN(widget) && !GTK_IS_ENTRY(widget))
        widget = gtk_bin_get_child(GTK_BIN(widget));  // a combo box's entry
    if (!widget || !GTK_IS_ENTRY(widget))
        return false;
    // One follower for both handlers, freed with the second; both go with
    // the widget.
    auto* follower = new EntryFollower{std::move(deleting), std::move(changed)};
    // Connected without the after flag, this handler runs before the default one deletes, so the
    // entry still holds its old text and length.
    g_signal_connect(widget, "delete-text", G_CALLBACK(EntryDeleting), follower);
    g_signal_connect_data(widget, "changed", G_CALLBACK(EntryChanged), follower, FreeEntryFollower,
                          G_CONNECT_AFTER);
    return true;
}

}  // namespace gtkwindows
