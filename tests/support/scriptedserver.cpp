/*
 * Plays a scripted server to one client connection at a time over loopback TCP. The builder
 * methods do no I/O: they append closures to steps_, and Run executes these in order on thread_
 * until one returns false or the server expires. Incoming bytes gather in inbox_, where NextFrame
 * cuts them into frames for the waiting steps; outgoing notation goes through FromNotation to
 * WriteAll. Queue the steps before Start, because Run walks steps_ without a lock. While the
 * script runs, mutex_ guards received_, failures_, ok_ and finished_, and the sockets, inbox_ and
 * lastExpected_ belong to the server thread.
 */
#include "support/scriptedserver.h"

#include "support/patience.h"
#include "support/programrunner.h"

#include <algorithm>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

using namespace std::chrono;

namespace {
// "12x" gives 12. Text without a leading digit gives -1, which DecodeClientFrame refuses as a seq
// or code.
int ToInt(const std::string& s) {
    // Leading sign and digits only; anything else stops the number.
    size_t i = 0;
    bool neg = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) neg = s[i++] == '-';
    long long v = 0;
    bool any = false;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        v = v * 10 + (s[i] - '0');
        any = true;
        if (v > 2147483648LL) break;
    }
    if (!any) return -1;
    return static_cast<int>(neg ? -v : v);
}
}  // namespace

// The four notation characters cannot be sent as literal text this way, since each becomes a
// control byte; SendRaw is the way to send them unchanged.
std::string ScriptedServer::FromNotation(const std::string& notation) {
    std::string out;
    out.reserve(notation.size());
    for (char c : notation) {
        switch (c) {
            case '|': out += '\x02'; break;
            case '~': out += '\x03'; break;
            case '$': out += '\x06'; break;
            case '#': out += '\x07'; break;
            default: out += c;
        }
    }
    return out;
}

// The result is for reading and matching, not for converting back: a literal '|' in a payload
// looks the same as a separator here.
std::string ScriptedServer::ToNotation(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        switch (c) {
            case '\x02': out += '|'; break;
            case '\x03': out += '~'; break;
            case '\x06': out += '$'; break;
            case '\x07': out += '#'; break;
            default: out += c;
        }
    }
    return out;
}

// Splits at both separators alike, so the fields do not tell 0x02 from 0x03; only text still does.
// For example "5|10|a~b$" gives seq 5, code 10 and the fields "a" and "b". False means fewer than
// two parts, or a seq or code that is negative or no number.
bool ScriptedServer::DecodeClientFrame(const std::string& bytes, ClientFrame& out) {
    // bytes: one frame including its final 0x06.
    out = ClientFrame{};
    out.text = ToNotation(bytes);
    std::string body = bytes;
    if (!body.empty() && body.back() == '\x06') body.pop_back();
    std::vector<std::string> parts;
    std::string cur;
    for (char c : body) {
        if (c == '\x02' || c == '\x03') {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts.push_back(cur);
    if (parts.size() < 2) return false;
    out.seq = ToInt(parts[0]);
    out.code = ToInt(parts[1]);
    // A frame with an empty payload ends right after the code's 0x02.
    out.fields.assign(parts.begin() + 2, parts.end());
    // "7|19|$" splits into "7", "19" and an empty part, which means no payload and not one empty
    // field. Two or more empty fields are kept.
    if (out.fields.size() == 1 && out.fields[0].empty()) out.fields.clear();
    return out.seq >= 0 && out.code >= 0;
}

// The socket listens from here on, before Start, so a client may connect early and wait in the
// backlog until an Accept step takes it. A failure does not throw: it is recorded, and ok_ turns
// false so that WaitDone reports it. No lock is needed, as the thread does not exist yet.
ScriptedServer::ScriptedServer(milliseconds lifetime) : lifetime_(lifetime) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // loopback only
    // Port 0 lets the kernel pick a free port; getsockname reads the choice back for Port().
    addr.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::listen(listenFd_, 4) == 0) {
        socklen_t len = sizeof addr;
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    } else {
        failures_.push_back(std::string("cannot listen: ") + std::strerror(errno));
        ok_ = false;
    }
}

