/*
 * Turns the server's records of cards in play into two pieces of state: a map from player to card
 * owner for the whole table, and the card with its parsed content for the user's own pair.
 * OnConventionCardPlay updates both. FetchPlayedCard uses the store's copy at once and asks the
 * server as well, and OnConventionCardUpdated takes over later changes the store reports. The
 * offer of the partner's card is shown and withdrawn through the table.
 */
#include "conventioncards/ccplaycontroller.h"

#include "app/language.h"
#include "conventioncards/conventioncardservices.h"
#include "model/clientuser.h"
#include "model/conventioncard.h"
#include "model/conventioncarddocument.h"
#include "protocol/servercommand.h"

namespace {

// The status text of an agreement with its three names.
std::string AgreementText(const std::string& first, const std::string& second, const std::string& owner)
{
    return TheLanguage().Get("CC_PLAY_MSG_AGREEMENT", first, second, owner);
}

}  // namespace

CCPlayController::CCPlayController(CCPlayTable& tableIn, ConventionCardServices* servicesIn)
    : table(tableIn), services(servicesIn), store(servicesIn ? servicesIn->GetConventionCards() : nullptr)
{
    // Without a store there are no update notices, and FetchPlayedCard can only ask the server.
    if (store)
        storeSubscription = store->Subscribe(this);
}

std::string CCPlayController::UserName() const
{
    const ClientUser* user = table.GetTableUser();
    return user ? user->userName : std::string();
}

void CCPlayController::OnConventionCardPlay(const std::string& owner, int chairValue, bool announce)
{
    const Chair chair(chairValue);
    const ClientUser* user = table.GetTableUser();
    const Chair myChair = user ? user->chair : Chair();

    if (myChair.isPlayer()) {
        // Noted on each record while the user sits as a player, even one about the other pair, so
        // that OnUserLeft can recognise the partner.
        offeredPartner = table.GetPlayerName(myChair.Partner());
        if (chair == myChair || chair.IsPartnerOf(myChair)) {
            if (owner.empty()) {
                // The pair has no card yet: offer the partner's, when he sits.
                if (const User* partner = table.GetPartnerUser()) {
                    offeredPartner = partner->userName;
                    table.SetConventionCardChoice(true);
                }
                // The old card is dropped even when no partner sits there to make an offer.
                playedCard.reset();
                playedRoot.reset();
            } else {
                table.SetConventionCardChoice(false);
                FetchPlayedCard(owner);
            }
        }
    }

    if (owner.empty()) {
        // An empty owner names nobody, so the chair tells which pair has lost its card: a record
        // for North clears both North and South. GetCardOwner then answers with each player
        // himself.
        if (chair.isPlayer()) {
            cardOwners.erase(table.GetPlayerName(chair));
            cardOwners.erase(table.GetPlayerName(chair.Partner()));
        }
    } else {
        // Here the pair is found through the owner, not the chair. If A sits opposite B and owns
        // the card, the map gets A -> A and B -> A, so PlaysOwnCard is true for A and false for B.
        const std::string partner = table.GetPartnerName(owner);
        cardOwners[owner] = owner;
        // An owner who is not seated has no partner: nobody else is mapped
        // (an empty name stands for no player, never for a user).
        if (!partner.empty())
            cardOwners[partner] = owner;
        if (announce) {
            const Chair at = table.FindChairOfPlayer(owner);
            // The announcement names North or East first, whoever owns the card. If South owns it,
            // the text gets North, South and then South as owner. An owner without a chair comes
            // first, with an empty partner name.
            const bool ownerFirst = !at.isPlayer() || at == Chair(Chair::NORTH) || at == Chair(Chair::EAST);
            const std::string& first = ownerFirst ? owner : partner;
            const std::string& second = ownerFirst ? partner : owner;
            if (services)
                services->SystemMessage(AgreementText(first, second, owner));
        }
        if (services)
            services->Print("Created cc mapping: " + partner + " -> " + owner);
    }

    // This comes after the map has changed, because the windows ask it whose card a player plays.
    table.RefreshInfo();
    if (services)
        services->UpdateIdentityCards();
}

void CCPlayController::FetchPlayedCard(const std::string& owner)
{
    std::shared_ptr<ConventionCard> card;
    if (store) {
        // The user plays his selected card; the standard cards and his other
        // cards, all filed under his name, are not it.
        card = owner == UserName() ? store->GetSelectedCard() : store->FindCardByOwner(owner);
    }
    ServerCommand* command = services ? services->GetServerCommand() : nullptr;
    // A local copy serves until something newer arrives, and its id and version tell the server
    // what is already here. With no copy, the previous card is cleared so that it cannot pass for
    // the new owner's.
    if (card) {
        playedCard = card;
        playedRoot = card->ParseContent();
        if (command)
            command->ConventionCardGet(owner, card->id, card->version);
        if (services)
            services->Print("Requesting update of cc of: " + owner);
    } else {
        playedCard.reset();
        playedRoot.reset();
        if (command)
            command->ConventionCardGet(owner, 0, 0);
        if (services)
            services->Print("Requesting cc of: " + owner);
    }
}

// Only sends the partner's name; the map and the played card stay as they are until the server's
// record reaches OnConventionCardPlay. The offer goes away even when there is no partner or no
// command to send it with.
void CCPlayController::AcceptPartnerCard()
{
    if (const User* partner = table.GetPartnerUser()) {
        if (ServerCommand* command = services ? services->GetServerCommand() : nullptr)
            command->ConventionCardPlay(partner->userName);
    }
    table.SetConventionCardChoice(false);
}

std::string CCPlayController::GetCardOwner(const std::string& player) const
{
    const auto it = cardOwners.find(player);
    return it == cardOwners.end() ? player : it->second;
}

// Unlike GetCardOwner, this does not fall back on the player: one with no entry gives false.
bool CCPlayController::PlaysOwnCard(const std::string& player) const
{
    const auto it = cardOwners.find(player);
    return it != cardOwners.end() && it->second == player;
}

std::string CCPlayController::GetPartnerName() const
{
    return table.GetPartnerName(UserName());
}

void CCPlayController::OnUserLeft(const User& user)
{
    // Once the name is cleared, further departures are ignored. The map is left alone here; only
    // server records and Reset change it.
    if (offeredPartner.empty() || user.userName != offeredPartner)
        return;
    table.SetConventionCardChoice(false);
    offeredPartner.clear();
}

void CCPlayController::Reset()
{
    table.SetConventionCardChoice(false);
    offeredPartner.clear();
    cardOwners.clear();
    playedCard.reset();
    playedRoot.reset();
    // The map is already empty at this point, so the identity cards are updated from the cleared
    // state.
    if (services)
        services->UpdateIdentityCards();
}

void CCPlayController::OnConventionCardUpdated(const ConventionCard& card)
{
    if (!store)
        return;
    const std::string me = UserName();
    // An update counts only if it is for the card the user's pair plays. His own cards other than
    // the selected one are passed over here. The next test drops other owners: while the pair
    // plays the partner's card, a change to the user's selected card is ignored too.
    if (card.owner == me && card.id != store->GetSelectedId())
        return;
    if (card.owner != GetCardOwner(me))
        return;
    // The store's shared card is kept instead of the reference, which need not outlive this call.
    playedCard = store->GetCard(card.id);
    if (playedCard)
        playedRoot = playedCard->ParseContent();
}
