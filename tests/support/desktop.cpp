/*
 * Drives a real X display for the tests: finds and measures windows, starts openbox, and sends
 * keys, clicks and wheel turns through the XTest library. After a key, a click or a wheel turn,
 * ActionDone has the manager answer a request and then the program answer a ping; both read their
 * events in order, so an answer means that what came before has been read. A barrier that fails
 * there is added to the running test as a failure, and the test goes on. Windows are looked up in
 * the lists the manager keeps on the root window; TopLevels falls back on the root's children when
 * no manager runs. Requests go over display_, while watch_ is a second connection that records
 * where windows were first shown.
 */
#include "support/desktop.h"

#include "support/patience.h"
#include "support/programrunner.h"

// Before the X headers, whose macros (None, Bool) clash with it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xproto.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// The root's child that holds the window: the manager's frame, or the
// window itself (0: the window is gone).
Window RootChildOf(Display* display, Window window)
{
    // Climbs from parent to parent until the parent is the root. For a framed window that ends at
    // the manager's frame, for an unframed one at the window itself.
    Window child = window;
    for (;;) {
        Window rootReturn = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        // Fails when the window went away meanwhile; IgnoreErrors swallows the display's error,
        // and the 0 tells the caller.
        if (!XQueryTree(display, child, &rootReturn, &parent, &children, &count))
            return 0;
        if (children)
            XFree(children);
        if (parent == rootReturn || parent == 0)
            return child;
        child = parent;
    }
}

}  // namespace

namespace {

// A refused request to hear of the root's children's changes as a manager
// does: the screen has a manager.
std::atomic<bool> screenRefused{false};

// A display error (a window that went away while it was looked at) is no
// reason to end the test program.
int IgnoreErrors(Display*, XErrorEvent* error)
{
    // XSelectInput travels as a ChangeWindowAttributes request, and the display grants the root's
    // redirection to one connection at a time. This pair of codes is therefore the refusal
    // ScreenTaken waits for; other errors leave the flag alone.
    if (error->error_code == BadAccess && error->request_code == X_ChangeWindowAttributes)
        screenRefused = true;
    return 0;
}

// Whether a window manager holds the screen: the display refuses another
// the root's redirection (what a manager asks for first), until it has
// seen the connection of the one that held it close.
bool ScreenTaken(Display* display)
{
    const Window root = DefaultRootWindow(display);
    // Errors of earlier requests are brought in before the flag is cleared, so that none of them
    // can be taken for the refusal.
    XSync(display, False);
    screenRefused = false;
    XSelectInput(display, root, SubstructureRedirectMask);
    // The refusal comes back asynchronously. The round trip makes the error handler run before the
    // flag is read.
    XSync(display, False);
    const bool taken = screenRefused;
    // When nobody held the screen, this connection holds the redirection now. It must let go, or
    // the manager started next would be refused. This also clears whatever else display_ had
    // selected on the root.
    XSelectInput(display, root, NoEventMask);
    XSync(display, False);
    return taken;
}

bool ExecutableOnPath(const char* name)
{
    const char* path = std::getenv("PATH");
    std::string rest = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    // Walks the list entry by entry: "/usr/bin::/bin" gives "/usr/bin" from 0, an empty entry from
    // 9 and "/bin" from 10, where no further colon ends the loop. Empty entries are passed over.
    while (start <= rest.size()) {
        const size_t end = rest.find(':', start);
        const std::string dir = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0)
            return true;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return false;
}

}  // namespace

Desktop::TestInput::TestInput()
{
    // Loaded at run time, so the tests build and start without the library. When it is missing the
    // three function pointers are not set, which is why the input methods ask input_.Available()
    // before they call one.
    library = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return;
    key = reinterpret_cast<decltype(key)>(dlsym(library, "XTestFakeKeyEvent"));
    motion = reinterpret_cast<decltype(motion)>(dlsym(library, "XTestFakeMotionEvent"));
    button = reinterpret_cast<decltype(button)>(dlsym(library, "XTestFakeButtonEvent"));
}

Desktop::TestInput::~TestInput()
{
    if (library)
        dlclose(library);
}

Desktop::Desktop()
{
    // The handler holds for the whole process, not for this connection alone. Xlib's own handler
    // would end the test program at the first error, such as a look at a window that has just
    // closed.
    XSetErrorHandler(IgnoreErrors);
    // A null name means the display named by DISPLAY. Without one display_ stays null, and much of
    // the class then returns an empty result or does nothing.
    display_ = XOpenDisplay(nullptr);
}

