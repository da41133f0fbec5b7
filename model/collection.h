#pragma once
// A keyed store of server records that several parts of the program hold at
// the same time: records are kept by their int id through std::shared_ptr, so
// a window may keep a record alive while server messages replace or drop it
// here. Observers learn of changes from the holder of the collection, which
// calls CollectionObserver::OnCollectionChanged after it changed the records.
//
// A record type T is default-constructible and has an int member `id` and a
// std::string member `name`; a type whose key and name members are called
// differently specialises CollectionKey<T> (as Table does: number and host).
#include <cstdlib>
#include <iterator>
#include <vector>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "model/modelhost.h"
#include "model/observers.h"

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

// How a collection reaches the key and the name of a record.
template <typename T>
struct CollectionKey {
    static int& Id(T& record) { return record.id; }
    static const std::string& Name(const T& record) { return record.name; }
};

// The readable name of a record type for log lines ("class Table").
template <typename T>
std::string CollectionTypeName()
{
    const char* raw = typeid(T).name();
    std::string name = raw;
#if defined(__GNUG__)
    int status = 0;
    char* demangled = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    if (status == 0 && demangled)
        name = demangled;
    std::free(demangled);
#endif
    return "class " + name;
}

template <typename T>
class Collection;

template <typename T>
class CollectionObserver {
public:
    virtual ~CollectionObserver() = default;
    virtual void OnCollectionChanged(Collection<T>* collection) {}
};

// For a keyed container of records that is replaced as a whole (the
// participants of a tournament).
template <typename T>
class MapObserver {
public:
    using Container = std::map<int, std::shared_ptr<T>>;
    virtual ~MapObserver() = default;
    virtual void OnMapChanged(Container* container) {}
};

template <typename T>
class Collection {
public:
    using Records = std::map<int, std::shared_ptr<T>>;
    using Observer = CollectionObserver<T>;

    // The record of that id, made (with its id set) and stored when absent.
    std::shared_ptr<T> getOrCreate(int id)
    {
        auto it = records_.find(id);
        if (it != records_.end())
            return it->second;
        return store(id);
    }

    // A new record of that id; an empty pointer when the id is present.
    std::shared_ptr<T> create(int id)
    {
        if (records_.count(id))
            return nullptr;
        return store(id);
    }

    std::shared_ptr<T> find(int id) const
    {
        auto it = records_.find(id);
        return it == records_.end() ? nullptr : it->second;
    }

    // The record with that name (exact comparison). A name once found stays
    // bound to its id: while that record exists it is the answer, and when
    // it has gone the answer is empty. Otherwise the lowest id wins.
    std::shared_ptr<T> findByName(const std::string& name)
    {
        auto known = names_.find(name);
        if (known != names_.end())
            return find(known->second);
        for (auto& [id, record] : records_) {
            if (record && CollectionKey<T>::Name(*record) == name) {
                names_[name] = id;
                return record;
            }
        }
        return nullptr;
    }

    // Removes one record from the records and the name index (a name bound
    // to it is free again, for a later record of that name); true when it
    // was present.
    bool remove(int id)
    {
        for (auto it = names_.begin(); it != names_.end();)
            it = it->second == id ? names_.erase(it) : std::next(it);
        return records_.erase(id) > 0;
    }

    // Forgets every record and the name index; observers stay registered,
    // and records held elsewhere stay alive with their holders.
    void reset()
    {
        std::string type = CollectionTypeName<T>();
        ModelDebug("Collection<" + type + ">::reset",
                   "Collection<" + type + ">::Reset() deleting " + std::to_string(records_.size()) + " records.");
        records_.clear();
        names_.clear();
    }

    // Registers an observer (not owned) until the subscription ends.
    [[nodiscard]] Subscription Subscribe(Observer* observer) { return observers_.Subscribe(observer); }

    // Tells every observer, in registration order, that the records changed.
    void notifyChanged()
    {
        observers_.Notify([this](Observer& observer) { observer.OnCollectionChanged(this); });
    }

    const Records& records() const { return records_; }
    Records& records() { return records_; }
    size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    typename Records::const_iterator begin() const { return records_.begin(); }
    typename Records::const_iterator end() const { return records_.end(); }
    std::vector<Observer*> observers() const { return observers_.Observers(); }

private:
    std::shared_ptr<T> store(int id)
    {
        auto record = std::make_shared<T>();
        CollectionKey<T>::Id(*record) = id;
        records_[id] = record;
        return record;
    }

    Records records_;
    std::map<std::string, int> names_;
    ObserverList<Observer> observers_;
};
