// The scripted server peer itself: a plain socket client plays against it.
#include "support/scriptedserver.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Runs the scripted server against a bare loopback socket, so that its framing and script steps
// are checked without the real program. Scripts are queued on the server before Start, then the
// test connects to its Port, reads until the peer closes and compares the bytes in readable
// notation. WaitDone comes before the script's results are checked.
int ConnectTo(uint16_t port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A failed socket call needs no check of its own: connect then fails on -1 and the caller gets
    // -1 too.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Gathers bytes until end of file, a read error or 5 seconds without data, so a script must end in
// Drop for a quick return.
std::string ReadUntilClosed(int fd) {
    std::string all;
    char buf[256];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0) break;
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0) break;
        all.append(buf, static_cast<size_t>(n));
    }
    return all;
}
}  // namespace

TEST(ScriptedServer, NotationRoundTrip) {
    // The literals are split because a hex escape takes every hex digit after it: "\x0217" would
    // be one character.
    EXPECT_EQ(ScriptedServer::FromNotation("0|17$25#"), std::string("0\x02" "17\x06" "25\x07"));
    EXPECT_EQ(ScriptedServer::ToNotation("46\x02" "7\x03\x06"), "46|7~$");
}

TEST(ScriptedServer, DecodesClientFrames) {
    ScriptedServer::ClientFrame f;
    // Both | and ~ separate fields, and the empty one between || is kept.
    ASSERT_TRUE(ScriptedServer::DecodeClientFrame(ScriptedServer::FromNotation("3|2005|a||b~c$"), f));
    EXPECT_EQ(f.seq, 3);
    EXPECT_EQ(f.code, 2005);
    EXPECT_EQ(f.fields, (std::vector<std::string>{"a", "", "b", "c"}));
    // The same frame is reused, so the fields a, "", b, c must be gone after this decode.
    ASSERT_TRUE(ScriptedServer::DecodeClientFrame(ScriptedServer::FromNotation("0|55|$"), f));
    EXPECT_TRUE(f.fields.empty());
    EXPECT_FALSE(ScriptedServer::DecodeClientFrame(ScriptedServer::FromNotation("junk$"), f));
}

TEST(ScriptedServer, PlaysItsScript) {
    ScriptedServer server(std::chrono::seconds(10));
    int seen = -1;
    server.Accept()
        .Expect(42, [&](const ScriptedServer::ClientFrame& f) { seen = f.seq; })
        .AckLast()
        .SendSplit("1001|hello$", {2, 3})
        .Drop();
    server.Start();
    int fd = ConnectTo(server.Port());
    ASSERT_GE(fd, 0);
    // Two frames in one write: Expect(42) passes over code 7, AckLast answers sequence 1, and both
    // count as received.
    std::string out = ScriptedServer::FromNotation("0|7|x$1|42|y$");
    ASSERT_EQ(::write(fd, out.data(), out.size()), static_cast<ssize_t>(out.size()));
    EXPECT_EQ(ScriptedServer::ToNotation(ReadUntilClosed(fd)), "0|1$1001|hello$");
    ::close(fd);
    EXPECT_TRUE(server.WaitDone());
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(server.Received().size(), 2u);
}

TEST(ScriptedServer, DealsEachSeatItsOwnHandAndShowsHandsLater) {
    std::string whole;
    // Cards run from 'B' to 'u', leaving 'A' to mark a hidden card.
    for (int i = 1; i <= 52; ++i)
        whole += static_cast<char>('A' + i);
    const std::string hidden(13, 'A');
    // Seat 2 owns the 13 cards from offset 2 * 13 = 26.
    EXPECT_EQ(hidden + hidden + whole.substr(26, 13) + hidden, ScriptedServer::DealFor(whole, 2));
    EXPECT_EQ(whole.substr(0, 13) + hidden + hidden + hidden, ScriptedServer::DealFor(whole, 0));
    EXPECT_EQ(std::string(52, 'A'), ScriptedServer::DealFor(whole, 4));  // a spectator

    ScriptedServer server(std::chrono::seconds(10));
    server.Accept()
        .NewBoard(2, 70, 1, 7, whole, 2, 1)
        .ShowHand("north", 0)
        .RestoreBoard(3, 70, 1, 7, whole, 2, 1, "151", "o")
        .Drop();
    server.Start();
    int fd = ConnectTo(server.Port());
    ASSERT_GE(fd, 0);
    EXPECT_EQ(ScriptedServer::ToNotation(ReadUntilClosed(fd)),
              "10|2|70|1|7|" + ScriptedServer::DealFor(whole, 2) + "|2|1$13|north|0|" + whole.substr(0, 13) +
                  "$16|3|70|1|7|" + ScriptedServer::DealFor(whole, 3) + "|2|1|151|o$");
    ::close(fd);
    EXPECT_TRUE(server.WaitDone());
}

TEST(ScriptedServer, StopsByItselfWhenNobodyComes) {
    ScriptedServer server(std::chrono::seconds(5));
    server.Accept(std::chrono::milliseconds(200));
    server.Start();
    EXPECT_FALSE(server.WaitDone(std::chrono::seconds(5)));
    // The recorded failure tells an expired Accept from a WaitDone that merely ran out of time.
    ASSERT_EQ(server.Failures().size(), 1u);
}