Desktop::~Desktop()
{
    if (display_) {
        // The windows go first, while their connection is still open; the sync has the display
        // carry this out before the manager is told to end.
        for (Window window : own_)
            XDestroyWindow(display_, window);
        if (probe_)
            XDestroyWindow(display_, probe_);
        XSync(display_, False);
    }
    if (manager_ > 0) {
        kill(manager_, SIGTERM);
        // Up to 100 looks 20 ms apart give the manager about two seconds to end. waitpid returns 0
        // while it still runs and reaps it once it has ended.
        for (int i = 0; i < 100 && waitpid(manager_, nullptr, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(20ms);
        // A manager reaped in the loop is no child any more, so waitpid gives -1 here and nothing
        // is killed. SIGKILL also ends one that PauseManager left stopped, which would not act on
        // SIGTERM before it is continued.
        if (waitpid(manager_, nullptr, WNOHANG) == 0) {
            kill(manager_, SIGKILL);
            waitpid(manager_, nullptr, 0);
        }
    }
    if (display_)
        XCloseDisplay(display_);
    if (watch_)
        XCloseDisplay(watch_);
}

// Has to be called before the windows of interest are shown, since earlier shows are not reported.
// A connection of its own is needed because event masks belong to a connection: ScreenTaken and
// PingWindows clear the root's mask on display_, and the latter throws its queued events away.
void Desktop::WatchFirstShows()
{
    if (watch_ || !display_)
        return;
    watch_ = XOpenDisplay(DisplayString(display_));
    if (!watch_)
        return;
    XSelectInput(watch_, DefaultRootWindow(watch_), SubstructureNotifyMask);
    XSync(watch_, False);
}

// Replays the events gathered since the last call, in the display's order, into standing_ (where
// each window stands now) and firstShown_ (where it stood when first mapped). The result is an
// empty rectangle when there is no watch, the window is gone or its showing was not seen.
Desktop::Rect Desktop::FirstShown(Window window) const
{
    if (!watch_ || !display_)
        return Rect();
    // Everything the display did before this point reaches the watch.
    XSync(watch_, False);
    const Window root = DefaultRootWindow(watch_);
    auto whole = [](int x, int y, int width, int height, int border) {
        // X gives the size without the border: width 100 with a border of 1 takes up 102.
        return Rect{x, y, width + 2 * border, height + 2 * border};
    };
    while (XPending(watch_) > 0) {
        XEvent event{};
        XNextEvent(watch_, &event);
        switch (event.type) {
        case CreateNotify:
            if (event.xcreatewindow.parent == root)
                standing_[event.xcreatewindow.window] =
                    whole(event.xcreatewindow.x, event.xcreatewindow.y, event.xcreatewindow.width,
                          event.xcreatewindow.height, event.xcreatewindow.border_width);
            break;
        case ConfigureNotify:
            if (event.xconfigure.event == root)
                standing_[event.xconfigure.window] = whole(event.xconfigure.x, event.xconfigure.y,
                                                           event.xconfigure.width, event.xconfigure.height,
                                                           event.xconfigure.border_width);
            break;
        case DestroyNotify:
            // Both entries go, because the display may give the same id to a later window, whose
            // first show would otherwise look like one already seen.
            standing_.erase(event.xdestroywindow.window);
            firstShown_.erase(event.xdestroywindow.window);
            break;
        case MapNotify:
            // A window hidden and shown again keeps its first entry. As the events come in order,
            // standing_ holds the place it had at the moment of the map, not the place a later
            // move gave it.
            if (event.xmap.event == root && !firstShown_.count(event.xmap.window))
                firstShown_[event.xmap.window] = standing_[event.xmap.window];
            break;
        default:
            break;
        }
    }
    // The search is for the root's child that holds the window now: under a framing manager the
    // frame was shown on the root, and the events recorded there are the frame's.
    const Window child = RootChildOf(display_, window);
    if (!child)
        return Rect();
    const auto found = firstShown_.find(child);
    return found == firstShown_.end() ? Rect() : found->second;
}

unsigned long Desktop::Intern(const char* name) const
{
    // False creates the atom when no client has named it yet, so a property nobody has set can
    // still be asked for.
    return XInternAtom(display_, name, False);
}

// Reads a property as a list of numbers. A property that is missing, of another type or not of
// format 32 gives an empty list, which the callers take as "not told". One call reads at most 4096
// values.
std::vector<unsigned long> Desktop::Cardinals(Window window, const char* property, unsigned long type) const
{
    std::vector<unsigned long> values;
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, window, Intern(property), 0, 4096, False, type, &actualType, &format, &count,
                           &after, &data) == Success &&
        data) {
        if (format == 32) {
            // Xlib hands out format 32 data as an array of long, which takes 8 bytes an item on a
            // 64-bit system. Read through a 32-bit type, the values would come out wrong.
            const auto* items = reinterpret_cast<const unsigned long*>(data);
            values.assign(items, items + count);
        }
        XFree(data);
    }
    return values;
}

bool Desktop::WindowManagerInstalled()
{
    return ExecutableOnPath("openbox");
}

// Starts openbox and returns once it answers requests. The one deadline covers both the wait for
// an earlier manager to let go and the start of the new one. On a failure the reason goes to
// `why`, when given.
bool Desktop::StartWindowManager(std::chrono::milliseconds timeout, std::string* why)
{
    // Why it did not start, for the test's failure.
    const auto fail = [why](const std::string& reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (!display_)
        return fail("no display");
    if (!WindowManagerInstalled())
        return fail("openbox is not installed");
    const auto end = std::chrono::steady_clock::now() + timeout;
    // The manager of a test before is gone once the display has seen its
    // connection close; until then a new one finds the screen taken and
    // ends at once.
    while (ScreenTaken(display_) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(20ms);
    if (ScreenTaken(display_))
        return fail("another window manager holds the screen");
    manager_ = fork();
    if (manager_ < 0)
        return fail("openbox could not be started (fork)");
    // The child sends its output to /dev/null, so the manager's messages stay out of the test's,
    // and becomes openbox.
    if (manager_ == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            dup2(quiet, 1);
            dup2(quiet, 2);
        }
        execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        // Reached only when execlp failed. _exit leaves without the exit handlers and buffers
        // copied from the test program; the parent reports this as "exit code 127".
        _exit(127);
    }
    const Window root = DefaultRootWindow(display_);
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        // The child has ended and is reaped by this call. manager_ must be reset, for the
        // destructor would otherwise signal a process id that the system may have given to another
        // process.
        if (waitpid(manager_, &status, WNOHANG) == manager_) {
            manager_ = -1;
            return fail("openbox ended as it started (" +
                        (WIFEXITED(status) ? "exit code " + std::to_string(WEXITSTATUS(status))
                                           : "signal " + std::to_string(WTERMSIG(status))) +
                        ")");
        }
        const auto check = Cardinals(root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
        // Settled once it answers a request: it has taken over the screen
        // (one asked while it was still starting is asked again).
        if (!check.empty() && ManagerCaughtUp(500ms))
            return true;
        std::this_thread::sleep_for(50ms);
    }
    // manager_ stays set here, so the destructor still ends the process that was too slow.
    return fail("openbox did not manage the screen within " + std::to_string(timeout.count()) + " ms");
}

bool Desktop::ManagerRuns() const
{
    if (!display_)
        return false;
    // A manager holds the screen's manager selection for as long as the
    // display has its connection (one that ended holds it no longer).
    const std::string selection = "WM_S" + std::to_string(DefaultScreen(display_));
    return XGetSelectionOwner(display_, Intern(selection.c_str())) != 0;
}

// The windows a user can see. With a manager these are its client windows; without one they are
// the root's shown children, which takes in menus and other popups.
std::vector<Window> Desktop::TopLevels() const
{
    std::vector<Window> windows;
    if (!display_)
        return windows;
    std::vector<Window> all;
    if (ManagerRuns()) {
        all = Stacking();
    } else {
        Window rootReturn = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display_, DefaultRootWindow(display_), &rootReturn, &parent, &children, &count))
            all.assign(children, children + count);
        if (children)
            XFree(children);
    }
    for (Window window : all) {
        // A window may have closed since the list was read: the call then fails and the window is
        // left out. IsViewable drops those that are unmapped.
        XWindowAttributes state{};
        if (XGetWindowAttributes(display_, window, &state) && state.map_state == IsViewable)
            windows.push_back(window);
    }
    return windows;
}

