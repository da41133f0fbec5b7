// The update transfer against the test's own HTTPS server on 127.0.0.1,
// reached by a name that the test's look-up answers (or holds, as a name
// server that never answers would), directly or through a proxy the
// environment names: a cancel and the connect time-out reach a look-up that
// hangs, a cancel wakes the transfer library's wait, a proxy is given the
// server's name, every address found is tried, and the way taken is the one
// the transfer library itself takes from the same environment.
#include "user/support/connectproxy.h"
#include "user/support/httpsserver.h"
#include "user/support/loopbacklistener.h"
#include "user/support/scriptedlookup.h"

#include "user/updatetransfer.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

// A listener that takes each connection, counts it and closes it at once,
// so that a transfer to it ends soon: which of them was reached shows where
// a transfer went. The count is taken before the close the client sees.
class CountingListener {
public:
    explicit CountingListener(int family) : family(family) {}
    ~CountingListener()
    {
        if (listener >= 0)
            ::shutdown(listener, SHUT_RDWR);  // ends the accept
        if (thread.joinable())
            thread.join();
        if (listener >= 0)
            ::close(listener);
    }
    bool Start()
    {
        listener = ListenOnLoopback(port, family);
        if (listener < 0)
            return false;
        thread = std::thread([this] {
            for (;;) {
                const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
                if (client < 0)
                    return;
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    ++reached;
                }
                ::close(client);
            }
        });
        return true;
    }
    int Port() const { return port; }
    int Reached() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return reached;
    }

private:
    const int family;
    int listener = -1;
    int port = 0;
    std::thread thread;
    mutable std::mutex mutex;
    int reached = 0;
};

// A server that takes one connection, reads the client's first bytes (its
// TLS greeting) and then says nothing until the test ends: the client
// waits for it in the transfer library's wait.
class SilentServer {
public:
    ~SilentServer()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
            changed.notify_all();
        }
        if (listener >= 0)
            ::shutdown(listener, SHUT_RDWR);
        if (thread.joinable())
            thread.join();
        if (listener >= 0)
            ::close(listener);
    }
    bool Start()
    {
        listener = ListenOnLoopback(port);
        if (listener < 0)
            return false;
        thread = std::thread([this] {
            const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                return;
            char first[512];
            const bool read = ::read(client, first, sizeof first) > 0;
            std::unique_lock<std::mutex> lock(mutex);
            heard = read;
            changed.notify_all();
            changed.wait(lock, [this] { return stopping; });
            ::close(client);
        });
        return true;
    }
    int Port() const { return port; }
    // True once the client's first bytes have come.
    bool WaitHeard(Clock::duration within)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, within, [this] { return heard; });
    }

private:
    int listener = -1;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable changed;
    bool heard = false;
    bool stopping = false;
};

// True when a thread of this process waits in the kernel's poll with a
// bound of at least `atLeast` (as /proc tells: the call's number and its
// arguments; for ppoll the bound is read from this process's own memory).
bool AThreadWaitsInPollFor(std::chrono::milliseconds atLeast)
{
    DIR* tasks = ::opendir("/proc/self/task");
    if (!tasks)
        return false;
    bool found = false;
    while (const dirent* task = ::readdir(tasks)) {
        if (task->d_name[0] == '.')
            continue;
        std::ifstream file(std::string("/proc/self/task/") + task->d_name + "/syscall");
        long number = -1;
        std::string fds, count, bound;
        if (!(file >> number >> fds >> count >> bound))
            continue;
        long long milliseconds = -1;
#ifdef SYS_poll
        if (number == SYS_poll)
            milliseconds = static_cast<int>(std::stoull(bound, nullptr, 16));
#endif
        if (number == SYS_ppoll) {
            if (const auto* wait = reinterpret_cast<const timespec*>(std::stoull(bound, nullptr, 16)))
                milliseconds = static_cast<long long>(wait->tv_sec) * 1000 + wait->tv_nsec / 1000000;
        }
        found = found || milliseconds >= atLeast.count();
    }
    ::closedir(tasks);
    return found;
}

