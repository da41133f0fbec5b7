#pragma once
// The X calls an end-to-end test needs to drive the real program as a user
// would when no window manager runs: find a shown top-level window by its
// title (whole or its start), close it as its close box would, give it the
// keyboard, press keys and click through the display's test extension.
// The X libraries are loaded at run time, so the tests link nothing of them;
// Available() is false without a display, CanType() without the test
// extension (keys and clicks). Nothing waits a time: after the keyboard is
// given or a key or click is sent, a round trip through the program (its
// toolkit answers a ping as it reads its events) says it has read them.
// Include it after GoogleTest: the X headers define names such as None.
#include "support/desktop.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <dlfcn.h>

#include <chrono>
#include <string>
#include <thread>

class XKeyboard {
public:
    XKeyboard()
    {
        library = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        testLibrary = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return;
        open = reinterpret_cast<decltype(open)>(dlsym(library, "XOpenDisplay"));
        close = reinterpret_cast<decltype(close)>(dlsym(library, "XCloseDisplay"));
        queryTree = reinterpret_cast<decltype(queryTree)>(dlsym(library, "XQueryTree"));
        attributes = reinterpret_cast<decltype(attributes)>(dlsym(library, "XGetWindowAttributes"));
        fetchName = reinterpret_cast<decltype(fetchName)>(dlsym(library, "XFetchName"));
        flush = reinterpret_cast<decltype(flush)>(dlsym(library, "XFlush"));
        xfree = reinterpret_cast<decltype(xfree)>(dlsym(library, "XFree"));
        keycode = reinterpret_cast<decltype(keycode)>(dlsym(library, "XKeysymToKeycode"));
        focus = reinterpret_cast<decltype(focus)>(dlsym(library, "XSetInputFocus"));
        internAtom = reinterpret_cast<decltype(internAtom)>(dlsym(library, "XInternAtom"));
        sendEvent = reinterpret_cast<decltype(sendEvent)>(dlsym(library, "XSendEvent"));
        selectInput = reinterpret_cast<decltype(selectInput)>(dlsym(library, "XSelectInput"));
        sync = reinterpret_cast<decltype(sync)>(dlsym(library, "XSync"));
        checkIfEvent = reinterpret_cast<decltype(checkIfEvent)>(dlsym(library, "XCheckIfEvent"));
        getProtocols = reinterpret_cast<decltype(getProtocols)>(dlsym(library, "XGetWMProtocols"));
        inputFocus = reinterpret_cast<decltype(inputFocus)>(dlsym(library, "XGetInputFocus"));
        // A window that went while it was asked about is no reason to end.
        if (auto handler = reinterpret_cast<decltype(&XSetErrorHandler)>(dlsym(library, "XSetErrorHandler")))
            handler([](Display*, XErrorEvent*) { return 0; });
        if (testLibrary) {
            fakeKey = reinterpret_cast<FakeKey>(dlsym(testLibrary, "XTestFakeKeyEvent"));
            fakeMotion = reinterpret_cast<FakeMotion>(dlsym(testLibrary, "XTestFakeMotionEvent"));
            fakeButton = reinterpret_cast<FakeButton>(dlsym(testLibrary, "XTestFakeButtonEvent"));
        }
        if (open && close && queryTree && attributes && fetchName && flush && xfree && keycode && focus &&
            internAtom && sendEvent && selectInput && sync && checkIfEvent && getProtocols && inputFocus)
            display = open(nullptr);
    }
    ~XKeyboard()
    {
        if (display)
            close(display);
        if (testLibrary)
            dlclose(testLibrary);
        if (library)
            dlclose(library);
    }
    XKeyboard(const XKeyboard&) = delete;
    XKeyboard& operator=(const XKeyboard&) = delete;

    bool Available() const { return display != nullptr; }
    bool CanType() const { return display && fakeKey && fakeMotion && fakeButton; }

