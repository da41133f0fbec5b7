#pragma once
// Common base of the command sender and the message receiver: the server's
// announced version (which chooses older payload layouts) and the
// per-connection reset that the main window runs before every connection.
#include <string>

class Server {
public:
    virtual ~Server() = default;

    // Per-connection reset: the current server version goes back to 0; the
    // first version seen in this run is kept.
    virtual void Reset()
    {
        serverVersion = 0;
        serverVersionText.clear();
    }

    int GetServerVersion() const { return serverVersion; }
    const std::string& GetServerVersionText() const { return serverVersionText; }
    int GetFirstServerVersion() const { return firstServerVersion; }
    const std::string& GetFirstServerVersionText() const { return firstServerVersionText; }

    // Stores the announced version; with keepFirst false it also becomes the
    // first version.
    void SetServerVersion(int version, const std::string& text, bool keepFirst)
    {
        serverVersion = version;
        serverVersionText = text;
        if (!keepFirst) {
            firstServerVersion = version;
            firstServerVersionText = text;
        }
    }

protected:
    int serverVersion = 0;
    std::string serverVersionText;
    int firstServerVersion = 0;
    std::string firstServerVersionText;
};
