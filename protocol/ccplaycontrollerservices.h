#pragma once
// What the convention-card handlers need of the card controller at the table.
#include <string>

class CCPlayControllerServices {
public:
    virtual ~CCPlayControllerServices() = default;
    // One assignment of a card to a pair at the table.
    virtual void OnConventionCardPlay(const std::string& owner, int chair, bool announce) = 0;
};
