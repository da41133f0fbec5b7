#pragma once
// A look-up of names for the update transfer in place of the system's: it
// answers from a table (a name not in it is not found) and records what it
// is asked. A name it holds blocks the look-up as a name server that never
// answers would, until Release, or, so that a transfer that waits for it
// fails its test rather than hanging it, until `longest` has passed.
#include "user/updatetransfer.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class ScriptedLookup : public HostLookup {
public:
    explicit ScriptedLookup(std::chrono::seconds longest = std::chrono::seconds(30)) : longest(longest) {}

    void Answer(const std::string& host, std::vector<std::string> addresses)
    {
        std::lock_guard<std::mutex> lock(mutex);
        answers[host] = std::move(addresses);
    }
    void Hold(const std::string& host)
    {
        std::lock_guard<std::mutex> lock(mutex);
        held.insert(host);
    }
    void Release()
    {
        std::lock_guard<std::mutex> lock(mutex);
        released = true;
        changed.notify_all();
    }
    // Waits until `times` look-ups of `host` have begun; false when they
    // have not in time.
    bool WaitAsked(const std::string& host, int times = 1, std::chrono::milliseconds within = std::chrono::seconds(10))
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, within, [&] {
            int count = 0;
            for (const std::string& one : asked)
                count += one == host ? 1 : 0;
            return count >= times;
        });
    }
    // The names asked for, in order ("host:port" each).
    std::vector<std::string> Asked() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return askedWithPort;
    }

    std::vector<std::string> Find(const std::string& host, const std::string& port, std::string& error) override
    {
        std::unique_lock<std::mutex> lock(mutex);
        asked.push_back(host);
        askedWithPort.push_back(host + ":" + port);
        changed.notify_all();
        if (held.count(host))
            changed.wait_for(lock, longest, [&] { return released; });
        const auto found = answers.find(host);
        if (found == answers.end()) {
            error = "no such name";
            return {};
        }
        return found->second;
    }

private:
    const std::chrono::seconds longest;
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, std::vector<std::string>> answers;
    std::set<std::string> held;
    bool released = false;
    std::vector<std::string> asked;
    std::vector<std::string> askedWithPort;
};
