#pragma once
// The table as the card controller sees it, for tests: four named chairs
// (empty: free), the user in one of them, and a record of the offers shown
// and hidden and of the refreshes.
#include "conventioncards/ccplaycontroller.h"
#include "model/clientuser.h"
#include "model/user.h"
#include "support/fakeseatedplayers.h"

#include <array>
#include <string>

// A table with four named chairs (`names`, empty: free) and the user in one
// of them.
class FakeTable : public CCPlayTable, public FakeSeatedPlayers {
public:
    explicit FakeTable(ClientUser& user) : user(user) {}

    const ClientUser* GetTableUser() const override { return &user; }
    std::string GetPartnerName(const std::string& name) const override
    {
        const Chair chair = FindChairOfPlayer(name);
        return chair.isPlayer() ? names[chair.Partner().GetValue()] : std::string();
    }
    const User* GetPartnerUser() const override
    {
        if (!user.chair.isPlayer() || names[user.chair.Partner().GetValue()].empty())
            return nullptr;
        partner.userName = names[user.chair.Partner().GetValue()];
        return &partner;
    }
    Chair FindChairOfPlayer(const std::string& name) const override
    {
        for (int c = 0; c < 4; ++c)
            if (!name.empty() && names[c] == name)
                return Chair(c);
        return Chair();
    }
    void SetConventionCardChoice(bool shown) override
    {
        choiceShown = shown;
        ++choiceCalls;
    }
    void RefreshInfo() override { ++refreshes; }

    ClientUser& user;
    mutable User partner;
    bool choiceShown = false;
    int choiceCalls = 0;
    int refreshes = 0;
};
