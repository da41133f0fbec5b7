#include "support/desktop.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// A display error (a window that went away while it was looked at) is no
// reason to end the test program.
int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

bool ExecutableOnPath(const char* name)
{
    const char* path = std::getenv("PATH");
    std::string rest = path ? path : "/usr/bin:/bin";
    size_t start = 0;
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

Desktop::Desktop()
{
    XSetErrorHandler(IgnoreErrors);
    display_ = XOpenDisplay(nullptr);
    testLibrary_ = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
    if (testLibrary_) {
        fakeKey_ = reinterpret_cast<FakeKey>(dlsym(testLibrary_, "XTestFakeKeyEvent"));
        fakeMotion_ = reinterpret_cast<FakeMotion>(dlsym(testLibrary_, "XTestFakeMotionEvent"));
        fakeButton_ = reinterpret_cast<FakeButton>(dlsym(testLibrary_, "XTestFakeButtonEvent"));
    }
}

Desktop::~Desktop()
{
    if (display_) {
        for (Window window : own_)
            XDestroyWindow(display_, window);
        if (probe_)
            XDestroyWindow(display_, probe_);
        XSync(display_, False);
    }
    if (manager_ > 0) {
        kill(manager_, SIGTERM);
        for (int i = 0; i < 100 && waitpid(manager_, nullptr, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(20ms);
        if (waitpid(manager_, nullptr, WNOHANG) == 0) {
            kill(manager_, SIGKILL);
            waitpid(manager_, nullptr, 0);
        }
    }
    if (display_)
        XCloseDisplay(display_);
    if (testLibrary_)
        dlclose(testLibrary_);
}

unsigned long Desktop::Intern(const char* name) const
{
    return XInternAtom(display_, name, False);
}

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
            const auto* items = reinterpret_cast<const unsigned long*>(data);
            values.assign(items, items + count);
        }
        XFree(data);
    }
    return values;
}

bool Desktop::StartWindowManager(std::chrono::milliseconds timeout)
{
    if (!display_ || !ExecutableOnPath("openbox"))
        return false;
    manager_ = fork();
    if (manager_ < 0)
        return false;
    if (manager_ == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            dup2(quiet, 1);
            dup2(quiet, 2);
        }
        execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        _exit(127);
    }
    const auto end = std::chrono::steady_clock::now() + timeout;
    const Window root = DefaultRootWindow(display_);
    while (std::chrono::steady_clock::now() < end) {
        if (waitpid(manager_, nullptr, WNOHANG) == manager_) {
            manager_ = -1;
            return false;
        }
        const auto check = Cardinals(root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
        // Settled once it answers a request: it has taken over the screen
        // (one asked while it was still starting is asked again).
        if (!check.empty() && ManagerCaughtUp(500ms))
            return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

std::vector<Window> Desktop::Stacking() const
{
    std::vector<Window> windows;
    if (!display_)
        return windows;
    for (unsigned long id : Cardinals(DefaultRootWindow(display_), "_NET_CLIENT_LIST_STACKING", XA_WINDOW))
        windows.push_back(static_cast<Window>(id));
    return windows;
}

std::string Desktop::Title(Window window) const
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string title;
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
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        XWindowAttributes state{};
        if (!XGetWindowAttributes(display_, *it, &state) || state.map_state != IsViewable)
            continue;
        const std::string text = Title(*it);
        if (exact ? text == title : text.rfind(title, 0) == 0)
            return *it;
    }
    return 0;
}

Window Desktop::WaitFor(const std::string& title, bool exact, std::chrono::milliseconds timeout) const
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (display_ && std::chrono::steady_clock::now() < end) {
        if (Window window = Find(title, exact))
            return window;
        std::this_thread::sleep_for(50ms);
    }
    return 0;
}

bool Desktop::WaitGone(const std::string& title, std::chrono::milliseconds timeout) const
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (display_ && std::chrono::steady_clock::now() < end) {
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
    const auto active = Cardinals(DefaultRootWindow(display_), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    return active.empty() ? 0 : static_cast<Window>(active[0]);
}

bool Desktop::WaitActive(Window window, std::chrono::milliseconds timeout) const
{
    const auto end = std::chrono::steady_clock::now() + timeout;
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

// Every queued event: those the root's notifications brought while a
// round trip was awaited go, the one that answers it is looked for.
Bool AnyEvent(Display*, XEvent*, XPointer)
{
    return True;
}

}  // namespace

bool AnswersPing(_XDisplay* display, unsigned long window, long stamp, const std::function<void()>& pump,
                 std::chrono::milliseconds timeout)
{
    if (!display || !window)
        return false;
    const Window root = DefaultRootWindow(display);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    // The answer goes to the root window, to those that hear of its
    // children's changes: this connection for the time of the wait.
    XSelectInput(display, root, SubstructureNotifyMask);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(ping);
    event.xclient.data.l[1] = stamp;
    event.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    bool answered = false;
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!answered && std::chrono::steady_clock::now() < end) {
        if (pump)
            pump();
        XSync(display, False);
        XEvent seen{};
        while (!answered && XCheckIfEvent(display, &seen, AnyEvent, nullptr))
            answered = seen.type == ClientMessage && seen.xclient.message_type == protocols &&
                       static_cast<Atom>(seen.xclient.data.l[0]) == ping && seen.xclient.data.l[1] == stamp;
        if (!answered && !pump)
            std::this_thread::sleep_for(5ms);
    }
    XSelectInput(display, root, NoEventMask);
    XSync(display, True);
    return answered;
}

bool Desktop::PingAnswered(Window window, const Pump& pump, std::chrono::milliseconds timeout) const
{
    return AnswersPing(display_, window, 0x10000 + ++pings_, pump, timeout);
}

