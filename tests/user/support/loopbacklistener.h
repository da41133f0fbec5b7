#pragma once
// A listening socket of a test's own server on the loopback (127.0.0.1, or
// ::1 for AF_INET6), at a port the system chooses (close-on-exec, as the
// program's own descriptors are).
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// The socket (-1: none could be made), its port in `port`.
inline int ListenOnLoopback(int& port, int family = AF_INET)
{
    const int listener = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0)
        return -1;
    sockaddr_storage address{};
    socklen_t length = 0;
    if (family == AF_INET6) {
        const int only = 1;
        ::setsockopt(listener, IPPROTO_IPV6, IPV6_V6ONLY, &only, sizeof only);
        auto* six = reinterpret_cast<sockaddr_in6*>(&address);
        six->sin6_family = AF_INET6;
        six->sin6_addr = in6addr_loopback;
        length = sizeof *six;
    } else {
        auto* four = reinterpret_cast<sockaddr_in*>(&address);
        four->sin_family = AF_INET;
        four->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        length = sizeof *four;
    }
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener, 8) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(listener);
        return -1;
    }
    port = ntohs(family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&address)->sin6_port
                                    : reinterpret_cast<sockaddr_in*>(&address)->sin_port);
    return listener;
}
