/*
 * Keeps the logged-in user's rights and permission table. Construction and Reset share
 * ResetClientValues, so both start with every permission allowed and the special rights off; the
 * other setters then change single entries, and the last write to an entry wins.
 */
#include "model/clientuser.h"

// The User part is already constructed here, so only the values of this class remain to be set.
ClientUser::ClientUser() { ResetClientValues(); }

void ClientUser::Reset()
{
    User::Reset();
    ResetClientValues();
}

void ClientUser::ResetClientValues()
{
    for (int i = 0; i < PERMISSION_COUNT; ++i)
        permissions[i] = UserPermission{i, true, CAUSE_NONE};
    state = STATE_OFFLINE;
    userFlags = 0;
    directorRight = false;
    tournamentWindowRight = false;
    actForOthersRight = false;
    tableRight = false;
    leaveWarning = true;
    responseTimeRight = false;
    roleLevel = 0;
}

bool ClientUser::SetUserParameter(int type, int value)
{
    switch (type) {
    // Types 2 and 3 share one flag, so the later message decides: type 2 with 1, then type 3 with
    // 0, leaves it off.
    case 2:
    case 3: actForOthersRight = value != 0; return true;
    case 4: directorRight = value != 0; return true;
    case 5: SetLevel(1, value); return true;
    case 6: SetLevel(2, value); return true;
    case 7: responseTimeRight = value != 0; return true;
    case 8: tournamentWindowRight = value != 0; return true;
    default: return false;
    }
}

void ClientUser::SetRoleLevel(int level)
{
    roleLevel = level;
    // This only withdraws: a later level other than guest does not give the four entries back,
    // while SetPermission or a reset does.
    if (level == ROLE_GUEST) {
        for (int id : {PERMISSION_CAROUSEL_PARTNER, PERMISSION_CAROUSEL_ALONE, PERMISSION_SIT, PERMISSION_JOIN_TABLE})
            permissions[id] = UserPermission{id, false, CAUSE_GUEST};
    }
}

void ClientUser::SetPermission(int id, bool allowed, int cause)
{
    if (id < 0 || id >= PERMISSION_COUNT)
        return;
    permissions[id] = UserPermission{id, allowed, cause};
}

UserPermission ClientUser::GetPermission(int id) const
{
    if (id < 0 || id >= PERMISSION_COUNT)
        return UserPermission{id, true, CAUSE_NONE};
    return permissions[id];
}
