// The real program against the scripted game server: the log-on frame on a
// new connection, the keep-alive, the club's host rotation, the automatic
// reconnect after a lost connection and after a time-out. The program's
// timer periods are shortened with TOLVENMARK_TIME_SCALE so that minutes of
// the connection's life pass in seconds.
#include "support/e2esetup.h"

#include <gtest/gtest.h>

#include "support/xkeyboard.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <sys/stat.h>
#include <thread>

using namespace std::chrono_literals;
using Frame = ScriptedServer::ClientFrame;

namespace {

constexpr int CMD_CONNECTION_TEST = 4;
constexpr int CMD_LOGIN = 9;
constexpr int CMD_TABLE_JOIN_BY_ID = 66;
constexpr int CLI_TOURNAMENT_REGISTRATE = 2001;
constexpr int CLI_TOURNAMENT_INVITE_RESPONSE = 2002;
constexpr int CLI_CONVENTIONCARD_LIST = 2034;

// How often a text occurs in the log.
int Count(const std::string& log, const std::string& text)
{
    int n = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
        ++n;
    return n;
}

class ProgramAgainstServer : public ::testing::Test {
protected:
    void Launch(uint16_t port, const std::string& hosts = "127.0.0.1", int timeScale = 1)
    {
        // The club TS pointed at the given hosts (the port comes from "--port").
        WriteSettingsFile(program, "[Hosts]\nHostsTS=" + hosts + "\n");
        if (timeScale != 1)
            program.SetEnv("TOLVENMARK_TIME_SCALE", std::to_string(timeScale));
        ASSERT_TRUE(program.Start(LogOnArgs("alice", port)));
    }
    void TearDown() override
    {
        if (program.Running()) {
            program.Signal(SIGTERM);
            EXPECT_EQ(0, program.Wait(20s)) << program.Log();
        }
    }
    ProgramRunner program{TOLVENMARK_EXE};
};

TEST_F(ProgramAgainstServer, LogOnFrameCarriesEveryField)
{
    ScriptedServer server(60s);
    Frame logon;
    server.Accept().Expect(CMD_LOGIN, [&](const Frame& f) { logon = f; });
    server.Start();
    Launch(server.Port());
    ASSERT_TRUE(server.WaitDone(40s)) << testing::PrintToString(server.Failures()) << program.Log();

    EXPECT_EQ(0, logon.seq);  // the first command of the connection
    // Eight fields, the record separator, then the ten fields of the system record.
    ASSERT_EQ(18u, logon.fields.size()) << logon.text;
    EXPECT_EQ(1, Count(logon.text, "~")) << logon.text;
    const std::string system = logon.text.substr(logon.text.find('~'));
    EXPECT_EQ(9, Count(system, "|")) << logon.text;

    const auto& f = logon.fields;
    EXPECT_EQ("alice", f[0]);
    EXPECT_EQ("s3cret", f[1]);
    EXPECT_TRUE(std::regex_match(f[2], std::regex("[1-9][0-9]{8}"))) << f[2];  // major, minor and build
    EXPECT_EQ("0", f[3]);
    EXPECT_EQ("desktop", f[4]);
    EXPECT_TRUE(std::regex_match(f[5], std::regex("[0-9a-f]{12}"))) << f[5];
    EXPECT_EQ("0", f[6]);  // a normal log-on
    EXPECT_EQ("", f[7]);
    EXPECT_FALSE(f[8].empty());  // operating system
    EXPECT_TRUE(std::regex_match(f[9], std::regex("[0-9]+\\.[0-9]+"))) << f[9];
    EXPECT_EQ("", f[10]);
    EXPECT_EQ("", f[11]);
    EXPECT_EQ("", f[12]);
    EXPECT_EQ(std::string(TOLVENMARK_EXE), f[13]);
    EXPECT_TRUE(std::regex_match(f[14], std::regex("[1-9][0-9]*x[1-9][0-9]*"))) << f[14];
    EXPECT_TRUE(std::regex_match(f[15], std::regex("[1-9][0-9]*x[1-9][0-9]*@[0-9]+"))) << f[15];
    EXPECT_EQ("light", f[16]);
    EXPECT_EQ('{', f[17].front()) << f[17];
    EXPECT_EQ('}', f[17].back()) << f[17];

    // The password never reaches the log.
    EXPECT_EQ(std::string::npos, program.Log().find("s3cret"));
}

TEST_F(ProgramAgainstServer, KeepAliveAfterQuietPeriods)
{
    // Scale 20: the 15 s keep-alive comes after 750 ms without a write.
    ScriptedServer server(60s);
    std::vector<std::chrono::steady_clock::time_point> seen;
    std::vector<Frame> tests;
    server.Accept()
        .Expect(CMD_LOGIN, [&](const Frame&) { seen.push_back(std::chrono::steady_clock::now()); })
        .Send("9|0|alice|20|0|$")
        .Expect(CMD_CONNECTION_TEST,
                [&](const Frame& f) {
                    seen.push_back(std::chrono::steady_clock::now());
                    tests.push_back(f);
                })
        .Expect(CMD_CONNECTION_TEST, [&](const Frame& f) {
            seen.push_back(std::chrono::steady_clock::now());
            tests.push_back(f);
        });
    server.Start();
    Launch(server.Port(), "127.0.0.1", 20);
    ASSERT_TRUE(server.WaitDone(40s)) << testing::PrintToString(server.Failures()) << program.Log();

    ASSERT_EQ(3u, seen.size());
    ASSERT_EQ(2u, tests.size());
    for (const Frame& f : tests)
        EXPECT_EQ((std::vector<std::string>{"0", "0"}), f.fields) << f.text;  // nothing awaited, counter 0
    // Never sooner than the quiet period after the last write.
    EXPECT_GE(seen[1] - seen[0], 600ms);
    EXPECT_GE(seen[2] - seen[1], 600ms);
    EXPECT_LT(seen[2] - seen[1], 5s);
}

TEST_F(ProgramAgainstServer, EveryHostOfTheClubTriedOnce)
{
    // Nothing listens on the port: both hosts refuse.
    ScriptedServer closed(10s);
    closed.StopListening();
    closed.Start();
    ASSERT_TRUE(closed.WaitDone(5s));
    Launch(closed.Port(), "127.0.0.1 localhost");

    ASSERT_TRUE(program.WaitForLog("No connection to Tolvenmark.", 20s)) << program.Log();
    // Another host would be tried at once: once the program's loop has gone
    // round past the failure (a ping of its window answered), none was.
    XKeyboard keyboard;
    ASSERT_TRUE(keyboard.Available()) << "no display";
    ASSERT_NE(0u, MainWindowOrEvidence(keyboard.WaitFor("Tolvenmark", 20s, false), program, "Tolvenmark"))
        << program.Log();
    ASSERT_TRUE(keyboard.CaughtUp()) << program.Log();
    const std::string log = program.Log();
    // The log names the port of the command line, which replaced the club's
    // own (1999) for every host.
    const std::string port = std::to_string(closed.Port());
    EXPECT_EQ(1, Count(log, "Connecting to TS server: 127.0.0.1 : " + port)) << log;
    EXPECT_EQ(1, Count(log, "Failed to connect, trying next host.")) << log;
    EXPECT_EQ(1, Count(log, "Connecting to TS server: localhost : " + port)) << log;
    EXPECT_EQ(0, Count(log, " : 1999")) << log;
    EXPECT_EQ(1, Count(log, "No connection to Tolvenmark.")) << log;
    EXPECT_LT(log.find("127.0.0.1 : " + port), log.find("localhost : " + port));
}

TEST_F(ProgramAgainstServer, NextHostTakesThePortOptionToo)
{
    // The peer listens on 127.0.0.1 only: 127.0.0.2 refuses, the next host of
    // the club answers on the same replaced port.
    ScriptedServer server(60s);
    server.Accept().Expect(CMD_LOGIN).Send("9|0|alice|20|0|$").Silent(200ms);
    server.Start();
    Launch(server.Port(), "127.0.0.2,127.0.0.1");
    ASSERT_TRUE(server.WaitDone(40s)) << testing::PrintToString(server.Failures()) << program.Log();
    const std::string log = program.Log();
    EXPECT_EQ(1, Count(log, "Failed to connect, trying next host.")) << log;
    EXPECT_EQ(0, Count(log, "No connection to Tolvenmark.")) << log;
    EXPECT_LT(log.find("Connecting to TS server: 127.0.0.2"), log.find("Connecting to TS server: 127.0.0.1"));
}

TEST_F(ProgramAgainstServer, LostConnectionReconnectsAtOnceWithTheSameAccount)
{
    ScriptedServer server(60s);
    Frame again;
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|alice|20|0|$")
        .Silent(300ms)
        .Drop()
        .Accept(10s)
        .Expect(CMD_LOGIN, [&](const Frame& f) { again = f; })
        .Send("9|0|alice|20|0|$")
        .Silent(300ms);
    server.Start();
    Launch(server.Port(), "127.0.0.1", 20);
    ASSERT_TRUE(server.WaitDone(40s)) << testing::PrintToString(server.Failures()) << program.Log();

    EXPECT_EQ(2, server.Connections());
    EXPECT_EQ(0, again.seq);  // a fresh sequence on the new connection
    ASSERT_GE(again.fields.size(), 2u);
    EXPECT_EQ("alice", again.fields[0]);
    EXPECT_EQ("s3cret", again.fields[1]);
    const std::string log = program.Log();
    EXPECT_NE(std::string::npos, log.find("The connection to Tolvenmark was lost.")) << log;
    EXPECT_NE(std::string::npos, log.find("Automatic reconnecting (attempts left 5)...")) << log;
}

// The server's questions of a session stand when its connection is lost:
// a partnership request (it does not hold the program) and "a game in
// progress ... leave the table?" (a modal box, behind which the server's
// news waits). Both close unanswered with the session, the reconnection's
// log-on goes through at once (its reply handled: the convention-card
// requests that follow an accepted log-on), and no answer reaches the new
// session.
TEST_F(ProgramAgainstServer, ALostSessionsQuestionsCloseUnansweredAndTheReconnectionGoesOn)
{
    const std::string shown = "A message box came by itself";
    ScriptedServer server(60s);
    std::atomic<bool> bothShown{false};
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|alice|20|0|")
        .Send("1032|7|Friday pairs|2026-12-14 20:30|anna|1|5|8")
        .Send("19|80")
        .SilentUntil([&] { return bothShown.load(); }, 30s)
        .Drop()
        .Accept(20s)
        .Expect(CMD_LOGIN)
        .Send("9|0|alice|20|0|")
        .Expect(CLI_CONVENTIONCARD_LIST)
        .Expect(CLI_CONVENTIONCARD_LIST)
        .Silent(1000ms);
    server.Start();
    Launch(server.Port());
    ASSERT_TRUE(program.WaitForLog(shown, 30s, 2)) << program.Log();
    XKeyboard keyboard;
    ASSERT_TRUE(keyboard.Available()) << "no display";
    ASSERT_NE(0u, keyboard.WaitFor("Friday pairs", 20s)) << program.Log();
    bothShown = true;

    ASSERT_TRUE(server.WaitDone(40s)) << testing::PrintToString(server.Failures()) << program.Log();
    EXPECT_EQ(2, server.Connections());
    const std::string log = program.Log();
    EXPECT_NE(std::string::npos, log.find("The boxes that came by themselves close unanswered")) << log;
    // Neither box is left, and neither answered the new session.
    ASSERT_TRUE(keyboard.CaughtUp()) << log;
    EXPECT_EQ(0u, keyboard.WaitFor("Friday pairs", 0ms)) << "the request still stands";
    const std::set<int> answers = {CMD_TABLE_JOIN_BY_ID, CLI_TOURNAMENT_REGISTRATE, CLI_TOURNAMENT_INVITE_RESPONSE};
    for (const Frame& f : server.Received())
        EXPECT_EQ(0u, answers.count(f.code)) << "a box closed unanswered answered: " << f.text;
}

TEST_F(ProgramAgainstServer, ReconnectGivesUpAfterFiveRetries)
{
    // Scale 20: retries every second; the server is gone after the drop.
    ScriptedServer server(60s);
    server.Accept().Expect(CMD_LOGIN).Send("9|0|alice|20|0|$").Silent(300ms).StopListening().Drop();
    server.Start();
    const auto start = std::chrono::steady_clock::now();
    Launch(server.Port(), "127.0.0.1", 20);
    ASSERT_TRUE(server.WaitDone(30s)) << testing::PrintToString(server.Failures());

    ASSERT_TRUE(program.WaitForLog("Automatic reconnecting (attempts left 0)...", 30s)) << program.Log();
    // Nothing follows in two more retry periods. The retries come from the
    // program's own timer, on the real clock here, and no event of it marks
    // an attempt that does not come: its periods are the condition.
    std::this_thread::sleep_for(3s);
    const std::string log = program.Log();
    for (int left = 5; left >= 0; --left)
        EXPECT_EQ(1, Count(log, "Automatic reconnecting (attempts left " + std::to_string(left) + ")...")) << log;
    EXPECT_EQ(0, Count(log, "attempts left -1")) << log;
    // One attempt at once and five more, then no further attempt.
    EXPECT_EQ(7, Count(log, "Connecting to TS server:")) << log;
    // A refused attempt during the countdown shows nothing of its own.
    EXPECT_EQ(1, Count(log, "The connection to Tolvenmark was lost.")) << log;
    EXPECT_GE(std::chrono::steady_clock::now() - start, 5s);  // 5 retry periods of 1 s
}

TEST_F(ProgramAgainstServer, SilentServerTimesOutAndTheReconnectFollows)
{
    // Scale 100: two minutes without data are 1.2 s. The waits for the
    // program's start, its time-out and its reconnection end when they
    // come. The reconnection's log-on is not answered: an attempt follows
    // every 0.2 s, each closing the one before, and which of them the
    // server takes first, and whether it has sent its log-on before the
    // next closes it, depends on the moment: the server takes attempts
    // until one logs on.
    ScriptedServer server(60s);
    Frame again;
    server.Accept(20s)
        .Expect(CMD_LOGIN, {}, 20s)
        .Send("9|0|alice|20|0|$")
        .SilentUntilClosed(20s)  // reads the keep-alives, answers nothing
        .AcceptUntil(CMD_LOGIN, 10, 20s)
        .Do([&](ScriptedServer& self) { again = self.LastExpected(); });
    server.Start();
    Launch(server.Port(), "127.0.0.1", 100);
    ASSERT_TRUE(server.WaitDone(40s)) << testing::PrintToString(server.Failures()) << program.Log();
    // Written before the attempt reached the server; read once it is here.
    ASSERT_TRUE(program.WaitForLog("Automatic reconnecting (attempts left 5)...", 10s)) << program.Log();

    EXPECT_GE(server.Connections(), 2);
    ASSERT_GE(again.fields.size(), 2u) << again.text;
    EXPECT_EQ("alice", again.fields[0]);
    EXPECT_EQ("s3cret", again.fields[1]);
    const std::string log = program.Log();
    EXPECT_NE(std::string::npos,
              log.find("The server did not respond for a while, therefore the connection to the server is closed."))
        << log;
    EXPECT_NE(std::string::npos, log.find("Automatic reconnecting (attempts left 5)...")) << log;
    EXPECT_LT(log.find("did not respond"), log.find("attempts left 5"));
}

}  // namespace
