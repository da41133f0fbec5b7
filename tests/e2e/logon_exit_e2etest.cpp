// The real program against the scripted game server: closing the main
// window in the lobby (no question, lobby and log-out commands, clean exit),
// and at a table (the exit question first; declining keeps the session; the
// system's own close neither asks nor logs out).
//
// The user's close is the desktop's: a WM_DELETE_WINDOW message sent to the
// program's window on the test display, and the user's key a Return through
// the display's test extension, both through the X libraries loaded at run
// time (the test links nothing of them).
#include "support/programrunner.h"
#include "support/scriptedserver.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <dlfcn.h>

#include <algorithm>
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

constexpr int CMD_LOGIN = 9;
constexpr int CMD_LOGOUT = 25;
constexpr int CMD_TABLE_JOIN_BY_ID = 66;

// The few X library calls the test needs, loaded with dlopen.
class Desktop {
public:
    Desktop()
    {
        library = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return;
        open = reinterpret_cast<decltype(open)>(dlsym(library, "XOpenDisplay"));
        close = reinterpret_cast<decltype(close)>(dlsym(library, "XCloseDisplay"));
        queryTree = reinterpret_cast<decltype(queryTree)>(dlsym(library, "XQueryTree"));
        attributes = reinterpret_cast<decltype(attributes)>(dlsym(library, "XGetWindowAttributes"));
        fetchName = reinterpret_cast<decltype(fetchName)>(dlsym(library, "XFetchName"));
        internAtom = reinterpret_cast<decltype(internAtom)>(dlsym(library, "XInternAtom"));
        sendEvent = reinterpret_cast<decltype(sendEvent)>(dlsym(library, "XSendEvent"));
        flush = reinterpret_cast<decltype(flush)>(dlsym(library, "XFlush"));
        xfree = reinterpret_cast<decltype(xfree)>(dlsym(library, "XFree"));
        keycode = reinterpret_cast<decltype(keycode)>(dlsym(library, "XKeysymToKeycode"));
        focus = reinterpret_cast<decltype(focus)>(dlsym(library, "XSetInputFocus"));
        testLibrary = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
        if (testLibrary)
            fakeKey = reinterpret_cast<FakeKey>(dlsym(testLibrary, "XTestFakeKeyEvent"));
        if (open && close && queryTree && attributes && fetchName && internAtom && sendEvent && flush && xfree &&
            keycode && focus)
            display = open(nullptr);
    }
    ~Desktop()
    {
        if (display)
            close(display);
        if (testLibrary)
            dlclose(testLibrary);
        if (library)
            dlclose(library);
    }
    bool Available() const { return display != nullptr; }

    // A shown top-level window whose title starts with the text (or equals
    // it, when exact); 0 when none.
    Window Find(const std::string& title, bool exact) const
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
                const std::string text = name;
                if (exact ? text == title : text.rfind(title, 0) == 0)
                    found = children[i];
                xfree(name);
            }
        }
        if (children)
            xfree(children);
        return found;
    }

    Window WaitFor(const std::string& title, bool exact, std::chrono::milliseconds timeout) const
    {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            if (Window window = Find(title, exact))
                return window;
            std::this_thread::sleep_for(50ms);
        }
        return 0;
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

    bool CanType() const { return fakeKey != nullptr; }
    // The window takes the keyboard, then the Return key is pressed.
    void PressReturn(Window window) const
    {
        // Without a window manager the test gives the window the keyboard.
        focus(display, window, RevertToParent, CurrentTime);
        flush(display);
        std::this_thread::sleep_for(200ms);
        // Through the server's own input path, as a keyboard would.
        const unsigned int code = keycode(display, XK_Return);
        fakeKey(display, code, True, CurrentTime);
        fakeKey(display, code, False, CurrentTime);
        flush(display);
    }

private:
    void* library = nullptr;
    Display* display = nullptr;
    decltype(&XOpenDisplay) open = nullptr;
    decltype(&XCloseDisplay) close = nullptr;
    decltype(&XQueryTree) queryTree = nullptr;
    decltype(&XGetWindowAttributes) attributes = nullptr;
    decltype(&XFetchName) fetchName = nullptr;
    decltype(&XInternAtom) internAtom = nullptr;
    decltype(&XSendEvent) sendEvent = nullptr;
    decltype(&XFlush) flush = nullptr;
    decltype(&XFree) xfree = nullptr;
    decltype(&XKeysymToKeycode) keycode = nullptr;
    decltype(&XSetInputFocus) focus = nullptr;
    // XTestFakeKeyEvent(display, keycode, is_press, delay) of the test extension.
    using FakeKey = int (*)(Display*, unsigned int, Bool, unsigned long);
    void* testLibrary = nullptr;
    FakeKey fakeKey = nullptr;
};

void WriteSettings(const ProgramRunner& program)
{
    const std::string dir = program.ConfigDir() + "/tolvenmark";
    ::mkdir(program.ConfigDir().c_str(), 0700);
    ::mkdir(dir.c_str(), 0700);
    std::ofstream out(dir + "/tolvenmark.conf");
    // No tables window after the log-on: only the main window is shown.
    out << "[Hosts]\nHostsTS=127.0.0.1\n[Debug]\nMultipleInstances=1\n[Preferences]\nAutoShowTables=0\n";
}

