#pragma once
// A plain HTTP proxy on 127.0.0.1 for the update tests, as a proxy named in
// the environment would be: it takes CONNECT requests only (anything else
// gets 405), records each one ("CONNECT host:port"), and tunnels to that
// port on 127.0.0.1 whatever the name, where the test's own server listens.
// Each connection has a thread of its own; all end with the proxy.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class ConnectProxy {
public:
    ConnectProxy() = default;
    ~ConnectProxy();
    ConnectProxy(const ConnectProxy&) = delete;
    ConnectProxy& operator=(const ConnectProxy&) = delete;

    // Starts listening; false when it could not.
    bool Start();
    int Port() const { return port; }
    std::vector<std::string> Requests() const;

private:
    void Run();
    void Tunnel(int client);

    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::thread thread;
    std::vector<std::thread> tunnels;  // the accepting thread's alone
    mutable std::mutex mutex;
    std::vector<std::string> requests;
};
