#pragma once
// The reactions to the messages about the user's table: its parameters and
// the tables list's users, the users who sit, move and leave, the turn,
// claims, the video table, the director's calls and moves, and a refused
// command. The table side of the program implements it
// (mainwindow/tablereactions.h); tests use a recording fake.
#include <string>

class CommandData;
struct DirectorCall;

class TableServices {
public:
    virtual ~TableServices() = default;

    virtual void TableParameters() = 0;
    // Reads the rest of a table-users message itself (the reader stands
    // after the count).
    virtual void UpdateTableUsers(int tableNumber, CommandData& reader) = 0;
    virtual void JoinedTable() = 0;
    virtual void AddOwnUser() = 0;
    // Enters a user into the table's users (found or made), seated at the
    // chair (0-3, 4 spectator, 5 visitor); flag: connected.
    virtual void SitUser(const std::string& name, int chair, int flag) = 0;
    virtual void RemoveUser(const std::string& name) = 0;
    virtual void RemoveAllUsers() = 0;
    virtual void UserMoved() = 0;
    virtual void UpdateUserList() = 0;
    virtual void UpdateTurn() = 0;
    virtual void Claim(int identifier, int tricks, const std::string& explanation) = 0;
    virtual void ClaimResponse(int identifier, int answer, int chair) = 0;
    virtual void OnVideoBridgeWarning(int mode, bool answerWanted) = 0;
    virtual void OnDirectorCall(const DirectorCall& call) = 0;
    virtual void OnDirectorMoved(const std::string& director, const std::string& table) = 0;
    // The server refused the last command.
    virtual void Abort() = 0;
};
