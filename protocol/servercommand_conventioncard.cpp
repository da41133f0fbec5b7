// Convention-card commands: list, fetch, store, delete, select and agree.
#include "model/conventioncard.h"
#include "model/conventioncarddefaults.h"
#include "protocol/commandcodes.h"
#include "protocol/coreservices.h"
#include "protocol/payload.h"
#include "protocol/servercommand.h"

using payload::Fields;

bool ServerCommand::ConventionCardList(const std::string& owner)
{
    return Send(CLI_CONVENTIONCARD_LIST, CleanField(owner));
}

bool ServerCommand::ConventionCardGet(const std::string& owner, int id, int version)
{
    // A negative id goes out as 0, so -1 and 0 ask for the same card; the version is passed on
    // unchanged.
    return Send(CLI_CONVENTIONCARD_GET, Fields(owner, id < 0 ? 0 : id, version));
}

bool ServerCommand::ConventionCardSet(const ConventionCard& card, bool select, ReplyCallback callback)
{
    // The select flag only travels to the server; unlike ConventionCardSelect, this leaves the
    // selection in the local card store alone.
    return Send(CLI_CONVENTIONCARD_SET, Fields(card.id, card.name, card.content, select), std::move(callback));
}

bool ServerCommand::ConventionCardDel(int id)
{
    return Send(CLI_CONVENTIONCARD_DEL, Fields(id));
}

bool ServerCommand::ConventionCardSelect(int id)
{
    if (id == 0)
        return Refuse();
    // The local selection changes before the command is written and is not rolled back, so it
    // stays changed even when Send returns false. Without a card store the command still goes out.
    if (ConventionCardDefaults* cards = core_.GetConventionCards())
        cards->SetSelectedId(id);
    return Send(CLI_CONVENTIONCARD_SELECT, Fields(id));
}

bool ServerCommand::ConventionCardPlay(const std::string& partner)
{
    return Send(CLI_CONVENTIONCARD_PLAY, CleanField(partner));
}