ScriptedServer::~ScriptedServer() {
    Stop();
}

// The waiting loops ask this between polls of at most 50 ms, which is how Stop gets through to a
// step that is still waiting.
bool ScriptedServer::Expired() const {
    return stop_.load() || steady_clock::now() > endOfLife_;
}

// Takes mutex_, which is not recursive, so callers must not hold it. Nothing sets ok_ back to
// true: one failure makes WaitDone false even if later steps succeed.
void ScriptedServer::Fail(const std::string& why) {
    std::lock_guard<std::mutex> lock(mutex_);
    failures_.push_back(why);
    ok_ = false;
}

ScriptedServer& ScriptedServer::Accept(milliseconds timeout) {
    steps_.push_back([this, timeout] {
        // The deadline is taken as the step runs, not as the script is built, so the time spent in
        // earlier steps does not count against it.
        auto deadline = PatientDeadline(timeout);
        while (!Expired() && steady_clock::now() < deadline) {
            pollfd p{listenFd_, POLLIN, 0};
            if (::poll(&p, 1, 50) > 0) {
                int fd = ::accept(listenFd_, nullptr, nullptr);
                if (fd >= 0) {
                    // The new connection replaces the old one, and inbox_ is emptied with it, or
                    // half a frame left from the old client would be joined to the first bytes of
                    // the new one.
                    CloseClient();
                    clientFd_ = fd;
                    inbox_.clear();
                    ++connections_;
                    return true;
                }
            }
        }
        // Where the bound passed, the program that should have connected
        // tells why it did not.
        Fail(Expired() ? "no connection before the server stopped or its lifetime ended"
                       : "no connection within the time-out\n" + ProgramRunner::EvidenceOfRunning());
        return false;
    });
    return *this;
}

