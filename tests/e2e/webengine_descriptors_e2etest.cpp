// The real program shows a web page at the scripted server's word (its
// open-page message, CMD_OPEN_URL) and the web engine (WebKitGTK) starts its
// helper processes: none of them, nor any process they start, holds the
// program's connection to the game server, nor any other socket or pipe of
// the program beyond the standard three descriptors. (A process that shows
// pages from the web could otherwise read and write the logged-on session.)
//
// What every process holds is read from /proc: the program's connection is
// the socket of /proc/net/tcp whose remote end is the scripted server's
// port; each process's descriptors are the links of /proc/PID/fd, and the
// program's connection is itself marked close-on-exec (its flags in
// /proc/PID/fdinfo), so that no process started later gets it either. Where
// the kernel compares open files (kcmp), a helper holds no file the
// program opened at all: its standard three, the engine's shared memory
// (handed over on purpose) and devices aside. (The engine itself opens
// /dev/urandom without close-on-exec while it makes the view, in the same
// call in which it starts its helpers, so that they inherit that one.)
#include "support/pageserver.h"
#include "support/e2esetup.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <csignal>
#include <dirent.h>
#include <fstream>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr int CMD_LOGIN = 9;

// A process's parent pid and command name from /proc/PID/stat (-1 when gone).
pid_t ParentOf(pid_t pid, std::string* name = nullptr)
{
    const std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t open = stat.find('(');
    const std::size_t close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return -1;
    if (name)
        *name = stat.substr(open + 1, close - open - 1);
    std::istringstream rest(stat.substr(close + 1));
    std::string state;
    pid_t parent = -1;
    rest >> state >> parent;
    return parent;
}

// Every process below `root` (children, their children, ...), with its name.
std::map<pid_t, std::string> Descendants(pid_t root)
{
    std::map<pid_t, pid_t> parents;
    std::map<pid_t, std::string> names;
    if (DIR* dir = ::opendir("/proc")) {
        while (dirent* entry = ::readdir(dir)) {
            char* end = nullptr;
            const long pid = std::strtol(entry->d_name, &end, 10);
            if (pid <= 0 || *end != '\0')
                continue;
            std::string name;
            const pid_t parent = ParentOf(static_cast<pid_t>(pid), &name);
            if (parent < 0)
                continue;
            parents[static_cast<pid_t>(pid)] = parent;
            names[static_cast<pid_t>(pid)] = name;
        }
        ::closedir(dir);
    }
    std::map<pid_t, std::string> below;
    std::set<pid_t> frontier{root};
    while (!frontier.empty()) {
        std::set<pid_t> next;
        for (const auto& [pid, parent] : parents)
            if (frontier.count(parent) && !below.count(pid)) {
                below[pid] = names[pid];
                next.insert(pid);
            }
        frontier = std::move(next);
    }
    return below;
}

// The descriptors of a process: number -> link ("socket:[123]", "/dev/null",
// ...); false when its descriptor folder cannot be read.
bool Descriptors(pid_t pid, std::map<int, std::string>& out)
{
    out.clear();
    const std::string folder = "/proc/" + std::to_string(pid) + "/fd";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return false;
    while (dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        char link[512];
        const ssize_t n = ::readlink((folder + "/" + entry->d_name).c_str(), link, sizeof link - 1);
        if (n <= 0)
            continue;
        out[std::atoi(entry->d_name)] = std::string(link, static_cast<std::size_t>(n));
    }
    ::closedir(dir);
    return true;
}

// The socket links ("socket:[INODE]") of the TCP connections, as a process
// in the test's network namespace sees them, whose remote end is that port
// on 127.0.0.1.
std::set<std::string> ConnectionsToPort(std::uint16_t port)
{
    std::set<std::string> found;
    std::istringstream lines(ReadFile("/proc/net/tcp"));
    std::string line;
    std::getline(lines, line);  // the heading
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
        fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode;
        const std::size_t colon = remote.find(':');
        if (colon == std::string::npos || inode.empty() || inode == "0")
            continue;
        if (std::stoul(remote.substr(colon + 1), nullptr, 16) == port)
            found.insert("socket:[" + inode + "]");
    }
    return found;
}

// Whether the program's descriptor is marked close-on-exec: O_CLOEXEC in the
// octal flags of /proc/PID/fdinfo/FD.
bool MarkedCloseOnExec(pid_t pid, int fd)
{
    std::istringstream lines(ReadFile("/proc/" + std::to_string(pid) + "/fdinfo/" + std::to_string(fd)));
    std::string line;
    while (std::getline(lines, line))
        if (line.compare(0, 6, "flags:") == 0)
            return (std::stoul(line.substr(6), nullptr, 8) & 02000000) != 0;  // O_CLOEXEC
    return false;
}

// The kernel's comparison of two processes' descriptors: 1 the same open
// file, 0 not, -1 where it cannot compare.
int SameOpenFile(pid_t first, int firstFd, pid_t second, int secondFd)
{
#ifdef SYS_kcmp
    constexpr int KCMP_FILE = 0;
    const long answer = ::syscall(SYS_kcmp, first, second, KCMP_FILE, firstFd, secondFd);
    return answer == 0 ? 1 : answer > 0 ? 0 : -1;
#else
    (void)first, (void)firstFd, (void)second, (void)secondFd;
    return -1;
#endif
}

bool StartsWith(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
}

