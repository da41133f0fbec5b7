#pragma once
// The debug switch for tests: `debug` is what it answers (off unless the test
// turns it on); `printed` holds the debug printer's lines. A fake of a feature host derives from its interface and from
// this class.
#include "protocol/debugswitch.h"

#include <string>
#include <vector>

class FakeDebugSwitch : public virtual DebugSwitch {
public:
    bool IsDebug() const override { return debug; }
    void Print(const std::string& line) override { printed.push_back(line); }

    bool debug = false;
    std::vector<std::string> printed;
};
