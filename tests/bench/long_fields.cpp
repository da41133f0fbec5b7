// Server messages with one huge text field, each against a baseline measured
// in the same run, iteration by iteration, in processor time: the same message with a field of
// the same length that costs nothing special. The ratio (counter "ratio")
// stays about the same as the field doubles, size after size; a cost that
// grows with the square of the field's length makes it double as well.
//
// TableListHostOfDigits: a tournament's table list whose one host is a
// letter and n digits (its sort text is derived from the number that ends
// it), against a host of n letters; n stays within a message's length.
// TableLabelOfMarkers: the label of a table whose host is n/7 markers
// "#LOBBY#", against a host of n/7 "#LOBBX#" (searched the same, none found).
// BadlyEncodedMessages: n messages that are not UTF-8 in one read, against
// n messages of an unknown code.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <string>

#include "../protocol/support/fakes.cpp"
#include "model/activitytype.h"
#include "model/table.h"
#include "protocol/servercommand.h"
#include "protocol/serverrequest.h"

namespace {

// The processor time of this thread: a loaded machine takes the processor
// away now and then, which wall time would count.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<Clock, duration>;
    static time_point now()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(duration(static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec));
    }
};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The processor time of one call.
template <typename Work>
double Timed(Work&& work)
{
    const auto start = Clock::now();
    work();
    return Seconds(Clock::now() - start);
}

// Each iteration runs the baseline, then what is measured (the iteration's
// time), then, untimed, what makes the next iteration start as this one
// did; the counters give the baseline's mean and the ratio of the two.
template <typename Measured, typename Baseline>
void AgainstBaseline(benchmark::State& state, Measured&& measure, Baseline&& baseline,
                     const std::function<void()>& reset = {})
{
    double measured = 0;
    double base = 0;
    for (auto _ : state) {
        base += Timed(baseline);
        const double seconds = Timed(measure);
        state.SetIterationTime(seconds);
        measured += seconds;
        if (reset) reset();
    }
    state.counters["baseline_ms"] = 1000 * base / static_cast<double>(state.iterations());
    state.counters["ratio"] = measured / base;
}

// A table list of one table (number 1) in a tournament, with the host given.
std::string TableList(const std::string& host)
{
    std::string out = "1025\x02" "20\x03" "1\x02" + host + "\x02" "1\x02" "2\x02" "1\x02" "1\x02" "12\x02" "1\x02" "3\x02" "4\x02" "lbl\x02" "0\x02\x02" "0";
    return out + '\x06';
}

struct Receiver {
    FakeCore core;
    FakeFrame frame;
    FakeSettings settings;
    ManualClock clock;
    ServerRequest request{core, frame, settings, clock};
    ServerCommand command{core, frame, settings, clock};
    Receiver()
    {
        core.SetLoggedOn(true);
        core.activity.type = ACTIVITY_TOURNAMENT;
        serverCommand = &command;
    }
    ~Receiver() { serverCommand = nullptr; }
    void Handle(const std::string& message) { request.HandleData(message); }
};

// A field's length doubling from 7,000 characters up to a message's length.
void LongFieldSizes(benchmark::internal::Benchmark* b)
{
    for (int n = 7000; n <= 112000; n *= 2)
        b->Arg(n);
}

void BM_TableListHostOfDigits(benchmark::State& state)
{
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const std::string digits = TableList("t" + std::string(n, '7'));
    const std::string letters = TableList("t" + std::string(n, 'x'));
    Receiver receiver;
    AgainstBaseline(state, [&] { receiver.Handle(digits); }, [&] { receiver.Handle(letters); });
    if (!receiver.core.errors.empty())
        state.SkipWithError(receiver.core.errors.front().c_str());
    const auto table = receiver.core.activity.GetTables()->find(1);
    if (!table || table->sortText.size() != n + 4)  // "t", the digits, "T", "_1"
        state.SkipWithError("the table's sort text is not the host's number");
}
BENCHMARK(BM_TableListHostOfDigits)
    ->Apply(LongFieldSizes)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_TableLabelOfMarkers(benchmark::State& state)
{
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    std::string markers;
    while (markers.size() + 7 <= n)
        markers += "#LOBBY#";
    std::string unknown = markers;  // as long, as many '#', no marker
    for (std::size_t i = 6; i < unknown.size(); i += 7)
        unknown[i - 1] = 'X';
    AgainstBaseline(
        state, [&] { benchmark::DoNotOptimize(TranslateTableLabel(markers)); },
        [&] { benchmark::DoNotOptimize(TranslateTableLabel(unknown)); });
}
BENCHMARK(BM_TableLabelOfMarkers)
    ->Apply(LongFieldSizes)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_BadlyEncodedMessages(benchmark::State& state)
{
    // n messages that are not UTF-8 in one read, against n messages of an
    // unknown code of the same length: each is logged alone, so the ratio
    // stays when n grows four times.
    const int n = static_cast<int>(state.range(0));
    std::string bad;
    std::string unknown;
    for (int i = 0; i < n; ++i) {
        bad += "\xe2%\x03\x02" "53\x02" "47858\x02" "-63590\x02" "14\x02\x06";
        unknown += "99999\x02" "53\x02" "47858\x02" "-63590\x02" "14\x06";
    }
    Receiver receiver;
    AgainstBaseline(
        state, [&] { receiver.Handle(bad); }, [&] { receiver.Handle(unknown); },
        [&] { receiver.core.printed.clear(); });
}
BENCHMARK(BM_BadlyEncodedMessages)->Arg(250)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
