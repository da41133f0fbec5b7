// The message receiver and the dispatcher: reads split and joined, the hold,
// re-entry, the per-call limit, the log-on gate, the traffic log, and what
// happens to bytes that are not a good message. Acknowledgements with reply
// callbacks serve as the observable messages.
#include <gtest/gtest.h>

#include <stdexcept>

#include "protocol/commandcodes.h"
#include "protocol/servercommand.h"
#include "protocol/serverrequest.h"
#include "protocol/support/fakes.h"

namespace {

class Receiver : public ::testing::Test {
protected:
    FakeCore core;
    FakeFrame frame;
    FakeSettings settings;
    ManualClock clock;
    ServerRequest request{core, frame, settings, clock};
    ServerCommand command{core, frame, settings, clock};
    std::vector<int> acked;

    void SetUp() override
    {
        serverCommand = &command;
        core.SetLoggedOn(true);
    }
    void TearDown() override { serverCommand = nullptr; }

    // Registers a callback for each of the sequence numbers 0..n-1 that
    // records its number when acknowledged.
    void Expect(int n)
    {
        command.SetNextSequence(0);
        for (int i = 0; i < n; ++i)
            command.LogGet(0, 0, [this, i](const Async&) { acked.push_back(i); });
    }
    void Feed(const std::string& readable) { request.HandleData(Wire(readable)); }
    bool Printed(const std::string& start) const
    {
        for (const std::string& line : core.printed)
            if (line.rfind(start, 0) == 0)
                return true;
        return false;
    }
};

TEST_F(Receiver, JoinedAndSplitReads)
{
    Expect(4);
    ScriptedTransport socket;
    socket.chunks = {Wire("0|0$0|1$0|"), Wire("2$0|3"), Wire("$")};
    request.HandleSocketInput(&socket);
    EXPECT_EQ(acked, (std::vector<int>{0, 1}));
    request.HandleSocketInput(&socket);
    EXPECT_EQ(acked, (std::vector<int>{0, 1, 2}));
    request.HandleSocketInput(&socket);
    EXPECT_EQ(acked, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(request.GetBufferLength(), 0u);
}

TEST_F(Receiver, ACountSplitByAReadDoesNotSpoilTheNextMessage)
{
    Expect(2);
    ScriptedTransport socket;
    socket.chunks = {Wire("0|0$2"), Wire("5#0|1$")};
    request.HandleSocketInput(&socket);
    request.HandleSocketInput(&socket);
    EXPECT_EQ(acked, (std::vector<int>{0, 1}));
    EXPECT_EQ(request.GetLastRoutedCode(), CMD_ACK);
}

TEST_F(Receiver, TheHoldKeepsMessagesUntilItEnds)
{
    Expect(2);
    frame.holding = true;
    Feed("0|0$0|1$");
    EXPECT_TRUE(acked.empty());
    frame.holding = false;
    request.HandleSocketInput(nullptr);
    EXPECT_EQ(acked, (std::vector<int>{0, 1}));
}

TEST_F(Receiver, ANestedCallOnlyStoresTheBytes)
{
    command.SetNextSequence(0);
    command.LogGet(0, 0, [this](const Async&) {
        acked.push_back(0);
        Feed("0|1$");                  // e.g. a modal dialog that lets socket events in
        acked.push_back(-1);           // the nested call handled nothing
    });
    command.LogGet(0, 0, [this](const Async&) { acked.push_back(1); });
    Feed("0|0$");
    EXPECT_EQ(acked, (std::vector<int>{0, -1, 1}));
    EXPECT_TRUE(Printed("ProcessBuffer is called recursively."));
}

// A question's modal loop lets input events in while more than the buffer
// holds waits in the socket: the nested calls fill the buffer and then
// cannot read. The rest is read and handled, in order, when the question
// has been answered; nothing waits for an input event that never comes.
TEST_F(Receiver, WhatNestedCallsHadNoRoomForIsReadWhenTheNestingEnds)
{
    const std::string chat = Wire("2|ann||bob|" + std::string(90000, 'x') + "|0|0$");
    ScriptedTransport socket;
    socket.chunks = {Wire("0|0$"), chat + chat + chat + Wire("0|1$")};
    command.SetNextSequence(0);
    command.LogGet(0, 0, [&](const Async&) {
        acked.push_back(0);
        for (int event = 0; event < 5; ++event)
            request.HandleSocketInput(&socket);
    });
    command.LogGet(0, 0, [&](const Async&) { acked.push_back(1); });
    request.HandleSocketInput(&socket);
    EXPECT_EQ(acked, (std::vector<int>{0, 1}));
    EXPECT_EQ(frame.chatHandler.calls.size(), 3u);
    EXPECT_TRUE(socket.chunks.empty());
    EXPECT_EQ(request.GetBufferLength(), 0u);
}

TEST_F(Receiver, AtMostAThousandMessagesPerCallAndNoneIsLost)
{
    const int n = ServerRequest::MAX_MESSAGES_PER_CALL + 1;
    Expect(n);
    std::string stream;
    for (int i = 0; i < n - 1; ++i)
        stream += "0|" + std::to_string(i) + "$";
    stream += "2|ann|#1|bob|a private remark|0|0$";   // other players' chat stays private
    stream += "0|" + std::to_string(n - 1) + "$";
    Feed(stream);

    EXPECT_EQ(acked.size(), static_cast<std::size_t>(ServerRequest::MAX_MESSAGES_PER_CALL));
    ASSERT_EQ(core.errors.size(), 1u);
    EXPECT_EQ(core.errors[0].rfind("Message Client has performed bailout of data handling loop!", 0), 0u);
    EXPECT_EQ(core.errors[0].find("private remark"), std::string::npos) << core.errors[0];
    EXPECT_NE(core.errors[0].find("Bytes waiting: "), std::string::npos);
    ASSERT_EQ(frame.messages.size(), 1u);
    EXPECT_EQ(frame.messages[0].second, 5);
    EXPECT_EQ(frame.messages[0].first.rfind("Er is een systeemfout opgetreden.", 0), 0u);

    request.HandleSocketInput(nullptr);        // the next event goes on where it stopped
    EXPECT_EQ(acked.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(acked.back(), n - 1);
}

TEST_F(Receiver, OnlyLogOnAndConfigurationBeforeTheLogOn)
{
    // Connecting includes waiting for the reply to the log-on command.
    struct Case { const char* message; int state; int routed; };
    const Case cases[] = {
        {"0|0$", STATE_OFFLINE, -1},        // acknowledgement: dropped
        {"2|a|b|c|d|1|0$", STATE_OFFLINE, -1},
        {"43|1|2|lobby$", STATE_OFFLINE, CMD_CONFIG},
        {"9|3|refused$", STATE_OFFLINE, CMD_LOGIN},
        {"2|a|b|c|d|1|0$", STATE_CONNECTING, -1},
        {"42|https://example.org/$", STATE_CONNECTING, -1},
        {"1017|0|60500|6.5$", STATE_CONNECTING, -1},
        {"9|0|me|20|0|$", STATE_CONNECTING, CMD_LOGIN},
        {"43|1|2|lobby$", STATE_CONNECTING, CMD_CONFIG},
        {"2|a|b|c|d|1|0$", STATE_LOBBY, CMD_CHAT},
        {"2|a|b|c|d|1|0$", STATE_TABLE, CMD_CHAT},
        {"42|https://example.org/$", STATE_TABLE_PLAYING, CMD_OPEN_URL},
        {"1062|x$", STATE_LOBBY, -1},      // no handler
        {"64$", STATE_LOBBY, -1},
        {"-3$", STATE_LOBBY, -1},
        {"1061|1$", STATE_LOBBY, SRV_GAMES_PLAYED_RESULT},
    };
    for (const Case& c : cases) {
        FakeCore core2;
        FakeFrame frame2;
        ServerRequest r(core2, frame2, settings, clock);
        core2.user.state = c.state;
        r.HandleData(Wire(c.message));
        EXPECT_EQ(r.GetLastRoutedCode(), c.routed) << c.message << " in state " << c.state;
    }
}

TEST_F(Receiver, AcknowledgementBeforeLogOnCallsNothing)
{
    Expect(1);
    core.SetLoggedOn(false);
    Feed("0|0$");
    EXPECT_TRUE(acked.empty());
}

TEST_F(Receiver, AbortReachesTheCallbackAndTheMainWindow)
{
    std::string text;
    command.LogGet(0, 0, [&text](const Async& a) { text = a.success ? "ok" : a.Text(); });
    Feed("27|0|not now$");
    EXPECT_EQ(text, "not now");
    EXPECT_EQ(frame.CallsOf("Abort").size(), 1u);
}

TEST_F(Receiver, TrafficLogLeavesOutTheKeepAlivesAcknowledgement)
{
    core.debug = true;
    command.ConnectionTest(false, 0);       // sequence 0
    Feed("0|0$");
    EXPECT_FALSE(Printed("R CMD_ACK"));
    command.Logout();                       // sequence 1
    Feed("0|1$");
    EXPECT_TRUE(Printed("R CMD_ACK: 0|1$"));
    core.debug = false;
    core.printed.clear();
    Feed("0|1$");
    EXPECT_FALSE(Printed("R "));
}

TEST_F(Receiver, AFailingHandlerIsReportedAndTheLoopGoesOn)
{
    command.SetNextSequence(0);
    command.LogGet(0, 0, [](const Async&) { throw std::runtime_error("boom"); });
    command.LogGet(0, 0, [this](const Async&) { acked.push_back(1); });
    Feed("0|0$0|1$");
    ASSERT_EQ(core.errors.size(), 1u);
    EXPECT_EQ(core.errors[0], "Exception [Executing server command: ] boom");
    EXPECT_EQ(acked, (std::vector<int>{1}));
}

TEST_F(Receiver, BadBytesAreDroppedAndReceptionGoesOn)
{
    struct Case { std::string bytes; const char* logLine; };
    const std::string tooLong = "2|" + std::string(CommandData::MAX_MESSAGE, 'a') + "$";
    const Case cases[] = {
        {"$0|0$", nullptr},                                  // a bare message end
        {"$12#0|0$", nullptr},
        {"5|\xC3\x28$0|0$", "R Error converting from ISO or UTF8"},
        {tooLong + "0|9$", "Out of buffer"},                // that message only
    };
    for (const Case& c : cases) {
        acked.clear();
        core.printed.clear();
        Expect(1);
        Feed(c.bytes);
        if (c.logLine) {
            EXPECT_TRUE(Printed(c.logLine)) << c.logLine;
        }
        Feed("0|0$");
        EXPECT_FALSE(acked.empty()) << Show(c.bytes.substr(0, 20));
        EXPECT_EQ(request.GetBufferLength(), 0u);
    }
}

TEST_F(Receiver, EachBadlyEncodedMessageIsLoggedAloneAndTheLogGrowsWithTheirNumberOnly)
{
    // As a hostile server sends a thousand messages that are not UTF-8 in
    // one read: each is logged once, without the messages behind it, so the
    // log (and its cost) grows with their number, not with its square.
    for (const int count : {10, 400}) {
        acked.clear();
        core.printed.clear();
        Expect(1);
        std::string bytes;
        for (int i = 0; i < count; ++i)
            bytes += "\xe2%~|53|47858|-63590|14|$";
        Feed(bytes + "0|0$");
        EXPECT_EQ(std::vector<int>{0}, acked) << count;
        std::size_t logged = 0;
        for (const std::string& line : core.printed) {
            if (line.rfind("R Error converting", 0) == 0) {
                EXPECT_EQ(Wire("R Error converting from ISO or UTF8 (data='\xe2%~|53|47858|-63590|14|')"), line);
                ++logged;
            }
        }
        EXPECT_EQ(static_cast<std::size_t>(count), logged);
    }
}

TEST_F(Receiver, AnOverLongMessageGoesAloneAndTheMessagesBehindItAreHandled)
{
    // As a hostile server's message of more than 120000 bytes arrives with
    // the next ones in one read: those are not lost with it.
    const std::string tooLong = "2|" + std::string(CommandData::MAX_MESSAGE, 'a') + "$";
    struct Case { std::string bytes; std::vector<int> acked; };
    const Case cases[] = {
        {tooLong + "0|0$0|1$", {0, 1}},
        {"0|0$" + tooLong + "12#0|1$", {0, 1}},              // with a count behind it
        {tooLong + "0|0", {}},                               // the next one still open
    };
    for (const Case& c : cases) {
        acked.clear();
        core.printed.clear();
        Expect(2);
        Feed(c.bytes);
        EXPECT_EQ(acked, c.acked) << Show(c.bytes.substr(c.bytes.size() - 12));
        EXPECT_TRUE(Printed("Out of buffer (data='" + Wire("2|aaa"))) << "the dropped message is logged";
        for (const std::string& line : core.printed)
            EXPECT_EQ(std::string::npos, line.find(Wire("0|1"))) << "only the over-long message is logged";
        request.Reset();
    }
    // The open message of the last case completes with the next read.
    acked.clear();
    Expect(1);
    Feed(tooLong + "0|0");
    Feed("$");
    EXPECT_EQ(acked, (std::vector<int>{0}));
}

TEST_F(Receiver, AFullBufferWithoutAMessageEndIsDroppedWithTheRestOfThatMessage)
{
    Expect(1);
    ScriptedTransport socket;
    socket.chunks = {std::string(ServerRequest::BUFFER_SIZE + 100, 'x'), Wire("tail of it$0|0$")};
    request.HandleSocketInput(&socket);
    EXPECT_TRUE(Printed("Out of buffer (data='xxx"));
    EXPECT_EQ(request.GetBufferLength(), 0u);
    request.HandleSocketInput(&socket);     // 100 more x of the same message
    EXPECT_TRUE(acked.empty());
    request.HandleSocketInput(&socket);     // its tail, then a good message
    EXPECT_EQ(acked, (std::vector<int>{0}));
    EXPECT_EQ(request.GetBufferLength(), 0u);
}

TEST_F(Receiver, ReadsTakeOnlyWhatFits)
{
    frame.holding = true;
    ScriptedTransport socket;
    socket.chunks = {std::string(ServerRequest::BUFFER_SIZE - 10, 'x') + "\x06", std::string(50, 'y')};
    request.HandleSocketInput(&socket);
    request.HandleSocketInput(&socket);
    EXPECT_EQ(request.GetBufferLength(), ServerRequest::BUFFER_SIZE);
    EXPECT_EQ(socket.chunks.front().size(), 41u);

    ServerRequest other(core, frame, settings, clock);
    other.HandleData(std::string(ServerRequest::BUFFER_SIZE - 5, 'x'));
    other.HandleData("0123456789");
    EXPECT_EQ(other.GetBufferLength(), ServerRequest::BUFFER_SIZE);
}

TEST_F(Receiver, ResetForgetsTheUnfinishedMessageOfTheLastConnection)
{
    Expect(2);
    Feed("0|0");
    request.Reset();
    Feed("$0|1$");
    EXPECT_EQ(acked, (std::vector<int>{1}));
}

TEST_F(Receiver, IdleTimeCountsFromTheLastRead)
{
    EXPECT_EQ(request.GetIdleTime(), 0u);
    ScriptedTransport socket;
    socket.chunks = {Wire("1000|1$")};
    request.HandleSocketInput(&socket);
    clock.Advance(1500);
    EXPECT_EQ(request.GetIdleTime(), 1500u);
    Feed("1000|1$");                          // injected text is no read
    EXPECT_EQ(request.GetIdleTime(), 1500u);
    request.Reset();
    EXPECT_EQ(request.GetIdleTime(), 0u);
}

TEST(CommandDataLoops, ReadingWhileFieldsRemainStopsAtAStrayRecordEnd)
{
    CommandData data;
    const std::string bytes = Wire("52|1|2|3~4|5|6$");
    data.Parse(bytes.data(), bytes.size());
    int reads = 0;
    while (data.HasMoreInRecord() && reads < 100) {
        data.GetInt();
        data.GetInt();
        ++reads;
    }
    EXPECT_EQ(reads, 2);
    EXPECT_TRUE(data.AtRecordEnd());
}

} // namespace
