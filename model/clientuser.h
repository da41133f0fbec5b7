#pragma once
// The logged-in user of this client: a User with its connection state, the
// permission table the server controls, the rights given by user and table
// parameters, and the role level of the log-on reply. One instance, owned by
// the application object; the main window is the only writer of the state.
#include <string>

#include "model/user.h"

// One entry of the permission table. Cause 1: the user is a guest; cause 2:
// the server withdrew it.
struct UserPermission {
    int id = 0;
    bool allowed = true;
    int cause = 0;
};

// The entries of the permission table that the client asks for (entry i has
// id i); a refused one is explained by the main window's permission notice.
enum PermissionId : int {
    PERMISSION_CAROUSEL_PARTNER = 0,  // quick-play registration with a partner
    PERMISSION_CAROUSEL_ALONE = 1,    // quick-play registration without a partner
    PERMISSION_REGISTER = 2,          // tournament registration
    PERMISSION_MATCHING = 3,          // tournament matchmaking
    PERMISSION_SIT = 4,               // taking a seat, serving a table, setting up a team match
    PERMISSION_JOIN_TABLE = 5,        // joining a table
    PERMISSION_TABLE_CHAT = 6,        // chatting to the table
    PERMISSION_LOBBY_CHAT = 7,        // chatting to the lobby
};

enum ClientState : int {
    STATE_OFFLINE = 1,
    STATE_LOBBY = 2,
    STATE_TABLE = 3,
    STATE_TABLE_PLAYING = 4,
    STATE_CONNECTING = 5,
};

enum PermissionCause : int { CAUSE_NONE = 0, CAUSE_GUEST = 1, CAUSE_WITHDRAWN = 2 };

// Role levels that other parts test.
enum RoleLevel : int { ROLE_GUEST = 12, ROLE_EXTENDED = 30, ROLE_DIRECTOR = 40, ROLE_ADMIN = 50 };

class ClientUser : public User {
public:
    static constexpr int PERMISSION_COUNT = 8;

    UserPermission permissions[PERMISSION_COUNT];
    int state = STATE_OFFLINE;
    int userFlags = 0;
    std::string userText;  // kept, left alone by Reset
    bool directorRight = false;
    bool tournamentWindowRight = false;
    bool actForOthersRight = false;
    bool tableRight = false;
    bool leaveWarning = true;
    bool responseTimeRight = false;
    int roleLevel = 0;

    ClientUser();

    // Whether a log-on has been accepted on the current connection: in the
    // lobby or at a table. Off-line and connecting (which includes waiting
    // for the log-on reply) are not logged on.
    bool IsLoggedOn() const { return state == STATE_LOBBY || state == STATE_TABLE || state == STATE_TABLE_PLAYING; }

    // User::Reset and the values of construction; the user text stays.
    void Reset() override;

    // One user parameter of the server: 2/3 act for others, 4 director,
    // 5 level kind 1, 6 level kind 2, 7 response time, 8 tournament window.
    // False, with nothing changed, for any other type.
    bool SetUserParameter(int type, int value);
    // Stores the level; a guest (12) loses permissions 0, 1, 4 and 5 with
    // cause 1.
    void SetRoleLevel(int level);
    // One entry of the server's permission message; ids outside 0-7 are
    // ignored.
    void SetPermission(int id, bool allowed, int cause);
    // The entry of an id; ids outside 0-7 read as allowed.
    UserPermission GetPermission(int id) const;
    bool IsAllowed(int id) const { return GetPermission(id).allowed; }

private:
    void ResetClientValues();
};
