#pragma once
// A web server for tests: it serves fixed pages by path (the query left
// aside) on 127.0.0.1, at a port of its own, until it is destroyed, and
// keeps the path of every request it read (query included). A path it has
// no page for is answered 404.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class PageServer {
public:
    explicit PageServer(std::map<std::string, std::string> pages);
    ~PageServer();
    PageServer(const PageServer&) = delete;
    PageServer& operator=(const PageServer&) = delete;

    // The address of the path ("/start") on this server.
    std::string Url(const std::string& path) const;
    std::vector<std::string> Requests() const;

private:
    void Run();

    std::map<std::string, std::string> pages;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::thread thread;
    mutable std::mutex mutex;
    std::vector<std::string> requests;
};
