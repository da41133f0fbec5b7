#pragma once
// The participants of one tournament by participant id, with observers that
// are told of every change (the participant list rebuilds its rows). The map
// does not own its observers; each holds the subscription that registers it.
// Every participant is stored under its own id.
#include <map>
#include <memory>
#include <vector>

#include "model/collection.h"

template <typename T>
class ObservedMap {
public:
    using Container = std::map<int, std::shared_ptr<T>>;
    using Observer = MapObserver<T>;

    std::shared_ptr<T> Find(int id) const
    {
        const auto it = items_.find(id);
        return it == items_.end() ? nullptr : it->second;
    }

    // Stores a new shared copy under the id, releasing any record there.
    void Put(int id, const T& item)
    {
        items_[id] = std::make_shared<T>(item);
        Notify();
    }

    // Overwrites the stored record in place (every holder sees the new
    // values); empty, with nobody told, when the id is absent.
    std::shared_ptr<T> Update(int id, const T& item)
    {
        const auto it = items_.find(id);
        if (it == items_.end())
            return nullptr;
        *it->second = item;
        Notify();
        return it->second;
    }

    // Exchanges the whole content with the given map: the old records leave
    // with the caller's map.
    void Replace(Container& other)
    {
        items_.swap(other);
        Notify();
    }

    // Registers an observer (not owned) until the subscription ends.
    [[nodiscard]] Subscription Subscribe(Observer* observer) { return observers_.Subscribe(observer); }
    std::size_t ObserverCount() const { return observers_.Size(); }

    const Container& Items() const { return items_; }
    std::size_t Size() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    typename Container::const_iterator begin() const { return items_.begin(); }
    typename Container::const_iterator end() const { return items_.end(); }

private:
    void Notify()
    {
        observers_.Notify([this](Observer& observer) { observer.OnMapChanged(&items_); });
    }

    Container items_;
    ObserverList<Observer> observers_;
};
