#include "hostile/modalwatch.h"

#include "support/desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <set>

using namespace std::chrono;

namespace {

// Whether the window's atom-list property (its state, its kind) holds the
// named atom.
bool HasAtom(Display* display, ::Window window, const char* property, const char* name)
{
    const Atom wanted = XInternAtom(display, name, False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 64, False, XA_ATOM, &type,
                           &format, &count, &after, &data) != Success ||
        !data)
        return false;
    bool found = false;
    const auto* atoms = reinterpret_cast<const unsigned long*>(data);
    for (unsigned long i = 0; i < count; ++i)
        found = found || atoms[i] == wanted;
    XFree(data);
    return found;
}

// A question of the program: a window it tells the desktop is modal, or a
// dialog over one of its windows (the boxes that come by themselves hold the
// program's input without telling the desktop, which would give them the
// keyboard).
bool IsQuestion(Display* display, ::Window window)
{
    if (HasAtom(display, window, "_NET_WM_STATE", "_NET_WM_STATE_MODAL"))
        return true;
    ::Window owner = 0;
    return XGetTransientForHint(display, window, &owner) && owner &&
           HasAtom(display, window, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DIALOG");
}

void RequestActive(Display* display, ::Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // a pager's request: always granted
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(display);
}

}  // namespace

ModalWatch::ModalWatch(const Desktop& keyboard) : keyboard_(keyboard), display_(XOpenDisplay(nullptr)) {}

void ModalWatch::Activate(unsigned long window) const
{
    if (display_)
        RequestActive(display_, window);
}

ModalWatch::~ModalWatch()
{
    if (display_)
        XCloseDisplay(display_);
}

void ModalWatch::TurnTo(unsigned long window) const
{
    // A click on its text, away from its buttons, as the user turns to a
    // box: a question that came by itself takes no keyboard the desktop
    // gives it by itself.
    const Desktop::Rect area = keyboard_.ClientRect(window);
    if (area.width > 0 && area.height > 0)
        keyboard_.Click(area.x + area.width / 6, area.y + area.height / 5);
}

void ModalWatch::Poll()
{
    if (!display_)
        return;
    std::set<unsigned long> modal;
    for (Desktop::Window window : keyboard_.Stacking())
        if (IsQuestion(display_, window))
            modal.insert(window);
    for (auto it = seen_.begin(); it != seen_.end();)
        it = modal.count(it->first) ? std::next(it) : seen_.erase(it);
    const auto now = steady_clock::now();
    for (unsigned long window : modal) {
        auto [it, first] = seen_.emplace(window, Seen{now, 0});
        Seen& seen = it->second;
        const auto age = now - seen.since;
        if (first) {
            // As its close box would: the question is answered with Cancel.
            keyboard_.Close(window);
            ++answered_;
        } else if (seen.step == 0 && age > 3s) {
            TurnTo(window);
            keyboard_.Key("Escape");
            seen.step = 1;
        } else if (seen.step == 1 && age > 6s) {
            TurnTo(window);
            keyboard_.Key("Return");
            seen.step = 2;
        } else if (seen.step == 2 && age > 9s) {
            seen = Seen{now, 0};
            keyboard_.Close(window);
        }
    }
}
