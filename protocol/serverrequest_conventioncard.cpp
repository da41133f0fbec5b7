// Handlers of convention cards and of the cards played at the table. Cards
// go into the application's card store, which tells its own observers; only
// the standard list and the user's own list are stored, other players'
// lists are read and dropped. Each handler reads its whole message before
// the store or the controller hears of it, so a damaged message is reported
// under the handler's place and changes nothing.
#include "protocol/serverrequest.h"

#include <string>
#include <utility>
#include <vector>

#include "model/clientuser.h"
#include "model/conventioncard.h"
#include "model/conventioncarddefaults.h"
#include "protocol/clientframeservices.h"
#include "protocol/conventioncardservices.h"
#include "protocol/coreservices.h"
#include "protocol/messagereader.h"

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
    Guarded("ServerRequest::ConventionCard()", [&] {
        MessageReader in(data);
        ConventionCardDefaults* store = core.GetConventionCards();
        const std::string owner = in.Text();
        const int id = in.Int("card id");
        const int version = in.Int("version");
        const std::string name = in.Text();
        const std::string content = in.Text();
        const bool standard = in.Bool("standard flag");
        if (!store)
            return;
        ::ConventionCard card = StartFrom(store, id);
        card.owner = owner;
        card.name = name;
        card.standard = standard;
        card.version = version;
        card.content = content;
        store->UpdateCard(card, false);
    });
}

void ServerRequest::ConventionCardList()
{
    Guarded("ServerRequest::ConventionCardList()", [&] {
        MessageReader in(data);
        ConventionCardDefaults* store = core.GetConventionCards();
        const ClientUser* user = core.GetUser();
        const std::string userName = user ? user->userName : std::string();

        std::string owner = in.Text();
        const int selectedId = in.Int("selected id");
        std::vector<std::pair<int, std::string>> entries;
        while (in.EnterNextRecord() && in.FieldsRemain()) {
            const int id = in.Int("card id");
            entries.emplace_back(id, in.Text());
        }

        const bool standardList = owner.empty();
        const bool ownList = !standardList && owner == userName;
        if (ownList && store)
            store->selectedId = selectedId;
        if (standardList)
            owner = userName;
        for (const auto& [id, name] : entries) {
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
    });
}

void ServerRequest::ConventionCardPlay()
{
    Guarded("ServerRequest::ConventionCardPlay()", [&] {
        MessageReader in(data);
        struct Assignment {
            std::string owner;
            int chair;
            bool announce;
        };
        // The records start at the first field. An empty first record (a
        // message without fields) still makes one call, with no owner, chair
        // 0 and no announcement.
        std::vector<Assignment> assignments;
        do {
            Assignment a{std::string(), 0, false};
            if (in.FieldsRemain()) {
                a.owner = in.Text();
                a.chair = in.Int("chair");
                a.announce = in.Bool("announce flag");
            }
            assignments.push_back(std::move(a));
        } while (in.EnterNextRecord() && in.FieldsRemain());
        CCPlayControllerServices* controller = frame.GetCCPlayController();
        for (const Assignment& a : assignments)
            if (controller)
                controller->OnConventionCardPlay(a.owner, a.chair, a.announce);
    });
}
