// The real program against the scripted game server: lobby, table and
// private chat lines each shown where they belong (the program's log names
// where each line went), the private line's window opening on the display,
// and the user's answer typed into that window reaching the server as a
// private chat line.
//
// The user's keys go through the display's test extension, loaded at run
// time with the X library (the test links nothing of them).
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
        if (open && close && queryTree && attributes && fetchName && flush && xfree && keycode && focus && fakeKey)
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

    // The window takes the keyboard; then the text (lower-case letters and
    // spaces) and Return are typed.
    void Type(Window window, const std::string& text) const
    {
        focus(display, window, RevertToParent, CurrentTime);
        flush(display);
        std::this_thread::sleep_for(300ms);
        for (char c : text)
            Press(static_cast<KeySym>(c == ' ' ? XK_space : c));
        Press(XK_Return);
    }

private:
    void Press(KeySym symbol) const
    {
        const unsigned int code = keycode(display, symbol);
        fakeKey(display, code, True, CurrentTime);
        fakeKey(display, code, False, CurrentTime);
        flush(display);
        std::this_thread::sleep_for(20ms);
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

void WriteSettings(const ProgramRunner& program)
{
    const std::string dir = program.ConfigDir() + "/tolvenmark";
    ::mkdir(program.ConfigDir().c_str(), 0700);
    ::mkdir(dir.c_str(), 0700);
    std::ofstream out(dir + "/tolvenmark.conf");
    out << "[Hosts]\nHostsTS=127.0.0.1\n[Debug]\nMultipleInstances=1\n"
           "[Preferences]\nAutoShowTables=0\nAutoShowChat=1\n";
}

TEST(ChatEndToEnd, LinesGoWhereTheyBelongAndAPrivateLineIsAnswered)
{
    Keyboard keyboard;
    if (!keyboard.Available())
        GTEST_SKIP() << "no display or no test extension";
    ScriptedServer server(90s);
    std::vector<std::string> answer;
    std::atomic<bool> answered{false};
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|alice|20|0|")
        .Send("2|bob|T5||anyone for a game|6|0")  // lobby, seen from the lobby
        .Send("1002|1|0")                          // the user is now at a table
        .Send("2|carl|||nice hand|1|0")            // table
        .Send("2|dora||alice|psst alice|0|0")      // private
        .Expect(CMD_CHAT,
                [&](const Frame& f) {
                    answer = f.fields;
                    answered = true;
                },
                60s);
    server.Start();
    ProgramRunner program(TOLVENMARK_EXE);
    WriteSettings(program);
    ASSERT_TRUE(program.Start({"-log", "-C", "TS", "-u", "alice", "-p", "s3cret", "--port",
                               std::to_string(server.Port())}));

    ASSERT_TRUE(program.WaitForLog("Chat line (4) from 'bob at T5', 17 characters.", 30s)) << program.Log();
    ASSERT_TRUE(program.WaitForLog("Chat line (4) from 'carl', 9 characters.", 10s)) << program.Log();
    ASSERT_TRUE(program.WaitForLog("Private line (4) in the window of 'dora'.", 10s)) << program.Log();
    ASSERT_TRUE(program.WaitForLog("Chat line (3) from 'Private from dora', 10 characters.", 10s)) << program.Log();

    // The window of the private line is on the display; the answer typed
    // into it goes to dora.
    const Window window = keyboard.WaitFor("dora", 10s);
    ASSERT_NE(0u, window) << program.Log();
    keyboard.Type(window, "hi dora");
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (!answered && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(answered) << testing::PrintToString(server.Failures()) << program.Log();
    EXPECT_EQ((std::vector<std::string>{"0", "hi dora", "dora"}), answer) << program.Log();

    bool opening = false;
    for (const Frame& f : server.Received())
        opening = opening || (f.code == CMD_SYSTEM_MESSAGE &&
                              f.fields == std::vector<std::string>{"Opening chat window to [dora]"});
    EXPECT_TRUE(opening) << "the server is told that the window opened";

    program.Signal(SIGTERM);
    EXPECT_EQ(0, program.Wait(20s)) << program.Log();
    server.Stop();
}

}  // namespace
