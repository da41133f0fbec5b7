/*
 * Acts as a minimal window manager on its own X connection by selecting substructure redirection
 * on the root, which turns other clients' map and configure requests for top-level windows into
 * events here. Serve drains those events and either carries them out, postpones them or answers
 * them with the unchanged geometry. Postponed sizes stay in two maps keyed by window until
 * GiveAskedSizes or MapHeld applies and clears them. A null display_ marks a failed takeover and
 * turns the public calls into no-ops or a false result.
 */
#include "support/slowdesktop.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <algorithm>

namespace {

// A refused request for the root's redirection: a manager holds the screen.
bool redirectRefused = false;

// While installed, this also keeps Xlib's default handler, which ends the process, from running.
// Xlib ignores the returned value.
int NoteRefusal(Display*, XErrorEvent* error)
{
    if (error->error_code == BadAccess && error->request_code == X_ChangeWindowAttributes)
        redirectRefused = true;
    return 0;
}

}  // namespace

SlowDesktop::SlowDesktop()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        why_ = "no X display";
        return;
    }
    // The handler is the process's own for every connection: it stands only
    // for this one request, which the program's connection does not make.
    XSync(display, False);
    // The sync above has already delivered older errors to the previous handler, so the flag can
    // only reflect the request below.
    redirectRefused = false;
    XErrorHandler previous = XSetErrorHandler(NoteRefusal);
    XSelectInput(display, DefaultRootWindow(display), SubstructureRedirectMask | SubstructureNotifyMask);
    // Requests are buffered and errors arrive asynchronously; without this round trip a refusal
    // could reach the restored handler instead.
    XSync(display, False);
    XSetErrorHandler(previous);
    if (redirectRefused) {
        why_ = "another window manager holds the screen";
        XCloseDisplay(display);
        return;
    }
    display_ = display;
}

SlowDesktop::~SlowDesktop()
{
    if (display_)
        XCloseDisplay(display_);
}

void SlowDesktop::Serve()
{
    if (!display_)
        return;
    // The round trip brings events the server has already generated into the local queue, where
    // XPending finds them.
    XSync(display_, False);
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == MapRequest) {
            const Window window = event.xmaprequest.window;
            XWindowAttributes attributes;
            lastShown_ = window;
            // If the attributes can't be read, the window is not held and falls through to be
            // mapped. A repeated request while waiting overwrites the recorded size.
            if (holdingMaps_ && XGetWindowAttributes(display_, window, &attributes)) {
                waiting_[window] = Size{attributes.width, attributes.height};
                continue;
            }
            if (lower_ > 0 && XGetWindowAttributes(display_, window, &attributes)) {
                held_[window] = Size{attributes.width, attributes.height};
                // With lower_ at 40, a 300x200 window is recorded as 300x200 but shown at 300x160.
                // The floor of 1 matters because X rejects a zero height.
                XResizeWindow(display_, window, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(std::max(1, attributes.height - lower_)));
            }
            XMapWindow(display_, window);
            if (!shown_)
                shown_ = window;
        } else if (event.type == ConfigureRequest) {
            const XConfigureRequestEvent& request = event.xconfigurerequest;
            XWindowChanges changes{};
            changes.x = request.x;
            changes.y = request.y;
            changes.width = request.width;
            changes.height = request.height;
            changes.border_width = request.border_width;
            changes.sibling = request.above;
            changes.stack_mode = request.detail;
            unsigned long mask = request.value_mask;
            const auto held = held_.find(request.window);
            if (held != held_.end()) {
                if (mask & CWWidth)
                    held->second.width = request.width;
                if (mask & CWHeight)
                    held->second.height = request.height;
                // The asked size is only remembered, so a request for x and width moves the window
                // but leaves its width; one for width alone empties the mask and configures
                // nothing.
                mask &= ~static_cast<unsigned long>(CWWidth | CWHeight);
            }
            if (mask)
                XConfigureWindow(display_, request.window, static_cast<unsigned>(mask), &changes);
            // Sent after the configure call, so the position reported includes a move just made.
            if (held != held_.end())
                TellGeometry(request.window);
        }
    }
    XSync(display_, False);
}

void SlowDesktop::GiveAskedSizes()
{
    if (!display_)
        return;
    for (const auto& [window, size] : held_)
        XResizeWindow(display_, window, static_cast<unsigned>(size.width), static_cast<unsigned>(size.height));
    held_.clear();
    // Without this reset, the next window to ask for mapping would be lowered and held again.
    lower_ = 0;
    XSync(display_, False);
}

void SlowDesktop::MapHeld()
{
    holdingMaps_ = false;
    if (!display_)
        return;
    for (const auto& [window, size] : waiting_) {
        // Resizing precedes mapping, so a window recorded at 300x200 and since grown to 400x250
        // appears at 300x200. lower_ is not applied here.
        XResizeWindow(display_, window, static_cast<unsigned>(size.width), static_cast<unsigned>(size.height));
        XMapWindow(display_, window);
        if (!shown_)
            shown_ = window;
    }
    waiting_.clear();
    XSync(display_, False);
}

bool SlowDesktop::Geometry(Window window, int& x, int& y, int& width, int& height) const
{
    if (!display_)
        return false;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes))
        return false;
    ::Window child = 0;
    // Attributes give a position relative to the parent; translating the window's origin gives
    // root coordinates even when it sits inside another window.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    width = attributes.width;
    height = attributes.height;
    return true;
}

// Leaves held_ untouched, so a later GiveAskedSizes still replaces this size with the recorded
// one.
void SlowDesktop::Resize(Window window, int width, int height)
{
    if (!display_)
        return;
    XResizeWindow(display_, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XSync(display_, False);
}

// Relies on Serve having checked display_.
void SlowDesktop::TellGeometry(Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes))
        return;
    int x = 0;
    int y = 0;
    ::Window child = 0;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    // Built by hand because the server sends no ConfigureNotify when nothing changed, and a
    // program awaiting an answer to its size request would otherwise hear nothing.
    XEvent event{};
    event.xconfigure.type = ConfigureNotify;
    event.xconfigure.display = display_;
    event.xconfigure.event = window;
    event.xconfigure.window = window;
    event.xconfigure.x = x;
    event.xconfigure.y = y;
    event.xconfigure.width = attributes.width;
    event.xconfigure.height = attributes.height;
    event.xconfigure.border_width = attributes.border_width;
    event.xconfigure.above = 0;
    event.xconfigure.override_redirect = False;
    XSendEvent(display_, window, False, StructureNotifyMask, &event);
}