const char* const PROXY_VARIABLES[] = {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY",
                                       "http_proxy",  "HTTP_PROXY",  "no_proxy",  "NO_PROXY"};

class UpdateTransferTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The transfer sees the proxies a case sets, none of the machine's.
        for (const char* name : PROXY_VARIABLES) {
            if (const char* value = std::getenv(name))
                savedEnvironment[name] = value;
            ::unsetenv(name);
        }
        ASSERT_TRUE(server.Start());
        server.ServeUpdate(installer);
    }
    void TearDown() override
    {
        for (const char* name : PROXY_VARIABLES)
            ::unsetenv(name);
        for (const auto& [name, value] : savedEnvironment)
            ::setenv(name.c_str(), value.c_str(), 1);
    }

    // A transfer into a file of its own, started on the address.
    struct Running {
        std::unique_ptr<UpdateTransfer> transfer;
        std::string file;
        int fd = -1;
        ~Running()
        {
            transfer.reset();
            if (fd >= 0)
                ::close(fd);
            if (!file.empty())
                ::unlink(file.c_str());
        }
    };
    std::unique_ptr<Running> Start(const std::string& address, std::shared_ptr<HostLookup> lookUp,
                                   long connectTimeoutSeconds = 20, long longestWaitMilliseconds = 1000)
    {
        auto running = std::make_unique<Running>();
        char name[] = "/tmp/tolvenmark-transfer-XXXXXX";
        running->fd = ::mkostemp(name, O_CLOEXEC);
        running->file = name;
        running->transfer = MakeCurlUpdateTransfer(std::move(lookUp));
        UpdateTransferRequest request;
        request.address = address;
        request.fd = running->fd;
        request.expectedSize = static_cast<long long>(installer.size());
        request.caFile = server.CaFile();
        request.connectTimeoutSeconds = connectTimeoutSeconds;
        request.longestWaitMilliseconds = longestWaitMilliseconds;
        running->transfer->Start(request);
        return running;
    }

    // The outcome once the transfer has ended; none when it does not end in time.
    static std::optional<UpdateTransferOutcome> Outcome(UpdateTransfer& transfer, Clock::duration within)
    {
        const auto end = Clock::now() + within;
        UpdateTransferOutcome outcome;
        while (!transfer.Finished(outcome)) {
            if (Clock::now() > end)
                return std::nullopt;
            std::this_thread::sleep_for(5ms);
        }
        return outcome;
    }

    // The look-up let go by the thread that ran it, once it returned:
    // nothing of it is left behind.
    static bool LetGo(const std::shared_ptr<ScriptedLookup>& lookUp)
    {
        const auto end = Clock::now() + 10s;
        while (lookUp.use_count() > 1 && Clock::now() < end)
            std::this_thread::sleep_for(5ms);
        return lookUp.use_count() == 1;
    }

    std::map<std::string, std::string> savedEnvironment;
    HttpsServer server;
    const std::string installer = std::string(100000, 'i');
};

TEST_F(UpdateTransferTest, ACancelOrTheWindowsEndStopsALookUpThatNeverAnswers)
{
    enum class Stop { Cancel, Destroy };
    for (const Stop stop : {Stop::Cancel, Stop::Destroy}) {
        SCOPED_TRACE(stop == Stop::Cancel ? "Cancel" : "the transfer destroyed (the window closed)");
        auto lookUp = std::make_shared<ScriptedLookup>();
        lookUp->Hold(HttpsServer::NAME);
        lookUp->Answer(HttpsServer::NAME, {"127.0.0.1"});
        auto running = Start(server.UrlByName("/setup.exe"), lookUp);
        ASSERT_TRUE(lookUp->WaitAsked(HttpsServer::NAME));

        const auto before = Clock::now();
        if (stop == Stop::Cancel) {
            running->transfer->Cancel();
            const auto outcome = Outcome(*running->transfer, 2s);
            EXPECT_TRUE(outcome) << "the transfer waits for the look-up";
            EXPECT_EQ(UPDATE_CANCELLED, outcome.value_or(UpdateTransferOutcome()).result);
            EXPECT_EQ(0, outcome.value_or(UpdateTransferOutcome()).received);
        }
        running->transfer.reset();
        EXPECT_LT(Clock::now() - before, 2s);
        EXPECT_TRUE(server.Requests().empty());

        // The look-up answers after all, into nothing.
        lookUp->Release();
        EXPECT_TRUE(LetGo(lookUp));
    }
}

