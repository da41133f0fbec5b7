// The game connection's socket is marked close-on-exec as soon as Connect
// made it: no process the program starts afterwards (the web engine's
// helpers, a browser, a shell of the toolkit) holds the connection, even
// before the program marks its descriptors at such a start.
#include "mainwindow/serversocket.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <wx/event.h>

namespace {

TEST(ServerSocketCloseOnExec, TheConnectionIsMarkedAsSoonAsItIsMade)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(0, ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address));
    socklen_t length = sizeof address;
    ASSERT_EQ(0, ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length));
    ASSERT_EQ(0, ::listen(listener, 1));

    wxEvtHandler handler;
    for (int attempt = 0; attempt < 2; ++attempt) {  // a new socket each attempt
        ServerSocket socket(&handler, wxID_ANY);
        EXPECT_EQ(-1, socket.Descriptor());
        ASSERT_TRUE(socket.Connect("127.0.0.1", ntohs(address.sin_port)));
        const int fd = socket.Descriptor();
        ASSERT_GE(fd, 0);
        const int flags = ::fcntl(fd, F_GETFD);
        ASSERT_GE(flags, 0);
        EXPECT_TRUE(flags & FD_CLOEXEC) << "the game connection (descriptor " << fd << ") is not close-on-exec";
        const int accepted = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (accepted >= 0)
            ::close(accepted);
    }
    ::close(listener);
}

}  // namespace