// The engine's helpers once it has fetched the page at `path`: none of
// them holds the program's connection to the game server on `port` (itself
// close-on-exec), nor another socket, pipe or open file of the program's.
void ExpectTheHelpersHoldNothingOfTheProgram(ProgramRunner& program, PageServer& pages, uint16_t port,
                                             const std::string& path)
{
    // The engine's helpers run, and the page has been fetched (its network
    // process works): every process the engine starts at its first page.
    std::map<pid_t, std::string> helpers;
    auto started = [&] {
        helpers = Descendants(program.Pid());
        bool web = false;
        bool network = false;
        for (const auto& [pid, name] : helpers) {
            web = web || StartsWith(name, "WebKitWebProces");
            network = network || StartsWith(name, "WebKitNetworkP");
        }
        bool fetched = false;
        for (const std::string& request : pages.Requests())
            fetched = fetched || request.find(path) != std::string::npos;
        return web && network && fetched;
    };
    ASSERT_TRUE(ShownWithin(started, 60s)) << "the web engine's processes did not start: "
                                           << testing::PrintToString(helpers) << "\n"
                                           << program.Log();

    // The program's connection to the game server, held by the program.
    std::map<int, std::string> own;
    ASSERT_TRUE(Descriptors(program.Pid(), own));
    std::set<std::string> connection;
    for (const std::string& socket : ConnectionsToPort(port))
        for (const auto& [fd, link] : own)
            if (link == socket)
                connection.insert(socket);
    ASSERT_EQ(1u, connection.size()) << "the program's connection to the game server is not found among "
                                     << testing::PrintToString(own);
    for (const auto& [fd, link] : own)
        if (connection.count(link))
            EXPECT_TRUE(MarkedCloseOnExec(program.Pid(), fd))
                << "the program's game connection " << link << " (descriptor " << fd << ") is not close-on-exec:\n"
                << ReadFile("/proc/" + std::to_string(program.Pid()) + "/fdinfo/" + std::to_string(fd));
    // The program's other sockets and pipes, each its own object.
    std::set<std::string> ownChannels;
    for (const auto& [fd, link] : own)
        if (StartsWith(link, "socket:[") || StartsWith(link, "pipe:["))
            ownChannels.insert(link);

    std::string listing;
    for (const auto& [pid, name] : helpers) {
        std::map<int, std::string> held;
        ASSERT_TRUE(Descriptors(pid, held)) << "the descriptors of " << pid << " (" << name << ") cannot be read";
        listing += std::to_string(pid) + " (" + name + "): " + testing::PrintToString(held) + "\n";
        for (const auto& [fd, link] : held) {
            EXPECT_EQ(0u, connection.count(link))
                << pid << " (" << name << ") holds the program's game connection " << link << " as descriptor "
                << fd;
            // The standard three are the program's own (its log); any other
            // of its sockets and pipes is leaked.
            if (fd > 2 && !connection.count(link))
                EXPECT_EQ(0u, ownChannels.count(link))
                    << pid << " (" << name << ") holds the program's " << link << " as descriptor " << fd;
            if (fd <= 2 || StartsWith(link, "/memfd:") || StartsWith(link, "/dev/") || connection.count(link) ||
                ownChannels.count(link))
                continue;
            for (const auto& [ownFd, ownLink] : own)
                if (SameOpenFile(pid, fd, program.Pid(), ownFd) == 1)
                    ADD_FAILURE() << pid << " (" << name << ") holds the program's open file " << link
                                  << " (the program's descriptor " << ownFd << ") as descriptor " << fd;
        }
    }
    listing += "the program " + std::to_string(program.Pid()) + ": " + testing::PrintToString(own) + "\n";
    if (::testing::Test::HasFailure())
        ADD_FAILURE() << "the open files of the processes the program started:\n" << listing;

}

TEST(WebEngineDescriptors, TheWebEnginesProcessesHoldNoneOfTheProgramsConnections)
{
    PageServer pages(std::map<std::string, std::string>{
        {"/page", "<html><body><p>A page of the club</p></body></html>"},
        {"/second", "<html><body><p>The club's results</p></body></html>"},
        {"/third", "<html><body><p>The club's calendar</p></body></html>"}});
    std::atomic<bool> dropped{false}, finished{false};
    ScriptedServer server(200s);
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|alice|20|0|")
        .Send("42|" + pages.Url("/page"))  // the server's open-page message
        .SilentUntil([&] { return dropped.load(); }, 120s)
        .Drop()
        // The reconnection's new connection, and more pages on it.
        .Accept(30s)
        .Expect(CMD_LOGIN, {}, 30s)
        .Send("9|0|alice|20|0|")
        .Send("42|" + pages.Url("/second"))
        .Send("42|" + pages.Url("/third"))
        .SilentUntil([&] { return finished.load(); }, 120s);
    server.Start();

    ProgramRunner program(TOLVENMARK_EXE);
    WriteTestSettings(program, "[Preferences]\nAutoShowTables=0\n");
    ASSERT_TRUE(program.Start(LogOnArgs("alice", server.Port())));
    ASSERT_TRUE(program.WaitForLog("Web window: " + pages.Url("/page"), 30s)) << Describe(server, program);
    ASSERT_EQ(std::string::npos, program.Log().find("Web window: no web engine"))
        << "the web engine (WebKitGTK) is not installed: scripts/install-deps\n"
        << program.Log();
    {
        SCOPED_TRACE("the first page");
        ExpectTheHelpersHoldNothingOfTheProgram(program, pages, server.Port(), "/page");
    }
    if (HasFatalFailure())
        return;

    dropped = true;
    ASSERT_TRUE(program.WaitForLog("Web window: " + pages.Url("/third"), 40s)) << Describe(server, program);
    {
        SCOPED_TRACE("two more pages after a reconnect");
        ExpectTheHelpersHoldNothingOfTheProgram(program, pages, server.Port(), "/third");
    }

    finished = true;
    program.Signal(SIGTERM);
    EXPECT_EQ(0, program.Wait(20s)) << program.Log();
    server.Stop();
}

}  // namespace
