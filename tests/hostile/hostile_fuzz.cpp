// The whole-program fuzzer: the real program (built with the sanitizers)
// against a hostile game server on 127.0.0.1. The server logs the user on,
// brings him to the lobby and to a table with a board in play (his own hand
// only; the dummy shown after the opening lead), then sends batches of
// mutated messages of every code the client routes, a probe after each
// batch that the client must answer (a system message it does not know,
// which it reports back), and now and then a flood of one valid message.
// Modal questions are answered as they come (closed, as with the close box).
//
// It also answers what the client waits for. Every few batches it makes the
// client send one of the requests that wait for a reply (a user search from
// the tables or the contacts window, a played board, convention cards, an
// identity), by a server message or by the keys a user would press, and
// every client command that waits under its sequence number (a user-name
// check, participant information, the server log as well) is
// answered with every kind of reply a server gives under such a number,
// aborts among them, some twice, some mutated, some only batches later
// (hostile/answers.h). `--crossing 0` sends only the replies of the
// request's own kind; `--triggers 0` makes no requests.
//
// Each message of a batch is timed: a probe goes right behind it, and the
// processor time the program used until that probe is answered is the
// message's handling time (processor time, so that a loaded machine, a modal
// question waiting for its answer or a hold of messages does not count).
//
// It stops at the first finding: a sanitizer report in the program's output,
// a probe not answered in time by a program gone idle (one still working
// gets more time, up to ten minutes), a message whose handling takes longer
// than the limit (a second), a program that ended, or a resident size
// beyond the limit. The finding, with the seed and the messages since the
// last answered probe, goes to OUT/finding-seed<N>.txt; --replay sends the
// messages of such a file again after the same log-on.
//
// Usage (on a display): hostile_fuzz --exe PROGRAM [--seed N] [--seconds S]
//        [--out DIR] [--corpus DIR] [--replay FILE] [--rss-limit-mb M] [--probe-timeout S]
//        [--log 1] (the program's traffic log in the finding) [--crossing 0|1] [--triggers 0|1]
//        [--message-limit-ms MS] (the handling time of one message that is a finding; 1000)
// Exit code: 0 no finding, 1 a finding, 2 the run could not be set up.
#include "hostile/answers.h"
#include "hostile/modalwatch.h"
#include "hostile/mutator.h"
#include "support/desktop.h"
#include "support/e2esetup.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <fstream>
#include <iostream>
#include <iterator>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono;
using namespace std::chrono_literals;
using Frame = ScriptedServer::ClientFrame;

