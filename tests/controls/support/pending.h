#pragma once
// Lets the toolkit deliver what is queued (posted events, idle work, windows
// waiting to be destroyed) for a few rounds, so that a test looks at the
// state after them.
#include "support/eventpump.h"
