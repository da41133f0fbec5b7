#pragma once
// A log-on account: user name, password as typed, server club and log-on
// option (0 normal, 1 guest), as the settings store keeps it and the log-on
// command sends it. Accounts are keyed by "name-clubtype" (or the name alone
// without a club) and compared by name and club only.
//
// The club record belongs to the application's settings; the model keeps an
// opaque pointer to it (not owned) together with the club's type number,
// which is all the model needs to key and compare accounts. Set both with
// SetClub.
#include <string>

class Club;

enum LoginOption : int { LOGIN_NORMAL = 0, LOGIN_GUEST = 1 };

class Account {
public:
    std::string userName;
    std::string password;
    int loginOption = LOGIN_NORMAL;

    Account() = default;
    virtual ~Account() = default;
    Account(const Account&) = default;
    Account& operator=(const Account&) = default;

    // Back to empty name and password, no club, option 0.
    virtual void Reset();

    // The club (not owned) and its type number; null clears the club.
    void SetClub(Club* club, int clubType);
    Club* GetClub() const { return club_; }
    bool HasClub() const { return club_ != nullptr; }
    // Type number of the club; -1 without a club.
    int GetClubType() const { return club_ ? clubType_ : -1; }

    // "name-type" with a club, the name alone without.
    std::string GetKey() const;

    // Accounts differ when the names differ (exactly) or the clubs differ
    // (both absent is equal, both present compare by type number). The
    // password and log-on option are not compared.
    bool operator!=(const Account& other) const;
    bool operator==(const Account& other) const { return !(*this != other); }

private:
    Club* club_ = nullptr;
    int clubType_ = -1;
};
