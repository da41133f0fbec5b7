// Throughput of the receiver: parse and dispatch of a recorded stream of
// typical server messages (acknowledgements, chat, user movements, table and
// activity updates, timers, some with the count that may follow a message),
// read in socket-sized chunks, against a plain memchr scan for the message
// ends of the same bytes.
//
// The handlers reach a frame and a chat handler that only count the calls:
// what the windows do with a message is not the receiver's work, and the
// recording fakes of the unit tests would mostly measure their own string
// building.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "../protocol/support/fakes.cpp"
#include "protocol/commanddata.h"
#include "protocol/servercommand.h"
#include "protocol/serverrequest.h"

namespace {

// Field separators written as '|'; the message and count ends are written
// out, so that a '#' in a field (the lobby's "#LOBBY#") stays text.
std::string Fields(const char* readable)
{
    std::string out(readable);
    for (char& c : out)
        if (c == '|')
            c = CommandData::FIELD_END;
    return out;
}

std::string RecordedStream(int& frames)
{
    const char* const typical[] = {
        "0|17\x06",
        "2|ann|12|bob|nice play partner, thanks|1|0\x06",
        "22|carla|#LOBBY#|bob|-1|4|0|0\x06",
        "1015|12|bob|Friendly game|1|2|1|1|12|1|0|0|0|0|1|0|0|0\x06" "123\x07",
        "1048|7|120|34|5\x06",
        "45|2|540\x06",
        "2|dave||lobby|anyone for a quick game? \xE2\x99\xA0\xE2\x99\xA5|6|0\x06",
        "1000|1\x06" "9\x07",
        "22|erik|bob|#LOBBY#|-1|5|0|1\x06",
        "0|18\x06",
    };
    std::string stream;
    frames = 0;
    while (stream.size() < 1 << 20) {
        for (const char* f : typical) {
            stream += Fields(f);
            ++frames;
        }
    }
    return stream;
}

const std::string& Stream(int* frameCount = nullptr)
{
    static int frames = 0;
    static const std::string stream = RecordedStream(frames);
    if (frameCount)
        *frameCount = frames;
    return stream;
}

// The frame's services a message reaches, counted only.
class CountingChat : public ChatHandlerServices {
public:
    long calls = 0;
    void OnChat(const std::string&, const std::string&, const std::string&, const std::string&, int, int) override
    {
        ++calls;
    }
    void NotDelivered(int, const std::string&) override { ++calls; }
};

class CountingFrame : public FakeFrame {
public:
    long counted = 0;
    CountingChat chat;
    void SetActivityTimer(int, int) override { ++counted; }
    void JoinedTable() override { ++counted; }
    void SitUser(const std::string&, int, int) override { ++counted; }
    void RemoveUser(const std::string&) override { ++counted; }
    void UserMoved() override { ++counted; }
    void UpdateUserList() override { ++counted; }
    void ChangeState(int) override { ++counted; }
    void UpdateChatTargets() override { ++counted; }
    void DisplayMessage(const std::string&, int) override { ++counted; }
    ChatHandlerServices* GetChatHandler() override { return &chat; }
};

// Hands out the stream in chunks the size of a socket read.
class StreamSocket : public Transport {
public:
    StreamSocket(const std::string& s, std::size_t chunk) : data_(s), chunk_(chunk) {}
    std::size_t Read(char* buffer, std::size_t size) override
    {
        const std::size_t n = std::min({size, chunk_, data_.size() - pos_});
        std::memcpy(buffer, data_.data() + pos_, n);
        pos_ += n;
        return n;
    }
    bool Done() const { return pos_ >= data_.size(); }

private:
    const std::string& data_;
    std::size_t chunk_;
    std::size_t pos_ = 0;
};

void BM_ParseAndDispatch(benchmark::State& state)
{
    int frames = 0;
    const std::string& stream = Stream(&frames);
    FakeCore core;
    CountingFrame frame;
    FakeSettings settings;
    ManualClock clock;
    core.SetLoggedOn(true);
    ServerRequest request(core, frame, settings, clock);
    ServerCommand command(core, frame, settings, clock);
    serverCommand = &command;
    std::size_t errors = 0;
    std::string firstError;
    for (auto _ : state) {
        StreamSocket socket(stream, static_cast<std::size_t>(state.range(0)));
        while (!socket.Done())
            request.HandleSocketInput(&socket);
        request.HandleSocketInput(nullptr);
        // Calls that reach the recording part of the fake (none for this
        // stream) and the log lines are dropped, so that they cannot pile up.
        frame.calls.clear();
        frame.messages.clear();
        core.printed.clear();
        errors = core.errors.size();
        if (!core.errors.empty())
            firstError = core.errors.front();
        core.errors.clear();
    }
    // The recorded frames are all well-formed: a handler that reports one
    // means the recording no longer matches the protocol.
    state.counters["errors"] = static_cast<double>(errors);
    state.counters["calls"] = benchmark::Counter(static_cast<double>(frame.counted + frame.chat.calls),
                                                 benchmark::Counter::kAvgIterations);
    if (!firstError.empty())
        state.SetLabel(firstError.substr(0, 120));
    serverCommand = nullptr;
    state.SetItemsProcessed(state.iterations() * frames);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream.size()));
}
BENCHMARK(BM_ParseAndDispatch)->Arg(4096)->Arg(16384)->Unit(benchmark::kMillisecond);

void BM_ParseAndReadFields(benchmark::State& state)
{
    int frames = 0;
    const std::string& stream = Stream(&frames);
    CommandData data;
    for (auto _ : state) {
        const char* p = stream.data();
        std::size_t left = stream.size();
        while (left > 0) {
            const std::size_t used = data.Parse(p, left);
            if (used == 0)
                break;
            while (data.HasMoreInRecord())
                benchmark::DoNotOptimize(data.GetString());
            p += used;
            left -= used;
        }
    }
    state.SetItemsProcessed(state.iterations() * frames);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream.size()));
}
BENCHMARK(BM_ParseAndReadFields)->Unit(benchmark::kMillisecond);

void BM_MemchrScan(benchmark::State& state)
{
    int frames = 0;
    const std::string& stream = Stream(&frames);
    for (auto _ : state) {
        const char* p = stream.data();
        const char* end = p + stream.size();
        int found = 0;
        while (p < end) {
            const void* hit = std::memchr(p, '\x06', static_cast<std::size_t>(end - p));
            if (!hit)
                break;
            ++found;
            p = static_cast<const char*>(hit) + 1;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * frames);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream.size()));
}
BENCHMARK(BM_MemchrScan)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