TEST_F(UpdateTransferTest, ALookUpThatNeverAnswersEndsWithTheConnectTimeOut)
{
    auto lookUp = std::make_shared<ScriptedLookup>();
    lookUp->Hold(HttpsServer::NAME);
    const auto before = Clock::now();
    auto running = Start(server.UrlByName("/setup.exe"), lookUp, 1);
    const auto outcome = Outcome(*running->transfer, 10s);
    ASSERT_TRUE(outcome) << "the look-up is not bounded";
    EXPECT_GE(Clock::now() - before, 900ms);
    EXPECT_EQ(UPDATE_TRANSFER_FAILED, outcome->result);
    EXPECT_EQ(std::string("Could not resolve host: ") + HttpsServer::NAME + " (timed out)", outcome->error);
    running.reset();
    lookUp->Release();
    EXPECT_TRUE(LetGo(lookUp));
}

TEST_F(UpdateTransferTest, EveryAddressFoundIsTried)
{
    // The first address has no server; the second, inside the first as
    // text, has.
    auto lookUp = std::make_shared<ScriptedLookup>();
    lookUp->Answer(HttpsServer::NAME, {"127.0.0.12", "127.0.0.1", "127.0.0.12"});
    auto running = Start(server.UrlByName("/setup.exe"), lookUp);
    const auto outcome = Outcome(*running->transfer, 30s);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(UPDATE_OK, outcome->result) << outcome->error;
    EXPECT_EQ(static_cast<long long>(installer.size()), outcome->received);
    EXPECT_FALSE(outcome->signature.empty()) << outcome->error;
    // Once for both fetches.
    EXPECT_EQ(std::vector<std::string>{std::string(HttpsServer::NAME) + ":" + std::to_string(server.Port())},
              lookUp->Asked());
}

TEST_F(UpdateTransferTest, AProxyTheEnvironmentNamesIsGivenTheServersName)
{
    // The server's name is known to the proxy alone, as on a network whose
    // names only the proxy resolves, unless the case goes around it.
    ConnectProxy proxy;
    ASSERT_TRUE(proxy.Start());
    const std::string proxyName = "proxy.tolvenmark.test";
    const std::string proxyPort = std::to_string(proxy.Port());
    const std::string server_ = std::string(HttpsServer::NAME) + ":" + std::to_string(server.Port());
    struct Case {
        const char* what;
        std::map<std::string, std::string> environment;  // "PORT" stands for the proxy's port
        bool throughProxy;
        std::vector<std::string> asked;  // "SERVER" and "PROXY" stand for their names and ports
    };
    const std::vector<Case> cases = {
        {"https_proxy, by name", {{"https_proxy", "http://proxy.tolvenmark.test:PORT"}}, true, {"PROXY"}},
        {"HTTPS_PROXY, by address", {{"HTTPS_PROXY", "127.0.0.1:PORT"}}, true, {}},
        {"all_proxy", {{"all_proxy", "proxy.tolvenmark.test:PORT"}}, true, {"PROXY"}},
        {"ALL_PROXY", {{"ALL_PROXY", "http://127.0.0.1:PORT/"}}, true, {}},
        {"no_proxy covers the server",
         {{"https_proxy", "http://proxy.tolvenmark.test:PORT"}, {"no_proxy", "localhost, .tolvenmark.test"}},
         false,
         {"SERVER"}},
        {"NO_PROXY covers every server", {{"ALL_PROXY", "127.0.0.1:PORT"}, {"NO_PROXY", "*"}}, false, {"SERVER"}},
        {"http_proxy is not for https", {{"http_proxy", "http://127.0.0.1:PORT"}}, false, {"SERVER"}},
    };
    std::size_t proxied = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : PROXY_VARIABLES)
            ::unsetenv(name);
        for (const auto& [name, value] : c.environment) {
            std::string set = value;
            const std::size_t at = set.find("PORT");
            if (at != std::string::npos)
                set.replace(at, 4, proxyPort);
            ::setenv(name.c_str(), set.c_str(), 1);
        }
        auto lookUp = std::make_shared<ScriptedLookup>();
        lookUp->Answer(proxyName, {"127.0.0.1"});
        if (!c.throughProxy)
            lookUp->Answer(HttpsServer::NAME, {"127.0.0.1"});
        server.Clear();
        server.ServeUpdate(installer);

        auto running = Start(server.UrlByName("/setup.exe"), lookUp);
        const auto outcome = Outcome(*running->transfer, 30s);
        ASSERT_TRUE(outcome);
        EXPECT_EQ(UPDATE_OK, outcome->result) << outcome->error;
        EXPECT_EQ("signature", std::string(outcome->signature.begin(), outcome->signature.end())) << outcome->error;
        EXPECT_EQ((std::vector<std::string>{"/setup.exe", "/setup.exe.sig"}), server.Requests());

        std::vector<std::string> asked;
        for (const std::string& one : c.asked)
            asked.push_back(one == "PROXY" ? proxyName + ":" + proxyPort : server_);
        EXPECT_EQ(asked, lookUp->Asked());
        const std::vector<std::string> requests = proxy.Requests();
        const std::size_t more = c.throughProxy ? 2 : 0;  // the installer and its signature
        ASSERT_EQ(proxied + more, requests.size());
        for (std::size_t i = proxied; i < requests.size(); ++i)
            EXPECT_EQ("CONNECT " + server_, requests[i]);
        proxied = requests.size();
    }
}

