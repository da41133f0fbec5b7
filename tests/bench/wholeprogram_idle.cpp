// The whole program at rest: the real client logged on at the scripted
// server with nothing happening to it, its processor time (what the
// scheduler ran its threads) and its wake-ups (context switches of all its
// threads) over a quiet span, beside a bare wx program that only shows a frame, on the same
// display in the same run. Each scene adds windows to the one before: the
// lobby; the director's console (the server grants the director's right);
// Board Results (F7); the competition results (F8). The figure of a scene is
// the client's processor time as a ratio to the bare frame's. A figure, not
// a test: nothing here asserts a time.
//
// On a display with a window manager (openbox is started on one without;
// MANAGER=i3 says one runs already):
//   bench_wholeprogram_idle [runs] [seconds of each span]
// TOLVENMARK_PROGRAM names another build of the client to measure (the one
// before a change, say).
#include "support/desktop.h"
#include "support/e2esetup.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr int CMD_LOGIN = 9;
constexpr auto SETTLE = 3s;

// Processor time in clock ticks (user and system, of all threads, ended
// ones too) and context switches of the threads there are.
struct Usage {
    long ticks = 0;
    long switches = 0;
};

Usage Read(pid_t pid)
{
    Usage usage;
    const std::string base = "/proc/" + std::to_string(pid);
    {
        std::ifstream in(base + "/stat");
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // utime and stime are the 14th and 15th fields; the command before
        // them (field 2, in parentheses) may hold blanks.
        const std::size_t close = text.rfind(')');
        if (close != std::string::npos) {
            std::istringstream fields(text.substr(close + 1));
            std::string field;
            for (int i = 3; i <= 15 && fields >> field; ++i)
                if (i >= 14)
                    usage.ticks += std::strtol(field.c_str(), nullptr, 10);
        }
    }
    if (DIR* tasks = opendir((base + "/task").c_str())) {
        while (dirent* entry = readdir(tasks)) {
            if (entry->d_name[0] == '.')
                continue;
            std::ifstream status(base + "/task/" + entry->d_name + "/status");
            std::string line;
            while (std::getline(status, line))
                if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                    usage.switches += std::strtol(line.c_str() + line.find(':') + 1, nullptr, 10);
        }
        closedir(tasks);
    }
    return usage;
}

