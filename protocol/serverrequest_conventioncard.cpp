// Handlers of convention cards and of the cards played at the table. Cards
// go into the application's card store, which tells its own observers; only
// the standard list and the user's own list are stored, other players'
// lists are read and dropped.
#include "protocol/serverrequest.h"

#include "model/clientuser.h"
#include "model/conventioncard.h"
#include "model/conventioncarddefaults.h"
#include "protocol/messageroutes.h"
#include "protocol/conventioncardservices.h"
#include "protocol/coreservices.h"

namespace {

// A card of that id, starting from the stored card when the store holds one.
::ConventionCard StartFrom(const ConventionCardDefaults* store, int id)
{
    if (store) {
        if (std::shared_ptr<::ConventionCard> known = store->GetCard(id))
            return *known;
    }
    return ::ConventionCard(id);
}

}  // namespace

void ServerRequest::ConventionCard()
{
    ConventionCardDefaults* store = core.GetConventionCards();
    const std::string owner = data.GetString();
    const int id = data.GetInt();
    const int version = data.GetInt();
    const std::string name = data.GetString();
    const std::string content = data.GetString();
    const bool standard = data.GetBool();
    if (!store)
        return;
    ::ConventionCard card = StartFrom(store, id);
    card.owner = owner;
    card.name = name;
    card.standard = standard;
    card.version = version;
    card.content = content;
    store->UpdateCard(card, false);
}

void ServerRequest::ConventionCardList()
{
    ConventionCardDefaults* store = core.GetConventionCards();
    const ClientUser* user = core.GetUser();
    const std::string userName = user ? user->userName : std::string();

    std::string owner = data.GetString();
    const int selectedId = data.GetInt();
    const bool standardList = owner.empty();
    const bool ownList = !standardList && owner == userName;
    if (ownList && store)
        store->selectedId = selectedId;
    if (standardList)
        owner = userName;

    while (data.NextRecord() && data.HasMoreInRecord() && !data.AtMessageEnd()) {
        const int id = data.GetInt();
        const std::string name = data.GetString();
        if (!store || !(standardList || ownList))
            continue;
        ::ConventionCard card = StartFrom(store, id);
        card.owner = owner;
        card.name = name;
        card.standard = standardList;
        store->StoreCard(card, false);
    }
    if (store)
        store->NotifyListChanged();
}

void ServerRequest::ConventionCardPlay()
{
    // The records start at the first field; a message without fields still
    // makes one call.
    CCPlayControllerServices* controller = routes.controllers.GetCCPlayController();
    do {
        const std::string owner = data.GetString();
        const int chair = data.GetInt();
        const bool announce = data.GetBool();
        if (controller)
            controller->OnConventionCardPlay(owner, chair, announce);
    } while (data.NextRecord() && data.HasMoreInRecord() && !data.AtMessageEnd());
}