namespace {

constexpr int CMD_CONNECTION_TEST = 4;
constexpr int CMD_LOGIN = 9;
constexpr int CMD_SYSTEM_MESSAGE = 19;
constexpr int CMD_LOGOUT = 25;
constexpr int CMD_BOARD_RESULT_GET_BY_NR = 7;
constexpr int CMD_IDENTITY_GET = 24;
constexpr int CMD_SEARCH_USER = 34;
constexpr int CMD_VIEW_TABLE_USERS = 17;
constexpr int CLI_CONVENTIONCARD_GET = 2033;
constexpr int SRV_UPDATE_CLIENT = 1056;
constexpr int PROBE_BASE = 870000;  // system-message ids the client does not know
// What a probe behind a flood may wait more for each message of the flood.
constexpr milliseconds FLOOD_MESSAGE_BOUND = 40ms;
// Floods are of messages that ask the user nothing: a question for each of
// 5000 messages would only measure how fast questions are answered.
const std::vector<int> FLOOD_CODES = {2,    10,   11,   16,   17,   22,   30,   32,   41,   44,   45,
                                      1001, 1002, 1015, 1016, 1018, 1019, 1024, 1025, 1026, 1027, 1036, 1042,
                                      1044, 1046, 1048, 1055, 1057, 1058};

struct Options {
    std::string exe;
    std::uint64_t seed = 1;
    int seconds = 60;
    std::string out = ".";
    std::string corpus;
    std::string replay;
    long rssLimitMb = 3072;
    int batch = 40;
    int floodEvery = 12;  // batches
    int floodSize = 5000;
    milliseconds probeTimeout = 90s;
    milliseconds probeTimeLimit = 600s;  // for a client that keeps working
    milliseconds messageLimit = 1000ms;  // processor time for the handling of one message
    bool log = false;  // the program's traffic log in its output
    bool crossing = true;  // every reply kind to every waiting request
    bool triggers = true;  // requests made by server messages and keys
    int triggerEvery = 2;  // batches
    // Replies to the client's requests: at most so many sent in a batch, and
    // none for a request seen while so many still wait (a flood that makes
    // the client ask once a message would otherwise keep the driver
    // answering for the rest of the run, and the client's other requests
    // waiting past its reply time-out).
    std::size_t repliesPerBatch = 100;
    std::size_t repliesWaiting = 400;
    std::string only;      // one trigger alone (--trigger NAME)
};

// ---- the server side ---------------------------------------------------------------

class Peer {
public:
    Peer()
    {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listen_, 4) != 0)
            return;
        socklen_t length = sizeof address;
        getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~Peer()
    {
        CloseClient();
        if (listen_ >= 0)
            ::close(listen_);
    }
    std::uint16_t Port() const { return port_; }
    bool Connected() const { return client_ >= 0; }
    void CloseClient()
    {
        if (client_ >= 0)
            ::close(client_);
        client_ = -1;
        inbox_.clear();
    }
    bool Accept(milliseconds timeout)
    {
        CloseClient();
        pollfd p{listen_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(timeout.count())) <= 0)
            return false;
        client_ = ::accept(listen_, nullptr, nullptr);
        if (client_ < 0)
            return false;
        fcntl(client_, F_SETFL, fcntl(client_, F_GETFL) | O_NONBLOCK);
        return true;
    }
    // Writes everything, reading what the client says meanwhile; false when
    // the client went or took nothing for the whole time.
    bool Send(const std::string& bytes, milliseconds timeout)
    {
        std::size_t at = 0;
        auto lastProgress = steady_clock::now();
        while (at < bytes.size() && client_ >= 0) {
            pollfd p{client_, POLLOUT | POLLIN, 0};
            poll(&p, 1, 100);
            if (p.revents & POLLIN)
                Drain();
            if (p.revents & (POLLERR | POLLHUP)) {
                CloseClient();
                return false;
            }
            if (p.revents & POLLOUT) {
                const ssize_t n = ::send(client_, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
                if (n > 0) {
                    at += static_cast<std::size_t>(n);
                    lastProgress = steady_clock::now();
                } else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
                    CloseClient();
                    return false;
                }
            }
            if (steady_clock::now() - lastProgress > timeout) {
                stalled_ = true;
                return false;
            }
        }
        return client_ >= 0;
    }
    // The next client frame within the time; false on a time-out or a close.
    bool Next(Frame& frame, steady_clock::time_point deadline)
    {
        while (client_ >= 0) {
            const std::size_t end = inbox_.find('\x06');
            if (end != std::string::npos) {
                const std::string bytes = inbox_.substr(0, end + 1);
                inbox_.erase(0, end + 1);
                if (ScriptedServer::DecodeClientFrame(bytes, frame))
                    return true;
                continue;
            }
            const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
            if (left <= 0)
                return false;
            pollfd p{client_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(std::min<long long>(left, 200))) > 0 && !Drain())
                return false;
        }
        return false;
    }
    bool Stalled() const { return stalled_; }

private:
    bool Drain()
    {
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::recv(client_, buffer, sizeof buffer, 0);
            if (n > 0) {
                inbox_.append(buffer, static_cast<std::size_t>(n));
                continue;
            }
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
                CloseClient();
                return false;
            }
            return true;
        }
    }

    int listen_ = -1;
    int client_ = -1;
    std::uint16_t port_ = 0;
    std::string inbox_;
    bool stalled_ = false;
};

std::string Notation(const std::string& notation)
{
    std::string bytes = ScriptedServer::FromNotation(notation);
    if (bytes.empty() || bytes.back() != '\x06')
        bytes += '\x06';
    return bytes;
}

// What a game server sends after the log-on: the configuration, the
// activity list, the lobby's tables, the user's table with a board in play
// (his own hand only), the auction, the opening lead and then the dummy.
std::vector<std::string> Scenario()
{
    std::vector<std::string> out = {
        "9|0|player|20|0|",
        "43|20|1|Evening pairs|10|12|0|0|0|1|25",
        "1046|header~20|1|Evening pairs|0|0~7|3|Sunday cup|0|1",
    };
    std::string tables = "1025|20";
    for (int number = 1; number <= 30; ++number)
        tables += "~" + std::to_string(number) + "|host" + std::to_string(number) + "|1|2|1|1|12|1|" +
                  std::to_string(number % 4 + 1) + "|4|board " + std::to_string(number) + "|0||0|0";
    out.push_back(tables);
    // The server's version (participant requests by name) and the user's
    // contacts (the contacts window asks where they are).
    out.push_back("1017|0|60500|6.5");
    out.push_back("1018|1~anna|1|3|5|0|friend~bert|0|101|0|1|~carl|1|2|15|2|");
    std::string deal(52, 'A');
    for (int i = 0; i < 13; ++i)
        deal[26 + i] = static_cast<char>('A' + 27 + i);  // South: the diamonds
    std::string dummy;
    for (int i = 1; i <= 13; ++i)
        dummy += static_cast<char>('A' + i);  // North: the spades
    const std::vector<std::string> table = {
        "1002|1|1",
        "22|north||player|0|6|0|1",
        "22|east||player|1|6|0|1",
        "22|west||player|3|6|0|1",
        "22|player||player|2|6|0|0",
        "10|2|70|1|7|" + deal + "|2|1",
        "1||0|2|151",
        "1||0|3|811",
        "1||0|0|811",
        "1||0|1|811",
        "11||3|40",
        "13||0|" + dummy,
        "2|north||player|good luck|0|0",
        "1001|70|700|1|7|1|1|" + deal + "|1|0|700|south|151|0|2|7|90|90|-90|AB|0",
    };
    out.insert(out.end(), table.begin(), table.end());
    return out;
}

