#include "controls/unaskedscope.h"

namespace {
int depth = 0;
int generation = 0;
}

UnaskedScope::UnaskedScope()
{
    if (depth++ == 0)
        ++generation;
}

UnaskedScope::~UnaskedScope()
{
    --depth;
}

bool UnaskedScope::Active()
{
    return depth > 0;
}

int UnaskedScope::Generation()
{
    return generation;
}