// The manager's list runs from the bottom window to the top one. Find and StackedAbove rest on
// that order, and without a manager that keeps the list it is empty.
std::vector<Window> Desktop::Stacking() const
{
    std::vector<Window> windows;
    if (!display_)
        return windows;
    for (unsigned long id : Cardinals(DefaultRootWindow(display_), "_NET_CLIENT_LIST_STACKING", XA_WINDOW))
        windows.push_back(static_cast<Window>(id));
    return windows;
}

bool Desktop::Urgent(Window window) const
{
    if (!display_ || !window)
        return false;
    XWMHints* hints = XGetWMHints(display_, window);
    if (!hints)
        return false;
    const bool urgent = (hints->flags & XUrgencyHint) != 0;
    XFree(hints);
    return urgent;
}

bool Desktop::TakesKeyboard(Window window) const
{
    if (!display_ || !window)
        return false;
    XWMHints* hints = XGetWMHints(display_, window);
    // Without hints, or with hints that leave the input field unset, the window has not refused
    // the keyboard and counts as taking it. Only an input field set to False says no.
    if (!hints)
        return true;
    const bool takes = !(hints->flags & InputHint) || hints->input;
    XFree(hints);
    return takes;
}

std::string Desktop::Title(Window window) const
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string title;
    // The UTF-8 name comes first. XFetchName, which reads the older WM_NAME, is the way for
    // windows that carry no such property, as those of OpenOtherWindow may. The length is in units
    // of four bytes: 1024 of them are 4096 bytes.
    if (XGetWindowProperty(display_, window, Intern("_NET_WM_NAME"), 0, 1024, False, Intern("UTF8_STRING"),
                           &actualType, &format, &count, &after, &data) == Success &&
        data) {
        title.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
        return title;
    }
    char* name = nullptr;
    if (XFetchName(display_, window, &name) && name) {
        title = name;
        XFree(name);
    }
    return title;
}

Window Desktop::Find(const std::string& title, bool exact) const
{
    const std::vector<Window> windows = Stacking();
    // From the top down, so that of several windows with a fitting title the uppermost is
    // returned.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        XWindowAttributes state{};
        if (!XGetWindowAttributes(display_, *it, &state) || state.map_state != IsViewable)
            continue;
        const std::string text = Title(*it);
        // rfind from position 0 can match at the start alone: "Chat" finds "Chat - room" but not
        // "My Chat".
        if (exact ? text == title : text.rfind(title, 0) == 0)
            return *it;
    }
    return 0;
}

Window Desktop::WaitFor(const std::string& title, bool exact, std::chrono::milliseconds timeout) const
{
    const auto end = PatientDeadline(timeout);
    while (display_ && std::chrono::steady_clock::now() < end) {
        if (Window window = Find(title, exact))
            return window;
        std::this_thread::sleep_for(50ms);
    }
    return 0;
}

