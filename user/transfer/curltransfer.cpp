#include "user/updatetransfer.h"

#include "app/closeonexec.h"
#include "user/updatefiles.h"

#include <curl/curl.h>

#include <arpa/inet.h>
#include <cerrno>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

std::once_flag curlInitialised;

class CurlUpdateTransfer : public UpdateTransfer {
public:
    ~CurlUpdateTransfer() override
    {
        cancelled = true;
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
        worker = std::thread([this] {
            UpdateTransferOutcome result = Run();
            std::lock_guard<std::mutex> lock(mutex);
            outcome = std::move(result);
            done = true;
        });
    }

    void Cancel() override { cancelled = true; }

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
    // Common options of both fetches.
    CURL* NewHandle(const std::string& address) const
    {
        CURL* handle = curl_easy_init();
        if (!handle)
            return nullptr;
        curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
        // The transfer runs beside the program, which may start a process
        // (a browser) at any time: what it opens is close-on-exec at the open.
        curl_easy_setopt(handle, CURLOPT_OPENSOCKETFUNCTION, &CurlUpdateTransfer::OpenSocket);
        if (LoadCertificates(handle)) {
            curl_blob certificates{const_cast<char*>(caBundle.data()), caBundle.size(), CURL_BLOB_COPY};
            curl_easy_setopt(handle, CURLOPT_CAINFO_BLOB, &certificates);
        } else if (!request.caFile.empty()) {
            curl_easy_setopt(handle, CURLOPT_CAINFO, request.caFile.c_str());
        }
        // The server's addresses found here: the library's own look-up
        // would open a pair of descriptors without close-on-exec. A name
        // not found fails the fetch as the library's look-up would.
        nameNotFound.clear();
        curl_slist* addresses = ResolvedAddresses(address);
        if (!addresses && !nameNotFound.empty()) {
            curl_easy_cleanup(handle);
            return nullptr;
        }
        if (addresses)
            curl_easy_setopt(handle, CURLOPT_RESOLVE, addresses);
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, request.connectTimeoutSeconds);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, 60L);
        curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
        return handle;
    }

    // The addresses of the address's host as the library's list of
    // addresses found ("host:port:address,..."), kept until the transfer
    // ends; null when none are found (`nameNotFound` then says which) or
    // none are needed (an address written out).
    curl_slist* ResolvedAddresses(const std::string& address) const
    {
        CURLU* parts = curl_url();
        char* host = nullptr;
        char* port = nullptr;
        std::string entry;
        if (parts && curl_url_set(parts, CURLUPART_URL, address.c_str(), 0) == CURLUE_OK &&
            curl_url_get(parts, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
            curl_url_get(parts, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK && host[0] != '[') {
            addrinfo hints{};
            hints.ai_family = AF_UNSPEC;
            hints.ai_socktype = SOCK_STREAM;
            addrinfo* found = nullptr;
            if (::getaddrinfo(host, port, &hints, &found) == 0) {
                std::string list;
                for (addrinfo* one = found; one; one = one->ai_next) {
                    char text[INET6_ADDRSTRLEN] = {};
                    const void* raw = one->ai_family == AF_INET
                                          ? static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(one->ai_addr)->sin_addr)
                                          : static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(one->ai_addr)->sin6_addr);
                    if ((one->ai_family != AF_INET && one->ai_family != AF_INET6) ||
                        !::inet_ntop(one->ai_family, raw, text, sizeof text))
                        continue;
                    const std::string shown = one->ai_family == AF_INET6 ? "[" + std::string(text) + "]" : text;
                    if (list.find(shown) == std::string::npos)
                        list += (list.empty() ? "" : ",") + shown;
                }
                ::freeaddrinfo(found);
                if (!list.empty())
                    entry = std::string(host) + ":" + port + ":" + list;
            }
        }
        // An address written out (an IPv6 one in brackets) needs no look-up.
        const bool literal = host && host[0] == '[';
        if (entry.empty() && !literal)
            nameNotFound = std::string("Could not resolve host: ") + (host ? host : address.c_str());
        curl_free(host);
        curl_free(port);
        curl_url_cleanup(parts);
        if (entry.empty())
            return nullptr;
        curl_slist* addresses = curl_slist_append(nullptr, entry.c_str());
        if (addresses)
            resolved.push_back(std::unique_ptr<curl_slist, void (*)(curl_slist*)>(addresses, curl_slist_free_all));
        return addresses;
    }

    // One fetch through the transfers' own descriptors (Start).
    CURLcode Perform(CURL* handle)
    {
        if (!multi || curl_multi_add_handle(multi, handle) != CURLM_OK)
            return CURLE_FAILED_INIT;
        CURLcode code = CURLE_OK;
        for (bool ended = false; !ended;) {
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
                curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        curl_multi_remove_handle(multi, handle);
        return code;
    }

    // The connection's socket, close-on-exec from the start.
    static curl_socket_t OpenSocket(void*, curlsocktype, curl_sockaddr* address)
    {
        return ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    }

    // The certificates the server is checked against, read once here
    // (close-on-exec) rather than by the TLS library (which opens the file
    // without): the given file, else the library's own bundle; false when
    // there are none to read (the library then looks itself).
    bool LoadCertificates(CURL* handle) const
    {
        if (!caBundle.empty())
            return true;
        std::string path = request.caFile;
        char* builtIn = nullptr;
        if (path.empty() && curl_easy_getinfo(handle, CURLINFO_CAINFO, &builtIn) == CURLE_OK && builtIn)
            path = builtIn;
        return !path.empty() && ReadFileCloseOnExec(path, caBundle, MAX_CERTIFICATE_BYTES) && !caBundle.empty();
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
        CURL* handle = NewHandle(request.address);
        if (!handle) {
            result.error = nameNotFound.empty() ? "no transfer handle" : nameNotFound;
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
            if (CURL* sigHandle = NewHandle(request.address + ".sig")) {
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

    UpdateTransferRequest request;
    // The certificates read for the worker's fetches (its own, as they are made).
    mutable std::string caBundle;
    // The server's addresses found for the worker's fetches.
    mutable std::vector<std::unique_ptr<curl_slist, void (*)(curl_slist*)>> resolved;
    mutable std::string nameNotFound;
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
extern "C" __attribute__((visibility("default"))) UpdateTransfer* tolvenmark_make_update_transfer()
{
    return new CurlUpdateTransfer();
}
