/*
 * A single thread accepts a connection, does the TLS handshake, reads one GET, looks its path up
 * in the table and sends the scripted answer, faults included, before it takes the next
 * connection. Start makes the key, the certificate and the TLS context first and the thread last,
 * so the thread finds them complete. The table of answers and the list of requests are shared with
 * the test under the mutex, so answers can be changed while the server runs.
 */
#include "user/support/httpsserver.h"

#include "user/support/loopbacklistener.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The certificate is passed as both issuer and subject because it signs itself. X509_add_ext
// stores a copy, so the extension made here is freed whether or not it was added.
bool AddExtension(X509* cert, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!extension)
        return false;
    const bool added = X509_add_ext(cert, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return added;
}

// Waits until the socket can be read (or the peer left), up to `ms`.
bool Readable(int fd, int ms)
{
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, ms) > 0;
}

const char* Reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    default: return "Status";
    }
}

}  // namespace

HttpsServer::HttpsServer(std::chrono::seconds life) : life(life) {}

HttpsServer::~HttpsServer()
{
    // The thread uses the listener and the context, so both are released only after it has ended.
    stopping = true;
    if (thread.joinable())
        thread.join();
    if (listener >= 0)
        ::close(listener);
    if (context)
        SSL_CTX_free(static_cast<SSL_CTX*>(context));
    if (!folder.empty())
        std::system(("rm -rf '" + folder + "'").c_str());
}

bool HttpsServer::Start()
{
    // OpenSSL writes to the socket without MSG_NOSIGNAL, so a client that leaves in the middle of
    // an answer would otherwise end the test program. This holds for the whole process.
    std::signal(SIGPIPE, SIG_IGN);
    char tmpl[] = "/tmp/tolvenmark-https-XXXXXX";
    if (!::mkdtemp(tmpl))
        return false;
    // Set only once the folder exists; the destructor then removes it even when a later step of
    // Start fails.
    folder = tmpl;
    caFile = folder + "/server.pem";

    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    if (!key || !cert)
        return false;
    // The field counts from zero: 2 means X.509 version 3, the one that has extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from an hour ago until a day from now, so a small step of the clock does not matter.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(cert, name);
    // Clients compare the host with the alternative names, an address against IP and a name
    // against DNS. Signing comes last in the chain because the signature covers the extensions.
    bool ok = AddExtension(cert, NID_subject_alt_name, (std::string("IP:127.0.0.1,DNS:") + NAME).c_str()) &&
              AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE") &&
              AddExtension(cert, NID_key_usage, "critical,digitalSignature,keyCertSign") &&
              X509_sign(cert, key, EVP_sha256()) > 0;
    if (ok) {
        // Only the certificate is written out; the private key stays in memory.
        FILE* out = std::fopen(caFile.c_str(), "w");
        ok = out && PEM_write_X509(out, cert) == 1;
        if (out)
            std::fclose(out);
    }
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    ok = ok && ctx && SSL_CTX_use_certificate(ctx, cert) == 1 && SSL_CTX_use_PrivateKey(ctx, key) == 1;
    // Kept even when a step failed, so that the destructor frees it. The context holds its own
    // references to the certificate and key, so both can be released below.
    context = ctx;
    X509_free(cert);
    EVP_PKEY_free(key);
    if (!ok)
        return false;

    listener = ListenOnLoopback(port);
    if (listener < 0)
        return false;
    thread = std::thread([this] { Run(); });
    return true;
}

void HttpsServer::ServeUpdate(const std::string& installer)
{
    HttpsAnswer file;
    file.body = installer;
    Serve("/setup.exe", file);
    HttpsAnswer signature;
    // Just the word, not a real signature: enough for a test of the download, not for one that
    // verifies.
    signature.body = "signature";
    Serve("/setup.exe.sig", signature);
}

// A second answer for the same path replaces the first.
void HttpsServer::Serve(const std::string& path, const HttpsAnswer& answer)
{
    std::lock_guard<std::mutex> lock(mutex);
    answers[path] = answer;
}

void HttpsServer::Clear()
{
    std::lock_guard<std::mutex> lock(mutex);
    answers.clear();
    requests.clear();
}

std::string HttpsServer::Url(const std::string& path) const
{
    return "https://127.0.0.1:" + std::to_string(port) + path;
}

std::string HttpsServer::UrlByName(const std::string& path) const
{
    return std::string("https://") + NAME + ":" + std::to_string(port) + path;
}

std::vector<std::string> HttpsServer::Requests() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return requests;
}

void HttpsServer::Run()
{
    const auto end = std::chrono::steady_clock::now() + life;
    // The life is looked at between connections only; an answer being sent is not broken off by
    // it.
    while (!stopping && std::chrono::steady_clock::now() < end) {
        if (!Readable(listener, 100))
            continue;
        const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        // Connections are served one at a time, so a client that goes silent may hold a read or
        // write for 5 seconds at most.
        timeval timeout{5, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        Handle(fd);
        ::close(fd);
    }
}

void HttpsServer::Handle(int fd)
{
    SSL* ssl = SSL_new(static_cast<SSL_CTX*>(context));
    SSL_set_fd(ssl, fd);
    // A failed handshake, such as that of a client refusing the certificate, leaves nothing in
    // Requests().
    if (SSL_accept(ssl) != 1) {
        SSL_free(ssl);
        return;
    }
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
        const int n = SSL_read(ssl, buffer, sizeof buffer);
        if (n <= 0)
            break;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    std::string path;
    // "GET /setup.exe HTTP/1.1" has its second space at 14, so 10 characters from 4 on give
    // "/setup.exe". Any other method leaves the path empty, and it is recorded that way.
    if (request.compare(0, 4, "GET ") == 0)
        path = request.substr(4, request.find(' ', 4) - 4);
    HttpsAnswer answer;
    answer.status = 404;
    answer.body = "not here";
    {
        std::lock_guard<std::mutex> lock(mutex);
        requests.push_back(path);
        auto found = answers.find(path);
        // Copied under the lock, so a slow answer does not block Serve or Requests while it is
        // sent.
        if (found != answers.end())
            answer = found->second;
    }
    std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " " + Reason(answer.status) + "\r\n";
    // The declared length may differ from the body on purpose; -2 matches neither branch and sends
    // no header.
    if (answer.declaredLength == -1)
        head += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
    else if (answer.declaredLength >= 0)
        head += "Content-Length: " + std::to_string(answer.declaredLength) + "\r\n";
    head += "Content-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
    bool sent = SSL_write(ssl, head.data(), static_cast<int>(head.size())) > 0;
    // With a body of 40000 bytes and cutAfter 20000, two chunks go out: 16384 and 3616 bytes. The
    // default npos gives the whole body.
    const std::size_t total = std::min(answer.cutAfter, answer.body.size());
    for (std::size_t offset = 0; sent && offset < total && !stopping;) {
        const std::size_t chunk = std::min<std::size_t>(16384, total - offset);
        sent = SSL_write(ssl, answer.body.data() + offset, static_cast<int>(chunk)) > 0;
        offset += chunk;
        if (answer.chunkDelayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(answer.chunkDelayMs));
    }
    const bool cut = answer.cutAfter < answer.body.size();
    if (cut && answer.stall) {
        // Silent until the client goes away.
        while (!stopping && !Readable(fd, 100)) {
        }
    }
    // The closing alert marks a proper end of the data. After a cut it is left out, so the client
    // sees a connection that broke off.
    if (!cut)
        SSL_shutdown(ssl);
    SSL_free(ssl);
}