bool Desktop::WaitGone(const std::string& title, std::chrono::milliseconds timeout) const
{
    const auto end = PatientDeadline(timeout);
    while (display_ && std::chrono::steady_clock::now() < end) {
        // Find passes over unmapped windows, so one that was merely hidden, or took another title,
        // also ends the wait.
        if (!Find(title, true))
            return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

Window Desktop::Active() const
{
    if (!display_)
        return 0;
    // The manager keeps the active window in this property. Both a missing property and a stored 0
    // come out as 0, "none".
    const auto active = Cardinals(DefaultRootWindow(display_), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    return active.empty() ? 0 : static_cast<Window>(active[0]);
}

Window Desktop::KeyboardIn() const
{
    if (!display_)
        return 0;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    const std::vector<Window> shown = TopLevels();
    // The focus may be on a window inside the top-level one (the toolkit's
    // own focus window).
    for (Window at = focus; at && at != PointerRoot && at != DefaultRootWindow(display_);) {
        if (std::find(shown.begin(), shown.end(), at) != shown.end())
            return at;
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display_, at, &root, &parent, &children, &count))
            break;
        if (children)
            XFree(children);
        at = parent;
    }
    return 0;
}

bool Desktop::WaitActive(Window window, std::chrono::milliseconds timeout) const
{
    const auto end = PatientDeadline(timeout);
    while (std::chrono::steady_clock::now() < end) {
        if (Active() == window)
            return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

bool Desktop::StackedAbove(Window upper, Window lower) const
{
    const std::vector<Window> windows = Stacking();
    // -1 stands for "not in the list". Both windows have to be found, otherwise a missing lower
    // one would make any upper one count as above it.
    int upperAt = -1;
    int lowerAt = -1;
    for (size_t i = 0; i < windows.size(); ++i) {
        if (windows[i] == upper)
            upperAt = static_cast<int>(i);
        if (windows[i] == lower)
            lowerAt = static_cast<int>(i);
    }
    return upperAt >= 0 && lowerAt >= 0 && upperAt > lowerAt;
}

namespace {

// The window within `window` (itself included) that carries WM_STATE, the
// mark of a client window that a manager manages; 0 when none does.
Window ClientIn(Display* display, Window window, Atom wmState)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // A length of 0 fetches none of the value: the type alone, which is not 0 when the property
    // exists, tells whether the window carries the mark.
    if (XGetWindowProperty(display, window, wmState, 0, 0, False, AnyPropertyType, &type, &format, &count, &after,
                           &data) == Success) {
        if (data)
            XFree(data);
        if (type != 0)
            return window;
    }
    Window rootReturn = 0, parent = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    Window found = 0;
    // Children come bottom to top, so this goes from the upper ones down and stops at the first
    // that holds a client window.
    if (XQueryTree(display, window, &rootReturn, &parent, &children, &n))
        for (unsigned int i = n; i-- > 0 && !found;)
            found = ClientIn(display, children[i], wmState);
    if (children)
        XFree(children);
    return found;
}

}  // namespace

Window Desktop::WindowAt(int x, int y) const
{
    if (!display_)
        return 0;
    XSync(display_, False);
    Window rootReturn = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display_, DefaultRootWindow(display_), &rootReturn, &parent, &children, &count))
        return 0;
    // The root's children come bottom to top: the first shown one from the
    // top that holds the point is what the user sees there.
    Window at = 0;
    bool found = false;
    for (unsigned int i = count; i-- > 0 && !found;) {
        XWindowAttributes state{};
        // An InputOnly window draws nothing, so the user sees what lies beneath it and the search
        // goes on.
        if (!XGetWindowAttributes(display_, children[i], &state) || state.map_state != IsViewable ||
            state.c_class == InputOnly)
            continue;
        // The border belongs to what is seen: a window at x 100 with width 10 and border 1 covers
        // 100 to 111.
        const int width = state.width + 2 * state.border_width;
        const int height = state.height + 2 * state.border_width;
        if (x < state.x || y < state.y || x >= state.x + width || y >= state.y + height)
            continue;
        // The search ends here even when ClientIn finds nothing. For a menu, which carries no
        // WM_STATE, the answer is then 0 and not the window it covers.
        found = true;
        at = ClientIn(display_, children[i], Intern("WM_STATE"));
    }
    if (children)
        XFree(children);
    return at;
}

namespace {

// Every queued event: those the root's notifications brought while a
// round trip was awaited go, the one that answers it is looked for.
Bool AnyEvent(Display*, XEvent*, XPointer)
{
    return True;
}

// A ping's stamp, new in this process (an answer that came late, to
// another connection's ping, is never taken for the one awaited).
long NextPingStamp()
{
    static std::atomic<long> last{0x10000};
    return ++last;
}

enum class PingOutcome { Answered, Gone, Unanswered };

// Sends the manager's ping to each window and waits for an answer to any:
// the windows are one program's, which reads its events in the order the
// display sent them, so one answer says it has read what came before the
// first ping. Gone: none of the windows is there any more.
PingOutcome PingWindows(Display* display, const std::vector<Window>& windows, long stamp,
                        const std::function<void()>& pump, std::chrono::milliseconds timeout)
{
    // With nobody to ask, there is no answer to wait for.
    if (!display || windows.empty())
        return PingOutcome::Unanswered;
    const Window root = DefaultRootWindow(display);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    // The answer goes to the root window, to those that hear of its
    // children's changes: this connection for the time of the wait.
    XSelectInput(display, root, SubstructureNotifyMask);
    for (Window window : windows) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        // The ping carries its own atom, the stamp and the window asked. A program that takes part
        // sends the event back to the root with these values kept, which is how the answer is
        // recognised below.
        event.xclient.data.l[0] = static_cast<long>(ping);
        event.xclient.data.l[1] = stamp;
        event.xclient.data.l[2] = static_cast<long>(window);
        // With an empty event mask the display delivers the message to the client that created the
        // window, whatever events that client has selected.
        XSendEvent(display, window, False, NoEventMask, &event);
    }
    XFlush(display);
    PingOutcome outcome = PingOutcome::Unanswered;
    const auto end = PatientDeadline(timeout);
    while (outcome == PingOutcome::Unanswered && std::chrono::steady_clock::now() < end) {
        // When the window belongs to this very process, nobody would read the ping while this loop
        // waits. `pump` lets the caller's event loop run between the looks.
        if (pump)
            pump();
        // The round trip brings in what has arrived so far; the inner loop then empties the queue
        // without blocking and drops the events that are not the answer.
        XSync(display, False);
        XEvent seen{};
        while (outcome == PingOutcome::Unanswered && XCheckIfEvent(display, &seen, AnyEvent, nullptr))
            if (seen.type == ClientMessage && seen.xclient.message_type == protocols &&
                static_cast<Atom>(seen.xclient.data.l[0]) == ping && seen.xclient.data.l[1] == stamp)
                outcome = PingOutcome::Answered;
        // Asked after the queue is empty, so that an answer sent just before the window closed
        // still counts. One window that remains is enough to go on waiting.
        if (outcome == PingOutcome::Unanswered &&
            std::none_of(windows.begin(), windows.end(), [&](Window window) {
                XWindowAttributes state{};
                return XGetWindowAttributes(display, window, &state) != 0;
            }))
            outcome = PingOutcome::Gone;
        if (outcome == PingOutcome::Unanswered && !pump)
            std::this_thread::sleep_for(5ms);
    }
    // The connection stops listening to the root, and the sync with True discards all events still
    // queued on it. Nothing that has to survive a ping may therefore wait in the queue of this
    // display.
    XSelectInput(display, root, NoEventMask);
    XSync(display, True);
    return outcome;
}

}  // namespace

