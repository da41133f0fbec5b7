// The update's transfer runs on a thread of its own while the program may
// start a process (a browser) at any moment: every descriptor it opens
// there, its connections and the certificates it checks the server against,
// is close-on-exec from the call that opens it. What the library opens
// without (its wake-up pair) is made on the thread that starts processes,
// as the transfer starts, and marked before the start returns.
#include "user/support/httpsserver.h"

#include "support/interpose/openeddescriptors.h"
#include "user/updatetransfer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <dirent.h>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The process's descriptors above standard error without close-on-exec.
std::vector<int> Inheritable()
{
    std::vector<int> found;
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir)
        return {-1};
    while (dirent* entry = ::readdir(dir)) {
        const int fd = std::atoi(entry->d_name);
        if (fd > 2 && fd != ::dirfd(dir) && !(::fcntl(fd, F_GETFD) & FD_CLOEXEC))
            found.push_back(fd);
    }
    ::closedir(dir);
    return found;
}

// One whole transfer of the installer and its signature; `started`: the
// descriptors left inheritable as the start returned.
UpdateTransferOutcome Fetch(const std::string& address, const std::string& caFile, long long size,
                            std::vector<int>* started = nullptr)
{
    char name[] = "/tmp/tolvenmark-transfer-XXXXXX";
    const int fd = ::mkostemp(name, O_CLOEXEC);
    UpdateTransferOutcome outcome;
    if (fd < 0)
        return outcome;
    std::unique_ptr<UpdateTransfer> transfer = MakeCurlUpdateTransfer();
    UpdateTransferRequest request;
    request.address = address;
    request.fd = fd;
    request.expectedSize = size;
    request.caFile = caFile;
    transfer->Start(request);
    if (started)
        *started = Inheritable();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!transfer->Finished(outcome) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ::close(fd);
    ::unlink(name);
    return outcome;
}

TEST(TransferDescriptors, TheTransfersConnectionsAndCertificatesAreCloseOnExecAtTheOpen)
{
    HttpsServer server;
    ASSERT_TRUE(server.Start());
    const std::string installer(200000, 'x');
    server.ServeUpdate(installer);
    const long long size = static_cast<long long>(installer.size());

    // The libraries' own set-up at the first transfer (the TLS library
    // reading its configuration) is theirs, not the transfer's.
    const std::string address = server.Url("/setup.exe");
    ASSERT_EQ(UPDATE_OK, Fetch(address, server.CaFile(), size).result);

    const openeddescriptors::Watch watch(openeddescriptors::Watch::Threads::Others);
    std::vector<int> started;
    const UpdateTransferOutcome outcome = Fetch(address, server.CaFile(), size, &started);
    EXPECT_EQ(std::vector<int>(), started) << "left inheritable by the start";
    EXPECT_EQ(UPDATE_OK, outcome.result) << outcome.error;
    EXPECT_EQ(size, outcome.received);
    EXPECT_FALSE(outcome.signature.empty());
    EXPECT_GT(watch.Opened(), 0) << "nothing opened: the case shows nothing";
    EXPECT_EQ(std::vector<std::string>(), watch.Inheritable());

    // A server by its name (the machine's own: no network asked): its
    // addresses are looked up first. Whether the server then answers
    // there, or the name is found at all, is not the point.
    char name[256] = {};
    ASSERT_EQ(0, ::gethostname(name, sizeof name - 1));
    const openeddescriptors::Watch byName(openeddescriptors::Watch::Threads::Others);
    Fetch("https://" + std::string(name) + ":" + std::to_string(server.Port()) + "/setup.exe", server.CaFile(), size);
    EXPECT_GT(byName.Opened(), 0) << "nothing opened: the case shows nothing";
    EXPECT_EQ(std::vector<std::string>(), byName.Inheritable()) << "looking up the server's name";
}

TEST(TransferDescriptors, WithNoCertificatesGivenTheSystemsAreReadCloseOnExecAndChecked)
{
    // The test's server has a certificate of its own making, in none of
    // the system's: the transfer reads the system's bundle, checks the
    // server against it and refuses it, before any request.
    HttpsServer server;
    ASSERT_TRUE(server.Start());
    HttpsAnswer file;
    file.body = "installer";
    server.Serve("/setup.exe", file);
    const std::string address = server.Url("/setup.exe");
    ASSERT_EQ(UPDATE_OK, Fetch(address, server.CaFile(), 9).result);  // the libraries' own set-up
    server.Clear();

    const openeddescriptors::Watch watch(openeddescriptors::Watch::Threads::Others);
    const UpdateTransferOutcome outcome = Fetch(address, std::string(), 9);
    EXPECT_EQ(UPDATE_TRANSFER_FAILED, outcome.result);
    // Not "Problem with the SSL CA cert (path? access rights?)": the bundle was there and read.
    EXPECT_EQ("SSL peer certificate or SSH remote key was not OK", outcome.error);
    EXPECT_EQ(0, outcome.received);
    EXPECT_EQ(std::vector<std::string>(), server.Requests());
    EXPECT_GT(watch.Opened(), 0) << "nothing opened: the case shows nothing";
    EXPECT_EQ(std::vector<std::string>(), watch.Inheritable()) << "reading the system's certificates";
}

}  // namespace
