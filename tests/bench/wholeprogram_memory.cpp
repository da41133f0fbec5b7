// Memory of the whole program: the real client logged on at the scripted
// server, with a lobby of 5,000 tables and then a table in play, against a
// bare wx program that only shows a frame, both on the same display in the
// same run. Resident set sizes (VmRSS) and proportional set sizes (Pss, which
// share the common libraries fairly) are read from /proc; the figure is the
// client's size as a ratio to the bare program's.
//
// Usage (on a display): bench_wholeprogram_memory [runs]
#include "support/e2esetup.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using Frame = ScriptedServer::ClientFrame;

namespace {

constexpr int CMD_LOGIN = 9;
constexpr int CLI_VIEW_TABLES = 2025;
constexpr int CLI_ACTIVITY_LIST = 2042;
// Counts the lobby's own row too: Tables() writes that one by hand and numbers the others 2 to
// 5000.
constexpr int TABLES = 5000;

// Both sizes are in KiB, the unit that /proc prints as kB. A zero means that the value could not
// be read.
struct Size {
    long rssKb = 0;
    long pssKb = 0;
};

// Returns the number after the first line that starts with name. strtol skips the blanks before
// the number and stops at the unit, so "VmRSS:   5120 kB" gives 5120. A file that cannot be
// opened, as when the process has ended, or one without such a line gives 0.
long Field(const std::string& path, const std::string& name)
{
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, name.size(), name) == 0)
            return std::strtol(line.c_str() + name.size(), nullptr, 10);
    return 0;
}

Size Measure(pid_t pid)
{
    const std::string base = "/proc/" + std::to_string(pid);
    // The colon belongs to the name: without it "Pss" would also match longer names such as
    // "Pss_Anon:".
    return {Field(base + "/status", "VmRSS:"), Field(base + "/smaps_rollup", "Pss:")};
}

// The fields vary with the number so that the rows differ: row 30 has host30, 30 % 4 + 1 = 3 and
// "board 3" (30 % 27).
std::string Row(int number)
{
    const std::string host = "host" + std::to_string(number);
    return std::to_string(number) + "|" + host + "|1|2|1|1|12|1|" + std::to_string(number % 4 + 1) +
           "|4|board " + std::to_string(number % 27) + "|0||0|0";
}

std::string Tables()
{
    std::string frame = "1025|20~" + std::string("1|^LOBBY^|0|0|1|0|0|1|9|9||0||0|0");
    for (int i = 2; i <= TABLES; ++i)
        frame += "~" + Row(i);
    return WithHashes(frame);
}

Size Bare()
{
    ProgramRunner bare(BARE_FRAME_EXE);
    if (!bare.Start({}) || !bare.WaitForLog("bare frame shown", 30s)) {
        std::fprintf(stderr, "the bare frame did not show: %s\n", bare.Log().c_str());
        std::exit(1);
    }
    // The log line comes as soon as the frame is shown; the pause lets start-up work finish before
    // the size is read.
    std::this_thread::sleep_for(1s);
    const Size size = Measure(bare.Pid());
    bare.Signal(SIGTERM);
    bare.Wait(10s);
    return size;
}

struct Client {
    Size lobby;
    Size table;
};

