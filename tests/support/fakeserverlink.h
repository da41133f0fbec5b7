#pragma once
// The server link for tests: hands out the sender the test gives it (null:
// no sender). A recording fake of a feature host derives from its interface
// and from this class.
#include "protocol/serverlink.h"

class FakeServerLink : public virtual ServerLink {
public:
    ServerCommand* GetServerCommand() override { return command; }

    ServerCommand* command = nullptr;
};