TEST_F(UpdateTransferTest, ACancelWakesTheTransferLibrarysWaitAtOnce)
{
    // The transfer waits in the library for a server that says nothing.
    // That wait lasts two minutes here, far beyond the bound below, so only
    // the cancel's wake-up ends it in time.
    SilentServer silent;
    ASSERT_TRUE(silent.Start());
    auto lookUp = std::make_shared<ScriptedLookup>();
    auto running = Start("https://127.0.0.1:" + std::to_string(silent.Port()) + "/setup.exe", lookUp, 120, 120000);
    ASSERT_TRUE(silent.WaitHeard(10s)) << "the transfer did not reach the server";
    // The cancel comes once the worker is in that wait (the test's own
    // servers wait a tenth of a second at most).
    const auto end = Clock::now() + 10s;
    while (!AThreadWaitsInPollFor(60s) && Clock::now() < end)
        std::this_thread::sleep_for(5ms);
    ASSERT_TRUE(AThreadWaitsInPollFor(60s)) << "the transfer does not wait in the library";
    running->transfer->Cancel();
    const auto outcome = Outcome(*running->transfer, 10s);
    ASSERT_TRUE(outcome) << "the cancel did not wake the library's wait";
    EXPECT_EQ(UPDATE_CANCELLED, outcome->result);
    EXPECT_EQ(0, outcome->received);
}

