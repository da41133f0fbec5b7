#pragma once
// A scripted game-server peer for tests. It listens on 127.0.0.1 (an
// ephemeral port), plays a script of steps on its own thread against the
// client that connects, and records every client frame it reads. It has its
// own tiny codec, written from the wire format and independent of the
// client's encoder:
//   client frame:  seq 0x02 code 0x02 payload 0x06
//   server frame:  code 0x02 fields... 0x06 [digits 0x07]
// Texts in scripts use the traffic-log notation: '|' for 0x02, '~' for 0x03,
// '$' for 0x06 and '#' for 0x07.
//
// The server stops by itself when its script ends, when a step waits longer
// than its time-out, or when its lifetime runs out; the destructor stops it
// too. Nothing it does blocks forever.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class ScriptedServer {
public:
    // One frame the client sent, decoded.
    struct ClientFrame {
        int seq = -1;
        int code = -1;
        std::vector<std::string> fields;  // payload fields, split at 0x02 and 0x03
        std::string text;                 // the whole frame in traffic-log notation
    };

    explicit ScriptedServer(std::chrono::milliseconds lifetime = std::chrono::seconds(60));
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    uint16_t Port() const { return port_; }

    // Script steps, run in order once Start() is called.
    ScriptedServer& Accept(std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // Accepts connections until one carries a client frame with this code
    // (a client that tries again may close an attempt before it sends it),
    // as Accept then Expect do; fails after `most` connections without it
    // or at the time-out.
    ScriptedServer& AcceptUntil(int code, int most, std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // Accepts a connection and closes it at once (a refused session).
    ScriptedServer& AcceptAndClose(std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // Closes the listening socket, so that further connects are refused.
    ScriptedServer& StopListening();
    // Waits for the next client frame with this code; frames with other codes
    // are recorded and skipped. The check, when given, sees the frame.
    ScriptedServer& Expect(int code, std::function<void(const ClientFrame&)> check = {},
                           std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // Acknowledges the last expected frame ("0|seq$").
    ScriptedServer& AckLast();
    // Sends a server frame (notation above; a missing final '$' is added).
    ScriptedServer& Send(const std::string& notation);
    // Sends a server frame made when the step runs, from what the client has
    // sent by then (an echo of a client's value).
    ScriptedServer& SendMade(std::function<std::string()> make);
    // Sends the bytes of the notation in pieces of the given sizes.
    ScriptedServer& SendSplit(const std::string& notation, std::vector<size_t> pieces);
    // Deals as a game server deals: a board's whole deal (52 card
    // characters, 'A' plus the index, 13 a seat, North first) goes to each
    // seat as that seat's own 13 cards with every other card hidden ('A');
    // a spectator or visitor sees none. The server keeps the whole deal for
    // the hands it shows later.
    //   NewBoard: CMD_NEW_BOARD for the seat.
    //   RestoreBoard: CMD_UPDATE_GAME for the seat (a rejoin or reconnect),
    //   with the auction and the play so far.
    //   ShowHand: CMD_SHOW_HAND of one seat's 13 cards, as the server sends
    //   the dummy's hand after the opening lead (and the declarer's to the
    //   dummy); the table's host names the table.
    ScriptedServer& NewBoard(int seat, int boardId, int scoring, int number, const std::string& wholeDeal, int dealer,
                             int vulnerability);
    ScriptedServer& RestoreBoard(int seat, int boardId, int scoring, int number, const std::string& wholeDeal,
                                 int dealer, int vulnerability, const std::string& auction, const std::string& play);
    ScriptedServer& ShowHand(const std::string& tableHost, int seat);
    // The deal as a seat receives it.
    static std::string DealFor(const std::string& wholeDeal, int seat);
    // Sends raw bytes as they are (no notation).
    ScriptedServer& SendRaw(const std::string& bytes);
    // Stays silent for a while, still reading and recording client frames.
    ScriptedServer& Silent(std::chrono::milliseconds duration);
    // Stays silent, still reading and recording client frames, until the
    // condition (asked between reads, on the server's thread) holds; fails
    // when it does not in time.
    ScriptedServer& SilentUntil(std::function<bool()> condition,
                                std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // Stays silent, still reading and recording client frames, until the
    // client closes the connection; fails when it has not closed it in time.
    ScriptedServer& SilentUntilClosed(std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // A barrier behind everything sent before: a system message the client
    // does not know, which it reports back as it reads it, and the wait for
    // that report. Once it came the client has read (and acted on) every
    // frame sent before it; `read` then runs on the server's thread. Fails
    // when no report came in time.
    ScriptedServer& Probe(std::function<void()> read = {},
                          std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // Closes the client connection.
    ScriptedServer& Drop();
    // Any custom action on the server thread.
    ScriptedServer& Do(std::function<void(ScriptedServer&)> action);

    void Start();
    // Waits until the script has ended; true when every step succeeded.
    bool WaitDone(std::chrono::milliseconds timeout = std::chrono::seconds(60));
    void Stop();

    std::vector<ClientFrame> Received() const;
    std::vector<std::string> Failures() const;
    int Connections() const { return connections_.load(); }
    const ClientFrame& LastExpected() const { return lastExpected_; }

    // Codec helpers, public for tests of the peer itself.
    static std::string FromNotation(const std::string& notation);
    static std::string ToNotation(const std::string& bytes);
    static bool DecodeClientFrame(const std::string& bytes, ClientFrame& out);

private:
    using Step = std::function<bool()>;
    void Run();
    void Fail(const std::string& why);
    bool WriteAll(const std::string& bytes);
    // Reads until a complete frame is buffered or the deadline passes.
    bool NextFrame(ClientFrame& out, std::chrono::steady_clock::time_point deadline);
    void CloseClient();
    bool Expired() const;

    int listenFd_ = -1;
    int clientFd_ = -1;
    uint16_t port_ = 0;
    std::string inbox_;
    std::vector<Step> steps_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    std::chrono::steady_clock::time_point endOfLife_;
    std::chrono::milliseconds lifetime_;
    mutable std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    bool ok_ = true;
    std::vector<ClientFrame> received_;
    std::vector<std::string> failures_;
    ClientFrame lastExpected_;
    std::string wholeDeal_;
    int probes_ = 0;  // of the last board dealt, read on the server's thread
};
