#include "controls/unaskedscope.h"

namespace {
int depth = 0;
}

UnaskedScope::UnaskedScope()
{
    ++depth;
}

UnaskedScope::~UnaskedScope()
{
    --depth;
}

bool UnaskedScope::Active()
{
    return depth > 0;
}
