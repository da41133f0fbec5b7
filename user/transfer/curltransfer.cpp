#include "user/updatetransfer.h"

#include "app/closeonexec.h"
#include "user/transferroute.h"
#include "user/updatefiles.h"

#include <curl/curl.h>

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

std::once_flag curlInitialised;

using Clock = std::chrono::steady_clock;

// The system's resolver. Its descriptors are close-on-exec at the open.
class SystemHostLookup : public HostLookup {
public:
    std::vector<std::string> Find(const std::string& host, const std::string& port, std::string& error) override
    {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        const int code = ::getaddrinfo(host.c_str(), port.c_str(), &hints, &found);
        std::vector<std::string> addresses;
        if (code != 0) {
            error = ::gai_strerror(code);
            return addresses;
        }
        for (addrinfo* one = found; one; one = one->ai_next) {
            char text[INET6_ADDRSTRLEN] = {};
            const void* raw = nullptr;
            if (one->ai_family == AF_INET)
                raw = &reinterpret_cast<sockaddr_in*>(one->ai_addr)->sin_addr;
            else if (one->ai_family == AF_INET6)
                raw = &reinterpret_cast<sockaddr_in6*>(one->ai_addr)->sin6_addr;
            if (raw && ::inet_ntop(one->ai_family, raw, text, sizeof text))
                addresses.push_back(text);
        }
        ::freeaddrinfo(found);
        return addresses;
    }
};

// One look-up, shared by the thread that runs it and the worker that waits
// for it: whichever leaves last frees it, so a look-up left behind finishes
// into this alone.
struct PendingLookup {
    std::mutex mutex;
    std::condition_variable changed;
    bool finished = false;
    bool abandoned = false;  // the transfer was cancelled
    std::vector<std::string> addresses;
    std::string error;
};

class CurlUpdateTransfer : public UpdateTransfer {
public:
    explicit CurlUpdateTransfer(std::shared_ptr<HostLookup> lookUp)
        : lookUp(lookUp ? std::move(lookUp) : std::make_shared<SystemHostLookup>())
    {
    }

    ~CurlUpdateTransfer() override
    {
        Cancel();
        if (worker.joinable())
            worker.join();
        if (multi)
            curl_multi_cleanup(multi);
    }

    void Start(const UpdateTransferRequest& newRequest) override
    {
        if (worker.joinable())
            return;
        std::call_once(curlInitialised, [] { curl_global_init(CURL_GLOBAL_ALL); });
        // The transfers' own descriptors (its wake-up pair, which the
        // library opens without close-on-exec) are made here, on the thread
        // that starts the program's processes, and marked before it can.
        if (!multi) {
            multi = curl_multi_init();
            CloseOnExec();
        }
        request = newRequest;
        // The environment is read here, on the caller's thread, once for
        // both fetches (the signature's has the same server).
        ServerOf(request.address, serverHost, serverPort);
        route = ProxyFor(serverHost, [](const char* name) -> const char* { return std::getenv(name); });
        worker = std::thread([this] {
            UpdateTransferOutcome result = Run();
            std::lock_guard<std::mutex> lock(mutex);
            outcome = std::move(result);
            done = true;
        });
    }

    void Cancel() override
    {
        std::shared_ptr<PendingLookup> pending;
        {
            std::lock_guard<std::mutex> lock(lookingUpMutex);
            cancelled = true;
            pending = lookingUp;
        }
        if (pending) {
            std::lock_guard<std::mutex> lock(pending->mutex);
            pending->abandoned = true;
            pending->changed.notify_all();
        }
        // The worker may wait for the connection or the server.
        if (multi)
            curl_multi_wakeup(multi);
    }

    void GetProgress(long long& received, long long& total) const override
    {
        received = this->received;
        total = announced;
    }

    bool Finished(UpdateTransferOutcome& result) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!done)
            return false;
        if (worker.joinable())
            worker.join();
        result = outcome;
        return true;
    }