// One deadline spans all the connections, so an extra attempt gains no extra time. Like Expect, it
// sets lastExpected_, so AckLast can follow directly.
ScriptedServer& ScriptedServer::AcceptUntil(int code, int most, milliseconds timeout) {
    steps_.push_back([this, code, most, timeout] {
        auto deadline = PatientDeadline(timeout);
        int taken = 0;
        while (taken < most && !Expired() && steady_clock::now() < deadline) {
            pollfd p{listenFd_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            int fd = ::accept(listenFd_, nullptr, nullptr);
            if (fd < 0) continue;
            CloseClient();
            clientFd_ = fd;
            inbox_.clear();
            ++connections_;
            ++taken;
            // Read until the frame comes or the client closes this one.
            ClientFrame f;
            while (NextFrame(f, deadline)) {
                if (f.code == code) {
                    lastExpected_ = f;
                    return true;
                }
            }
        }
        Fail("no client frame with code " + std::to_string(code) + " on " + std::to_string(taken) +
             " connection(s) (at most " + std::to_string(most) + ") within the time-out" +
             (taken == 0 && !Expired() ? "\n" + ProgramRunner::EvidenceOfRunning() : std::string()));
        return false;
    });
    return *this;
}

ScriptedServer& ScriptedServer::AcceptAndClose(milliseconds timeout) {
    Accept(timeout);
    return Drop();
}

ScriptedServer& ScriptedServer::StopListening() {
    steps_.push_back([this] {
        if (listenFd_ >= 0) ::close(listenFd_);
        listenFd_ = -1;
        return true;
    });
    return *this;
}

// Serves frames already buffered before it looks at the deadline or the socket, so several frames
// that came in one read are handed out one call at a time, and those received before a close are
// not lost. An unfinished frame stays in inbox_ for the next call. False means no client, expiry,
// the deadline, a closed connection or an undecodable frame; only the last is recorded as a
// failure here, and the other cases are left to the calling step.
bool ScriptedServer::NextFrame(ClientFrame& out, steady_clock::time_point deadline) {
    for (;;) {
        auto end = inbox_.find('\x06');
        if (end != std::string::npos) {
            std::string frame = inbox_.substr(0, end + 1);
            inbox_.erase(0, end + 1);
            if (!DecodeClientFrame(frame, out)) {
                // Must come before the lock below, since Fail locks the same mutex.
                Fail("undecodable client frame: " + ToNotation(frame));
                return false;
            }
            std::lock_guard<std::mutex> lock(mutex_);
            received_.push_back(out);
            return true;
        }
        if (clientFd_ < 0 || Expired() || steady_clock::now() >= deadline) return false;
        pollfd p{clientFd_, POLLIN, 0};
        int r = ::poll(&p, 1, 50);
        if (r > 0) {
            char buf[4096];
            ssize_t n = ::read(clientFd_, buf, sizeof buf);
            // Zero is the client's orderly close and a negative count an error; both end the
            // connection, and clientFd_ at -1 tells the steps so.
            if (n <= 0) {
                CloseClient();
                return false;
            }
            inbox_.append(buf, static_cast<size_t>(n));
        }
    }
}

// The time-out covers the whole wait, including frames with other codes that are skipped. The
// check returns nothing and so cannot fail the step; it runs on the server thread, after
// lastExpected_ is set.
ScriptedServer& ScriptedServer::Expect(int code, std::function<void(const ClientFrame&)> check,
                                       milliseconds timeout) {
    steps_.push_back([this, code, check, timeout] {
        auto deadline = PatientDeadline(timeout);
        ClientFrame f;
        while (NextFrame(f, deadline)) {
            if (f.code == code) {
                lastExpected_ = f;
                if (check) check(f);
                return true;
            }
        }
        Fail("expected a client frame with code " + std::to_string(code));
        return false;
    });
    return *this;
}

ScriptedServer& ScriptedServer::AckLast() {
    // The seq is read as the step runs: after an expected frame with seq 7 this sends "0|7$".
    // Frames taken by Probe or the silent steps do not change lastExpected_.
    steps_.push_back([this] { return WriteAll(FromNotation("0|" + std::to_string(lastExpected_.seq) + "$")); });
    return *this;
}

ScriptedServer& ScriptedServer::Send(const std::string& notation) {
    return SendMade([notation] { return notation; });
}

// Seat 2 keeps the characters 26 to 38 in their places and the other 39 become 'A'. A seat outside
// 0 to 3, or a deal shorter than 52, gives 52 times 'A'.
std::string ScriptedServer::DealFor(const std::string& wholeDeal, int seat) {
    std::string deal(52, 'A');
    if (seat >= 0 && seat <= 3 && wholeDeal.size() >= 52)
        deal.replace(static_cast<size_t>(seat) * 13, 13, wholeDeal.substr(static_cast<size_t>(seat) * 13, 13));
    return deal;
}

ScriptedServer& ScriptedServer::NewBoard(int seat, int boardId, int scoring, int number, const std::string& wholeDeal,
                                         int dealer, int vulnerability) {
    const std::string frame = "10|" + std::to_string(seat) + "|" + std::to_string(boardId) + "|" +
                              std::to_string(scoring) + "|" + std::to_string(number) + "|" + DealFor(wholeDeal, seat) +
                              "|" + std::to_string(dealer) + "|" + std::to_string(vulnerability);
    // The frame is complete already, but wholeDeal_ is set only as the step runs, so that a
    // ShowHand between two boards still takes its cards from the first.
    return SendMade([this, wholeDeal, frame] {
        wholeDeal_ = wholeDeal;
        return frame;
    });
}

ScriptedServer& ScriptedServer::RestoreBoard(int seat, int boardId, int scoring, int number,
                                             const std::string& wholeDeal, int dealer, int vulnerability,
                                             const std::string& auction, const std::string& play) {
    const std::string frame = "16|" + std::to_string(seat) + "|" + std::to_string(boardId) + "|" +
                              std::to_string(scoring) + "|" + std::to_string(number) + "|" + DealFor(wholeDeal, seat) +
                              "|" + std::to_string(dealer) + "|" + std::to_string(vulnerability) + "|" + auction + "|" +
                              play;
    return SendMade([this, wholeDeal, frame] {
        wholeDeal_ = wholeDeal;
        return frame;
    });
}

ScriptedServer& ScriptedServer::ShowHand(const std::string& tableHost, int seat) {
    return SendMade([this, tableHost, seat] {
        // Looked up as the step runs, from the board sent last. With no full deal or no valid
        // seat, the hand goes out as 13 hidden cards.
        const std::string hand =
            seat >= 0 && seat <= 3 && wholeDeal_.size() >= 52 ? wholeDeal_.substr(static_cast<size_t>(seat) * 13, 13)
                                                                : std::string(13, 'A');
        return "13|" + tableHost + "|" + std::to_string(seat) + "|" + hand;
    });
}

ScriptedServer& ScriptedServer::SendMade(std::function<std::string()> make) {
    steps_.push_back([this, make] {
        std::string n = make();
        // "19|870500" goes out as "19|870500$". A text ending in '#' is left alone, because there
        // the digits and 0x07 follow the 0x06.
        if (n.empty() || (n.back() != '$' && n.back() != '#')) n += '$';
        return WriteAll(FromNotation(n));
    });
    return *this;
}

// Ten bytes with the pieces 3 and 4 go out as 3, 4 and the remaining 3. The pause after each piece
// gives the client a chance to read a frame in parts. Unlike Send, no missing '$' is added.
ScriptedServer& ScriptedServer::SendSplit(const std::string& notation, std::vector<size_t> pieces) {
    steps_.push_back([this, notation, pieces] {
        std::string bytes = FromNotation(notation);
        size_t at = 0;
        for (size_t len : pieces) {
            if (at >= bytes.size()) break;
            if (!WriteAll(bytes.substr(at, len))) return false;
            at += len;
            std::this_thread::sleep_for(milliseconds(30));
        }
        return at >= bytes.size() || WriteAll(bytes.substr(at));
    });
    return *this;
}

ScriptedServer& ScriptedServer::SendRaw(const std::string& bytes) {
    steps_.push_back([this, bytes] { return WriteAll(bytes); });
    return *this;
}

ScriptedServer& ScriptedServer::Silent(milliseconds duration) {
    steps_.push_back([this, duration] {
        // The plain clock, without PatientDeadline: this is the length of the silence itself, not
        // a bound on waiting for something.
        auto deadline = steady_clock::now() + duration;
        ClientFrame f;
        while (steady_clock::now() < deadline && !Expired()) {
            if (!NextFrame(f, deadline) && clientFd_ < 0) {
                // Without a client NextFrame returns at once, so the sleep keeps this loop from
                // spinning.
                std::this_thread::sleep_for(milliseconds(20));
            }
        }
        return true;
    });
    return *this;
}

ScriptedServer& ScriptedServer::SilentUntil(std::function<bool()> condition, milliseconds timeout) {
    steps_.push_back([this, condition, timeout] {
        const auto deadline = PatientDeadline(timeout);
        ClientFrame f;
        // Asked before the first read, so a condition that already holds ends the step without
        // reading anything.
        while (!condition()) {
            if (steady_clock::now() >= deadline || Expired()) {
                Fail("the condition of a silent wait did not hold in time");
                return false;
            }
            // Short reads: the condition is asked again after each.
            if (!NextFrame(f, std::min(deadline, steady_clock::now() + milliseconds(20))) && clientFd_ < 0)
                std::this_thread::sleep_for(milliseconds(20));
        }
        return true;
    });
    return *this;
}

ScriptedServer& ScriptedServer::SilentUntilClosed(milliseconds timeout) {
    steps_.push_back([this, timeout] {
        const auto deadline = PatientDeadline(timeout);
        ClientFrame f;
        // The result is ignored on purpose: the loop ends when NextFrame meets the close and sets
        // clientFd_ to -1. With no client at the start, the step succeeds at once.
        while (clientFd_ >= 0 && steady_clock::now() < deadline && !Expired())
            NextFrame(f, deadline);
        if (clientFd_ >= 0) {
            Fail("the client did not close the connection");
            return false;
        }
        return true;
    });
    return *this;
}

ScriptedServer& ScriptedServer::Drop() {
    steps_.push_back([this] {
        CloseClient();
        return true;
    });
    return *this;
}

// Queues two steps, the send and the wait. The id is fixed as the script is built and differs for
// each probe (870500, then 870501), so a late report of an earlier probe cannot end this wait.
ScriptedServer& ScriptedServer::Probe(std::function<void()> read, milliseconds timeout) {
    // System-message ids far above those the client knows.
    const int id = 870500 + probes_++;
    Send("19|" + std::to_string(id));
    const std::string mark = "[" + std::to_string(id) + "]";
    steps_.push_back([this, mark, read, timeout] {
        auto deadline = PatientDeadline(timeout);
        ClientFrame f;
        while (NextFrame(f, deadline)) {
            if (f.code == 19 && f.text.find(mark) != std::string::npos) {
                if (read) read();
                return true;
            }
        }
        Fail("the probe " + mark + " was not answered");
        return false;
    });
    return *this;
}

// The action must not call the script-building methods: they would append to steps_ while Run
// iterates over it.
ScriptedServer& ScriptedServer::Do(std::function<void(ScriptedServer&)> action) {
    steps_.push_back([this, action] {
        action(*this);
        return true;
    });
    return *this;
}

bool ScriptedServer::WriteAll(const std::string& bytes) {
    size_t at = 0;
    while (at < bytes.size()) {
        if (clientFd_ < 0) {
            Fail("write without a client connection");
            return false;
        }
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error return instead of a SIGPIPE, which would by default end
        // the test process.
        ssize_t n = ::send(clientFd_, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
        if (n <= 0) {
            Fail(std::string("write failed: ") + std::strerror(errno));
            return false;
        }
        at += static_cast<size_t>(n);
    }
    return true;
}

// Can be called again without harm, as the -1 marks the client as gone. inbox_ is kept, so
// complete frames already read can still be taken until the next accept.
void ScriptedServer::CloseClient() {
    if (clientFd_ >= 0) {
        ::shutdown(clientFd_, SHUT_RDWR);
        ::close(clientFd_);
    }
    clientFd_ = -1;
}

void ScriptedServer::Start() {
    // Set before the thread starts, because Expired reads it there without a lock. The lifetime
    // thus counts from Start, not from construction.
    endOfLife_ = PatientDeadline(lifetime_);
    thread_ = std::thread([this] { Run(); });
}

void ScriptedServer::Run() {
    for (auto& step : steps_) {
        if (Expired() || !step()) break;
    }
    // Closed before finished_ is set, so once WaitDone sees the end of the script the client
    // connection is closed too.
    CloseClient();
    std::lock_guard<std::mutex> lock(mutex_);
    finished_ = true;
    done_.notify_all();
}

bool ScriptedServer::WaitDone(milliseconds timeout) {
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate covers a script that ended before this call as well as spurious wakes. If the
    // time passes first, finished_ is still false and so is the result.
    done_.wait_for(lock, Patience(timeout), [this] { return finished_; });
    return finished_ && ok_;
}

// The thread is joined before the sockets are closed, since it may still be polling them. Calling
// this again, as the destructor does after an explicit Stop, finds nothing left to join or close.
void ScriptedServer::Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    CloseClient();
    if (listenFd_ >= 0) ::close(listenFd_);
    listenFd_ = -1;
}

// Returns a copy made under the lock, so a test may call it while the script is still adding
// frames.
std::vector<ScriptedServer::ClientFrame> ScriptedServer::Received() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

std::vector<std::string> ScriptedServer::Failures() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return failures_;
}
