#pragma once
// A small HTTPS server for the update tests. It listens on 127.0.0.1 only,
// with a certificate for 127.0.0.1 and for the name NAME made when it starts
// (the client trusts it through CaFile(); a test's own look-up gives the
// name its address), answers GET requests from a table of scripted answers
// by path (404 for any other path), one connection at a time, and stops by
// itself when its life is over.
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct HttpsAnswer {
    int status = 200;
    std::string body;
    // Content-Length sent: -1 the body's size, -2 none (the end of the
    // connection ends the body).
    long long declaredLength = -1;
    // Bytes of the body sent before the connection is dropped (npos: all).
    std::size_t cutAfter = std::string::npos;
    // After the cut, keep the connection open and silent until the client
    // leaves (or the server stops) instead of dropping it.
    bool stall = false;
    // Pause between chunks of 16 KB.
    int chunkDelayMs = 0;
};

class HttpsServer {
public:
    // The name the certificate holds besides 127.0.0.1; no resolver knows it
    // (".test" is reserved for tests).
    static constexpr const char* NAME = "update.tolvenmark.test";

    explicit HttpsServer(std::chrono::seconds life = std::chrono::seconds(60));
    ~HttpsServer();
    HttpsServer(const HttpsServer&) = delete;
    HttpsServer& operator=(const HttpsServer&) = delete;

    // Makes the certificate and starts listening; false when it could not.
    bool Start();
    void Serve(const std::string& path, const HttpsAnswer& answer);
    // An update: the installer's bytes at /setup.exe and a signature beside it.
    void ServeUpdate(const std::string& installer);
    void Clear();

    int Port() const { return port; }
    // The PEM file of the server's (self-signed) certificate.
    const std::string& CaFile() const { return caFile; }
    std::string Url(const std::string& path) const;
    // The same by NAME.
    std::string UrlByName(const std::string& path) const;
    // Paths asked for, in order.
    std::vector<std::string> Requests() const;

private:
    void Run();
    void Handle(int fd);

    std::chrono::seconds life;
    std::string folder;
    std::string caFile;
    int listener = -1;
    int port = 0;
    void* context = nullptr;  // SSL_CTX
    std::atomic<bool> stopping{false};
    std::thread thread;
    mutable std::mutex mutex;
    std::map<std::string, HttpsAnswer> answers;
    std::vector<std::string> requests;
};
