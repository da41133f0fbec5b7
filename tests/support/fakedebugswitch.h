#pragma once
// The debug switch for tests: `debug` is what it answers (off unless the test
// turns it on). A fake of a feature host derives from its interface and from
// this class.
#include "protocol/debugswitch.h"

class FakeDebugSwitch : public virtual DebugSwitch {
public:
    bool IsDebug() const override { return debug; }

    bool debug = false;
};