bool AnswersPing(_XDisplay* display, unsigned long window, long stamp, const std::function<void()>& pump,
                 std::chrono::milliseconds timeout)
{
    if (!window)
        return false;
    // A window that went away gives false here, unlike in ProgramCaughtUp, where Gone is accepted.
    return PingWindows(display, {window}, stamp, pump, timeout) == PingOutcome::Answered;
}

bool Desktop::PingAnswered(Window window, const Pump& pump, std::chrono::milliseconds timeout) const
{
    return AnswersPing(display_, window, NextPingStamp(), pump, timeout);
}

// Works for a manager that this object started; with one that was already running it returns
// false. While the manager is stopped it answers no request, so keys and clicks sent before
// ResumeManager report failures.
bool Desktop::PauseManager() const
{
    return manager_ > 0 && kill(manager_, SIGSTOP) == 0;
}

bool Desktop::ResumeManager() const
{
    return manager_ > 0 && kill(manager_, SIGCONT) == 0;
}

bool Desktop::ManagerFramesWindows() const
{
    // A manager that frames windows says so in what it supports.
    const std::vector<unsigned long> supported = Cardinals(DefaultRootWindow(display_), "_NET_SUPPORTED", XA_ATOM);
    return std::find(supported.begin(), supported.end(), Intern("_NET_FRAME_EXTENTS")) != supported.end();
}

// Asks the manager something it answers only after the events that reached it before. The way
// depends on the manager: I3_SYNC for one without frames, a request for frame extents otherwise.
// Without any manager nobody answers and the call runs to its timeout, so callers ask ManagerRuns
// first where one may be missing.
bool Desktop::ManagerCaughtUp(std::chrono::milliseconds timeout) const
{
    if (!display_)
        return false;
    const Window root = DefaultRootWindow(display_);
    // Made once and kept until the destructor. It is never mapped and serves merely as the address
    // for the manager's answers.
    if (!probe_)
        probe_ = XCreateSimpleWindow(display_, root, 0, 0, 10, 10, 0, 0, 0);
    if (ManagerRuns() && !ManagerFramesWindows()) {
        // A manager without frames (i3) answers its own sync request once
        // it has handled everything that reached it before.
        static long serial = 0;
        // A new number for each request, across all Desktop objects, so that a late answer to a
        // request that timed out is not taken for this one.
        const long value = ++serial;
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = root;
        event.xclient.message_type = Intern("I3_SYNC");
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(probe_);
        event.xclient.data.l[1] = value;
        // Sent to the root with the substructure masks, the message reaches the client that
        // selected them there, which is the manager.
        XSendEvent(display_, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XSync(display_, False);
        const auto end = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            XEvent answer{};
            while (XCheckTypedWindowEvent(display_, probe_, ClientMessage, &answer))
                if (answer.xclient.message_type == Intern("I3_SYNC") && answer.xclient.data.l[1] == value)
                    return true;
            // Until the display sends this connection more, or the time is up.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return false;
            pollfd connection{ConnectionNumber(display_), POLLIN, 0};
            // The time left was cut to whole milliseconds, so one is added: 3.7 ms count as 3 and
            // the poll lasts up to 4, past the end and not just short of it. Any other event
            // merely starts another round.
            poll(&connection, 1, static_cast<int>(left.count()) + 1);
        }
    }
    const Atom extents = Intern("_NET_FRAME_EXTENTS");
    // The old answer is deleted ahead of the request on the same connection, so a property found
    // afterwards was set in answer to this request.
    XDeleteProperty(display_, probe_, extents);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = probe_;
    event.xclient.message_type = Intern("_NET_REQUEST_FRAME_EXTENTS");
    event.xclient.format = 32;
    XSendEvent(display_, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(display_, False);
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        if (!Cardinals(probe_, "_NET_FRAME_EXTENTS", XA_CARDINAL).empty())
            return true;
        std::this_thread::sleep_for(2ms);
    }
    return false;
}

// Returns the frame once two looks in a row agree, with the program and the manager caught up
// before each. An empty rectangle means that the time ran out or one of them did not answer, so
// callers test width <= 0.
Desktop::Rect Desktop::SettledFrame(Window window, const Pump& pump, std::chrono::milliseconds timeout) const
{
    const auto end = PatientDeadline(timeout);
    auto left = [&] {
        // At least 1 ms, so that the calls below do not get a zero or negative timeout at the very
        // end.
        return std::max(std::chrono::milliseconds(1),
                        std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()));
    };
    Rect last;
    while (std::chrono::steady_clock::now() < end) {
        // Each look after the program has read what the manager told it
        // (where it framed the window) and the manager, where one runs, has
        // done what the program asked in answer.
        if (!PingAnswered(window, pump, left()) || (ManagerRuns() && !ManagerCaughtUp(left())))
            return Rect();
        XWindowAttributes state{};
        const bool shown = XGetWindowAttributes(display_, window, &state) && state.map_state == IsViewable;
        // Under a framing manager the extents must be there before the frame is measured; without
        // them FrameRect would give the bare client area and two such looks could agree too early.
        const bool framed =
            !ManagerFramesWindows() || Cardinals(window, "_NET_FRAME_EXTENTS", XA_CARDINAL).size() >= 4;
        const Rect now = shown && framed ? FrameRect(window) : Rect();
        if (now.width > 0 && now.Describe() == last.Describe())
            return now;
        // A look at a window not yet shown or framed stores an empty rectangle, so the comparison
        // starts over.
        last = now;
    }
    return Rect();
}

Desktop::Rect Desktop::Screen() const
{
    Rect screen;
    if (display_) {
        screen.width = DisplayWidth(display_, DefaultScreen(display_));
        screen.height = DisplayHeight(display_, DefaultScreen(display_));
    }
    return screen;
}

