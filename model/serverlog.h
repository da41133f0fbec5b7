#pragma once
// The game server's log of a played game: the two numbers by which the
// server names the game, the four players (North, East, South, West) and the
// log lines per board number. Shared by the server-log controller and its
// window; the SRV_LOG handler builds one per message.
#include <map>
#include <string>
#include <vector>

class ServerLog {
public:
    int firstId = 0;
    int secondId = 0;
    std::string names[4];
    std::map<int, std::vector<std::string>> boards;

    // Appends the text's lines (split at line feeds; an empty piece before a
    // line feed is a line, the piece after the last one only when not empty)
    // to the board's lines, making the board when it is new.
    void AddBoard(int number, const std::string& text);

    // Two logs are of the same game when both ids are equal.
    bool operator==(const ServerLog& other) const { return firstId == other.firstId && secondId == other.secondId; }
    bool operator!=(const ServerLog& other) const { return !(*this == other); }
};
