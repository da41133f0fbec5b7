// The update transfer against the test's own HTTPS server on 127.0.0.1,
// reached by a name that the test's look-up answers (or holds, as a name
// server that never answers would), directly or through a proxy the
// environment names: a cancel and the connect time-out reach a look-up that
// hangs, a proxy is given the server's name, and every address found is
// tried.
#include "user/support/connectproxy.h"
#include "user/support/httpsserver.h"
#include "user/support/scriptedlookup.h"

#include "user/updatetransfer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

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
                                   long connectTimeoutSeconds = 20)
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

}  // namespace