// ---- watching the program --------------------------------------------------------

long ResidentKb(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

// The processor time the program has used (user and system), in clock ticks.
long CpuTicks(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t name = stat.rfind(')');  // the command name may hold spaces
    if (name == std::string::npos)
        return 0;
    std::istringstream fields(stat.substr(name + 2));
    std::string field;
    long ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i == 14 || i == 15)
            ticks += std::strtol(field.c_str(), nullptr, 10);
    return ticks;
}

class Watcher {
public:
    Watcher(const Desktop& desktop, pid_t pid, std::string logPath, long rssLimitKb)
        : modals_(desktop), pid_(pid), logPath_(std::move(logPath)), rssLimitKb_(rssLimitKb)
    {
        thread_ = std::thread([this] { Run(); });
    }
    ~Watcher()
    {
        stop_ = true;
        thread_.join();
    }
    std::string Finding() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return finding_;
    }
    // The finding with the log read up to now (the watch's own look comes
    // a little later).
    std::string FindingNow()
    {
        ScanLog();
        return Finding();
    }
    // A sanitizer's report, which ends with the program.
    bool SanitizerReport() const { return Finding().rfind(kSanitizerReport, 0) == 0; }
    int Answered() const { return answered_; }
    long PeakKb() const { return peakKb_; }
    // The display for the caller alone while the lock is held: modal
    // questions wait, the keys pressed go where the caller sends them.
    std::unique_lock<std::mutex> HoldDesktop() { return std::unique_lock<std::mutex>(desktopMutex_); }
    const ModalWatch& Modals() const { return modals_; }

private:
    void Run()
    {
        std::ifstream log;
        while (!stop_) {
            {
                std::unique_lock<std::mutex> lock(desktopMutex_, std::try_to_lock);
                if (lock.owns_lock()) {
                    modals_.Poll();
                    answered_ = modals_.Answered();
                }
            }
            const long rss = ResidentKb(pid_);
            peakKb_ = std::max<long>(peakKb_, rss);
            if (rss > rssLimitKb_)
                Set("resident size " + std::to_string(rss / 1024) + " MB beyond the limit");
            ScanLog();
            std::this_thread::sleep_for(250ms);
        }
    }
    void ScanLog()
    {
        std::lock_guard<std::mutex> scanning(scanMutex_);
        std::ifstream in(logPath_, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(offset_));
        std::string chunk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (chunk.empty())
            return;
        // Keep a line's start across reads.
        const std::string text = carry_ + chunk;
        offset_ += chunk.size();
        const std::size_t lastLine = text.rfind('\n');
        carry_ = lastLine == std::string::npos ? text : text.substr(lastLine + 1);
        if (carry_.size() > 4096)
            carry_.erase(0, carry_.size() - 4096);
        for (const char* mark : {"ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer",
                                 "ERROR: UndefinedBehaviorSanitizer", "AddressSanitizer:DEADLYSIGNAL"}) {
            const std::size_t at = text.find(mark);
            if (at != std::string::npos)
                Set(kSanitizerReport + text.substr(at, text.find('\n', at) - at));
        }
    }
    void Set(const std::string& what)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (finding_.empty())
            finding_ = what;
    }

    static constexpr const char* kSanitizerReport = "sanitizer report: ";

    ModalWatch modals_;
    pid_t pid_;
    std::string logPath_;
    long rssLimitKb_;
    std::size_t offset_ = 0;
    std::string carry_;
    std::atomic<bool> stop_{false};
    std::atomic<int> answered_{0};
    std::atomic<long> peakKb_{0};
    mutable std::mutex mutex_;
    std::mutex scanMutex_;  // the log's read position
    std::mutex desktopMutex_;
    std::string finding_;
    std::thread thread_;
};

