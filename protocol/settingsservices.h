#pragma once
// The settings the protocol reads and the server sets: the current activity,
// the server-set limits (maximum levels, contact limit, bidding delay, video),
// the link slots, and the preferences summary sent with the log-on. The
// settings store (CConfig) implements it; tests use a plain fake.
#include <string>

#include "model/maxlevels.h"

class SettingsServices : public virtual MaxLevels {
public:
    virtual ~SettingsServices() = default;

    virtual int GetCurrentActivityId() const = 0;
    virtual int GetCurrentActivityType() const = 0;
    // Forgets the current activity (going off line).
    virtual void ClearActivity() = 0;

    virtual void SetMaxLevel(int kind, int value) = 0;
    // The maximum level of a kind (1 match points, 2 the others) as the
    // server announced it; without one no level is capped.
    int GetMaxLevel(int kind) const override { return 2147483647; }
    // The sound settings "Beep0" (turn to call) to "Beep3".
    virtual bool GetBeep(int index) const { return false; }
    // The player the user follows at the table (setting FollowPlayer); empty
    // when he follows nobody.
    virtual std::string GetFollowPlayer() const { return std::string(); }
    // Limit of contacts with code 101.
    virtual void SetMaxBlockedContacts(int value) = 0;
    virtual void SetBiddingDelay(int seconds) = 0;
    virtual void SetVideo(bool on) = 0;
    // One of the link slots the server announces.
    virtual void SetUrl(int slot, const std::string& address) = 0;

    // One-line JSON object of the display preferences sent with the log-on.
    virtual std::string GetPreferencesJson() const = 0;
};
