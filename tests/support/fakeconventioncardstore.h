#pragma once
// The card store for tests: `cards` is what the host answers (null unless the
// test points it at a store). A fake of a feature host derives from its
// interface and from this class.
#include "protocol/conventioncardstore.h"

class FakeConventionCardStore : public virtual ConventionCardStore {
public:
    ConventionCardDefaults* GetConventionCards() override { return cards; }

    ConventionCardDefaults* cards = nullptr;
};
