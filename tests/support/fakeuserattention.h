#pragma once
// The user's attention for tests: each request is recorded as "attention" or
// "attention with sound", in `requests` or in the list `log` points at (a
// fake's list of all its calls, so that the order among them shows). A fake
// of a feature host derives from its interface and from this class.
#include "protocol/userattention.h"

#include <string>
#include <vector>

class FakeUserAttention : public virtual UserAttention {
public:
    void Attention(bool withSound) override { log->push_back(withSound ? "attention with sound" : "attention"); }

    std::vector<std::string> requests;
    std::vector<std::string>* log = &requests;
};
