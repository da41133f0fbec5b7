/*
 * Derives the user's name from GetUser, which each implementer supplies.
 */
#include "protocol/loggedonuser.h"

#include "model/clientuser.h"

std::string LoggedOnUser::GetUserName() const
{
    const ClientUser* user = GetUser();
    return user ? user->userName : std::string();
}
