/*
 * Holds the cards in two maps that share the same records: one by id for every card, one by name
 * for the standard and own cards. StoreCard fills both silently, while UpdateCard also tells the
 * observers. CreateCopy builds a new card under a free name but leaves storing it to the caller.
 */
#include "model/conventioncarddefaults.h"

#include "model/clientuser.h"
#include "model/modelhost.h"
#include "model/tournamenttext.h"

#include <algorithm>

ConventionCardDefaults::ConventionCardDefaults() = default;

std::string ConventionCardDefaults::UserName()
{
    const ClientUser* user = ModelClientUser();
    return user ? user->userName : std::string();
}

std::shared_ptr<ConventionCard> ConventionCardDefaults::GetCard(int id) const
{
    const auto it = cards.find(id);
    return it == cards.end() ? nullptr : it->second;
}

std::shared_ptr<ConventionCard> ConventionCardDefaults::GetSelectedCard() const
{
    return GetCard(selectedId);
}

std::shared_ptr<ConventionCard> ConventionCardDefaults::GetCardByName(const std::string& name) const
{
    const auto it = library.find(name);
    return it == library.end() ? nullptr : it->second;
}

// When an owner has several cards, the one with the lowest id is returned.
std::shared_ptr<ConventionCard> ConventionCardDefaults::FindCardByOwner(const std::string& userName) const
{
    for (const auto& entry : cards)
        if (entry.second->owner == userName)
            return entry.second;
    return nullptr;
}

// The library is keyed by exact spelling, so a comparison that ignores case has to walk all its
// entries instead of using find.
bool ConventionCardDefaults::IsNameAvailable(int id, const std::string& name) const
{
    const std::string wanted = orgtext::Fold(name);
    for (const auto& entry : library)
        if (orgtext::Fold(entry.first) == wanted)
            return entry.second->id == id;
    return true;
}

bool ConventionCardDefaults::IsNameAvailable(const ConventionCard& card) const
{
    return IsNameAvailable(card.id, card.name);
}

void ConventionCardDefaults::StoreCard(const ConventionCard& card, bool select)
{
    if (card.id <= 0 || card.name.empty())
        return;
    // Overwriting the record, rather than replacing the pointer, keeps both maps and outside
    // holders on the same object.
    std::shared_ptr<ConventionCard> stored = GetCard(card.id);
    if (stored)
        *stored = card;
    else
        stored = cards[card.id] = std::make_shared<ConventionCard>(card);
    if (stored->standard || stored->owner == UserName())
        library[stored->name] = stored;
    if (select)
        selectedId = card.id;
}

void ConventionCardDefaults::UpdateCard(const ConventionCard& card, bool select)
{
    // StoreCard makes the same check, but without this one observers would be told of a card that
    // was refused.
    if (card.id <= 0 || card.name.empty())
        return;
    StoreCard(card, select);
    observers.Notify([&](Observer& observer) { observer.OnConventionCardUpdated(card); });
}

// Observers are told even when the id was unknown. The selected id is not touched, so
// GetSelectedCard returns empty after the selected card goes.
void ConventionCardDefaults::RemoveCard(const ConventionCard& card)
{
    cards.erase(card.id);
    if (card.standard || card.owner == UserName()) {
        // Only the entry of this very card goes: another card may hold the
        // name when the given record is out of date.
        const auto it = library.find(card.name);
        if (it != library.end() && it->second->id == card.id)
            library.erase(it);
    }
    NotifyListChanged();
}

void ConventionCardDefaults::NotifyListChanged()
{
    observers.Notify([this](Observer& observer) { observer.OnConventionCardsChanged(this); });
}

// Tells no observer; NotifyListChanged is a separate call.
void ConventionCardDefaults::Clear()
{
    selectedId = -1;
    cards.clear();
    library.clear();
}

std::shared_ptr<ConventionCard> ConventionCardDefaults::CreateCopy(const ConventionCard& card) const
{
    if (library.size() >= static_cast<std::size_t>(kLibraryLimit))
        return nullptr;
    auto copy = std::make_shared<ConventionCard>(card);
    copy->owner = UserName();
    copy->standard = false;
    // With id 0 the copy is not yet known to the server, and StoreCard ignores it until it has a
    // real id.
    copy->id = 0;
    copy->version = 0;
    copy->name = MakeUniqueName(card);
    return copy;
}

std::string ConventionCardDefaults::MakeUniqueName(const ConventionCard& card) const
{
    const std::string prefix = ModelTranslate("STR_COPY_OF");
    // A copy of a copy does not get the prefix a second time.
    std::string base = card.name.compare(0, prefix.size(), prefix) == 0 ? card.name : prefix + " " + card.name;
    if (orgtext::Length(base) > 40)
        base = orgtext::Left(base, 41);
    std::string candidate = base;
    // Stored cards have ids of 1 or more, so asking with id 0 makes any holder of the name count.
    // The plain name is tried first, then "(1)", "(2)" and so on.
    for (int n = 1; !IsNameAvailable(0, candidate); ++n)
        candidate = base + " (" + std::to_string(n) + ")";
    return candidate;
}