double Tick()
{
    return static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Processor share (percent of one processor) and wake-ups a second over the span.
struct Rest {
    double percent = 0;
    double wakes = 0;
};

Rest Measure(pid_t pid, std::chrono::seconds span)
{
    std::this_thread::sleep_for(SETTLE);
    const Usage before = Read(pid);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(span);
    const Usage after = Read(pid);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {100.0 * (after.ticks - before.ticks) / Tick() / seconds,
            std::max(0.0, (after.switches - before.switches) / seconds)};
}

Rest Bare(std::chrono::seconds span)
{
    ProgramRunner bare(BARE_FRAME_EXE);
    if (!bare.Start({}) || !bare.WaitForLog("bare frame shown", 30s)) {
        std::fprintf(stderr, "the bare frame did not show: %s\n", bare.Log().c_str());
        std::exit(1);
    }
    const Rest rest = Measure(bare.Pid(), span);
    bare.Signal(SIGTERM);
    bare.Wait(10s);
    return rest;
}

const char* const SCENES[] = {"lobby", "+ director's console", "+ Board Results (F7)", "+ competition results (F8)"};
constexpr int SCENE_COUNT = 4;

std::vector<Rest> Tolvenmark(const Desktop& desktop, std::chrono::seconds span)
{
    std::atomic<int> scene{0};
    ScriptedServer server(std::chrono::seconds(120) + SCENE_COUNT * (span + SETTLE + 30s));
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|player|20|0|")
        // A competition (activity 20): F8 is enabled there.
        .Send("43|20|1|Evening pairs|10|12|0|0|0|1|25")
        .SilentUntil([&] { return scene >= 1; }, std::chrono::seconds(120) + span + SETTLE)
        // The director's right: the console shows.
        .Send("52|4|1")
        .SilentUntil([&] { return scene >= SCENE_COUNT; }, SCENE_COUNT * (span + SETTLE + 30s));
    server.Start();

    const char* other = std::getenv("TOLVENMARK_PROGRAM");
    ProgramRunner program(other && *other ? other : TOLVENMARK_EXE);
    WriteTestSettings(program, "");
    if (!program.Start(LogOnArgs("player", server.Port()))) {
        std::fprintf(stderr, "the client did not start\n");
        std::exit(1);
    }
    const auto fail = [&](const char* what) {
        std::fprintf(stderr, "%s: %s\n", what, Describe(server, program).c_str());
        program.Signal(SIGKILL);
        std::exit(1);
    };
    const Desktop::Window main = desktop.WaitFor("Tolvenmark", false, 30s);
    if (!main || !program.WaitForLog("You have successfully logged in to Tolvenmark.", 30s))
        fail("no lobby");
    std::vector<Rest> rests;
    rests.push_back(Measure(program.Pid(), span));
    scene = 1;
    if (!desktop.WaitFor("TD Tools", true, 20s))
        fail("no director's console");
    rests.push_back(Measure(program.Pid(), span));
    if (!desktop.BringToFront(main))
        fail("the main window never came to the front");
    desktop.Key("F7");
    const Desktop::Window results = desktop.WaitFor("Board Results", false, 20s);
    if (!results)
        fail("no Board Results");
    // It takes the keyboard once mapped; then the user turns back.
    if (!desktop.WaitActive(results))
        fail("Board Results never took the keyboard");
    rests.push_back(Measure(program.Pid(), span));
    if (!desktop.BringToFront(main))
        fail("the main window never came to the front");
    desktop.Key("F8");
    if (!desktop.WaitFor("Competition Results", false, 20s))
        fail("no competition results");
    rests.push_back(Measure(program.Pid(), span));
    scene = SCENE_COUNT;
    program.Signal(SIGTERM);
    program.Wait(20s);
    return rests;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    const std::chrono::seconds span(argc > 2 ? std::max(1, std::atoi(argv[2])) : 15);
    Desktop desktop;
    if (!desktop.Available()) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    const char* manager = std::getenv("MANAGER");
    std::string why;
    if (manager && *manager ? !desktop.ManagerRuns() : !desktop.StartWindowManager(15s, &why)) {
        std::fprintf(stderr, "no window manager: %s\n", manager && *manager ? manager : why.c_str());
        return 1;
    }
    if (!desktop.CanType()) {
        std::fprintf(stderr, "the display has no test extension (keys)\n");
        return 1;
    }
    std::vector<double> barePercent, bareWakes;
    std::vector<std::vector<double>> percent(SCENE_COUNT), wakes(SCENE_COUNT);
    // Alternating, so that a change of machine load affects both alike.
    for (int i = 0; i < runs; ++i) {
        const Rest bare = Bare(span);
        barePercent.push_back(bare.percent);
        bareWakes.push_back(bare.wakes);
        const std::vector<Rest> client = Tolvenmark(desktop, span);
        for (int s = 0; s < SCENE_COUNT; ++s) {
            percent[s].push_back(client[s].percent);
            wakes[s].push_back(client[s].wakes);
        }
    }
    // A bare frame that used no tick of the clock over the span is taken to
    // have used one: the ratio is then at least the one shown.
    const double floor = 100.0 / Tick() / static_cast<double>(span.count());
    const double measured = Median(barePercent);
    const double base = std::max(measured, floor);
    std::printf("runs: %d, spans of %lld s after %lld s to settle (medians), desktop: %s\n", runs,
                static_cast<long long>(span.count()), static_cast<long long>(SETTLE.count()),
                manager && *manager ? manager : "openbox");
    std::printf("%-30s  %6s  %9s  %s\n", "", "cpu %", "wakes/s", "cpu ratio to the bare frame");
    std::printf("%-30s  %6.2f  %9.1f\n", "bare frame", measured, Median(bareWakes));
    for (int s = 0; s < SCENE_COUNT; ++s) {
        const double p = Median(percent[s]);
        std::printf("%-30s  %6.2f  %9.1f  %s%.1f\n", SCENES[s], p, Median(wakes[s]), measured < floor ? ">= " : "",
                    p / base);
    }
    return 0;
}
