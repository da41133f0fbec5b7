/*
 * One thread accepts connections on the loopback and gives each to a tunnel thread, which reads
 * the request head, connects to the port asked for, answers, and then copies bytes both ways until
 * one side ends. The loops wait in polls of 100 ms at most, so they notice `stopping` soon after
 * the destructor sets it. The list of requests is shared between the tunnels and the test and is
 * touched only under the mutex.
 */
#include "user/support/connectproxy.h"

#include "user/support/loopbacklistener.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// True also when the peer hung up or the socket failed, as poll reports those too; the recv that
// follows then tells which it was. A timeout gives false.
bool Readable(int fd, int ms)
{
    pollfd one{fd, POLLIN, 0};
    return ::poll(&one, 1, ms) > 0;
}

// send may take only part of the bytes, so the rest is offered again. MSG_NOSIGNAL turns a peer
// that left into a failed send instead of a SIGPIPE that would end the test program. With a count
// of 0 it succeeds without sending.
bool SendAll(int fd, const char* bytes, std::size_t count)
{
    while (count > 0) {
        const ssize_t n = ::send(fd, bytes, count, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        bytes += n;
        count -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

ConnectProxy::~ConnectProxy()
{
    stopping = true;
    if (thread.joinable())
        thread.join();
    // The accepting thread is joined first because it alone adds to `tunnels`; from here on the
    // vector no longer changes.
    for (std::thread& tunnel : tunnels)
        tunnel.join();
    if (listener >= 0)
        ::close(listener);
}

bool ConnectProxy::Start()
{
    listener = ListenOnLoopback(port);
    if (listener < 0)
        return false;
    thread = std::thread([this] { Run(); });
    return true;
}

std::vector<std::string> ConnectProxy::Requests() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return requests;
}

void ConnectProxy::Run()
{
    while (!stopping) {
        if (!Readable(listener, 100))
            continue;
        const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0)
            tunnels.emplace_back([this, fd] { Tunnel(fd); });
    }
}

void ConnectProxy::Tunnel(int client)
{
    std::string head;
    char buffer[16384];
    // The head may arrive in pieces. The size limit ends the wait for a client that never sends
    // the empty line.
    while (!stopping && head.find("\r\n\r\n") == std::string::npos && head.size() < 8192) {
        if (!Readable(client, 100))
            continue;
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        head.append(buffer, static_cast<std::size_t>(n));
    }
    const std::size_t lineEnd = head.find("\r\n");
    const std::string line = head.substr(0, lineEnd);
    const std::size_t target = line.find(' ');
    const std::size_t version = line.find(' ', target + 1);
    // For "CONNECT a.test:8443 HTTP/1.1" the spaces are at 7 and 19, so 11 characters from 8 on
    // are taken: "a.test:8443".
    const std::string authority =
        target == std::string::npos ? std::string() : line.substr(target + 1, version - target - 1);
    // The last colon, so that an address with colons of its own still leaves the port behind it.
    const std::size_t colon = authority.rfind(':');
    int server = -1;
    if (line.compare(0, 8, "CONNECT ") == 0 && colon != std::string::npos) {
        {
            // Recorded before the connection is tried, so a request answered with 502 is listed
            // too. The lock ends with this block and is not held while connecting.
            std::lock_guard<std::mutex> lock(mutex);
            requests.push_back("CONNECT " + authority);
        }
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(std::atoi(authority.c_str() + colon + 1)));
        server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (server >= 0 && ::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(server);
            server = -1;
        }
    }
    // `server` is still -1 here both when the connection was refused and when a CONNECT line had
    // no colon; either gives 502.
    const std::string answer = server >= 0 ? "HTTP/1.1 200 Connection established\r\n\r\n"
                               : line.compare(0, 8, "CONNECT ") == 0
                                   ? "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n"
                                   : "HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\n\r\n";
    if (SendAll(client, answer.data(), answer.size()) && server >= 0) {
        // What came after the request's head belongs to the tunnel.
        const std::size_t headEnd = head.find("\r\n\r\n");
        const std::string early = headEnd == std::string::npos ? std::string() : head.substr(headEnd + 4);
        // With nothing early this sends no bytes and gives true, so the tunnel opens all the same.
        bool open = SendAll(server, early.data(), early.size());
        while (open && !stopping) {
            pollfd both[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
            if (::poll(both, 2, 100) <= 0)
                continue;
            for (int i = 0; i < 2 && open; ++i) {
                if (!(both[i].revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                const ssize_t n = ::recv(both[i].fd, buffer, sizeof buffer, 0);
                // `1 - i` is the other side. The end of either direction closes the whole tunnel,
                // as there is no half-closed state.
                open = n > 0 && SendAll(both[1 - i].fd, buffer, static_cast<std::size_t>(n));
            }
        }
    }
    if (server >= 0)
        ::close(server);
    ::close(client);
}