std::vector<std::string> Args(const std::string& user, uint16_t port)
{
    return {"-log", "-C", "TS", "-u", user, "-p", "s3cret", "--port", std::to_string(port)};
}

std::vector<int> Codes(const std::vector<Frame>& frames)
{
    std::vector<int> codes;
    for (const Frame& f : frames)
        codes.push_back(f.code);
    return codes;
}

bool Has(const std::vector<int>& codes, int code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

TEST(LogOnExit, ClosingInTheLobbyLogsOutWithoutAQuestion)
{
    Desktop desktop;
    if (!desktop.Available())
        GTEST_SKIP() << "no display";
    ScriptedServer server(60s);
    std::vector<std::string> lobby;
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|leaver|20|0|")
        .Expect(CMD_TABLE_JOIN_BY_ID, [&](const Frame& f) { lobby = f.fields; })
        .Expect(CMD_LOGOUT);
    server.Start();
    ProgramRunner program(TOLVENMARK_EXE);
    WriteSettings(program);
    ASSERT_TRUE(program.Start(Args("leaver", server.Port())));

    const Window main = desktop.WaitFor("Tolvenmark - leaver", false, 20s);
    ASSERT_NE(0u, main) << program.Log();
    desktop.Close(main);
    ASSERT_TRUE(server.WaitDone(20s)) << testing::PrintToString(server.Failures()) << program.Log();
    EXPECT_EQ((std::vector<std::string>{"1", "1"}), lobby);
    EXPECT_EQ(0, program.Wait(20s)) << program.Log();
}

TEST(LogOnExit, ClosingAtATableAsksAndTheSystemsCloseLeavesWithoutLogOut)
{
    Desktop desktop;
    if (!desktop.Available())
        GTEST_SKIP() << "no display";
    ScriptedServer server(60s);
    std::atomic<bool> seated{false};
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|player|20|0|")
        .Send("1002|1|0")  // the user's table parameters: at a table
        .Do([&](ScriptedServer&) { seated = true; })
        .Silent(30s);
    server.Start();
    ProgramRunner program(TOLVENMARK_EXE);
    WriteSettings(program);
    ASSERT_TRUE(program.Start(Args("player", server.Port())));

    const Window main = desktop.WaitFor("Tolvenmark - player", false, 20s);
    ASSERT_NE(0u, main) << program.Log();
    while (!seated)
        std::this_thread::sleep_for(20ms);
    std::this_thread::sleep_for(300ms);

    // The user's close asks first; closing the question keeps the session.
    desktop.Close(main);
    const Window question = desktop.WaitFor("Tolvenmark", true, 10s);
    ASSERT_NE(0u, question) << program.Log();
    desktop.Close(question);
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(program.Running()) << program.Log();
    EXPECT_EQ(0u, desktop.Find("Tolvenmark", true));

    // The system's close (SIGTERM): no question, no log-out, a clean end.
    program.Signal(SIGTERM);
    EXPECT_EQ(0, program.Wait(20s)) << program.Log();
    server.Stop();
    const std::vector<int> codes = Codes(server.Received());
    EXPECT_FALSE(Has(codes, CMD_LOGOUT)) << testing::PrintToString(codes);
    EXPECT_FALSE(Has(codes, CMD_TABLE_JOIN_BY_ID)) << testing::PrintToString(codes);
    EXPECT_EQ(1, server.Connections());
}

TEST(LogOnExit, ConfirmingTheExitAtATableLogsOut)
{
    Desktop desktop;
    if (!desktop.Available() || !desktop.CanType())
        GTEST_SKIP() << "no display or no test keyboard";
    ScriptedServer server(60s);
    std::vector<std::string> lobby;
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|finisher|20|0|")
        .Send("1002|1|0")
        .Expect(CMD_TABLE_JOIN_BY_ID, [&](const Frame& f) { lobby = f.fields; })
        .Expect(CMD_LOGOUT);
    server.Start();
    ProgramRunner program(TOLVENMARK_EXE);
    WriteSettings(program);
    ASSERT_TRUE(program.Start(Args("finisher", server.Port())));

    const Window main = desktop.WaitFor("Tolvenmark - finisher", false, 20s);
    ASSERT_NE(0u, main) << program.Log();
    std::this_thread::sleep_for(300ms);
    desktop.Close(main);
    const Window question = desktop.WaitFor("Tolvenmark", true, 10s);
    ASSERT_NE(0u, question) << program.Log();
    std::this_thread::sleep_for(200ms);
    desktop.PressReturn(question);  // Yes is the default button
    ASSERT_TRUE(server.WaitDone(20s)) << testing::PrintToString(server.Failures()) << program.Log();
    EXPECT_EQ((std::vector<std::string>{"1", "1"}), lobby);
    EXPECT_EQ(0, program.Wait(20s)) << program.Log();
}

}  // namespace
