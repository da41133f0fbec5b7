#pragma once
// The current tournament for tests: `tournament` is what the host answers
// (null unless the test sets one). A recording fake of a feature host derives
// from its interface and from this class.
#include "protocol/currenttournament.h"

#include <memory>

class FakeCurrentTournament : public virtual CurrentTournament {
public:
    std::shared_ptr<Tournament> GetCurrentTournament() override { return tournament; }

    std::shared_ptr<Tournament> tournament;
};
