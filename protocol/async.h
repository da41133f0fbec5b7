#pragma once
// The value every reply callback receives: whether the server accepted the
// command (or, for a reply that carries data, what its handler says) and a
// shared payload: the abort text, the record a reply handler built, or
// nothing for a plain acknowledgement. The callback knows which type to
// expect from the command it was registered with.
#include <functional>
#include <memory>
#include <string>

struct Async {
    bool success = false;
    std::shared_ptr<void> payload;

    Async() = default;
    Async(bool ok, std::shared_ptr<void> data = nullptr) : success(ok), payload(std::move(data)) {}

    // The payload as the type the caller expects; null when there is none.
    template <typename T>
    std::shared_ptr<T> As() const { return std::static_pointer_cast<T>(payload); }
    // The payload of an abort (or any text reply); empty without one.
    std::string Text() const { return payload ? *std::static_pointer_cast<std::string>(payload) : std::string(); }
};

using ReplyCallback = std::function<void(const Async&)>;
