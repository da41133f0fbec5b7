// The real program against the scripted game server: an accepted log-on
// with its report lines and convention-card requests, the server's log-out,
// and every refusal code, none of which is followed by a reconnect.
#include "support/e2esetup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <csignal>
#include <fstream>
#include <memory>
#include <string>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;
using Frame = ScriptedServer::ClientFrame;

namespace {

constexpr int CMD_LOGIN = 9;
constexpr int CMD_SYSTEM_MESSAGE = 19;
constexpr int CLI_CONVENTIONCARD_LIST = 2034;

// The club TS on the loopback; several copies may run side by side.
// A loopback port on which nothing listens (connects are refused).
int RefusingPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

TEST(LogOnOutcome, AcceptedThenLoggedOutByTheServer)
{
    ScriptedServer server(60s);
    std::vector<Frame> reports;
    std::vector<Frame> cardLists;
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|alice|20|0|")
        .Expect(CMD_SYSTEM_MESSAGE, [&](const Frame& f) { reports.push_back(f); })
        .Expect(CMD_SYSTEM_MESSAGE, [&](const Frame& f) { reports.push_back(f); })
        .Expect(CMD_SYSTEM_MESSAGE, [&](const Frame& f) { reports.push_back(f); })
        .Expect(CMD_SYSTEM_MESSAGE, [&](const Frame& f) { reports.push_back(f); })
        .Expect(CLI_CONVENTIONCARD_LIST, [&](const Frame& f) { cardLists.push_back(f); })
        .Expect(CLI_CONVENTIONCARD_LIST, [&](const Frame& f) { cardLists.push_back(f); })
        .Send("25|")  // the server logs the user out
        .Silent(1500ms);
    server.Start();
    ProgramRunner program(TOLVENMARK_EXE);
    WriteTestSettings(program, "");
    ASSERT_TRUE(program.Start(LogOnArgs("alice", server.Port())));
    ASSERT_TRUE(server.WaitDone(40s)) << testing::PrintToString(server.Failures()) << program.Log();

    ASSERT_EQ(4u, reports.size());
    const char* starts[] = {"client='", "cfg: language=", "dsp: displaysize=", "fnt: name='"};
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_EQ(1u, reports[i].fields.size()) << reports[i].text;
        EXPECT_EQ(0u, reports[i].fields[0].find(starts[i])) << reports[i].fields[0];
    }
    EXPECT_EQ(0u, reports[0].fields[0].find("client='" + std::string(TOLVENMARK_EXE) + "' version="))
        << reports[0].fields[0];
    ASSERT_EQ(2u, cardLists.size());
    EXPECT_TRUE(cardLists[0].fields.empty()) << cardLists[0].text;
    EXPECT_EQ(std::vector<std::string>{"alice"}, cardLists[1].fields);
    // The settings line is logged too; the password never is.
    EXPECT_NE(std::string::npos, program.Log().find(reports[1].fields[0])) << program.Log();
    EXPECT_EQ(std::string::npos, program.Log().find("s3cret"));
    // Logged out by the server: no reconnect.
    EXPECT_EQ(1, server.Connections());

    ASSERT_TRUE(program.Running()) << program.Log();
    program.Signal(SIGTERM);
    EXPECT_EQ(0, program.Wait(20s)) << program.Log();
}

TEST(LogOnOutcome, RequiredUpdateReachesTheUpdateWindow)
{
    const std::string address = "https://127.0.0.1:" + std::to_string(RefusingPort()) + "/setup.exe";
    ScriptedServer server(60s);
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|alice|20|0|")
        .Expect(CLI_CONVENTIONCARD_LIST)
        .Expect(CLI_CONVENTIONCARD_LIST)
        .Send("1056|1|action=minor;url=" + address + ";size=2048;")
        .Silent(1500ms);
    server.Start();
    ProgramRunner program(TOLVENMARK_EXE);
    WriteTestSettings(program, "");
    ASSERT_TRUE(program.Start(LogOnArgs("alice", server.Port())));
    // The update window tries the address (nobody answers there).
    EXPECT_TRUE(program.WaitForLog("Update download of " + address + " (2048 bytes) ended with result 2.", 30s))
        << program.Log();
    ASSERT_TRUE(server.WaitDone(30s)) << testing::PrintToString(server.Failures()) << program.Log();
    // Off-line for the update: the client does not come straight back.
    EXPECT_EQ(1, server.Connections());
    program.Signal(SIGTERM);
    EXPECT_EQ(0, program.Wait(20s)) << program.Log();
}

