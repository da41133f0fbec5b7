/*
 * Resets, keys and compares log-on accounts, holding the club type at -1 while no club is set.
 */
#include "model/account.h"

void Account::Reset()
{
    userName.clear();
    password.clear();
    club_ = nullptr;
    clubType_ = -1;
    loginOption = LOGIN_NORMAL;
}

void Account::SetClub(Club* club, int clubType)
{
    club_ = club;
    clubType_ = club ? clubType : -1;
}

std::string Account::GetKey() const
{
    return club_ ? userName + "-" + std::to_string(clubType_) : userName;
}

bool Account::operator!=(const Account& other) const
{
    if (userName != other.userName)
        return true;
    if (HasClub() != other.HasClub())
        return true;
    // Here both accounts have a club or neither does; without one, equal names decide.
    return HasClub() && clubType_ != other.clubType_;
}
