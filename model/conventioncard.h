#pragma once
// One convention card as the server knows it: owner, name, whether it is a
// standard card (a server template), its server id (0 until stored on the
// server), the version of its content and the content itself (the card's
// JSON document, empty until fetched). A plain value; the store shares its
// records through shared pointers.
#include <memory>
#include <string>

struct CCRoot;

class ConventionCard {
public:
    ConventionCard() = default;
    explicit ConventionCard(int cardId) : id(cardId) {}

    // The parsed content, or empty when the content is not a valid document.
    // An empty content gives a valid, empty root.
    std::shared_ptr<CCRoot> ParseContent() const;

    std::string owner;
    std::string name;
    bool standard = false;
    int id = 0;
    int version = 0;
    std::string content;
};
