/*
 * Answers HTTP requests on the loopback address from one background thread, one connection at a
 * time. The pages and the port are set before that thread starts and only read afterwards, so they
 * need no lock; the recorded requests are shared under the mutex, and an atomic flag ends the
 * loop.
 */
#include "support/pageserver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

PageServer::PageServer(std::map<std::string, std::string> served) : pages(std::move(served))
{
    // Close-on-exec: no process the program under test starts holds it.
    listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // The port was left at 0, so the system picks a free one at bind; it is read back here for
    // Url.
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    ::listen(listener, 8);
    // Started last, because Run uses the listener at once.
    thread = std::thread([this] { Run(); });
}

PageServer::~PageServer()
{
    // The thread must be joined before the listener is closed, since Run may still be polling it.
    stopping = true;
    thread.join();
    ::close(listener);
}

std::string PageServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

std::vector<std::string> PageServer::Requests() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return requests;
}

void PageServer::Run()
{
    while (!stopping) {
        pollfd p{listener, POLLIN, 0};
        // The 50 ms limit lets an idle server notice the stopping flag soon.
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd r{fd, POLLIN, 0};
            // A client silent for 2 seconds is waited for no longer, but whatever arrived is still
            // recorded and answered.
            if (::poll(&r, 1, 2000) <= 0)
                break;
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        // Without a space, npos + 1 wraps to 0, which gives an empty path. "GET /start?x=1
        // HTTP/1.0" gives start 4 and "/start?x=1".
        const std::size_t start = request.find(' ') + 1;
        std::string path = start > 0 ? request.substr(start, request.find(' ', start) - start) : std::string();
        {
            // Recorded before the answer is written, so a client holding its answer finds the path
            // in Requests.
            std::lock_guard<std::mutex> lock(mutex);
            requests.push_back(path);
        }
        path = path.substr(0, path.find('?'));
        const auto page = pages.find(path);
        const std::string body = page == pages.end() ? "not here" : page->second;
        const std::string head = std::string(page == pages.end() ? "HTTP/1.0 404 Not Found" : "HTTP/1.0 200 OK") +
                                 "\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(body.size()) +
                                 "\r\nConnection: close\r\n\r\n";
        const std::string answer = head + body;
        ssize_t written = ::write(fd, answer.data(), answer.size());
        (void)written;
        ::close(fd);
    }
}