// The server's script and this function take turns through three flags. The script sets lobbyShown
// and holds back the table until measured is set here; after the table's frames it sets
// tableShown. Both sizes come from one process, so the second includes what the lobby already
// took.
Client Tolvenmark()
{
    // One character for each of the 52 cards, from 'B' (i = 1) to 'u' (i = 52).
    std::string deal;
    for (int i = 1; i <= 52; ++i)
        deal += static_cast<char>('A' + i);
    // The script's steps hold references to these flags, so they are declared before the server
    // and outlive it.
    std::atomic<bool> lobbyShown{false};
    std::atomic<bool> tableShown{false};
    std::atomic<bool> measured{false};
    ScriptedServer server(120s);
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|player|20|0|")
        .Send("43|20|1|Evening pairs|10|12|0|0|0|1|25")
        .Expect(CLI_ACTIVITY_LIST)
        .Send("1046|header~20|1|Evening pairs|0|0")
        .Expect(CLI_VIEW_TABLES)
        .SendRaw(Tables())
        .Silent(3s)
        .Do([&](ScriptedServer&) { lobbyShown = true; })
        .Do([&](ScriptedServer&) {
            // Waits at most 600 x 100 ms = 60 s, then the script goes on even without the flag.
            for (int i = 0; i < 600 && !measured; ++i)
                std::this_thread::sleep_for(100ms);
        })
        .Send("1002|1|1")
        .Send("22|north||player|0|6|0|1")
        .Send("22|east||player|1|6|0|1")
        .Send("22|west||player|3|6|0|1")
        .Send("22|player||player|2|6|0|0")
        .Send("10|2|70|1|7|" + deal + "|2|1")
        .Send("1||0|2|151")
        .Send("1||0|3|811")
        .Send("1||0|0|811")
        .Send("1||0|1|811")
        .Send("11||3|40")
        .Silent(3s)
        .Do([&](ScriptedServer&) { tableShown = true; })
        .Silent(30s);
    server.Start();

    ProgramRunner program(TOLVENMARK_EXE);
    WriteTestSettings(program, "[Preferences]\nAutoShowTables=1\n");
    if (!program.Start(LogOnArgs("player", server.Port()))) {
        std::fprintf(stderr, "the client did not start\n");
        std::exit(1);
    }
    Client sizes;
    if (!WaitFlag(lobbyShown, 60s)) {
        std::fprintf(stderr, "no lobby: %s\n", Describe(server, program).c_str());
        std::exit(1);
    }
    sizes.lobby = Measure(program.Pid());
    // Set only after the lobby has been read; earlier, the table's frames could count towards the
    // lobby's size.
    measured = true;
    if (!WaitFlag(tableShown, 60s)) {
        std::fprintf(stderr, "no table: %s\n", Describe(server, program).c_str());
        std::exit(1);
    }
    sizes.table = Measure(program.Pid());
    program.Signal(SIGKILL);
    program.Wait(10s);
    return sizes;
}

// Sorts its own copy, so the caller's order stays. The list must not be empty; of an even count it
// takes the upper middle value, as index 2 of 4.
long Median(std::vector<long> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    // Text that is no number gives 0 from atoi and so one run; at least one run keeps the lists
    // for Median from being empty.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::vector<long> bareRss, barePss, lobbyRss, lobbyPss, tableRss, tablePss;
    // Alternating, so that a change of machine load affects both alike.
    for (int i = 0; i < runs; ++i) {
        const Size bare = Bare();
        const Client client = Tolvenmark();
        bareRss.push_back(bare.rssKb);
        barePss.push_back(bare.pssKb);
        lobbyRss.push_back(client.lobby.rssKb);
        lobbyPss.push_back(client.lobby.pssKb);
        tableRss.push_back(client.table.rssKb);
        tablePss.push_back(client.table.pssKb);
    }
    // The ratios divide median by median, not run by run; as doubles they keep their fractions.
    const double bRss = static_cast<double>(Median(bareRss));
    const double bPss = static_cast<double>(Median(barePss));
    std::printf("runs: %d (medians, KiB)\n", runs);
    std::printf("bare frame:                           RSS %6ld  PSS %6ld\n", Median(bareRss), Median(barePss));
    std::printf("client, lobby of %d tables:         RSS %6ld  PSS %6ld  ratio RSS %.2f  PSS %.2f\n", TABLES,
                Median(lobbyRss), Median(lobbyPss), Median(lobbyRss) / bRss, Median(lobbyPss) / bPss);
    std::printf("client, the same and a table in play: RSS %6ld  PSS %6ld  ratio RSS %.2f  PSS %.2f\n",
                Median(tableRss), Median(tablePss), Median(tableRss) / bRss, Median(tablePss) / bPss);
    return 0;
}
