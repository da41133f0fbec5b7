#pragma once
// The client's in-memory store of the convention cards the server has sent:
// the standard cards, the logged-in user's own cards and other players' cards
// fetched for viewing or play. Cards are kept by id; the standard cards and
// the user's own cards are also kept by name in the library, the set from
// which the user copies and whose size is limited to 20 cards.
//
// Only records with an id of 1 or more and a name enter the store. Storing a
// known id updates the shared record in place, so every holder sees the new
// values. Windows learn of changes through ConventionCardDefaults::Observer.
//
// The logged-in user's name and the translations come through the model's
// host (modelHost).
#include "model/conventioncard.h"
#include "model/observers.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class ConventionCardDefaults {
public:
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void OnConventionCardUpdated(const ConventionCard& card) = 0;
        virtual void OnConventionCardsChanged(ConventionCardDefaults* store) = 0;
    };

    static constexpr int kLibraryLimit = 20;

    ConventionCardDefaults();
    ConventionCardDefaults(const ConventionCardDefaults&) = delete;
    ConventionCardDefaults& operator=(const ConventionCardDefaults&) = delete;

    std::shared_ptr<ConventionCard> GetCard(int id) const;
    std::shared_ptr<ConventionCard> GetSelectedCard() const;
    std::shared_ptr<ConventionCard> GetCardByName(const std::string& name) const;
    std::shared_ptr<ConventionCard> FindCardByOwner(const std::string& userName) const;
    // True when no library card other than the one of this id has the name
    // (compared without regard to case); id 0 asks whether any has it.
    bool IsNameAvailable(int id, const std::string& name) const;
    bool IsNameAvailable(const ConventionCard& card) const;

    void StoreCard(const ConventionCard& card, bool select);
    void UpdateCard(const ConventionCard& card, bool select);
    void RemoveCard(const ConventionCard& card);
    void NotifyListChanged();
    void Clear();

    // A new card for the user copied from the given one, not yet stored; empty
    // when the library already holds the limit of cards.
    std::shared_ptr<ConventionCard> CreateCopy(const ConventionCard& card) const;
    std::string MakeUniqueName(const ConventionCard& card) const;

    // Registers an observer (not owned) until the subscription ends.
    [[nodiscard]] Subscription Subscribe(Observer* observer) { return observers.Subscribe(observer); }
    std::size_t ObserverCount() const { return observers.Size(); }

    int GetSelectedId() const { return selectedId; }
    void SetSelectedId(int id) { selectedId = id; }
    std::size_t GetLibrarySize() const { return library.size(); }
    const std::map<int, std::shared_ptr<ConventionCard>>& GetCards() const { return cards; }
    const std::map<std::string, std::shared_ptr<ConventionCard>>& GetLibrary() const { return library; }

    // Written directly by the card-list handler and the select command.
    int selectedId = -1;

private:
    static std::string UserName();

    std::map<int, std::shared_ptr<ConventionCard>> cards;
    std::map<std::string, std::shared_ptr<ConventionCard>> library;
    ObserverList<Observer> observers;
};
