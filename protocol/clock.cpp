/*
 * Serves monotonic milliseconds, unaffected by wall-clock changes, from one shared object.
 */
#include "protocol/clock.h"

#include <chrono>

namespace {

class SteadyClockImpl : public Clock {
public:
    std::int64_t NowMs() const override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

} // namespace

Clock& SteadyClock()
{
    // Built on first call, so other static initialisers can use it.
    static SteadyClockImpl clock;
    return clock;
}