// ---- the run -------------------------------------------------------------------------

struct Figures {
    long mutated = 0;
    long flooded = 0;
    long batches = 0;
    long probes = 0;
    long sessions = 0;
    long slowProbes = 0;  // bounds extended for a client still working
    long replies = 0;     // answers to the client's waiting requests
    long timed = 0;       // messages whose handling was timed
    // The message that took longest to handle, and its times.
    milliseconds slowestCpu{0};
    milliseconds slowestWall{0};
    std::string slowest;
};

// One way to make the client send a request that waits for a reply.
struct Trigger {
    std::string name;
    int expect = 0;  // the code of the client's request
    long tried = 0;
    long made = 0;  // the request came
};

std::string Tail(const std::string& path, std::size_t bytes)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in.tellg();
    const std::streamoff from = size > static_cast<std::streamoff>(bytes) ? size - static_cast<std::streamoff>(bytes) : 0;
    in.seekg(from);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class Run {
public:
    explicit Run(Options o)
        : options(std::move(o)), mutator(options.seed), answers(options.seed, mutator, options.crossing, options.repliesWaiting),
          choose(options.seed)
    {
        triggers = {
            {"convention card", CLI_CONVENTIONCARD_GET},
            {"played board", CMD_BOARD_RESULT_GET_BY_NR},
            {"user search from the tables", CMD_SEARCH_USER},
            {"user search from the contacts", CMD_SEARCH_USER},
            {"identity", CMD_IDENTITY_GET},
        };
    }

    int Go()
    {
        mutator.AddCorpus(options.corpus);
        std::string scenario;
        for (const std::string& line : Scenario())
            scenario += Notation(line);
        mutator.AddTemplates(scenario);
        // The session ends on these on purpose: no finding in a client that
        // then waits for the user.
        mutator.Exclude(CMD_LOGIN);
        mutator.Exclude(CMD_LOGOUT);
        mutator.Exclude(SRV_UPDATE_CLIENT);  // a required update: off-line, and a download
        if (mutator.CodeCount() < 20 && options.replay.empty()) {
            std::cerr << "too few message templates (corpus " << options.corpus << ")\n";
            return 2;
        }
        std::string why;
        if (!desktop.StartWindowManager(std::chrono::seconds(15), &why)) {
            std::cerr << "the window manager did not start: " << why
                      << " (run under tests/support/ondisplay with openbox installed)\n";
            return 2;
        }
        ProgramRunner program(options.exe);
        WriteTestSettings(program, "[Preferences]\nAutoShowTables=1\nAutoShowChat=1\n");
        IsolateFromTheOutside(program);
        std::vector<std::string> args = {"-C", "TS", "-u", "player", "-p", "s3cret", "--port",
                                         std::to_string(peer.Port())};
        if (!options.replay.empty() || options.log)
            args.push_back("-log");  // a replay is short: its log shows what happened
        if (!program.Start(args)) {
            std::cerr << "the program did not start\n";
            return 2;
        }
        logPath = program.Home() + "/stderr.log";
        Watcher watcher(desktop, program.Pid(), logPath, options.rssLimitMb * 1024);
        watch = &watcher;
        this->program = &program;
        const int result = options.replay.empty() ? Fuzz() : Replay();
        std::cout << "seed " << options.seed << ": " << (figures.mutated + figures.flooded) << " messages sent ("
                  << figures.mutated << " mutated, " << figures.flooded << " in floods), " << figures.batches
                  << " batches, " << figures.probes << " probes answered (" << figures.slowProbes
                  << " waits extended), " << figures.sessions << " sessions, "
                  << watcher.Answered() << " questions answered, peak " << watcher.PeakKb() / 1024 << " MB, "
                  << (result == 1 ? "a finding" : result == 0 ? "no finding" : "not set up") << std::endl;
        std::cout << "seed " << options.seed << ": " << figures.timed << " messages timed; slowest handling "
                  << figures.slowestCpu.count() << " ms of processor time (" << figures.slowestWall.count()
                  << " ms in all, limit " << options.messageLimit.count() << " ms)"
                  << (figures.slowest.empty() ? std::string() : ": " + hostile::Escape(figures.slowest.substr(0, 60)))
                  << std::endl;
        const hostile::Answers::Figures& answered = answers.Counts();
        std::cout << "seed " << options.seed << ": " << answered.requests << " waiting requests answered with "
                  << figures.replies << " replies (" << answered.twice << " twice, " << answered.late << " late, "
                  << answered.mutated << " mutated" << (options.crossing ? "" : ", own kind only") << "), "
                  << answered.unanswered << " left unanswered behind a backlog;";
        for (const auto& [name, count] : answered.byRequest)
            std::cout << " " << name << " " << count << ",";
        std::cout << " made:";
        for (const Trigger& trigger : triggers)
            std::cout << " " << trigger.name << " " << trigger.made << "/" << trigger.tried << ",";
        std::cout << std::endl;
        // The same figures in one line for scripts (scripts/fuzz adds up the lanes).
        std::cout << "seed " << options.seed << ": figures messages=" << (figures.mutated + figures.flooded)
                  << " mutated=" << figures.mutated << " flooded=" << figures.flooded << " batches=" << figures.batches
                  << " probes=" << figures.probes << " requests=" << answered.requests << " replies=" << figures.replies
                  << " timed=" << figures.timed << " slowest_ms=" << figures.slowestCpu.count()
                  << " peak_mb=" << watcher.PeakKb() / 1024 << " findings=" << (result == 1 ? 1 : 0) << std::endl;
        watch = nullptr;
        program.Signal(SIGKILL);
        program.Wait(10s);
        return result;
    }

private:
    // Links and downloads of a hostile server go nowhere.
    void IsolateFromTheOutside(ProgramRunner& program)
    {
        const std::string bin = program.Home() + "/bin";
        mkdir(bin.c_str(), 0700);
        for (const char* tool : {"xdg-open", "x-www-browser", "sensible-browser", "gio"}) {
            const std::string path = bin + "/" + tool;
            std::ofstream(path) << "#!/bin/sh\nexit 0\n";
            chmod(path.c_str(), 0700);
        }
        const char* path = std::getenv("PATH");
        program.SetEnv("PATH", bin + ":" + (path ? path : "/usr/bin:/bin"));
        program.SetEnv("BROWSER", bin + "/xdg-open");
        for (const char* proxy : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
            program.SetEnv(proxy, "http://127.0.0.1:9");
        program.SetEnv("no_proxy", "");
    }

    // A connection from the client, logged on and brought to the table.
    bool Session()
    {
        // The first start of a sanitized program on a busy machine is slow;
        // a program that ended does not come.
        const auto connectBy = steady_clock::now() + (figures.sessions == 0 ? 300s : 90s);
        bool connected = false;
        while (!(connected = peer.Accept(200ms)) && program->Running() && steady_clock::now() < connectBy) {
        }
        if (!connected)
            return Finish(program->Running() ? "the client did not connect" : "the program ended");
        ++figures.sessions;
        Frame frame;
        const auto deadline = steady_clock::now() + 60s;
        while (peer.Next(frame, deadline))
            if (frame.code == CMD_LOGIN)
                break;
        if (frame.code != CMD_LOGIN)
            return Finish("no log-on from the client");
        for (const std::string& line : Scenario())
            if (!peer.Send(Notation(line), 30s))
                return Finish("the client took no scenario message");
        return Probe();
    }

    // The probe after a batch; after a flood the client first handles every
    // message of it (each may rebuild a window, slow under the sanitizers),
    // so the bound grows with the messages still waiting before the probe.
    // A pulse is the probe behind one message of a batch: it keeps the
    // messages since the last probe (a finding replays them all) and does
    // not wait for the rest of a report.
    bool Probe(long waiting = 0, bool pulse = false)
    {
        const int id = PROBE_BASE + (probeCount++ % 100000);
        const std::string mark = "[" + std::to_string(id) + "]";
        const milliseconds bound = options.probeTimeout + waiting * FLOOD_MESSAGE_BOUND;
        if (!peer.Send(Notation("19|" + std::to_string(id)), bound))
            return Lost("the probe could not be sent");
        // A client that is still working when the bound passes (it used at
        // least half a processor over the last stretch: slow under the
        // sanitizers on a busy machine) gets more time, up to a limit; one
        // that sits idle without answering has stalled.
        const auto start = steady_clock::now();
        auto deadline = start + bound;
        long ticks = CpuTicks(program->Pid());
        Frame frame;
        for (;;) {
            if (peer.Next(frame, deadline)) {
                // As a game server does: the keep-alive is acknowledged.
                OnFrame(frame);
                if (frame.code == CMD_SYSTEM_MESSAGE && frame.text.find(mark) != std::string::npos) {
                    if (pulse)
                        return Alive();
                    ++figures.probes;
                    sinceProbe.clear();
                    return Alive();
                }
                continue;
            }
            if (!peer.Connected() || steady_clock::now() < deadline)
                break;
            const long now = CpuTicks(program->Pid());
            const long stretch = duration_cast<seconds>(bound).count() * sysconf(_SC_CLK_TCK);
            const bool working = now - ticks >= stretch / 2;
            ticks = now;
            if (!working || steady_clock::now() - start >= options.probeTimeLimit)
                break;
            ++figures.slowProbes;
            deadline = steady_clock::now() + bound;
        }
        return Lost("probe " + std::to_string(id) + " not answered within " +
                    std::to_string(duration_cast<seconds>(steady_clock::now() - start).count()) + " s");
    }

    // The connection went or a probe went unanswered: a program that ended
    // or reports, or a client that does not read, is the finding.
    bool Lost(const std::string& what)
    {
        if (!Alive())
            return false;
        if (!peer.Connected() && program->Running()) {
            // The client dropped the connection: it reconnects by itself.
            std::cout << "seed " << options.seed << ": the client closed the connection after batch "
                      << figures.batches << "; waiting for its reconnection" << std::endl;
            return Session();
        }
        return Finish(what + (peer.Stalled() ? " (the client stopped reading)" : ""));
    }

    bool Alive()
    {
        const std::string found = watch->FindingNow();
        if (!found.empty())
            return Finish(found);
        if (!program->Running())
            return Finish("the program ended");
        return true;
    }

    bool Finish(const std::string& what)
    {
        if (!finding.empty())
            return false;
        // The rest of a sanitizer's report: the program ends with it.
        if (watch && watch->FindingNow().empty() == false && watch->SanitizerReport()) {
            const auto end = steady_clock::now() + 30s;
            while (program->Running() && steady_clock::now() < end)
                std::this_thread::sleep_for(50ms);
        }
        const std::string found = watch ? watch->FindingNow() : std::string();
        finding = found.empty() ? what : found;
        const std::string path = options.out + (options.replay.empty() ? "/finding-seed" + std::to_string(options.seed)
                                                                       : std::string("/replay")) + ".txt";
        std::ofstream out(path, std::ios::binary);
        out << "finding: " << finding << "\n";
        out << "seed: " << options.seed << "\nbatch: " << figures.batches << "\n";
        out << "replay: hostile_fuzz --exe PROGRAM --replay " << path << "\n";
        out << "messages since the last answered probe (one a line, after the log-on scenario; F: a flood of\n"
               "that many copies; K: the request the client was made to send, and its answers):\n";
        for (const auto& [copies, message] : sinceProbe)
            if (copies == 0)
                out << "K " << message << "\n";
            else
                out << (copies == 1 ? "M " : "F " + std::to_string(copies) + " ") << hostile::Escape(message) << "\n";
        out << "---- the program's output (end; all of it in " << path << ".log) ----\n" << Tail(logPath, 20000) << "\n";
        {
            std::ifstream whole(logPath, std::ios::binary);
            std::ofstream(path + ".log", std::ios::binary) << whole.rdbuf();
        }
        std::cout << "seed " << options.seed << ": FINDING: " << finding << " (see " << path << ")" << std::endl;
        return false;
    }

    // A frame of the client: the keep-alive is acknowledged as a game server
    // does; a command that waits for a reply gets its answers queued.
    void OnFrame(const Frame& frame)
    {
        if (frame.code == CMD_CONNECTION_TEST)
            peer.Send(Notation("0|" + std::to_string(frame.seq)), 10s);
        answers.Request(frame.seq, frame.code);
        // The users of a table the tables window shows: two, whose
        // identities can be asked for.
        if (frame.code == CMD_VIEW_TABLE_USERS && frame.fields.size() >= 3 && frame.fields[1] == "7") {
            const std::string users = "17|7|" + frame.fields[2] + "|2|5|anna|1|5|bert|1";
            sinceProbe.emplace_back(1, Notation(users));
            peer.Send(Notation(users), 10s);
        }
    }

    // The replies due, each as a message of the batch.
    bool SendReplies()
    {
        for (const std::string& reply : answers.Due(options.repliesPerBatch)) {
            if (!SendTimed(reply))
                return false;
            ++figures.replies;
        }
        return true;
    }

    // ---- making the client ask ----------------------------------------------------

    bool Focus(Desktop::Window window)
    {
        if (!window)
            return false;
        watch->Modals().Activate(window);
        return desktop.WaitActive(window, 3s);
    }

    // The window, opened from the main window by its key when it is not shown.
    Desktop::Window Open(const std::string& title, const std::string& key)
    {
        if (const Desktop::Window shown = desktop.Find(title))
            return shown;
        if (!Focus(desktop.Find("Tolvenmark", false)))
            return 0;
        desktop.Key(key);
        return desktop.WaitFor(title, true, 10s);
    }

    // What a user or the server does to make the client send the request.
    bool Act(const std::string& name)
    {
        if (name == "convention card") {
            // The user at the table again, then the cards the players at
            // North and East play, new owners each time: the client asks
            // for their cards.
            ++cardVersion;
            const std::string version = std::to_string(cardVersion);
            for (const char* seat : {"1002|1|1", "22|north||player|0|6|0|1", "22|east||player|1|6|0|1",
                                     "22|west||player|3|6|0|1", "22|player||player|2|6|0|0"})
                if (!peer.Send(Notation(seat), 30s))
                    return false;
            return peer.Send(Notation("1037|north" + version + "|0|1|~east" + version + "|1|0|~"), 30s);
        }
        const auto hold = watch->HoldDesktop();
        if (name == "played board") {
            if (!Focus(desktop.Find("Tolvenmark", false)))
                return false;
            desktop.Key("F11");
            if (!Focus(desktop.WaitFor("Show played board", true, 10s)))
                return false;
            desktop.Type("7");
            desktop.Key("Return");
        } else if (name == "user search from the tables") {
            if (!Focus(Open("Tables", "F6")))
                return false;
            desktop.Key("e", false, false, true);
            if (!Focus(desktop.WaitFor("Search player", true, 10s)))
                return false;
            desktop.Type("anna");
            desktop.Key("Return");
        } else if (name == "user search from the contacts") {
            if (!Focus(Open("Contacts", "F9")))
                return false;
            desktop.Key("Down");
            desktop.Key("space", true);
        } else if (name == "identity") {
            // The tables window's user list (after the activities and the
            // tables): the user activated. The window is opened anew, with
            // the keyboard where it starts.
            if (const Desktop::Window shown = desktop.Find("Tables")) {
                desktop.Close(shown);
                desktop.WaitGone("Tables", 5s);
            }
            if (!Focus(Open("Tables", "F6")))
                return false;
            desktop.Key("Tab");
            desktop.Key("Tab");
            desktop.Key("Down");
            desktop.Key("Return");
        }
        return AwaitRequest(Find(name).expect, 10s);
    }

    Trigger& Find(const std::string& name)
    {
        for (Trigger& trigger : triggers)
            if (trigger.name == name)
                return trigger;
        return triggers.front();
    }

    // Frames until one of the code; the others are handled as they come.
    bool AwaitRequest(int code, milliseconds timeout)
    {
        const auto deadline = steady_clock::now() + timeout;
        Frame frame;
        while (peer.Next(frame, deadline)) {
            OnFrame(frame);
            if (options.log)
                std::cout << "  client frame " << frame.code << " (" << frame.seq << "): "
                          << hostile::Escape(frame.text.substr(0, 80)) << std::endl;
            if (frame.code == code)
                return true;
        }
        return false;
    }

    // One trigger; for a server trigger the request is awaited here as well.
    void MakeRequest(Trigger& trigger)
    {
        ++trigger.tried;
        sinceProbe.emplace_back(0, trigger.name);
        bool made = Act(trigger.name);
        if (trigger.name == "convention card")
            made = made && AwaitRequest(trigger.expect, 10s);
        if (made)
            ++trigger.made;
        if (options.log)
            std::cout << "seed " << options.seed << ": batch " << figures.batches << ": " << trigger.name
                      << (made ? " made the request" : " made no request") << std::endl;
    }

    // One message of a batch, timed by the pulse behind it: its handling
    // beyond the limit is a finding.
    bool SendTimed(const std::string& message)
    {
        const long before = CpuTicks(program->Pid());
        const auto start = steady_clock::now();
        if (!Send(message) || !Probe(0, true))
            return false;
        const milliseconds cpu((CpuTicks(program->Pid()) - before) * 1000 / sysconf(_SC_CLK_TCK));
        const auto wall = duration_cast<milliseconds>(steady_clock::now() - start);
        ++figures.timed;
        if (cpu > figures.slowestCpu) {
            figures.slowestCpu = cpu;
            figures.slowestWall = wall;
            figures.slowest = message;
        }
        if (cpu > options.messageLimit)
            return Finish("the handling of a message took " + std::to_string(cpu.count()) +
                          " ms of processor time (" + std::to_string(wall.count()) + " ms in all; limit " +
                          std::to_string(options.messageLimit.count()) + " ms): " +
                          hostile::Escape(message.substr(0, 80)) + (message.size() > 80 ? "..." : ""));
        return true;
    }

    bool Send(const std::string& message)
    {
        sinceProbe.emplace_back(1, message);
        if (sinceProbe.size() > 4 * static_cast<std::size_t>(options.batch) + 400)
            sinceProbe.pop_front();
        return peer.Send(message, options.probeTimeout) || Lost("a message could not be sent");
    }

    int Fuzz()
    {
        if (!Session())
            return 1;
        const auto end = steady_clock::now() + seconds(options.seconds);
        while (steady_clock::now() < end) {
            ++figures.batches;
            const bool flooded = figures.batches % options.floodEvery == 0;
            if (flooded) {
                const std::string message = mutator.Valid(FLOOD_CODES);
                sinceProbe.clear();
                sinceProbe.emplace_back(options.floodSize, message);
                std::string flood;
                for (int i = 0; i < options.floodSize; ++i)
                    flood += message;
                if (!peer.Send(flood, options.probeTimeout) && !Lost("a flood could not be sent"))
                    return 1;
                figures.flooded += options.floodSize;
            } else {
                if (options.triggers && figures.batches % options.triggerEvery == 0)
                    MakeRequest(options.only.empty() ? triggers[choose() % triggers.size()] : Find(options.only));
                if (!SendReplies())
                    return 1;
                for (int i = 0; i < options.batch; ++i) {
                    if (!SendTimed(mutator.Next()))
                        return 1;
                    ++figures.mutated;
                }
            }
            if (!Probe(flooded ? options.floodSize : 0))
                return 1;
        }
        return 0;
    }

    int Replay()
    {
        if (!Session())
            return 1;
        std::ifstream in(options.replay, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("K ", 0) == 0) {
                MakeRequest(Find(line.substr(2)));
                if (!SendReplies())
                    return 1;
            } else if (line.rfind("M ", 0) == 0) {
                if (!SendTimed(hostile::Unescape(line.substr(2))))
                    return 1;
                ++figures.mutated;
            } else if (line.rfind("F ", 0) == 0) {
                const std::size_t space = line.find(' ', 2);
                const int copies = std::stoi(line.substr(2, space - 2));
                const std::string message = hostile::Unescape(line.substr(space + 1));
                std::string flood;
                for (int i = 0; i < copies; ++i)
                    flood += message;
                if (!peer.Send(flood, options.probeTimeout) && !Lost("a flood could not be sent"))
                    return 1;
                figures.flooded += copies;
                // As in a run: the client handles the whole flood before the
                // next message is timed, so that message pays for itself only.
                if (!Probe(copies))
                    return 1;
            }
        }
        return Probe() && Probe() ? 0 : 1;
    }

    Options options;
    hostile::Mutator mutator;
    hostile::Answers answers;
    std::mt19937_64 choose;
    std::vector<Trigger> triggers;
    int cardVersion = 0;
    Desktop desktop;
    Peer peer;
    Figures figures;
    Watcher* watch = nullptr;
    ProgramRunner* program = nullptr;
    std::string logPath;
    std::deque<std::pair<int, std::string>> sinceProbe;  // copies, message
    std::string finding;
    int probeCount = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    Options options;
#ifdef HOSTILE_CORPUS
    options.corpus = HOSTILE_CORPUS;
#endif
#ifdef TOLVENMARK_EXE
    options.exe = TOLVENMARK_EXE;
#endif
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--exe")
            options.exe = value;
        else if (name == "--seed")
            options.seed = std::stoull(value);
        else if (name == "--seconds")
            options.seconds = std::stoi(value);
        else if (name == "--out")
            options.out = value;
        else if (name == "--corpus")
            options.corpus = value;
        else if (name == "--replay")
            options.replay = value;
        else if (name == "--probe-timeout")
            options.probeTimeout = seconds(std::stoi(value));
        else if (name == "--log")
            options.log = value == "1";
        else if (name == "--crossing")
            options.crossing = value == "1";
        else if (name == "--triggers")
            options.triggers = value == "1";
        else if (name == "--trigger")
            options.only = value;
        else if (name == "--message-limit-ms")
            options.messageLimit = milliseconds(std::stol(value));
        else if (name == "--rss-limit-mb")
            options.rssLimitMb = std::stol(value);
        else {
            std::cerr << "unknown option " << name << "\n";
            return 2;
        }
    }
    if (options.exe.empty()) {
        std::cerr << "usage: hostile_fuzz --exe PROGRAM [--seed N] [--seconds S] [--out DIR] [--corpus DIR] "
                     "[--replay FILE] [--rss-limit-mb M]\n";
        return 2;
    }
    mkdir(options.out.c_str(), 0700);
    Run run(options);
    return run.Go();
}
