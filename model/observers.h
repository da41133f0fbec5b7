#pragma once
// One way for the model to keep its observers. ObserverList<T> calls its
// observers in registration order; Subscribe returns a Subscription that
// unregisters the observer when it ends, so a window that holds one as a
// member can never be called after it is gone.
//
// Promises while a notification runs:
// - an observer removed (its subscription ended) is not called again, not
//   even later in the same round, since it may already be destroyed;
// - an observer added is called from the next notification on;
// - the list itself may be destroyed by an observer: the round stops there.
// A subscription that outlives its list does nothing when it ends.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace observers_detail {

// The shared part of a list: its entries in registration order. A removed
// entry is cleared while a round runs and erased once no round runs.
struct ListCore {
    struct Entry {
        std::uint64_t id;
        void* observer;
    };

    std::vector<Entry> entries;
    std::uint64_t nextId = 1;
    int rounds = 0;  // notifications running (they may nest)
    bool ended = false;

    void Remove(std::uint64_t id)
    {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].id != id)
                continue;
            if (rounds > 0)
                entries[i].observer = nullptr;
            else
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }

    void Compact()
    {
        std::vector<Entry> kept;
        kept.reserve(entries.size());
        for (const Entry& entry : entries)
            if (entry.observer)
                kept.push_back(entry);
        entries.swap(kept);
    }
};

}  // namespace observers_detail

// Keeps one observer registered for as long as it lives. Move-only; an empty
// (default-made or moved-from) subscription registers nothing.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<observers_detail::ListCore> core, std::uint64_t id) : core_(std::move(core)), id_(id) {}
    ~Subscription() { Reset(); }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : core_(std::move(other.core_)), id_(other.id_) { other.id_ = 0; }
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            Reset();
            core_ = std::move(other.core_);
            id_ = other.id_;
            other.id_ = 0;
        }
        return *this;
    }

    // Unregisters now; harmless when already empty or when the list is gone.
    void Reset()
    {
        if (id_ != 0) {
            if (auto core = core_.lock())
                core->Remove(id_);
        }
        core_.reset();
        id_ = 0;
    }

    // True while it registers an observer with a list that still lives.
    bool Active() const { return id_ != 0 && !core_.expired(); }

private:
    std::weak_ptr<observers_detail::ListCore> core_;
    std::uint64_t id_ = 0;
};

template <typename T>
class ObserverList {
public:
    ObserverList() : core_(std::make_shared<observers_detail::ListCore>()) {}
    ~ObserverList() { core_->ended = true; }
    // Observers subscribe to one list: a copied record starts with none, and
    // assigning a record keeps the observers of the one assigned to.
    ObserverList(const ObserverList&) : ObserverList() {}
    ObserverList& operator=(const ObserverList&) { return *this; }

    // Registers an observer (not owned) until the returned subscription ends.
    // The same observer subscribed twice is called twice.
    [[nodiscard]] Subscription Subscribe(T* observer)
    {
        if (!observer)
            return Subscription();
        const std::uint64_t id = core_->nextId++;
        core_->entries.push_back({id, observer});
        return Subscription(core_, id);
    }

    // Calls notify(T&) for every observer registered when the round starts,
    // in registration order, skipping those removed meanwhile.
    template <typename F>
    void Notify(F&& notify) const
    {
        const std::shared_ptr<observers_detail::ListCore> core = core_;  // the list may end during the round
        const std::size_t count = core->entries.size();
        ++core->rounds;
        struct RoundEnd {
            observers_detail::ListCore& core;
            ~RoundEnd()
            {
                if (--core.rounds == 0)
                    core.Compact();
            }
        } roundEnd{*core};
        for (std::size_t i = 0; i < count && !core->ended; ++i) {
            void* observer = core->entries[i].observer;
            if (observer)
                notify(*static_cast<T*>(observer));
        }
    }

    // The observers now registered, in order.
    std::vector<T*> Observers() const
    {
        std::vector<T*> result;
        for (const auto& entry : core_->entries)
            if (entry.observer)
                result.push_back(static_cast<T*>(entry.observer));
        return result;
    }

    std::size_t Size() const { return Observers().size(); }
    bool Empty() const { return Size() == 0; }

private:
    std::shared_ptr<observers_detail::ListCore> core_;
};
