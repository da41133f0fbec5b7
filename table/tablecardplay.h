#pragma once
// The table as its convention-card controller sees it: the seated players,
// the user, the offer of the partner's card in the table centre and the
// information panels.
#include "conventioncards/ccplaycontroller.h"
#include "model/clientuser.h"
#include "table/tablecontroller.h"

class TableCardPlay : public CCPlayTable {
public:
    explicit TableCardPlay(TableController& table) : table(table) {}

    const ClientUser* GetTableUser() const override { return table.GetUser(); }
    std::string GetPlayerName(const Chair& chair) const override { return table.GetPlayerName(chair); }
    std::string GetPartnerName(const std::string& name) const override { return table.GetPartnerName(name); }
    const User* GetPartnerUser() const override { return table.GetPartnerUser(); }
    Chair FindChairOfPlayer(const std::string& name) const override { return table.FindChairOfPlayer(name); }
    // Hiding an offer that is not shown changes nothing (and does not look
    // at the turn again).
    void SetConventionCardChoice(bool shown) override
    {
        if (shown || table.IsCardChoiceShown())
            table.SetConventionCardChoice(shown);
    }
    void RefreshInfo() override { table.RefreshInfo(); }

private:
    TableController& table;
};