Desktop::Rect Desktop::ClientRect(Window window) const
{
    Rect rect;
    XWindowAttributes state{};
    if (!XGetWindowAttributes(display_, window, &state))
        return rect;
    Window child = 0;
    // The attributes give a place relative to the parent, which is the frame under a framing
    // manager. Translating the window's own 0,0 to the root gives the place on the screen.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &rect.x, &rect.y, &child);
    rect.width = state.width;
    rect.height = state.height;
    return rect;
}

Desktop::Extents Desktop::FrameExtents(Window window) const
{
    Extents extents;
    const auto values = Cardinals(window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (values.size() >= 4) {
        // The property's order is left, right, top, bottom.
        extents.left = static_cast<int>(values[0]);
        extents.right = static_cast<int>(values[1]);
        extents.top = static_cast<int>(values[2]);
        extents.bottom = static_cast<int>(values[3]);
    }
    return extents;
}

Desktop::Rect Desktop::FrameRect(Window window) const
{
    const Rect client = ClientRect(window);
    const Extents frame = FrameExtents(window);
    // A client area of 300 by 200 at 101,120 with extents 1, 1, 20 and 5 gives a frame of 302 by
    // 225 at 100,100.
    return Rect{client.x - frame.left, client.y - frame.top, client.width + frame.left + frame.right,
                client.height + frame.top + frame.bottom};
}

// Measures the root's child that holds the window, so the result is what the display has, whereas
// FrameRect adds up what the manager states in its property.
Desktop::Rect Desktop::DrawnFrame(Window window) const
{
    if (!display_ || !window)
        return Rect();
    const Window child = RootChildOf(display_, window);
    if (!child)
        return Rect();
    XWindowAttributes state{};
    if (!XGetWindowAttributes(display_, child, &state))
        return Rect();
    return Rect{state.x, state.y, state.width + 2 * state.border_width, state.height + 2 * state.border_width};
}

// Asks the window to close, as a manager's close button does. The program may refuse or ask back,
// and the call does not wait: WaitGone tells when a window has gone.
void Desktop::Close(Window window) const
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = Intern("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(Intern("WM_DELETE_WINDOW"));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
}

void Desktop::Resize(Window window, int width, int height) const
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = Intern("_NET_MOVERESIZE_WINDOW");
    event.xclient.format = 32;
    // The width and the height given, the gravity the window's own; asked
    // for by the user (source 2), as a pager or the manager's own resize.
    event.xclient.data.l[0] = (1L << 10) | (1L << 11) | (2L << 12);
    // Items 1 and 2, the place, stay 0 and are not used, since their bits are not set in item 0.
    event.xclient.data.l[3] = width;
    event.xclient.data.l[4] = height;
    XSendEvent(display_, DefaultRootWindow(display_), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XSync(display_, False);
}

// Adds bits 8 and 9, which mark x and y as given, to what Resize sends. The manager may alter the
// request, and the call does not wait for it; SettledFrame gives the outcome.
void Desktop::MoveResize(Window window, int x, int y, int width, int height) const
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = Intern("_NET_MOVERESIZE_WINDOW");
    event.xclient.format = 32;
    // The place and the size given, the gravity the window's own; asked for
    // by the user (source 2).
    event.xclient.data.l[0] = (1L << 8) | (1L << 9) | (1L << 10) | (1L << 11) | (2L << 12);
    event.xclient.data.l[1] = x;
    event.xclient.data.l[2] = y;
    event.xclient.data.l[3] = width;
    event.xclient.data.l[4] = height;
    XSendEvent(display_, DefaultRootWindow(display_), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XSync(display_, False);
}

bool Desktop::GiveKeyboard(Window window, std::chrono::milliseconds timeout) const
{
    if (!display_ || !window)
        return false;
    // Sets the focus directly, without asking the manager. The display refuses this for a window
    // that is not viewable; the error is swallowed and the loop below then runs to its deadline.
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    XSync(display_, False);
    const auto end = PatientDeadline(timeout);
    Window now = 0;
    int revert = 0;
    XGetInputFocus(display_, &now, &revert);
    while (now != window && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(5ms);
        XGetInputFocus(display_, &now, &revert);
    }
    // The program has to have read its focus change as well, or a key check right after this could
    // meet its old state.
    return now == window && ProgramCaughtUp(timeout);
}

bool Desktop::BringToFront(Window window, std::chrono::milliseconds timeout) const
{
    // The order matters: the request is handled, the window is named active, the manager finishes
    // what follows, and the program reads the events this brought it. Each of the four waits gets
    // the whole timeout, so the call can take longer than one.
    return AskToActivate(window, timeout) && WaitActive(window, timeout) && ManagerCaughtUp(timeout) &&
           PingAnswered(window, {}, timeout);
}

bool Desktop::AskToActivate(Window window, std::chrono::milliseconds timeout) const
{
    if (!display_ || !window || !ManagerRuns())
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = Intern("_NET_ACTIVE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // from a pager: the user's own request
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, DefaultRootWindow(display_), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(display_);
    // True means that the manager has handled the request, not that it granted it; BringToFront
    // checks that with WaitActive.
    return ManagerCaughtUp(timeout);
}

void Desktop::WindowSwitch() const
{
    if (!input_.Available() || !display_)
        return;
    if (!ManagerRuns()) {
        ADD_FAILURE() << "no window manager for its window switch";
        return;
    }
    if (!ManagerCaughtUp())
        ADD_FAILURE() << "the window manager did not answer before the window switch";
    const char* manager = std::getenv("MANAGER");
    const bool i3 = manager && std::string(manager) == "i3";
    const unsigned int altCode = XKeysymToKeycode(display_, XK_Alt_L);
    // Under i3 the switch is Alt with the space bar, elsewhere Alt with Tab.
    const unsigned int tabCode = XKeysymToKeycode(display_, i3 ? XK_space : XK_Tab);
    input_.key(display_, altCode, True, CurrentTime);
    XSync(display_, False);
    // The manager takes in each stage before the next one is sent, and Alt is let go last, since a
    // manager that shows a list while Alt is held makes the choice on its release.
    if (!ManagerCaughtUp())
        ADD_FAILURE() << "the window manager did not answer after Alt";
    input_.key(display_, tabCode, True, CurrentTime);
    input_.key(display_, tabCode, False, CurrentTime);
    XSync(display_, False);
    if (!ManagerCaughtUp())
        ADD_FAILURE() << "the window manager did not answer after Tab";
    input_.key(display_, altCode, False, CurrentTime);
    XSync(display_, False);
    ActionDone("the window switch");
}

void Desktop::Key(const std::string& name, bool control, bool shift, bool alt) const
{
    // The name is an X keysym name, such as "Return", "space" or "a".
    KeySymbol(XStringToKeysym(name.c_str()), control, shift, alt);
}

void Desktop::KeySymbol(unsigned long symbol, bool control, bool shift, bool alt) const
{
    if (!input_.Available() || !display_)
        return;
    // The key goes to the window that has the keyboard once the manager has
    // done what it was asked before (a click that gives it to another).
    if (ManagerRuns() && !ManagerCaughtUp())
        ADD_FAILURE() << "the window manager did not answer before a key";
    // The code names the key and not the character: "a" and "A" lie on the same key, so a capital
    // needs `shift`.
    const unsigned int code = XKeysymToKeycode(display_, symbol);
    const unsigned int controlCode = XKeysymToKeycode(display_, XK_Control_L);
    const unsigned int shiftCode = XKeysymToKeycode(display_, XK_Shift_L);
    const unsigned int altCode = XKeysymToKeycode(display_, XK_Alt_L);
    // Modifiers go down before the key and come up after it in reverse order, so none is still
    // held when the next key is sent.
    if (control)
        input_.key(display_, controlCode, True, CurrentTime);
    if (shift)
        input_.key(display_, shiftCode, True, CurrentTime);
    if (alt)
        input_.key(display_, altCode, True, CurrentTime);
    input_.key(display_, code, True, CurrentTime);
    input_.key(display_, code, False, CurrentTime);
    if (alt)
        input_.key(display_, altCode, False, CurrentTime);
    if (shift)
        input_.key(display_, shiftCode, False, CurrentTime);
    if (control)
        input_.key(display_, controlCode, False, CurrentTime);
    XSync(display_, False);
    const char* name = XKeysymToString(symbol);
    ActionDone((std::string("the key ") + (name ? name : "?")).c_str());
}

void Desktop::Click(int x, int y) const
{
    Clicks(x, y, 1);
}

bool Desktop::ClickText(Window window) const
{
    if (!window || SettledFrame(window).width <= 0)
        return false;
    const Rect area = ClientRect(window);
    // A box of 300 by 150 at 100,100 is clicked at 150,130, in its upper left part.
    Click(area.x + area.width / 6, area.y + area.height / 5);
    return true;
}

void Desktop::DoubleClick(int x, int y) const
{
    Clicks(x, y, 2);
}

void Desktop::Clicks(int x, int y, int count) const
{
    if (!input_.Available() || !display_)
        return;
    // The press once the manager and the program have read the pointer's
    // move (the control under it has seen it come). With a manager, a
    // single click's release follows once it has let the press through;
    // the two clicks of a double click go at once (the manager holds what
    // comes while it decides, and lets it through in order), for a wait
    // between them could part them. What the click does to the windows is
    // done on return, and the program has read it.
    input_.motion(display_, -1, x, y, CurrentTime);
    XSync(display_, False);
    ActionDone("the pointer's move");
    if (count == 1) {
        input_.button(display_, 1, True, CurrentTime);
        XSync(display_, False);
        if (ManagerRuns() && !ManagerCaughtUp())
            ADD_FAILURE() << "the window manager did not answer after a press";
        input_.button(display_, 1, False, CurrentTime);
    } else {
        // In one request stream: the display stamps them within the
        // toolkit's double-click time however busy this process is.
        for (int i = 0; i < count; ++i) {
            input_.button(display_, 1, True, CurrentTime);
            input_.button(display_, 1, False, CurrentTime);
        }
    }
    XSync(display_, False);
    ActionDone(count == 1 ? "a click" : "a double click");
}

// Unlike Clicks, this returns without waiting for the manager or the program. Together with
// LeftButton it lets a test build a drag step by step.
void Desktop::MovePointer(int x, int y) const
{
    if (!input_.Available() || !display_)
        return;
    input_.motion(display_, -1, x, y, CurrentTime);
    XSync(display_, False);
}

// The caller must send the release too: a button left down stays down on the display.
void Desktop::LeftButton(bool down) const
{
    if (!input_.Available() || !display_)
        return;
    input_.button(display_, 1, down ? True : False, CurrentTime);
    XSync(display_, False);
}

long Desktop::Pixel(int x, int y) const
{
    if (!display_)
        return -1;
    const Rect screen = Screen();
    // The display refuses to read outside the screen, so such points give -1, a value the masked
    // colour below cannot take.
    if (x < 0 || y < 0 || x >= screen.width || y >= screen.height)
        return -1;
    // Reading from the root takes in the windows shown on it, so this is the colour on the screen
    // at that point.
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return -1;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    // A TrueColor screen of 24 bits: the pixel is the colour itself.
    return static_cast<long>(pixel & 0xFFFFFF);
}

void Desktop::Wheel(int x, int y, int notches) const
{
    if (!input_.Available() || !display_)
        return;
    input_.motion(display_, -1, x, y, CurrentTime);
    // X reports the wheel as buttons 4 (up) and 5 (down).
    const unsigned int button = notches < 0 ? 4 : 5;
    for (int i = 0; i < (notches < 0 ? -notches : notches); ++i) {
        input_.button(display_, button, True, CurrentTime);
        input_.button(display_, button, False, CurrentTime);
    }
    XSync(display_, False);
    ActionDone("the wheel");
}

void Desktop::ActionDone(const char* action) const
{
    // The manager comes first: what it does in answer, such as moving the focus, sends the program
    // further events, and the ping has to come after those.
    if (ManagerRuns() && !ManagerCaughtUp())
        ADD_FAILURE() << "the window manager did not answer after " << action;
    std::string why;
    if (!ProgramCaughtUp(std::chrono::seconds(10), &why))
        ADD_FAILURE() << "no barrier after " << action << ": " << why;
}

// Tells whether the program under test has read everything sent before this call. With a program
// started, at least one of its shown windows must answer a ping, or all those asked must be gone.
// `why` gets the reason, or an empty text on success.
bool Desktop::ProgramCaughtUp(std::chrono::milliseconds timeout, std::string* why) const
{
    std::string reason;
    bool caughtUp = false;
    if (!display_) {
        reason = "no display";
    } else {
        // The shown windows that answer pings of the program acted on; one
        // of this process (a window manager test's, whose loop reads what
        // the test sends when it runs) answers for it when the test started
        // no program. Another program's answer says nothing of this one.
        std::string unnamed;
        const pid_t target = ProgramRunner::ActedOn(&unnamed);
        const Atom ping = Intern("_NET_WM_PING");
        const auto self = static_cast<unsigned long>(getpid());
        std::vector<Window> program;
        bool own = false;
        int others = 0;
        for (Window window : TopLevels()) {
            Atom* protocols = nullptr;
            int count = 0;
            bool answers = false;
            if (XGetWMProtocols(display_, window, &protocols, &count) && protocols) {
                // A window that does not list the ping among its protocols would leave it
                // unanswered until the timeout, so it is not asked.
                answers = std::find(protocols, protocols + count, ping) != protocols + count;
                XFree(protocols);
            }
            if (!answers)
                continue;
            const auto owner = Cardinals(window, "_NET_WM_PID", XA_CARDINAL);
            // The owner is told by the process id the window carries. Windows without one count
            // among the others, which are mentioned in the failure text and not pinged.
            if (!owner.empty() && owner[0] == self)
                own = true;
            else if (!owner.empty() && target > 0 && owner[0] == static_cast<unsigned long>(target))
                program.push_back(window);
            else
                ++others;
        }
        const std::string where =
            ManagerRuns() ? "the window manager's client list" : "the root's children, no window manager";
        // Accepted without a ping, because a window of this process cannot answer while the
        // process waits here.
        if (target <= 0 && own) {
            caughtUp = true;
        } else if (target <= 0) {
            reason = "no program to act on: " + unnamed;
        } else if (program.empty()) {
            reason = "no shown window of the program (pid " + std::to_string(target) + ") answers pings (" + where +
                     "; " + std::to_string(others) + " of other programs do)";
        } else {
            // A window asked that went meanwhile took what it had not read
            // with it: when all went, nothing more can come of that.
            switch (PingWindows(display_, program, NextPingStamp(), {}, timeout)) {
            case PingOutcome::Answered:
            case PingOutcome::Gone:
                caughtUp = true;
                break;
            case PingOutcome::Unanswered:
                reason = "the program (pid " + std::to_string(target) + ") did not answer a ping to its " +
                         std::to_string(program.size()) + " window(s) within " + std::to_string(timeout.count()) +
                         " ms";
                break;
            }
        }
    }
    if (why)
        *why = reason;
    return caughtUp;
}

void Desktop::Type(const std::string& text) const
{
    for (char c : text)
        Key(c == ' ' ? std::string("space") : std::string(1, c));
}

int Desktop::Popups() const
{
    if (!display_)
        return 0;
    Window rootReturn = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    int shown = 0;
    if (XQueryTree(display_, DefaultRootWindow(display_), &rootReturn, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes state{};
            // Menus, drop-down lists and tooltips set override_redirect, which keeps the manager
            // from framing them; they are direct children of the root and missing from its client
            // list.
            if (XGetWindowAttributes(display_, children[i], &state) && state.map_state == IsViewable &&
                state.override_redirect)
                ++shown;
        }
        if (children)
            XFree(children);
    }
    return shown;
}

bool Desktop::WaitPopups(int count, std::chrono::milliseconds timeout) const
{
    const auto end = PatientDeadline(timeout);
    while (display_ && std::chrono::steady_clock::now() < end) {
        // More popups than asked for also end the wait.
        if (Popups() >= count)
            return true;
        std::this_thread::sleep_for(30ms);
    }
    return false;
}

Window Desktop::OpenOtherWindow(const std::string& title, int width, int height)
{
    if (!display_)
        return 0;
    const int screen = DefaultScreen(display_);
    const Window window = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 100, 100, width, height, 1,
                                              BlackPixel(display_, screen), WhitePixel(display_, screen));
    XStoreName(display_, window, title.c_str());
    // Without this protocol a manager asked to close the window may cut its client's connection,
    // which here is the test's own. The window does not list the ping, so ProgramCaughtUp passes
    // over it.
    Atom deleteWindow = Intern("WM_DELETE_WINDOW");
    XSetWMProtocols(display_, window, &deleteWindow, 1);
    XMapRaised(display_, window);
    XSync(display_, False);
    // Remembered for the destructor, which destroys the window.
    own_.push_back(window);
    return window;
}

// The first letter, with Alt, opens a menu and each further one picks an item. For "abc", Alt+a is
// sent, b follows once one popup more than before is shown, and c once there are two more.
// `letters` must not be empty, and what the last letter sets off is left to the caller to await.
bool Desktop::MenuPath(const std::string& letters) const
{
    const int before = Popups();
    Key(std::string(1, letters[0]), false, false, true);
    for (std::size_t i = 1; i < letters.size(); ++i) {
        if (!WaitPopups(before + static_cast<int>(i), std::chrono::seconds(10)))
            return false;
        Key(std::string(1, letters[i]));
    }
    return true;
}
