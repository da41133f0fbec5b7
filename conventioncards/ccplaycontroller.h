#pragma once
// CCPlayController: which convention card each partnership at the user's
// table plays. The server decides and reports it one record at a time
// (owner of the card, a chair, whether to announce it); the controller keeps
// for every seated player whose card his pair plays, fetches the card the
// user's own pair plays, offers the user his partner's card while his pair
// has none, passes his acceptance on and announces agreements in a status
// line. Hand panels and identity windows ask it whose card a player plays.
//
// The table controller owns one and reaches it for seat changes and for
// leaving the table; what the controller needs of the table goes through
// CCPlayTable, everything else through ConventionCardServices.
//
// The user's own pair always plays the user's selected card: the store's
// other own cards and the standard cards (which the store files under the
// user's name) are never taken for it.
#include "model/chair.h"
#include "model/conventioncarddefaults.h"
#include "protocol/ccplaycontrollerservices.h"
#include "protocol/seatedplayers.h"

#include <map>
#include <memory>
#include <string>

class ClientUser;
class ConventionCardServices;
class User;
struct CCRoot;

// What the card controller needs of the table it belongs to.
class CCPlayTable : public virtual SeatedPlayers {
public:
    virtual ~CCPlayTable() = default;
    virtual const ClientUser* GetTableUser() const = 0;
    // The players in the chairs: SeatedPlayers.
    // The player opposite the named one; empty when he is not seated.
    virtual std::string GetPartnerName(const std::string& name) const = 0;
    // The user seated opposite the logged-in user, or null.
    virtual const User* GetPartnerUser() const = 0;
    virtual Chair FindChairOfPlayer(const std::string& name) const = 0;
    // Shows or hides the offer of the partner's card in the table centre.
    virtual void SetConventionCardChoice(bool shown) = 0;
    virtual void RefreshInfo() = 0;
};

class CCPlayController : public ConventionCardDefaults::Observer, public CCPlayControllerServices {
public:
    // Registers with the services' card store (when there is one).
    CCPlayController(CCPlayTable& table, ConventionCardServices* services);
    CCPlayController(const CCPlayController&) = delete;
    CCPlayController& operator=(const CCPlayController&) = delete;

    // One record of the server's cards-in-play message.
    void OnConventionCardPlay(const std::string& owner, int chair, bool announce) override;
    // The user accepts his partner's card.
    void AcceptPartnerCard();
    // The owner of the card the player's pair plays (the player himself when
    // nothing is known).
    std::string GetCardOwner(const std::string& player) const;
    // True when the player's pair is known to play his own card.
    bool PlaysOwnCard(const std::string& player) const;
    // The player seated opposite the user, or empty.
    std::string GetPartnerName() const;
    // A user left his chair.
    void OnUserLeft(const User& user);
    // The user left the table.
    void Reset();

    void OnConventionCardUpdated(const ConventionCard& card) override;
    void OnConventionCardsChanged(ConventionCardDefaults*) override {}

    std::shared_ptr<ConventionCard> GetPlayedCard() const { return playedCard; }
    std::shared_ptr<CCRoot> GetPlayedRoot() const { return playedRoot; }
    const std::string& GetOfferedPartner() const { return offeredPartner; }
    const std::map<std::string, std::string>& GetCardOwners() const { return cardOwners; }

private:
    std::string UserName() const;
    // Takes the card the user's pair plays, owned by `owner`, and asks the
    // server for it (or for its newest version).
    void FetchPlayedCard(const std::string& owner);

    CCPlayTable& table;
    ConventionCardServices* services = nullptr;
    ConventionCardDefaults* store = nullptr;
    Subscription storeSubscription;
    std::shared_ptr<ConventionCard> playedCard;
    std::shared_ptr<CCRoot> playedRoot;
    std::string offeredPartner;
    std::map<std::string, std::string> cardOwners;
};