// The transfer takes the way the transfer library itself takes from the
// same environment: each case runs the library on its own (an easy handle
// given no proxy of ours, the test's names given their addresses) and then
// the transfer, against listeners of the test's own on the loopback: the
// server, on IPv4 and on IPv6, and four proxies, one for each variable
// that may name one. Each listener closes what it takes, so both end soon;
// the listener reached tells where each went. The table holds the choices
// of the library the program is built on (libcurl 7.88).
TEST_F(UpdateTransferTest, TheWayIsTheOneTheTransferLibraryTakes)
{
    CountingListener server4(AF_INET);
    CountingListener server6(AF_INET6);
    CountingListener proxies[4] = {CountingListener(AF_INET), CountingListener(AF_INET), CountingListener(AF_INET),
                                   CountingListener(AF_INET)};
    ASSERT_TRUE(server4.Start());
    ASSERT_TRUE(server6.Start()) << "no IPv6 on the loopback";
    for (CountingListener& proxy : proxies)
        ASSERT_TRUE(proxy.Start());
    const std::map<std::string, const CountingListener*> listeners = {
        {"server", &server4}, {"server6", &server6}, {"proxy0", &proxies[0]},
        {"proxy1", &proxies[1]}, {"proxy2", &proxies[2]}, {"proxy3", &proxies[3]}};

    // "$0" to "$3" stand for the proxies' ports, "$S" for the server's.
    const auto Filled = [&](std::string text) {
        for (std::size_t at; (at = text.find('$')) != std::string::npos;) {
            const char which = text[at + 1];
            const int port = which == 'S' ? server4.Port() : proxies[which - '0'].Port();
            text.replace(at, 2, std::to_string(port));
        }
        return text;
    };
    const std::string serverName = HttpsServer::NAME;
    const std::string proxyName = "proxy.tolvenmark.test";
    // Besides the proxy's own name, names that the library reads as other
    // schemes' addresses (which no proxy takes) when no scheme is written,
    // and names with characters beyond letters, digits and dots: each
    // reaches a proxy when it is read as a proxy's name.
    const std::vector<std::string> otherNames = {
        "ftp.tolvenmark.test",  "dict.tolvenmark.test", "ldap.tolvenmark.test",    "imap.tolvenmark.test",
        "smtp.tolvenmark.test", "pop3.tolvenmark.test", "ftps.tolvenmark.test",    "FTP.tolvenmark.test",
        "proxy~1.tolvenmark.test", "proxy|1.tolvenmark.test"};
    // The names of the cases and their addresses, for the library's own
    // run and for the transfer's look-up.
    std::vector<std::string> proxyNames = {proxyName, proxyName + "."};
    proxyNames.insert(proxyNames.end(), otherNames.begin(), otherNames.end());
    std::vector<std::string> known = {serverName + ":" + Filled("$S") + ":127.0.0.1"};
    for (const std::string& name : proxyNames)
        for (const char* port : {"$0", "$1", "$2", "$3"})
            known.push_back(name + ":" + Filled(port) + ":127.0.0.1");

    enum Server { BY_NAME, BY_IPV4, BY_IPV6 };
    struct Case {
        const char* what;
        Server server;
        std::map<std::string, std::string> environment;
        const char* reached;  // the listener; "" none
        bool refused;         // the transfer refuses the proxy as it cannot read it
    };
    const std::vector<Case> cases = {
        {"nothing set", BY_NAME, {}, "server", false},
        {"https_proxy", BY_NAME, {{"https_proxy", "http://proxy.tolvenmark.test:$0"}}, "proxy0", false},
        {"HTTPS_PROXY, by address", BY_NAME, {{"HTTPS_PROXY", "127.0.0.1:$1"}}, "proxy1", false},
        {"all_proxy", BY_NAME, {{"all_proxy", "proxy.tolvenmark.test:$2"}}, "proxy2", false},
        {"ALL_PROXY", BY_NAME, {{"ALL_PROXY", "http://127.0.0.1:$3/"}}, "proxy3", false},
        {"https_proxy first",
         BY_NAME,
         {{"https_proxy", "127.0.0.1:$0"}, {"HTTPS_PROXY", "127.0.0.1:$1"}, {"all_proxy", "127.0.0.1:$2"},
          {"ALL_PROXY", "127.0.0.1:$3"}},
         "proxy0",
         false},
        {"HTTPS_PROXY before all_proxy",
         BY_NAME,
         {{"HTTPS_PROXY", "127.0.0.1:$1"}, {"all_proxy", "127.0.0.1:$2"}, {"ALL_PROXY", "127.0.0.1:$3"}},
         "proxy1",
         false},
        {"all_proxy before ALL_PROXY",
         BY_NAME,
         {{"all_proxy", "127.0.0.1:$2"}, {"ALL_PROXY", "127.0.0.1:$3"}},
         "proxy2",
         false},
        {"an empty https_proxy leaves ALL_PROXY",
         BY_NAME,
         {{"https_proxy", ""}, {"ALL_PROXY", "127.0.0.1:$3"}},
         "proxy3",
         false},
        {"empty ones before ALL_PROXY",
         BY_NAME,
         {{"https_proxy", ""}, {"HTTPS_PROXY", ""}, {"all_proxy", ""}, {"ALL_PROXY", "127.0.0.1:$3"}},
         "proxy3",
         false},
        {"http_proxy is for http", BY_NAME, {{"http_proxy", "127.0.0.1:$0"}}, "server", false},
        {"an empty no_proxy leaves NO_PROXY",
         BY_NAME,
         {{"https_proxy", "127.0.0.1:$0"}, {"no_proxy", ""}, {"NO_PROXY", "*"}},
         "server",
         false},
        {"no_proxy before NO_PROXY",
         BY_NAME,
         {{"https_proxy", "127.0.0.1:$0"}, {"no_proxy", "other.test"}, {"NO_PROXY", "*"}},
         "proxy0",
         false},
        {"no_proxy, blanks between",
         BY_NAME,
         {{"https_proxy", "127.0.0.1:$0"}, {"no_proxy", "localhost tolvenmark.test"}},
         "server",
         false},
        {"no_proxy, a comma, a blank and a leading dot",
         BY_NAME,
         {{"https_proxy", "127.0.0.1:$0"}, {"no_proxy", "localhost, .tolvenmark.test"}},
         "server",
         false},
        {"no_proxy, two commas and a trailing dot",
         BY_NAME,
         {{"https_proxy", "127.0.0.1:$0"}, {"no_proxy", "localhost,,update.tolvenmark.test."}},
         "server",
         false},
        {"no_proxy in capitals",
         BY_NAME,
         {{"https_proxy", "127.0.0.1:$0"}, {"no_proxy", "UPDATE.Tolvenmark.TEST"}},
         "server",
         false},
        {"no_proxy, the tail of a name is no domain",
         BY_NAME,
         {{"https_proxy", "127.0.0.1:$0"}, {"no_proxy", "date.tolvenmark.test"}},
         "proxy0",
         false},
        {"no_proxy, a star in a list",
         BY_NAME,
         {{"https_proxy", "127.0.0.1:$0"}, {"no_proxy", "localhost,*"}},
         "proxy0",
         false},
        {"no_proxy, with the port",
         BY_NAME,
         {{"https_proxy", "127.0.0.1:$0"}, {"no_proxy", "update.tolvenmark.test:$S"}},
         "proxy0",
         false},
        {"no_proxy, a network", BY_IPV4, {{"https_proxy", "127.0.0.1:$0"}, {"no_proxy", "127.0.0.0/8"}}, "server",
         false},
        {"no_proxy, too many bits",
         BY_IPV4,
         {{"https_proxy", "127.0.0.1:$0"}, {"no_proxy", "127.0.0.0/33"}},
         "proxy0",
         false},
        {"no_proxy, bits that are no number",
         BY_IPV4,
         {{"https_proxy", "127.0.0.1:$0"}, {"no_proxy", "127.0.0.1/x"}},
         "server",
         false},
        {"no_proxy, no bits", BY_IPV4, {{"https_proxy", "127.0.0.1:$0"}, {"no_proxy", "127.0.0.0/0"}}, "proxy0",
         false},
        {"no_proxy, an address's tail", BY_IPV4, {{"https_proxy", "127.0.0.1:$0"}, {"no_proxy", "0.0.1"}}, "proxy0",
         false},
        {"no_proxy, an IPv6 address", BY_IPV6, {{"https_proxy", "127.0.0.1:$0"}, {"no_proxy", "::1"}}, "server6",
         false},
        {"no_proxy, an IPv6 address in brackets",
         BY_IPV6,
         {{"https_proxy", "127.0.0.1:$0"}, {"no_proxy", "[::1]"}},
         "proxy0",
         false},
        {"no_proxy, an IPv6 network", BY_IPV6, {{"https_proxy", "127.0.0.1:$0"}, {"no_proxy", "::/127"}}, "proxy0",
         false},
        {"no_proxy, an IPv6 address written otherwise",
         BY_IPV6,
         {{"https_proxy", "127.0.0.1:$0"}, {"no_proxy", "0:0::1"}},
         "proxy0",
         false},
        {"a password with an escape",
         BY_NAME,
         {{"https_proxy", "http://me:se%40cret@proxy.tolvenmark.test:$0/"}},
         "proxy0",
         false},
        {"a path, a query and a fragment",
         BY_NAME,
         {{"https_proxy", "proxy.tolvenmark.test:$0/path?q#f"}},
         "proxy0",
         false},
        {"scheme and name in capitals", BY_NAME, {{"https_proxy", "HTTP://PROXY.Tolvenmark.test:$0"}}, "proxy0",
         false},
        {"an escape in the name", BY_NAME, {{"https_proxy", "http://proxy%2Etolvenmark.test:$0"}}, "proxy0", false},
        {"a port with a leading zero", BY_NAME, {{"https_proxy", "proxy.tolvenmark.test:0$0"}}, "proxy0", false},
        {"a name with its trailing dot", BY_NAME, {{"https_proxy", "proxy.tolvenmark.test.:$0"}}, "proxy0", false},
        {"socks5h, given the server's name", BY_NAME, {{"all_proxy", "socks5h://proxy.tolvenmark.test:$2"}}, "proxy2",
         false},
        {"socks4, given the server's address", BY_NAME, {{"all_proxy", "socks4://proxy.tolvenmark.test:$2"}},
         "proxy2", false},
        {"socks, taken for socks4", BY_NAME, {{"all_proxy", "socks://proxy.tolvenmark.test:$2"}}, "proxy2", false},
        {"SOCKS in capitals, one slash", BY_NAME, {{"ALL_PROXY", "SOCKS:/proxy.tolvenmark.test:$3"}}, "proxy3",
         false},
        {"one slash after the scheme", BY_NAME, {{"https_proxy", "http:/proxy.tolvenmark.test:$0"}}, "proxy0", false},
        {"three slashes after the scheme", BY_NAME, {{"HTTPS_PROXY", "http:///proxy.tolvenmark.test:$1"}}, "proxy1",
         false},
        {"a tilde in the name", BY_NAME, {{"https_proxy", "proxy~1.tolvenmark.test:$0"}}, "proxy0", false},
        {"a bar in the name", BY_NAME, {{"https_proxy", "http://proxy|1.tolvenmark.test:$0"}}, "proxy0", false},
        {"a name starting ftps. is a proxy's", BY_NAME, {{"https_proxy", "ftps.tolvenmark.test:$0"}}, "proxy0",
         false},
        {"ftp. after a scheme is a proxy's name", BY_NAME, {{"https_proxy", "http://ftp.tolvenmark.test:$0"}},
         "proxy0", false},
        {"a port that is no number", BY_NAME, {{"https_proxy", "proxy.tolvenmark.test:x"}}, "", true},
        {"a slash in the password", BY_NAME, {{"https_proxy", "http://me:pa/ss@proxy.tolvenmark.test:$0"}}, "", true},
        {"a question mark in the password",
         BY_NAME,
         {{"https_proxy", "http://me:pa?ss@proxy.tolvenmark.test:$0"}},
         "",
         true},
        {"a hash in the password", BY_NAME, {{"https_proxy", "http://me:pa#ss@proxy.tolvenmark.test:$0"}}, "", true},
        {"an @ in the password", BY_NAME, {{"https_proxy", "http://me:pa@ss@proxy.tolvenmark.test:$0"}}, "", true},
        {"an empty port without a scheme", BY_NAME, {{"https_proxy", "proxy.tolvenmark.test:"}}, "", true},
        {"a scheme not for proxies", BY_NAME, {{"https_proxy", "ftp://proxy.tolvenmark.test:$0"}}, "", true},
        {"a blank after it", BY_NAME, {{"https_proxy", "proxy.tolvenmark.test:$0 "}}, "", true},
        {"four slashes after the scheme", BY_NAME, {{"https_proxy", "http:////proxy.tolvenmark.test:$0"}}, "", true},
        // Without a scheme, the library guesses one from these names' starts.
        {"a name starting ftp.", BY_NAME, {{"https_proxy", "ftp.tolvenmark.test:$0"}}, "", true},
        {"a name starting dict.", BY_NAME, {{"https_proxy", "dict.tolvenmark.test:$0"}}, "", true},
        {"a name starting ldap.", BY_NAME, {{"HTTPS_PROXY", "ldap.tolvenmark.test:$1"}}, "", true},
        {"a name starting imap.", BY_NAME, {{"all_proxy", "imap.tolvenmark.test:$2"}}, "", true},
        {"a name starting smtp.", BY_NAME, {{"ALL_PROXY", "smtp.tolvenmark.test:$3"}}, "", true},
        {"a name starting pop3.", BY_NAME, {{"https_proxy", "pop3.tolvenmark.test:$0"}}, "", true},
        {"a name starting FTP.", BY_NAME, {{"https_proxy", "FTP.tolvenmark.test:$0"}}, "", true},
        {"a user, then a name starting imap.", BY_NAME, {{"https_proxy", "me@imap.tolvenmark.test:$0"}}, "", true},
    };

    const std::string byName = Filled("https://update.tolvenmark.test:$S/setup.exe");
    const std::string byIpv4 = Filled("https://127.0.0.1:$S/setup.exe");
    const std::string byIpv6 = "https://[::1]:" + std::to_string(server6.Port()) + "/setup.exe";
    std::map<std::string, int> before;
    const auto Count = [&] {
        for (const auto& [name, listener] : listeners)
            before[name] = listener->Reached();
    };
    // The one listener reached since Count (names joined when more were).
    const auto Reached = [&] {
        std::string reached;
        for (const auto& [name, listener] : listeners)
            if (listener->Reached() != before[name])
                reached += (reached.empty() ? "" : " ") + name;
        return reached;
    };

    curl_global_init(CURL_GLOBAL_ALL);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : PROXY_VARIABLES)
            ::unsetenv(name);
        for (const auto& [name, value] : c.environment)
            ::setenv(name.c_str(), Filled(value).c_str(), 1);
        const std::string& url = c.server == BY_NAME ? byName : c.server == BY_IPV4 ? byIpv4 : byIpv6;

        // The library on its own.
        Count();
        CURL* library = curl_easy_init();
        ASSERT_TRUE(library);
        curl_slist* names = nullptr;
        for (const std::string& one : known)
            names = curl_slist_append(names, one.c_str());
        curl_easy_setopt(library, CURLOPT_URL, url.c_str());
        curl_easy_setopt(library, CURLOPT_RESOLVE, names);
        curl_easy_setopt(library, CURLOPT_CONNECTTIMEOUT, 10L);
        curl_easy_setopt(library, CURLOPT_NOSIGNAL, 1L);
        EXPECT_NE(CURLE_OK, curl_easy_perform(library));
        curl_easy_cleanup(library);
        curl_slist_free_all(names);
        const std::string libraryReached = Reached();
        EXPECT_EQ(c.reached, libraryReached) << "the table is not the library's choice";

        // The transfer, its names found by its look-up alone.
        Count();
        auto lookUp = std::make_shared<ScriptedLookup>();
        lookUp->Answer(serverName, {"127.0.0.1"});
        lookUp->Answer(proxyName, {"127.0.0.1"});
        lookUp->Answer(proxyName + ".", {"127.0.0.1"});
        lookUp->Answer("PROXY.Tolvenmark.test", {"127.0.0.1"});  // as a name server, case aside
        for (const std::string& name : otherNames)
            lookUp->Answer(name, {"127.0.0.1"});
        auto running = Start(url, lookUp, 10);
        const auto outcome = Outcome(*running->transfer, 30s);
        ASSERT_TRUE(outcome);
        EXPECT_EQ(UPDATE_TRANSFER_FAILED, outcome->result);
        EXPECT_EQ(libraryReached, Reached()) << outcome->error;
        EXPECT_EQ(c.refused, outcome->error.find("names cannot be read") != std::string::npos) << outcome->error;
    }
}

}  // namespace
