#include "controls/scrollbars.h"

#include <wx/window.h>

#include <dlfcn.h>

#include <algorithm>

namespace {

// The toolkit library is already loaded by wx; its functions are looked up
// once (the GTK headers stay out of the build).
struct GtkScrolling {
    using GetType = unsigned long (*)();
    using IsA = int (*)(void* instance, unsigned long type);
    using SetOverlay = void (*)(void* scrolled, int overlay);
    GetType scrolledWindowType = nullptr;
    IsA isA = nullptr;
    SetOverlay setOverlay = nullptr;

    GtkScrolling()
    {
        scrolledWindowType = reinterpret_cast<GetType>(dlsym(RTLD_DEFAULT, "gtk_scrolled_window_get_type"));
        isA = reinterpret_cast<IsA>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
        setOverlay = reinterpret_cast<SetOverlay>(dlsym(RTLD_DEFAULT, "gtk_scrolled_window_set_overlay_scrolling"));
    }
    bool Available() const { return scrolledWindowType && isA && setOverlay; }
};

const GtkScrolling& Gtk()
{
    static const GtkScrolling functions;
    return functions;
}

}  // namespace

void KeepRoomForScrollBars(wxWindow& window)
{
    const wxSize least(48, 48);
    const wxSize minimum = window.GetMinSize();
    window.SetMinSize(wxSize(minimum.x == wxDefaultCoord ? least.x : std::max(minimum.x, least.x),
                             minimum.y == wxDefaultCoord ? least.y : std::max(minimum.y, least.y)));
}

void KeepScrollBarsInSight(wxWindow& window)
{
    const GtkScrolling& gtk = Gtk();
    void* handle = reinterpret_cast<void*>(window.GetHandle());
    if (!handle || !gtk.Available() || !gtk.isA(handle, gtk.scrolledWindowType()))
        return;
    gtk.setOverlay(handle, 0);
}