    // A shown window with exactly this title (whole = true) or a title that
    // starts with it; 0 when none appeared in time.
    Window WaitFor(const std::string& title, std::chrono::milliseconds timeout, bool whole = true) const
    {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            if (Window window = Find(title, whole))
                return window;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return 0;
    }
    // The whole title of the first shown window whose title starts with `start`.
    std::string TitleStartingWith(const std::string& start) const
    {
        std::string title;
        Find(start, false, &title);
        return title;
    }
    // Gives the window the keyboard (no window manager does it here) and
    // waits until the program has read that it has it.
    void Focus(Window window, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const
    {
        focus(display, window, RevertToParent, CurrentTime);
        sync(display, False);
        const auto end = std::chrono::steady_clock::now() + timeout;
        Window now = 0;
        int revert = 0;
        while (std::chrono::steady_clock::now() < end) {
            inputFocus(display, &now, &revert);
            if (now == window)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        CaughtUp(timeout);
    }
    // A key pressed and released, read by the program.
    void Press(KeySym key) const
    {
        const unsigned int code = keycode(display, key);
        fakeKey(display, code, True, CurrentTime);
        fakeKey(display, code, False, CurrentTime);
        sync(display, False);
        CaughtUp();
    }
    // The program (the owner of the shown windows that answer pings) has read every event the display sent it before: its toolkit
    // answers the ping as it reads it. False when it did not answer in time.
    bool CaughtUp(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const
    {
        const Window window = Pingable();
        if (!window)
            return false;
        return AnswersPing(display, window, 0x20000 + ++pings, {}, timeout);
    }

    // What the close box of the window's title bar sends.
    void Close(Window window) const
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = internAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(internAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        sendEvent(display, window, False, NoEventMask, &event);
        flush(display);
    }
    // A left click at the screen position.
    void Click(int x, int y) const
    {
        // The press once the program has read the pointer's move (the
        // control under it has seen it come); the program has read the
        // press and the release on return.
        fakeMotion(display, -1, x, y, 0);
        sync(display, False);
        CaughtUp();
        fakeButton(display, 1, True, 0);
        fakeButton(display, 1, False, 0);
        sync(display, False);
        CaughtUp();
    }
    // Two left clicks at the screen position, close enough for a double click.
    void DoubleClick(int x, int y) const
    {
        fakeMotion(display, -1, x, y, 0);
        sync(display, False);
        CaughtUp();
        for (int i = 0; i < 2; ++i) {
            fakeButton(display, 1, True, 0);
            fakeButton(display, 1, False, 0);
        }
        sync(display, False);
        CaughtUp();
    }

    // A shown top-level window with exactly this title (whole = true) or a
    // title that starts with it; 0 when none.
    Window Find(const std::string& title, bool whole, std::string* found = nullptr) const
    {
        Window root = DefaultRootWindow(display);
        Window rootReturn = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!queryTree(display, root, &rootReturn, &parent, &children, &count))
            return 0;
        Window match = 0;
        for (unsigned int i = 0; i < count && !match; ++i) {
            XWindowAttributes state{};
            if (!attributes(display, children[i], &state) || state.map_state != IsViewable)
                continue;
            char* name = nullptr;
            if (fetchName(display, children[i], &name) && name) {
                const std::string text = name;
                if (whole ? text == title : text.compare(0, title.size(), title) == 0) {
                    match = children[i];
                    if (found)
                        *found = text;
                }
                xfree(name);
            }
        }
        if (children)
            xfree(children);
        return match;
    }

private:
    static Bool AnyEvent(Display*, XEvent*, XPointer) { return True; }
    // The lowest shown top-level window that answers pings (the program's:
    // the test's own connection has none; the lowest, its main window, is
    // not the dialog a key has just closed); 0 when none.
    Window Pingable() const
    {
        Window rootReturn = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!queryTree(display, DefaultRootWindow(display), &rootReturn, &parent, &children, &count))
            return 0;
        const Atom ping = internAtom(display, "_NET_WM_PING", False);
        Window match = 0;
        for (unsigned int i = 0; i < count && !match; ++i) {
            XWindowAttributes state{};
            if (!attributes(display, children[i], &state) || state.map_state != IsViewable)
                continue;
            Atom* atoms = nullptr;
            int atomCount = 0;
            if (getProtocols(display, children[i], &atoms, &atomCount) && atoms) {
                for (int a = 0; a < atomCount; ++a)
                    if (atoms[a] == ping)
                        match = children[i];
                xfree(atoms);
            }
        }
        if (children)
            xfree(children);
        return match;
    }

    void* library = nullptr;
    void* testLibrary = nullptr;
    Display* display = nullptr;
    decltype(&XOpenDisplay) open = nullptr;
    decltype(&XCloseDisplay) close = nullptr;
    decltype(&XQueryTree) queryTree = nullptr;
    decltype(&XGetWindowAttributes) attributes = nullptr;
    decltype(&XFetchName) fetchName = nullptr;
    decltype(&XFlush) flush = nullptr;
    decltype(&XFree) xfree = nullptr;
    decltype(&XKeysymToKeycode) keycode = nullptr;
    decltype(&XSetInputFocus) focus = nullptr;
    decltype(&XInternAtom) internAtom = nullptr;
    decltype(&XSendEvent) sendEvent = nullptr;
    decltype(&XSelectInput) selectInput = nullptr;
    decltype(&XSync) sync = nullptr;
    decltype(&XCheckIfEvent) checkIfEvent = nullptr;
    decltype(&XGetWMProtocols) getProtocols = nullptr;
    decltype(&XGetInputFocus) inputFocus = nullptr;
    mutable long pings = 0;
    using FakeKey = int (*)(Display*, unsigned int, Bool, unsigned long);
    FakeKey fakeKey = nullptr;
    using FakeMotion = int (*)(Display*, int, int, int, unsigned long);
    using FakeButton = int (*)(Display*, unsigned int, Bool, unsigned long);
    FakeMotion fakeMotion = nullptr;
    FakeButton fakeButton = nullptr;
};