bool Desktop::ManagerCaughtUp(std::chrono::milliseconds timeout) const
{
    if (!display_)
        return false;
    const Window root = DefaultRootWindow(display_);
    if (!probe_)
        probe_ = XCreateSimpleWindow(display_, root, 0, 0, 10, 10, 0, 0, 0);
    const Atom extents = Intern("_NET_FRAME_EXTENTS");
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

Desktop::Rect Desktop::SettledFrame(Window window, const Pump& pump, std::chrono::milliseconds timeout) const
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    auto left = [&] {
        return std::max(std::chrono::milliseconds(1),
                        std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()));
    };
    Rect last;
    while (std::chrono::steady_clock::now() < end) {
        // Each look after the program has read what the manager told it
        // (where it framed the window) and the manager has done what the
        // program asked in answer.
        if (!PingAnswered(window, pump, left()) || !ManagerCaughtUp(left()))
            return Rect();
        XWindowAttributes state{};
        const bool shown = XGetWindowAttributes(display_, window, &state) && state.map_state == IsViewable;
        const bool framed = Cardinals(window, "_NET_FRAME_EXTENTS", XA_CARDINAL).size() >= 4;
        const Rect now = shown && framed ? FrameRect(window) : Rect();
        if (now.width > 0 && now.Describe() == last.Describe())
            return now;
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
    return Rect{client.x - frame.left, client.y - frame.top, client.width + frame.left + frame.right,
                client.height + frame.top + frame.bottom};
}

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

void Desktop::Key(const std::string& name, bool control, bool shift, bool alt) const
{
    if (!fakeKey_ || !display_)
        return;
    // The key goes to the window that has the keyboard once the manager has
    // done what it was asked before (a click that gives it to another).
    ManagerCaughtUp();
    const KeySym symbol = XStringToKeysym(name.c_str());
    const unsigned int code = XKeysymToKeycode(display_, symbol);
    const unsigned int controlCode = XKeysymToKeycode(display_, XK_Control_L);
    const unsigned int shiftCode = XKeysymToKeycode(display_, XK_Shift_L);
    const unsigned int altCode = XKeysymToKeycode(display_, XK_Alt_L);
    if (control)
        fakeKey_(display_, controlCode, True, CurrentTime);
    if (shift)
        fakeKey_(display_, shiftCode, True, CurrentTime);
    if (alt)
        fakeKey_(display_, altCode, True, CurrentTime);
    fakeKey_(display_, code, True, CurrentTime);
    fakeKey_(display_, code, False, CurrentTime);
    if (alt)
        fakeKey_(display_, altCode, False, CurrentTime);
    if (shift)
        fakeKey_(display_, shiftCode, False, CurrentTime);
    if (control)
        fakeKey_(display_, controlCode, False, CurrentTime);
    XSync(display_, False);
    ProgramCaughtUp();
}

void Desktop::Click(int x, int y) const
{
    if (!fakeMotion_ || !fakeButton_ || !display_)
        return;
    // The press once the manager has done what was asked of it before (a
    // window's stacking changed, the pointer's move), the release once it
    // has handled the press: what the click does to the windows is its
    // doing.
    fakeMotion_(display_, -1, x, y, CurrentTime);
    XSync(display_, False);
    ManagerCaughtUp();
    fakeButton_(display_, 1, True, CurrentTime);
    XSync(display_, False);
    ManagerCaughtUp();
    fakeButton_(display_, 1, False, CurrentTime);
    XSync(display_, False);
    ManagerCaughtUp();
    ProgramCaughtUp();
}

long Desktop::Pixel(int x, int y) const
{
    if (!display_)
        return -1;
    const Rect screen = Screen();
    if (x < 0 || y < 0 || x >= screen.width || y >= screen.height)
        return -1;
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
    if (!fakeMotion_ || !fakeButton_ || !display_)
        return;
    fakeMotion_(display_, -1, x, y, CurrentTime);
    // X reports the wheel as buttons 4 (up) and 5 (down).
    const unsigned int button = notches < 0 ? 4 : 5;
    for (int i = 0; i < (notches < 0 ? -notches : notches); ++i) {
        fakeButton_(display_, button, True, CurrentTime);
        fakeButton_(display_, button, False, CurrentTime);
    }
    XSync(display_, False);
    ProgramCaughtUp();
}

void Desktop::ProgramCaughtUp() const
{
    // The keys and clicks went to the program that has the keyboard; a ping
    // answered by it says it has read them. Its lowest window is asked (its
    // main window, not the dialog a key has just closed). A window of this
    // process (a window manager test) is read when the test runs its loop,
    // and one that does not answer pings (the test's own) is not asked.
    const Window active = Active();
    if (!active)
        return;
    const auto pid = Cardinals(active, "_NET_WM_PID", XA_CARDINAL);
    if (pid.empty() || static_cast<pid_t>(pid[0]) == getpid())
        return;
    const Atom ping = Intern("_NET_WM_PING");
    for (Window window : Stacking()) {
        const auto owner = Cardinals(window, "_NET_WM_PID", XA_CARDINAL);
        if (owner.empty() || owner[0] != pid[0])
            continue;
        Atom* protocols = nullptr;
        int count = 0;
        bool answers = false;
        if (XGetWMProtocols(display_, window, &protocols, &count) && protocols) {
            for (int i = 0; i < count; ++i)
                answers = answers || protocols[i] == ping;
            XFree(protocols);
        }
        if (answers) {
            PingAnswered(window);
            return;
        }
    }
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
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (display_ && std::chrono::steady_clock::now() < end) {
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
    Atom deleteWindow = Intern("WM_DELETE_WINDOW");
    XSetWMProtocols(display_, window, &deleteWindow, 1);
    XMapRaised(display_, window);
    XSync(display_, False);
    own_.push_back(window);
    return window;
}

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