private:
    // The host (an IPv6 address in brackets) and port of an address; empty
    // when it cannot be read (the library then refuses it).
    static void ServerOf(const std::string& address, std::string& host, std::string& port)
    {
        host.clear();
        port.clear();
        CURLU* parts = curl_url();
        char* foundHost = nullptr;
        char* foundPort = nullptr;
        if (parts && curl_url_set(parts, CURLUPART_URL, address.c_str(), 0) == CURLUE_OK &&
            curl_url_get(parts, CURLUPART_HOST, &foundHost, 0) == CURLUE_OK &&
            curl_url_get(parts, CURLUPART_PORT, &foundPort, CURLU_DEFAULT_PORT) == CURLUE_OK) {
            host = foundHost;
            port = foundPort;
        }
        curl_free(foundHost);
        curl_free(foundPort);
        curl_url_cleanup(parts);
    }

    enum class Found { ADDRESSES, NONE, TIMED_OUT, CANCELLED };

    // The library's entry for the name's addresses ("host:port:address,..."),
    // looked up on a thread of its own that is left behind when the
    // transfer is cancelled or the deadline passes. Each name is looked up
    // once per transfer.
    Found LookUp(const std::string& host, const std::string& port, Clock::time_point deadline, std::string& entry,
                 std::string& error)
    {
        const auto known = foundNames.find(host + ":" + port);
        if (known != foundNames.end()) {
            entry = known->second;
            return Found::ADDRESSES;
        }
        auto pending = std::make_shared<PendingLookup>();
        {
            std::lock_guard<std::mutex> lock(lookingUpMutex);
            if (cancelled)
                return Found::CANCELLED;
            lookingUp = pending;
        }
        try {
            std::thread([pending, lookUp = lookUp, host, port] {
                std::vector<std::string> addresses;
                std::string error;
                try {
                    addresses = lookUp->Find(host, port, error);
                } catch (const std::exception& e) {
                    error = e.what();
                }
                std::lock_guard<std::mutex> lock(pending->mutex);
                pending->addresses = std::move(addresses);
                pending->error = std::move(error);
                pending->finished = true;
                pending->changed.notify_all();
            }).detach();
        } catch (const std::system_error& e) {
            std::lock_guard<std::mutex> lock(lookingUpMutex);
            lookingUp.reset();
            error = e.what();
            return Found::NONE;
        }
        Found result = Found::ADDRESSES;
        {
            std::unique_lock<std::mutex> lock(pending->mutex);
            pending->changed.wait_until(lock, deadline, [&] { return pending->finished || pending->abandoned; });
            if (pending->abandoned) {
                result = Found::CANCELLED;
            } else if (!pending->finished) {
                result = Found::TIMED_OUT;
            } else {
                entry = FoundNameEntry(host, port, pending->addresses);
                error = pending->error;
                result = entry.empty() ? Found::NONE : Found::ADDRESSES;
            }
        }
        std::lock_guard<std::mutex> lock(lookingUpMutex);
        lookingUp.reset();
        if (result == Found::ADDRESSES)
            foundNames[host + ":" + port] = entry;
        return result;
    }

    // The names the fetch needs looked up (the server's, or the proxy's
    // and, for a proxy that takes addresses, the server's) into `names`;
    // false when one is not found (`failure` says which, as the library
    // would) or the transfer is cancelled.
    bool LookUpNames(Clock::time_point deadline, curl_slist*& names, std::string& failure)
    {
        struct Name {
            std::string host;
            std::string port;
            const char* what;
        };
        std::vector<Name> wanted;
        if (!route.host.empty())
            wanted.push_back({route.host, route.port, "proxy"});
        if (route.lookUpServer && !serverHost.empty() && serverHost.front() != '[' && !IsAddressLiteral(serverHost))
            wanted.push_back({serverHost, serverPort, "host"});
        for (const Name& name : wanted) {
            std::string entry;
            std::string error;
            const Found found = LookUp(name.host, name.port, deadline, entry, error);
            if (found == Found::CANCELLED) {
                failure = "cancelled";
                return false;
            }
            if (found != Found::ADDRESSES) {
                failure = std::string("Could not resolve ") + name.what + ": " + name.host +
                          (found == Found::TIMED_OUT ? " (timed out)" : error.empty() ? "" : " (" + error + ")");
                return false;
            }
            curl_slist* more = curl_slist_append(names, entry.c_str());
            if (!more) {
                failure = "out of memory";
                return false;
            }
            names = more;
        }
        return true;
    }

    // Common options of both fetches; null when the fetch cannot start
    // (`failure` says why).
    CURL* NewHandle(const std::string& address, std::string& failure)
    {
        // A proxy that cannot be read as the library reads it is not left
        // to the library's own reading (and look-up).
        if (!route.error.empty()) {
            failure = route.error;
            return nullptr;
        }
        // The connect time-out counts from here: the look-ups and the
        // connection share it, as they would in the library's own look-up.
        const long timeout = request.connectTimeoutSeconds > 0 ? request.connectTimeoutSeconds : 300;
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(timeout);
        curl_slist* names = nullptr;
        const bool found = LookUpNames(deadline, names, failure);
        if (names)
            resolved.push_back(std::unique_ptr<curl_slist, void (*)(curl_slist*)>(names, curl_slist_free_all));
        if (!found)
            return nullptr;

        CURL* handle = curl_easy_init();
        if (!handle) {
            failure = "no transfer handle";
            return nullptr;
        }
        curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
        // The transfer runs beside the program, which may start a process
        // (a browser) at any time: what it opens is close-on-exec at the open.
        curl_easy_setopt(handle, CURLOPT_OPENSOCKETFUNCTION, &CurlUpdateTransfer::OpenSocket);
        if (LoadCertificates(handle, request.caFile, caBundle)) {
            curl_blob certificates{const_cast<char*>(caBundle.data()), caBundle.size(), CURL_BLOB_COPY};
            curl_easy_setopt(handle, CURLOPT_CAINFO_BLOB, &certificates);
        } else if (!request.caFile.empty()) {
            curl_easy_setopt(handle, CURLOPT_CAINFO, request.caFile.c_str());
        }
        // The proxy as decided at the start, the environment not read again
        // (an empty one: none); a proxy reached over TLS is checked against
        // the system's certificates.
        curl_easy_setopt(handle, CURLOPT_PROXY, route.proxy.c_str());
        curl_easy_setopt(handle, CURLOPT_NOPROXY, "");
        if (route.scheme == "https" && LoadCertificates(handle, std::string(), proxyBundle)) {
            curl_blob certificates{const_cast<char*>(proxyBundle.data()), proxyBundle.size(), CURL_BLOB_COPY};
            curl_easy_setopt(handle, CURLOPT_PROXY_CAINFO_BLOB, &certificates);
        }
        // The names found here: the library's own look-up would open a pair
        // of descriptors without close-on-exec, and neither the cancel nor
        // the time-out would reach it.
        if (names)
            curl_easy_setopt(handle, CURLOPT_RESOLVE, names);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(left > 1 ? left : 1));
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, 60L);
        curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
        return handle;
    }

    // One fetch through the transfers' own descriptors (Start).
    CURLcode Perform(CURL* handle)
    {
        if (!multi || curl_multi_add_handle(multi, handle) != CURLM_OK)
            return CURLE_FAILED_INIT;
        CURLcode code = CURLE_OK;
        for (bool ended = false; !ended;) {
            // A cancel wakes the wait below (Cancel) and ends the fetch here.
            if (cancelled) {
                code = CURLE_ABORTED_BY_CALLBACK;
                break;
            }
            int running = 0;
            if (curl_multi_perform(multi, &running) != CURLM_OK) {
                code = CURLE_FAILED_INIT;
                break;
            }
            int queued = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
                if (message->msg == CURLMSG_DONE && message->easy_handle == handle) {
                    code = message->data.result;
                    ended = true;
                }
            }
            if (!ended && !running) {
                code = CURLE_FAILED_INIT;
                break;
            }
            if (!ended)
                curl_multi_poll(multi, nullptr, 0, WaitMilliseconds(), nullptr);
        }
        curl_multi_remove_handle(multi, handle);
        return code;
    }

    int WaitMilliseconds() const
    {
        const long longest = request.longestWaitMilliseconds;
        return longest > 0 && longest < 24L * 3600 * 1000 ? static_cast<int>(longest) : 1000;
    }

    // The connection's socket, close-on-exec from the start.
    static curl_socket_t OpenSocket(void*, curlsocktype, curl_sockaddr* address)
    {
        return ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    }

    // The certificates a server is checked against, read once into
    // `bundle` here (close-on-exec) rather than by the TLS library (which
    // opens the file without): the given file, else the library's own
    // bundle; false when there are none to read (the library then looks
    // itself).
    static bool LoadCertificates(CURL* handle, const std::string& file, std::string& bundle)
    {
        if (!bundle.empty())
            return true;
        std::string path = file;
        char* builtIn = nullptr;
        if (path.empty() && curl_easy_getinfo(handle, CURLINFO_CAINFO, &builtIn) == CURLE_OK && builtIn)
            path = builtIn;
        return !path.empty() && ReadFileCloseOnExec(path, bundle, MAX_CERTIFICATE_BYTES) && !bundle.empty();
    }

    static int OnProgress(void* data, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t)
    {
        auto* self = static_cast<CurlUpdateTransfer*>(data);
        if (total > 0 && self->fetchingInstaller)
            self->announced = total;
        return self->cancelled ? 1 : 0;
    }

    static size_t WriteInstaller(char* bytes, size_t, size_t count, void* data)
    {
        auto* self = static_cast<CurlUpdateTransfer*>(data);
        if (self->received + static_cast<long long>(count) > self->request.expectedSize) {
            self->tooLarge = true;
            return 0;
        }
        size_t written = 0;
        while (written < count) {
            const ssize_t n = ::write(self->request.fd, bytes + written, count - written);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                self->writeFailed = true;
                return 0;
            }
            written += static_cast<size_t>(n);
            self->received += n;
        }
        return count;
    }

    static size_t WriteSignature(char* bytes, size_t, size_t count, void* data)
    {
        auto* self = static_cast<CurlUpdateTransfer*>(data);
        if (self->signature.size() + count > MAX_SIGNATURE_BYTES)
            return 0;
        self->signature.insert(self->signature.end(), bytes, bytes + count);
        return count;
    }

    UpdateTransferOutcome Run()
    {
        UpdateTransferOutcome result;
        if (!IsAcceptedUpdateAddress(request.address)) {
            result.result = UPDATE_ADDRESS_REFUSED;
            return result;
        }
        if (request.expectedSize <= 0) {
            result.result = UPDATE_WRONG_SIZE;
            return result;
        }
        std::string failure;
        CURL* handle = NewHandle(request.address, failure);
        if (!handle) {
            result.result = cancelled ? UPDATE_CANCELLED : UPDATE_TRANSFER_FAILED;
            result.error = failure;
            return result;
        }
        curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.expectedSize));
        curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &CurlUpdateTransfer::OnProgress);
        curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &CurlUpdateTransfer::WriteInstaller);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        fetchingInstaller = true;
        const CURLcode code = Perform(handle);
        fetchingInstaller = false;
        curl_easy_cleanup(handle);

        result.announced = announced;
        result.received = received;
        if (code != CURLE_OK)
            result.error = curl_easy_strerror(code);
        if (cancelled) {
            result.result = UPDATE_CANCELLED;
            return result;
        }
        if (writeFailed) {
            result.result = UPDATE_CANNOT_WRITE;
            return result;
        }
        if (tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            result.result = UPDATE_WRONG_SIZE;
            return result;
        }
        if (code != CURLE_OK) {
            result.result = UPDATE_TRANSFER_FAILED;
            return result;
        }
        if (received != request.expectedSize || (announced > 0 && announced != request.expectedSize)) {
            result.result = UPDATE_WRONG_SIZE;
            return result;
        }

        // The signature; a missing one fails the check that follows.
        if (request.address.size() + 4 <= MAX_UPDATE_ADDRESS) {
            std::string sigFailure;
            CURL* sigHandle = NewHandle(request.address + ".sig", sigFailure);
            if (!sigHandle) {
                if (cancelled) {
                    result.result = UPDATE_CANCELLED;
                    return result;
                }
                result.error = "signature: " + sigFailure;
            } else {
                curl_easy_setopt(sigHandle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MAX_SIGNATURE_BYTES));
                curl_easy_setopt(sigHandle, CURLOPT_XFERINFOFUNCTION, &CurlUpdateTransfer::OnProgress);
                curl_easy_setopt(sigHandle, CURLOPT_XFERINFODATA, this);
                curl_easy_setopt(sigHandle, CURLOPT_WRITEFUNCTION, &CurlUpdateTransfer::WriteSignature);
                curl_easy_setopt(sigHandle, CURLOPT_WRITEDATA, this);
                const CURLcode sigCode = Perform(sigHandle);
                curl_easy_cleanup(sigHandle);
                if (cancelled) {
                    result.result = UPDATE_CANCELLED;
                    return result;
                }
                if (sigCode == CURLE_OK)
                    result.signature = signature;
                else
                    result.error = std::string("signature: ") + curl_easy_strerror(sigCode);
            }
        }
        result.result = UPDATE_OK;
        return result;
    }

    // The most a file of certificates may hold.
    static constexpr std::size_t MAX_CERTIFICATE_BYTES = 16 * 1024 * 1024;

    std::shared_ptr<HostLookup> lookUp;
    UpdateTransferRequest request;
    // Made by Start from the address and the environment.
    std::string serverHost;
    std::string serverPort;
    ProxyRoute route;
    // Worker-only: the certificates read for the fetches (as they are
    // made), the names found ("host:port" to the library's entry) and the
    // lists handed to the library, kept until the transfer ends.
    std::string caBundle;
    std::string proxyBundle;
    std::map<std::string, std::string> foundNames;
    std::vector<std::unique_ptr<curl_slist, void (*)(curl_slist*)>> resolved;
    // The look-up the worker waits for, so that Cancel can wake it.
    std::mutex lookingUpMutex;
    std::shared_ptr<PendingLookup> lookingUp;
    // Made by Start (see there), used by the worker alone.
    CURLM* multi = nullptr;
    std::thread worker;
    std::atomic<bool> cancelled{false};
    std::atomic<long long> received{0};
    std::atomic<long long> announced{0};
    // Worker-only state.
    bool fetchingInstaller = false;
    bool tooLarge = false;
    bool writeFailed = false;
    std::vector<unsigned char> signature;

    mutable std::mutex mutex;
    bool done = false;
    UpdateTransferOutcome outcome;
};

}  // namespace

// The module's one entry: a new transfer, owned by the caller.
extern "C" __attribute__((visibility("default"))) UpdateTransfer* tolvenmark_make_update_transfer(
    const std::shared_ptr<HostLookup>* lookUp)
{
    return new CurlUpdateTransfer(lookUp ? *lookUp : nullptr);
}
