#pragma once
// TableReactions: what the table side does with the server's messages about
// the user's own table (TableServices): the table's users (the main window's
// user map and the user list that shows it), the seats, the turn, claims,
// the video-table warning, the director's calls and moves, a refused
// command, and the tables window's lists of users.
//
// The main window makes one and hands it to the receiver as its table
// route; it reaches the table controller, the user list and the satellite
// windows through that window, which outlives it.
#include "protocol/tableservices.h"

class ClientFrame;
class CoreServices;
class ClientUser;
class User;

// Whether the user may work the vugraph console (acts for others, or a
// director).
bool MayOperateVugraph(const ClientUser* user);

class TableReactions : public TableServices {
public:
    TableReactions(ClientFrame& frame, CoreServices& core) : frame(frame), core(core) {}

    void TableParameters() override;
    void UpdateTableUsers(int tableNumber, CommandData& reader) override;
    void JoinedTable() override;
    void AddOwnUser() override;
    void SitUser(const std::string& name, int chair, int flag) override;
    void RemoveUser(const std::string& name) override;
    void RemoveAllUsers() override;
    void UserMoved() override;
    void UpdateUserList() override;
    void UpdateTurn() override;
    void Claim(int identifier, int tricks, const std::string& explanation) override;
    void ClaimResponse(int identifier, int answer, int chair) override;
    void OnVideoBridgeWarning(int mode, bool answerWanted) override;
    void OnDirectorCall(const DirectorCall& call) override;
    void OnDirectorMoved(const std::string& director, const std::string& table) override;
    void Abort() override;

    // Seats a user of the user map at the chair (the table controller
    // compares the old chair with the new one before it stores it).
    void SitUserAccount(User* user, int chair);

private:
    ClientFrame& frame;
    CoreServices& core;  // the logged-in user, the game, the activity
};
