#include "app/gtksizes.h"

#include "app/gtkhandles.h"

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/toplevel.h>
#include <wx/version.h>

// SizeSetByProgram reads wx's own record of where a window's client size
// comes from, a member of wx 3.2's GTK window.
#if !wxCHECK_VERSION(3, 2, 0) || wxCHECK_VERSION(3, 3, 0)
#error "gtkwindows::SizeSetByProgram reads wxWindowGTK::m_useCachedClientSize as wx 3.2 keeps it; check it against this wx version (tests/app/gtkwindows_wmtest.cpp) before allowing the version here"
#endif

namespace gtkwindows {

bool SizeSetByProgram(const wxTopLevelWindow* window)
{
    // wx takes the client size from GTK's allocation once GTK has given the
    // window a size; a size the program sets is wx's own record until then
    // (wxWindowGTK::m_useCachedClientSize, cleared by DoSetSize and set
    // again as GTK allocates: checked against wx 3.2.2, as the test of these
    // helpers checks).
    return window && window->GetHandle() && !window->m_useCachedClientSize;
}

namespace {
// The desktop window of the top-level window, null where there is none.
GdkWindow* DesktopWindowOfTopLevel(const wxWindow* window)
{
    GtkWindow* topLevel = TopLevelOf(window);
    return topLevel ? gtk_widget_get_window(GTK_WIDGET(topLevel)) : nullptr;
}
}  // namespace

bool LaidOutAtDisplaysSize(const wxWindow* window)
{
    // GDK takes a managed window's size from the display's configure events
    // alone; GTK lays the window out at it in a later phase of its loop.
    GdkWindow* desktopWindow = DesktopWindowOfTopLevel(window);
    if (!desktopWindow)
        return false;
    GtkAllocation allocation{};
    gtk_widget_get_allocation(window->GetHandle(), &allocation);
    return allocation.width == gdk_window_get_width(desktopWindow) &&
           allocation.height == gdk_window_get_height(desktopWindow);
}

bool DisplaysSize(const wxWindow* window, wxSize& size)
{
    GdkWindow* desktopWindow = DesktopWindowOfTopLevel(window);
    if (!desktopWindow)
        return false;
    size = wxSize(gdk_window_get_width(desktopWindow), gdk_window_get_height(desktopWindow));
    return true;
}

int MenuBarHeight(const wxWindow* frame)
{
    const auto* shown = dynamic_cast<const wxFrame*>(frame);
    const wxMenuBar* bar = shown ? shown->GetMenuBar() : nullptr;
    GtkWidget* widget = bar ? bar->GetHandle() : nullptr;
    if (!widget || !gtk_widget_get_visible(widget))
        return 0;
    gint natural = 0;
    gtk_widget_get_preferred_height(widget, nullptr, &natural);
    return natural;
}

}  // namespace gtkwindows
