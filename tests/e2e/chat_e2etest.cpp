// The real program against the scripted game server: lobby, table and
// private chat lines each shown where they belong (the program's log names
// where each line went) and the private line's window opening on the
// display. (The answer typed into a private window is checked in the main
// window's GUI test.)
//
// The display is read through the X library, loaded at run time (the test
// links nothing of it).
#include "support/programrunner.h"
#include "support/scriptedserver.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using Frame = ScriptedServer::ClientFrame;

namespace {

constexpr int CMD_CHAT = 2;
constexpr int CMD_LOGIN = 9;
constexpr int CMD_SYSTEM_MESSAGE = 19;

class Keyboard {
public:
    Keyboard()
    {
        library = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        testLibrary = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!library || !testLibrary)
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
        fakeKey = reinterpret_cast<FakeKey>(dlsym(testLibrary, "XTestFakeKeyEvent"));
        fakeMotion = reinterpret_cast<FakeMotion>(dlsym(testLibrary, "XTestFakeMotionEvent"));
        if (open && close && queryTree && attributes && fetchName && flush && xfree && keycode && focus && fakeKey &&
            fakeMotion)
            display = open(nullptr);
    }
    ~Keyboard()
    {
        if (display)
            close(display);
        if (testLibrary)
            dlclose(testLibrary);
        if (library)
            dlclose(library);
    }
    bool Available() const { return display != nullptr; }

    // A shown top-level window with exactly that title; 0 when none.
    Window Find(const std::string& title) const
    {
        Window rootReturn = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!queryTree(display, DefaultRootWindow(display), &rootReturn, &parent, &children, &count))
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
    Window WaitFor(const std::string& title, std::chrono::milliseconds timeout) const
    {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            if (Window window = Find(title))
                return window;
            std::this_thread::sleep_for(50ms);
        }
        return 0;
    }

    // The pointer goes over the window, which then has the keyboard (the
    // display's focus follows the pointer); then the text (lower-case
    // letters and spaces) and Return are typed.
    void Type(Window window, const std::string& text) const
    {
        XWindowAttributes state{};
        attributes(display, window, &state);
        fakeMotion(display, -1, state.x + state.width / 2, state.y + state.height / 2, CurrentTime);
        focus(display, PointerRoot, RevertToPointerRoot, CurrentTime);
        flush(display);
        std::this_thread::sleep_for(300ms);
        for (char c : text)
            Press(static_cast<KeySym>(c == ' ' ? XK_space : c));
        Press(XK_Return);
    }
    void Press(KeySym symbol, KeySym modifier = 0) const
    {
        const unsigned int code = keycode(display, symbol);
        const unsigned int held = modifier ? keycode(display, modifier) : 0;
        if (held)
            fakeKey(display, held, True, CurrentTime);
        fakeKey(display, code, True, CurrentTime);
        fakeKey(display, code, False, CurrentTime);
        if (held)
            fakeKey(display, held, False, CurrentTime);
        flush(display);
        std::this_thread::sleep_for(50ms);
    }

private:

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
    // XTestFakeMotionEvent(display, screen, x, y, delay).
    using FakeMotion = int (*)(Display*, int, int, int, unsigned long);
    FakeMotion fakeMotion = nullptr;
};

void WriteSettings(const ProgramRunner& program)
{
    const std::string dir = program.ConfigDir() + "/tolvenmark";
    ::mkdir(program.ConfigDir().c_str(), 0700);
    ::mkdir(dir.c_str(), 0700);
    std::ofstream out(dir + "/tolvenmark.conf");
    out << "[Hosts]\nHostsTS=127.0.0.1\n[Debug]\nMultipleInstances=1\n"
           "[Preferences]\nAutoShowTables=0\nAutoShowChat=1\n";
}

TEST(ChatEndToEnd, LinesGoWhereTheyBelongAndAPrivateLineOpensItsWindow)
{
    Keyboard keyboard;
    if (!keyboard.Available())
        GTEST_SKIP() << "no display or no test extension";
    ScriptedServer server(90s);
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|alice|20|0|")
        .Send("2|bob|T5||anyone for a game|6|0")  // lobby, seen from the lobby
        .Send("1002|1|0")                          // the user is now at a table
        .Send("2|carl|||nice hand|1|0")            // table
        .Send("2|dora||alice|psst alice|0|0")      // private
        .Silent(60s);
    server.Start();
    ProgramRunner program(TOLVENMARK_EXE);
    WriteSettings(program);
    ASSERT_TRUE(program.Start({"-log", "-C", "TS", "-u", "alice", "-p", "s3cret", "--port",
                               std::to_string(server.Port())}));

    ASSERT_TRUE(program.WaitForLog("Chat line (4) from 'bob at T5', 17 characters.", 30s)) << program.Log();
    ASSERT_TRUE(program.WaitForLog("Chat line (4) from 'carl', 9 characters.", 10s)) << program.Log();
    ASSERT_TRUE(program.WaitForLog("Private line (4) in the window of 'dora'.", 10s)) << program.Log();
    ASSERT_TRUE(program.WaitForLog("Chat line (3) from 'Private from dora', 10 characters.", 10s)) << program.Log();

    // The window of the private line is on the display, and the server is
    // told that it opened.
    const Window window = keyboard.WaitFor("dora", 10s);
    EXPECT_NE(0u, window) << program.Log();
    auto opening = [&] {
        for (const Frame& f : server.Received())
            if (f.code == CMD_SYSTEM_MESSAGE && f.fields == std::vector<std::string>{"Opening chat window to [dora]"})
                return true;
        return false;
    };
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (!opening() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(opening()) << program.Log();

    program.Signal(SIGTERM);
    EXPECT_EQ(0, program.Wait(20s)) << program.Log();
    server.Stop();
}

}  // namespace
