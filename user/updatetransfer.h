#pragma once
// UpdateTransfer: fetches an update installer and then its detached
// signature (the same address with ".sig" appended) over HTTPS, on a worker
// thread of its own, so that the window showing the progress stays
// responsive and can cancel. The window polls GetProgress and Finished from
// the GUI thread; nothing else is shared with the worker.
//
// The transfer: https only (also for the signature), the server's
// certificate and host name checked, no redirects, a connect time-out, a
// transfer that stalls for a minute ends, and the installer may not grow
// beyond the expected size (the transfer stops as soon as it would). An HTTP
// error status is a failed transfer. A proxy the environment names for
// https carries it, chosen as libcurl chooses it; a proxy value that cannot
// be read as libcurl reads it fails the transfer (transferroute.h).
//
// Cancel ends the transfer at once, whatever it waits for: the server, the
// proxy, or the look-up of a name, which also ends with the connect
// time-out (the time-out counts the look-up and the connection together).
//
// Result codes (the window's detail lines follow them):
//   0 the installer arrived with exactly the expected size (the signature
//     may still be missing: an empty `signature` fails the check later)
//   1 wrong size (more or fewer bytes than expected, or another size
//     announced by the server)
//   2 the transfer failed (no connection, certificate refused, HTTP error,
//     broken off)
//   3 cancelled
//   4 the target file could not be written
//   6 the address is refused (not https, or too long)
#include <atomic>
#include <memory>
#include <string>
#include <vector>

enum UpdateResult {
    UPDATE_OK = 0,
    UPDATE_WRONG_SIZE = 1,
    UPDATE_TRANSFER_FAILED = 2,
    UPDATE_CANCELLED = 3,
    UPDATE_CANNOT_WRITE = 4,
    UPDATE_ADDRESS_REFUSED = 6,
};

struct UpdateTransferRequest {
    std::string address;
    int fd = -1;                  // the open target file; written from its start, not closed
    long long expectedSize = 0;   // must be above 0
    std::string caFile;           // certificates to trust; empty: the system's
    long connectTimeoutSeconds = 20;
    // The longest one wait in the transfer library lasts before the worker
    // looks at a cancel again. A cancel wakes that wait at once, so this
    // bounds only a wake-up that went astray; tests raise it to show that
    // the wake-up comes.
    long longestWaitMilliseconds = 1000;
};

struct UpdateTransferOutcome {
    int result = UPDATE_TRANSFER_FAILED;
    long long announced = 0;  // total the server announced (0: none)
    long long received = 0;   // bytes written into the file
    std::vector<unsigned char> signature;
    std::string error;        // the transfer library's text of a failure
};

// The look-up of a name's addresses for the transfer: the system's unless a
// test gives another. It may block as long as it likes: it runs on a thread
// of its own, which the transfer leaves behind when it is cancelled or its
// connect time-out passes, and which holds the look-up (shared) until it
// returns; what it finds then is dropped.
class HostLookup {
public:
    virtual ~HostLookup() = default;
    // The addresses of `host` for `port` as text ("192.0.2.1", "2001:db8::1"),
    // in the order to try them; none when the name is not found (`error`
    // may then say why).
    virtual std::vector<std::string> Find(const std::string& host, const std::string& port, std::string& error) = 0;
};

class UpdateTransfer {
public:
    // Largest signature file accepted.
    static constexpr std::size_t MAX_SIGNATURE_BYTES = 1024;

    virtual ~UpdateTransfer() = default;
    // Starts the transfer and returns at once. Once per object.
    virtual void Start(const UpdateTransferRequest& request) = 0;
    // Asks the transfer to stop; it finishes with result 3 soon after.
    virtual void Cancel() = 0;
    // Bytes received so far and the total the server announced (0: none yet).
    virtual void GetProgress(long long& received, long long& total) const = 0;
    // True once the transfer has ended; then `outcome` holds its result.
    virtual bool Finished(UpdateTransferOutcome& outcome) = 0;
};

// The libcurl transfer. Its destructor cancels a running transfer and waits
// for the worker to end. It lives in a module the program loads with the
// first transfer (libcurl and its libraries are not loaded at start); when
// the module cannot be loaded, the transfer fails at once (result 2) and its
// error says why. `lookUp`: the look-up of names (null: the system's).
std::unique_ptr<UpdateTransfer> MakeCurlUpdateTransfer(std::shared_ptr<HostLookup> lookUp = nullptr);
