#pragma once
// What the user, chat and identity handlers need of the chat handler and the
// identity controller of the main window. Tests use recording fakes.
#include <memory>
#include <string>

class Identity;

class ChatHandlerServices {
public:
    virtual ~ChatHandlerServices() = default;
    // Channel: 0 private, 1 table, 2 spectators, 3 left-hand opponent,
    // 4 right-hand opponent, 5 explanation, 6 lobby, 7 director, 8 all,
    // 9 server, 10 broadcast to spectators. Role bits: 1 teacher,
    // 2 director, 4 commentator, 8 tournament.
    virtual void OnChat(const std::string& text, const std::string& sender, const std::string& receiver,
                        const std::string& table, int channel, int role) = 0;
    // Reason 1-6: why a chat line was not delivered.
    virtual void NotDelivered(int reason, const std::string& receiver) = 0;
};

class IdentityControllerServices {
public:
    virtual ~IdentityControllerServices() = default;
    virtual void OnIdentity(std::shared_ptr<Identity> identity) = 0;
};
