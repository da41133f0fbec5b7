#include "user/updatetransfer.h"

#include "app/closeonexec.h"
#include "user/updatefiles.h"

#include <curl/curl.h>

#include <cerrno>
#include <mutex>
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
    }

    void Start(const UpdateTransferRequest& newRequest) override
    {
        if (worker.joinable())
            return;
        std::call_once(curlInitialised, [] { curl_global_init(CURL_GLOBAL_ALL); });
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
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, request.connectTimeoutSeconds);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, 60L);
        curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
        return handle;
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
            result.error = "no transfer handle";
            return result;
        }
        curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.expectedSize));
        curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &CurlUpdateTransfer::OnProgress);
        curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &CurlUpdateTransfer::WriteInstaller);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        fetchingInstaller = true;
        const CURLcode code = curl_easy_perform(handle);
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
                const CURLcode sigCode = curl_easy_perform(sigHandle);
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
