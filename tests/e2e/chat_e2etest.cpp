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
#include <dlfcn.h>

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

class Screen {
public:
    Screen()
    {
        library = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return;
        open = reinterpret_cast<decltype(open)>(dlsym(library, "XOpenDisplay"));
        close = reinterpret_cast<decltype(close)>(dlsym(library, "XCloseDisplay"));
        queryTree = reinterpret_cast<decltype(queryTree)>(dlsym(library, "XQueryTree"));
        attributes = reinterpret_cast<decltype(attributes)>(dlsym(library, "XGetWindowAttributes"));
        fetchName = reinterpret_cast<decltype(fetchName)>(dlsym(library, "XFetchName"));
        flush = reinterpret_cast<decltype(flush)>(dlsym(library, "XFlush"));
        xfree = reinterpret_cast<decltype(xfree)>(dlsym(library, "XFree"));
        if (open && close && queryTree && attributes && fetchName && flush && xfree)
            display = open(nullptr);
    }
    ~Screen()
    {
        if (display)
            close(display);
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

private:

    void* library = nullptr;
    Display* display = nullptr;
    decltype(&XOpenDisplay) open = nullptr;
    decltype(&XCloseDisplay) close = nullptr;
    decltype(&XQueryTree) queryTree = nullptr;
    decltype(&XGetWindowAttributes) attributes = nullptr;
    decltype(&XFetchName) fetchName = nullptr;
    decltype(&XFlush) flush = nullptr;
    decltype(&XFree) xfree = nullptr;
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
    Screen screen;
    if (!screen.Available())
        GTEST_SKIP() << "no display";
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
    const Window window = screen.WaitFor("dora", 10s);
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
