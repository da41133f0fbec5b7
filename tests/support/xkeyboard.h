#pragma once
// The X calls end-to-end tests need to act as a user: find a shown top-level
// window by its title, give it the keyboard, press keys and type plain
// lower-case text. The X libraries (and the test extension) are loaded at
// run time, so test programs link nothing of them; without a display or
// the extension Available() is false and the test skips.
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
        if (!library || !testLibrary)
            return;
        Load(open, "XOpenDisplay");
        Load(close, "XCloseDisplay");
        Load(queryTree, "XQueryTree");
        Load(attributes, "XGetWindowAttributes");
        Load(fetchName, "XFetchName");
        Load(flush, "XFlush");
        Load(xfree, "XFree");
        Load(keycode, "XKeysymToKeycode");
        Load(focus, "XSetInputFocus");
        fakeKey = reinterpret_cast<FakeKey>(dlsym(testLibrary, "XTestFakeKeyEvent"));
        if (open && close && queryTree && attributes && fetchName && flush && xfree && keycode && focus && fakeKey)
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

    // The first viewable top-level window with that title, waiting for it.
    Window WaitFor(const std::string& title, std::chrono::milliseconds timeout) const
    {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            if (Window window = Find(title))
                return window;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return 0;
    }
    void Focus(Window window) const
    {
        focus(display, window, RevertToParent, CurrentTime);
        flush(display);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    void Press(KeySym key) const
    {
        const unsigned int code = keycode(display, key);
        fakeKey(display, code, True, CurrentTime);
        fakeKey(display, code, False, CurrentTime);
        flush(display);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    // Lower-case letters and digits only.
    void Type(const std::string& text) const
    {
        for (char c : text) {
            const KeySym key = c >= 'a' && c <= 'z' ? XK_a + (c - 'a') : (c >= '0' && c <= '9' ? XK_0 + (c - '0') : 0);
            if (key)
                Press(key);
        }
    }

private:
    template <typename F>
    void Load(F& function, const char* name)
    {
        function = reinterpret_cast<F>(dlsym(library, name));
    }

    Window Find(const std::string& title) const
    {
        Window root = DefaultRootWindow(display);
        Window rootReturn = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!queryTree(display, root, &rootReturn, &parent, &children, &count))
            return 0;
        Window found = 0;
        for (unsigned int i = 0; i < count && !found; ++i) {
            XWindowAttributes state{};
            if (!attributes(display, children[i], &state) || state.map_state != IsViewable)
                continue;
            char* name = nullptr;
            if (fetchName(display, children[i], &name) && name) {
                if (title == name)
                    found = children[i];
                xfree(name);
            }
        }
        if (children)
            xfree(children);
        return found;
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
    using FakeKey = int (*)(Display*, unsigned int, Bool, unsigned long);
    FakeKey fakeKey = nullptr;
};