// One program per refusal code, each against its own server.
// (Result 4 is no refusal: it resumes the session, see the log-on reply.)
TEST(LogOnOutcome, EveryRefusalCodeEndsOfflineWithoutReconnect)
{
    struct Case {
        int code;
        std::string text;
        std::string logLine;  // besides "Log-on refused with code N."
        bool modal;           // the reaction waits for the user
    };
    const std::vector<Case> cases = {
        {1, "action=later;url=https://example.org/u", "Update notice: action 'later'", false},
        {2, "file:///etc/passwd", "Refused to open an address that is no web page: file:///etc/passwd?loginproblem=2",
         false},
        {3, "", "", true},
        {5, "", "", false},
        {6, "", "", true},
        {7, "", "", true},
        {8, "", "", false},
        {9, "", "", false},
        {10, "url=https://example.org/p;", "Web window: https://example.org/p?loginproblem=10", false},
        {11, "https://example.org/q?a=1", "Web window: https://example.org/q?a=1&loginproblem=11", false},
        {12, "url=https://example.org/r", "Web window: https://example.org/r?loginproblem=12", false},
        {13, "", "", false},
        {14, "url=https://example.org/g;", "Web window: https://example.org/g?loginproblem=14", false},
    };
    // A few programs at a time: fourteen starting at once on a loaded machine
    // can take longer to start than any fair time-out.
    constexpr std::size_t AT_ONCE = 5;
    for (std::size_t first = 0; first < cases.size(); first += AT_ONCE) {
        const std::size_t last = std::min(cases.size(), first + AT_ONCE);
        std::vector<std::unique_ptr<ScriptedServer>> servers;
        std::vector<std::unique_ptr<ProgramRunner>> programs;
        for (std::size_t i = first; i < last; ++i) {
            const Case& c = cases[i];
            auto server = std::make_unique<ScriptedServer>(60s);
            server->Accept().Expect(CMD_LOGIN).Send("9|" + std::to_string(c.code) + "|" + c.text).Drop().Silent(2500ms);
            server->Start();
            auto program = std::make_unique<ProgramRunner>(TOLVENMARK_EXE);
            WriteTestSettings(*program, "");
            ASSERT_TRUE(program->Start(LogOnArgs("alice", server->Port())));
            servers.push_back(std::move(server));
            programs.push_back(std::move(program));
        }
        for (std::size_t i = first; i < last; ++i) {
            const Case& c = cases[i];
            ScriptedServer& server = *servers[i - first];
            ProgramRunner& program = *programs[i - first];
            SCOPED_TRACE(testing::Message() << "code " << c.code);
            EXPECT_TRUE(server.WaitDone(60s)) << testing::PrintToString(server.Failures()) << program.Log();
            EXPECT_TRUE(program.WaitForLog("Log-on refused with code " + std::to_string(c.code) + ".", 10s))
                << program.Log();
            if (!c.logLine.empty())
                EXPECT_TRUE(program.WaitForLog(c.logLine, 5s)) << program.Log();
            EXPECT_EQ(1, server.Connections()) << program.Log();
            EXPECT_TRUE(program.Running()) << program.Log();
            if (c.modal) {
                // A question or the log-on dialog is waiting for the user.
                program.Signal(SIGKILL);
                program.Wait(10s);
            } else {
                program.Signal(SIGTERM);
                EXPECT_EQ(0, program.Wait(20s)) << program.Log();
            }
        }
    }
}

}  // namespace
