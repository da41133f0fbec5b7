#pragma once
// The value every reply callback receives: whether the server accepted the
// command (or, for a reply that carries data, what its handler says) and a
// shared payload: the abort text, the record a reply handler built, or
// nothing for a plain acknowledgement.
//
// The payload keeps its type. A callback asks for the type it expects from
// its command (As<Contact>(), Text()); a payload of another type (the abort
// text handed to a user search, a contact handed to a user-name check) is
// answered with nothing and a log line, never taken for the asked type.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "model/modelhost.h"

struct Async {
public:
    bool success = false;

    Async() = default;
    Async(bool ok) : success(ok) {}
    Async(bool ok, std::nullptr_t) : success(ok) {}
    // A payload of a named type; an untyped (void) pointer is refused.
    template <typename T>
    Async(bool ok, std::shared_ptr<T> data) : success(ok), type_(typeid(T))
    {
        static_assert(!std::is_void<T>::value, "a reply payload names its type");
        payload_ = std::move(data);
    }

    // The payload as the type the caller expects; null when there is none
    // or when it holds another type (logged).
    template <typename T>
    std::shared_ptr<T> As() const
    {
        if (!payload_)
            return nullptr;
        if (type_ != std::type_index(typeid(T))) {
            ModelDebug("Async::As()", "a reply payload of type " + std::string(type_.name()) +
                                          " was asked for as " + typeid(T).name() + "; dropped");
            return nullptr;
        }
        return std::static_pointer_cast<T>(payload_);
    }
    // The text of an abort (or of a text reply); empty without one or when
    // the payload is not a text.
    std::string Text() const
    {
        const std::shared_ptr<std::string> text = As<std::string>();
        return text ? *text : std::string();
    }
    bool HasPayload() const { return payload_ != nullptr; }
    // Whether the payload is of that type (false without one).
    template <typename T>
    bool Holds() const
    {
        return payload_ && type_ == std::type_index(typeid(T));
    }

private:
    std::shared_ptr<void> payload_;
    std::type_index type_ = typeid(void);
};

using ReplyCallback = std::function<void(const Async&)>;
